// The colours the field's highlights and plan markers are drawn in. The rules name each
// highlight by its standard colour; with the colour-safe setting the display draws it in
// a palette whose colours stay apart for players with red-green or blue-yellow colour
// weakness, and adds a pattern where the colour alone told two marks apart.
#pragma once

#include <array>

#include "kit/kit.h"

namespace battle_display {

// A pattern drawn over a filled cell.
enum class CellPattern { None, Cross, Dot };

struct HighlightLook {
    kit::Color colour = 0;
    CellPattern pattern = CellPattern::None;
};

// How a cell highlighted with the rules' colour is drawn.
HighlightLook FieldHighlight(kit::Color rule_colour, bool colour_safe);

// The outline colour of the pointer's cell.
kit::Color PointerOutlineColour(bool colour_safe);

// The plan markers: colour and outline thickness; an attack marker in the colour-safe
// palette is outlined twice so it differs from a move marker by its shape as well.
struct MarkerLook {
    kit::Color colour = 0;
    int thickness = 2;
    bool double_outline = false;
};
MarkerLook PlanMoveMarker(bool colour_safe);
MarkerLook PlanAttackMarker(bool active, bool colour_safe);
kit::Color PlanFacingColour(bool colour_safe);

// The standard highlight colours with their colour-safe counterparts, for checks.
struct PaletteEntry {
    const char* name;
    kit::Color standard;
    kit::Color safe;
};
const std::array<PaletteEntry, 7>& HighlightPalette();

}  // namespace battle_display
