/*
 * Maps a share of HP to the bar's two shades, draws one field cell as a squashed hexagon around
 * its centre, filled or outlined, and draws the first frame of a sprite sheet.
 */
#include "screens/battle/display_style.h"

#include "data/units/field_geometry.h"
#include "screens/panels/hexagon.h"

namespace battle_display {

// The HP ratio is a fraction, not a percentage. Full HP is blue, half or more is green, a quarter
// or more is gold, and anything lower is pink.
HpShades HpShadesOf(double hp_ratio) {
    if (hp_ratio >= 1.0) return {0x00BFFF, 0x008FBF};
    if (hp_ratio >= 0.5) return {0x00FF99, 0x00BF72};
    if (hp_ratio >= 0.25) return {0xFFD700, 0xBFA100};
    return {0xFF99FF, 0xBF72BF};
}

void FillCell(int x, int y, kit::Color colour, int alpha) {
    DrawFilledHexagon(CellCentreX(x), CellCentreY(y), kCellSize, colour, kCellSquash, alpha);
}

void OutlineCell(int x, int y, kit::Color colour, int thickness) {
    DrawHexagonOutline(CellCentreX(x), CellCentreY(y), kCellSize, colour, kHexAllEdges, thickness,
                       kCellSquash);
}

void Picture(int x, int y, const SpriteSheet& sheet, int alpha) {
    kit::DrawPicture(x, y, sheet.Frame(0), alpha);
}

}  // namespace battle_display
