#include "screens/battle/highlight_palette.h"

#include "rules/battle/battle_state.h"
#include "screens/battle/display_style.h"

namespace battle_display {

namespace {

// Chosen so that under simulated protan, deutan and tritan vision every pair, and each
// against a grass-green field, stays over 20 apart in CIELAB (the half-transparent sortie
// and acting marks as they look over the field).
constexpr std::array<PaletteEntry, 7> kPalette = {{
    {"sortie", kHighlightSortie, 0x1F1F8F},
    {"acting", kHighlightActing, 0xF0E442},
    {"move", kHighlightMove, 0x332288},
    {"move_hovered", kHighlightMoveHovered, 0x648FFF},
    {"unusable", kHighlightUnusable, 0x000000},
    {"range", kHighlightRange, 0xD55E00},
    {"area", kHighlightArea, 0xFFFFFF},
}};

constexpr kit::Color kSafeMoveMarker = 0x88CCEE;
constexpr kit::Color kSafeAttackMarker = 0xD55E00;
constexpr kit::Color kSafeActiveAttackMarker = 0xF0E442;
constexpr kit::Color kSafeFacingMarker = 0x88CCEE;
constexpr kit::Color kSafePointer = 0xFFFFFF;

}  // namespace

const std::array<PaletteEntry, 7>& HighlightPalette() { return kPalette; }

HighlightLook FieldHighlight(kit::Color rule_colour, bool colour_safe) {
    if (!colour_safe) return {rule_colour, CellPattern::None};
    for (const PaletteEntry& e : kPalette) {
        if (e.standard != rule_colour) continue;
        // The area lies over the range: the cross tells them apart without colour.
        if (rule_colour == kHighlightArea) return {e.safe, CellPattern::Cross};
        if (rule_colour == kHighlightUnusable) return {e.safe, CellPattern::Dot};
        return {e.safe, CellPattern::None};
    }
    return {rule_colour, CellPattern::None};  // a script's own colour stays as written
}

kit::Color PointerOutlineColour(bool colour_safe) {
    return colour_safe ? kSafePointer : kPointerOutline;
}

MarkerLook PlanMoveMarker(bool colour_safe) {
    return colour_safe ? MarkerLook{kSafeMoveMarker, 2, false}
                       : MarkerLook{kMoveMarkColour, 2, false};
}

MarkerLook PlanAttackMarker(bool active, bool colour_safe) {
    if (!colour_safe) return {active ? kActiveAttackMarkColour : kAttackMarkColour, 2, false};
    return {active ? kSafeActiveAttackMarker : kSafeAttackMarker, active ? 3 : 2, true};
}

kit::Color PlanFacingColour(bool colour_safe) {
    return colour_safe ? kSafeFacingMarker : kFacingMarkColour;
}

}  // namespace battle_display
