// The pieces the tactics guide's pages are drawn with: the running layout of sections and
// lines in the right window, the red frames that tie an illustration to its section, and
// small drawings of a unit on the field with its AP gauge.
#pragma once

#include <string>

#include "data/units/battle_unit.h"
#include "kit/kit.h"

namespace guide {

constexpr int kNumberX = 235;   // circled section numbers and plain lines
constexpr int kHeadingX = 265;  // section headings
constexpr kit::Color kFrameRed = 0xFF0000;

// Writes a page from the top of the right window down.
class Page {
  public:
    // A circled number (large font, gold) and its heading (main font, white) centred on
    // one row.
    void Section(const char* number, const char* heading);
    // A medium-font line at x; the next line goes below it.
    void Line(const char* text, kit::Color color = 0xFFFFFF, int x = kNumberX);
    // An item name in cyan and its explanation on the same row from `description_x`.
    void Label(const char* label, const char* description, int description_x);
    // A line after a small picture (a colour swatch drawn by the caller at (kNumberX, Y()));
    // the text starts after it.
    void AfterPicture(const char* text, kit::Color color = 0xFFFFFF);
    // A line after an icon, the icon shrunk to the line's height.
    void AfterIcon(kit::Handle icon, const char* text, kit::Color color = 0xFFFFFF);
    int Y() const { return y_; }
    void Skip(int pixels) { y_ += pixels; }

  private:
    int y_ = 22;
    bool first_ = true;
};

// Height of one medium-font line with its spacing.
int LineHeight();

// A red frame around (x1, y1)-(x2, y2) with its circled number in red inside the top-right
// corner, or at (number_x, number_y) where that corner is taken.
void Mark(int x1, int y1, int x2, int y2, const char* number);
void Mark(int x1, int y1, int x2, int y2, const char* number, int number_x, int number_y);

// The first member of the party, or nullptr when the party is empty.
const BattleUnit* FirstMember();

// AP gauge boxes as the field shows them under a unit, drawn larger: one box per point of
// maximum AP, red up to the current AP, the cost in violet over the last of those (when it
// can be paid), the AP the turn's end gives back in cyan after them (at most AP+ minus the
// cost, never past the maximum), the rest grey, each box outlined in black.
void ApGauge(int x, int y, int max_ap, int ap, int cost, int ap_plus);

// A unit of the party standing on a field cell centred at (px, py) with its current AP to
// its left in the party's colour and its gauge below.
void FieldUnit(const BattleUnit& unit, int px, int py, int ap, int cost);

}  // namespace guide
