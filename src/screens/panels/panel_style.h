// What every information panel shares: its colours, its font, the signed-number format
// and the small icons of weapon kinds and attributes.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "data/tables/sprite_sheet.h"
#include "kit/kit.h"

namespace panel {

constexpr kit::Color kWhite = 0xFFFFFF;  // labels, neutral values
constexpr kit::Color kBlue = 0x00BFFF;   // positive or affordable values
constexpr kit::Color kCyan = 0x00FFFF;   // highlighted values, special-ability labels
constexpr kit::Color kPink = 0xFF99FF;   // negative or unaffordable values
constexpr kit::Color kGreen = 0x00FF99;  // the selected attack slot
constexpr kit::Color kGold = 0xFFD700;   // HP between a quarter and a half
constexpr kit::Color kGrey = 0x7F7F7F;   // empty slots

// Draws a Shift-JIS text in the panels' font (the medium one).
void Text(int x, int y, std::string_view text_sjis, kit::Color color);
// The panels' font size, which the attack-slot icons are centred on.
int FontHeight();
// The x of a text that stands right of another on the same line: the layout's x, or the
// left text's end plus `gap` when the left text is wider in the font in use than the
// layout allowed for, so the two never run together.
int Beside(int left_x, const std::string& left_sjis, int layout_x, int gap);
// Gaps for Beside. A label's closing "：" leaves the right half of its cell empty, so its
// value may start a quarter of a cell into it (a negative gap); a value followed by the
// next label on the line needs half a cell, more than the colon leaves before the value,
// so that the value is read with its own label.
inline int ColonGap() { return -FontHeight() / 4; }
inline int LabelGap() { return FontHeight() / 2; }

// printf on Shift-JIS bytes: '%' never occurs inside a two-byte character.
template <typename... Args>
std::string Format(const std::string& format_sjis, Args... args) {
    char line[256];
    std::snprintf(line, sizeof line, format_sjis.c_str(), args...);
    return line;
}

// "+%d" when positive, "－%d" with the magnitude when negative, "0" when zero.
std::string Signed(int value);
// Blue when positive, pink when negative, white when zero.
kit::Color SignColor(int value);

// Frame 0 of the icon of a weapon kind or attribute; -1 outside 0..5 or when not loaded.
kit::Handle WeaponIcon(int kind);
kit::Handle AttributeIcon(int attribute);
// Frame 0 of a single-picture sheet drawn with its top-left corner at (x, y).
void Icon(int x, int y, const SpriteSheet& sheet);

}  // namespace panel
