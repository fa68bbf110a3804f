// The framed window every box and dialog is drawn with, and the shared yes/no dialog.
#pragma once

#include <string>

#include "screens/common/assets.h"

// The file of the window tile in row r and column c (each -1..3), "window_" r c ".png"
// with nothing between them, as the game's picture list names the 25 tiles.
std::string WindowTilePath(int r, int c);

// Draws the 25-tile frame around and over the rectangle; nothing below 65 x 65.
void DrawWindowFrame(int x, int y, int w, int h);

struct ConfirmDialog {
    const std::string* question;       // Shift-JIS
    const std::string* confirm_line;   // "左クリック：..."
    const std::string* item = nullptr;  // shown as "選択項目：%s" when set
    kit::Color question_color = 0xFFFFFF;
    bool large_question = false;  // the return-to-title question uses the large font
    bool wide = false;            // the save and load screens: frame (160, 480)
};

// Frame (L, 80, W, 250); the question centred at y 130; the item at (L + 50, 180); the
// confirm line at (L + 50, 230) and "右クリック：キャンセル" at (L + 50, 260).
void DrawConfirmDialog(const ConfirmDialog& dialog);
