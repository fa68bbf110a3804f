// What the parts of the battle display share: the battle's colours, its four fonts, the
// field's cell shapes and small text helpers.
#pragma once

#include <string>
#include <string_view>

#include "kit/kit.h"
#include "screens/common/assets.h"
#include "screens/panels/panel_style.h"

namespace battle_display {

// Text colours.
constexpr kit::Color kWhite = 0xFFFFFF;
constexpr kit::Color kGreen = 0x00FF99;  // the item under the pointer or chosen
constexpr kit::Color kBlue = 0x00BFFF;   // numbers
constexpr kit::Color kPink = 0xFF99FF;   // warnings
constexpr kit::Color kGrey = 0x7F7F7F;   // unavailable entries
constexpr kit::Color kCyan = 0x00FFFF;   // headings
constexpr kit::Color kGold = 0xFFD700;

// Field marks.
constexpr kit::Color kPointerOutline = 0xFFFF00;
constexpr kit::Color kFacingMarkColour = 0x0000FF;
constexpr kit::Color kMoveMarkColour = 0x00FFFF;
constexpr kit::Color kAttackMarkColour = 0xFF0000;
constexpr kit::Color kActiveAttackMarkColour = 0xFF5FDF;
constexpr kit::Color kPreview = 0x8A2BE2;  // HP and AP about to be lost
constexpr kit::Color kRegain = 0x00FFFF;   // AP regained at the end of the turn

// The cells are hexagons of size 28 squashed to half their height.
constexpr int kCellSize = 28;
constexpr double kCellSquash = 2.0;

inline const GameFont& SmallFont() { return Assets().small; }    // panels and lists
inline const GameFont& MediumFont() { return Assets().medium; }  // names, damage numbers
inline const GameFont& MainFont() { return Assets().main; }      // AP, dialogs, buttons
inline const GameFont& LargeFont() { return Assets().large; }    // titles, status line

inline void Text(int x, int y, std::string_view text_sjis, kit::Color colour,
                 const GameFont& font) {
    kit::DrawText(x, y, text_sjis, colour, font.handle);
}

using panel::Format;

// The HP bar's two shades for a share of HP left.
struct HpShades {
    kit::Color light;
    kit::Color dark;
};
HpShades HpShadesOf(double hp_ratio);

void FillCell(int x, int y, kit::Color colour, int alpha = 255);
void OutlineCell(int x, int y, kit::Color colour, int thickness);

// A single picture drawn with its top-left corner at (x, y).
void Picture(int x, int y, const SpriteSheet& sheet, int alpha = 255);

}  // namespace battle_display
