/*
 * Draws the game's framed windows from 25 picture tiles and the shared confirm dialog on top of
 * them. DrawWindowFrame first reads the sizes of four tiles. It then lays a border ring outside
 * the rectangle and a 3 x 3 body inside it, stretching the middle tiles to fit. DrawConfirmDialog
 * uses that frame and places the question, the item and the two instruction lines at fixed offsets
 * from its left edge.
 */
#include "screens/common/window_frame.h"

#include <cstdio>

#include "kit/sjis.h"

std::string WindowTilePath(int r, int c) {
    return "data/graph/wn/window_" + std::to_string(r) + std::to_string(c) + ".png";
}

void DrawWindowFrame(int x, int y, int w, int h) {
    // Smaller rectangles draw nothing at all, not even a partial frame.
    if (w < 65 || h < 65) return;
    const GameAssets& a = Assets();
    auto T = [&](int r, int c) { return a.Tile(r, c); };
    // cw x ch is the outer corner, k is both the width of the top border's end tiles and the side
    // of the body's corner squares, s is the height of the side border's end tiles and b is the
    // height of the bottom border; `unused` only takes the dimension not needed.
    int cw = 0, ch = 0, k = 0, unused = 0, s = 0, b = 0;
    kit::PictureSize(T(-1, -1), cw, ch);
    kit::PictureSize(T(-1, 0), k, unused);
    kit::PictureSize(T(0, -1), unused, s);
    kit::PictureSize(T(3, -1), unused, b);

    // Border ring outside the rectangle.
    kit::DrawPicture(x - cw, y - ch, T(-1, -1));
    kit::DrawPicture(x, y - ch, T(-1, 0));
    kit::DrawPicture(x + w - k, y - ch, T(-1, 2));
    kit::DrawPicture(x + w, y - ch, T(-1, 3));
    kit::DrawPicture(x - cw, y + h, T(3, -1));
    kit::DrawPicture(x, y + h, T(3, 0));
    kit::DrawPicture(x + w - k, y + h, T(3, 2));
    kit::DrawPicture(x + w, y + h, T(3, 3));
    kit::DrawPicture(x - cw, y, T(0, -1));
    kit::DrawPicture(x + w, y, T(0, 3));
    kit::DrawPicture(x - cw, y + h - s, T(2, -1));
    kit::DrawPicture(x + w, y + h - s, T(2, 3));
    // The four edges stretch between their end pieces. With w 400, for example, the top edge spans
    // x + k to x + 400 - k.
    kit::DrawPictureStretched(x + k, y - ch, x + w - k, y, T(-1, 1));
    kit::DrawPictureStretched(x + k, y + h, x + w - k, y + h + b, T(3, 1));
    kit::DrawPictureStretched(x - cw, y + s, x, y + h - s, T(1, -1));
    kit::DrawPictureStretched(x + w, y + s, x + w + cw, y + h - s, T(1, 3));
    // The 3 x 3 body filling the rectangle; its corners are k x k squares.
    kit::DrawPicture(x, y, T(0, 0));
    kit::DrawPicture(x + w - k, y, T(0, 2));
    kit::DrawPicture(x, y + h - k, T(2, 0));
    kit::DrawPicture(x + w - k, y + h - k, T(2, 2));
    kit::DrawPictureStretched(x + k, y, x + w - k, y + k, T(0, 1));
    kit::DrawPictureStretched(x + k, y + h - k, x + w - k, y + h, T(2, 1));
    kit::DrawPictureStretched(x, y + k, x + k, y + h - k, T(1, 0));
    kit::DrawPictureStretched(x + w - k, y + k, x + w, y + h - k, T(1, 2));
    kit::DrawPictureStretched(x + k, y + k, x + w - k, y + h - k, T(1, 1));
}

void DrawConfirmDialog(const ConfirmDialog& d) {
    GameAssets& a = Assets();
    const int left = d.wide ? 160 : 200;
    const int width = d.wide ? 480 : 400;
    DrawWindowFrame(left, 80, width, 250);
    const GameFont& qfont = d.large_question ? a.large : a.main;
    // Centred in the frame: with width 400 and a question 200 pixels wide, it starts at left +
    // 100.
    const int qw = a.Width(*d.question, qfont);
    kit::DrawText(left + (width - qw) / 2, 130, *d.question, d.question_color, qfont.handle);
    if (d.item) {
        // snprintf cuts an item line longer than the buffer rather than overrunning it.
        char line[512];
        std::snprintf(line, sizeof line, SJ("選択項目：%s").c_str(), d.item->c_str());
        kit::DrawText(left + 50, 180, line, 0xFFFFFF, a.main.handle);
    }
    kit::DrawText(left + 50, 230, *d.confirm_line, 0xFFFFFF, a.main.handle);
    kit::DrawText(left + 50, 260, SJ("右クリック：キャンセル"), 0xFFFFFF, a.main.handle);
}
