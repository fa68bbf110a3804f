// Units and obstacles, lower rows over upper ones, with their shields, AP numbers and
// gauges; the hovered unit last, on top of everything.
#include <functional>

#include "data/units/field_geometry.h"
#include "screens/battle/display_parts.h"
#include "rules/scenario/global_state.h"
#include "screens/battle/display_style.h"
#include "screens/battle/highlight_palette.h"

namespace battle_display {

namespace {

// Indexes into Assets().shields, which holds two pictures.
enum Shield : size_t { kShieldPreview = 0, kShieldDefending = 1 };

// Walks the plan up to its first kPlanNone and matches a defend marker by the unit's address.
bool DefendMarkerNames(const BattleState& b, const BattleUnit& unit) {
    for (const PlanMarker& m : b.plan) {
        if (m.kind == kPlanNone) break;
        if (m.kind == kPlanDefend && m.unit == &unit) return true;
    }
    return false;
}

// The defend command's preview: the unit the hover step shows the command for.
bool DefendPreviewed(const BattleState& b, const BattleUnit& unit) {
    // No preview during an animation or for a unit outside the party.
    if (b.command != kCommandDefend || b.animation || unit.side != kSideParty) return false;
    if (b.phase == kPhaseGiving) return b.acting == &unit;
    return b.phase == kPhaseCommand && b.hovered == &unit;
}

void DrawShield(const SpriteSheet& sheet, int px, int py) {
    // Centred on px with its bottom edge 19 pixels above the unit's foot point.
    Picture(px - sheet.display_width / 2, py - 19 - sheet.display_height, sheet);
}

void DrawUnit(const BattleState& b, const BattleUnit& u) {
    // The slide offsets are subtracted, so a sliding unit is drawn away from its resting point.
    const int px = u.pixel_x - u.slide_x, py = u.pixel_y - u.slide_y;
    DrawFigure(u, px, py);
    const auto& shields = Assets().shields;
    if (DefendMarkerNames(b, u) || DefendPreviewed(b, u))
        DrawShield(shields[kShieldPreview], px, py);
    // Drawn besides any preview shield, and only while the phase is not negative.
    if (u.defending && b.phase >= 0) DrawShield(shields[kShieldDefending], px, py);
    const GameFont& font = MainFont();
    Text(px - 22, py - font.size / 2, Format("%d", u.ap), SideColor(u.side), font);
    if (!b.gauges_shown) return;
    // The bars start three quarters of a font size right of the AP number, at its top; the AP
    // gauge sits 7 pixels below the HP bar.
    const int x = px - 22 + font.size * 3 / 4, y = py - font.size / 2;
    DrawHpBar(b, u, x, y);
    DrawApGauge(b, u, x, y + 7);
}

void DrawObstacle(const FieldType* field, int x, int y) {
    if (field == nullptr) return;
    const SpriteSheet& ob = field->obstacle;
    int w = 0, h = 0;
    // An obstacle whose picture size cannot be read is not drawn.
    if (!kit::PictureSize(ob.Frame(0), w, h)) return;
    // Low pictures stand on the cell rather than fill it.
    kit::DrawPicture(42 * x + 48, 12 * y - 22 + (h < 33 ? 32 : 0), ob.Frame(0));
}

}  // namespace

// False for a pointer that lies in no side's slot array, or that points at an empty slot.
bool InSlots(const BattleState& b, const BattleUnit* unit) {
    if (unit == nullptr) return false;
    // std::less orders pointers into different objects too.
    const std::less<const BattleUnit*> before;
    for (const auto& side : b.units)
        if (!before(unit, side.data()) && before(unit, side.data() + side.size()))
            return !unit->Empty();
    return false;
}

void DrawFigure(const BattleUnit& unit, int px, int py, int alpha) {
    if (unit.images == nullptr) return;
    const SpriteSheet& s = *unit.images;
    // Two facings share each frame: facings 0 and 1 draw frame 0.
    const kit::Handle frame = s.Frame(unit.facing / 2);
    const int w = s.display_width, h = s.display_height;
    // Centred on px with the bottom 3 pixels below py.
    const int left = px - w / 2, top = py + 3 - h;
    // Stretched only when the display size differs from the frame size.
    if (w == s.frame_width && h == s.frame_height) {
        kit::DrawPicture(left, top, frame, alpha);
    } else {
        kit::DrawPictureStretched(left, top, left + w, top + h, frame, alpha);
    }
}

void DrawUnitsAndObstacles(FrameContext& f) {
    const BattleState& b = f.b;
    auto it = Assets().field_types.find(b.field_type);
    const FieldType* field = it == Assets().field_types.end() ? nullptr : &it->second;
    // Odd columns sit half a row lower, so y = r + x % 2 walks one band at a time: r = 0 draws
    // (0,0), (1,1), (2,0)… and later bands cover earlier ones.
    for (int r = 0; r <= 24; r += 2)
        for (int x = 0; x < kFieldColumns; ++x) {
            const int y = r + x % 2;
            const MapCell* cell = b.map.Cell(x, y);
            if (cell == nullptr) continue;
            // The hovered unit is left for DrawHoveredUnit; an obstacle is drawn after a unit on
            // the same cell.
            if (cell->occupant != nullptr && cell->occupant != b.hovered)
                DrawUnit(b, *cell->occupant);
            if (cell->kind == kCellObstacle) DrawObstacle(field, x, y);
        }
}

void DrawHoveredUnit(FrameContext& f) {
    const BattleState& b = f.b;
    // A hovered pointer outside the unit slots, or at an empty one, draws nothing.
    if (!InSlots(b, b.hovered)) return;
    DrawUnit(b, *b.hovered);
    // The pointer's cell is outlined only when it lies on the field, in the colour-safe or
    // standard colour.
    if (b.map.Cell(f.mouse.cell_x, f.mouse.cell_y) != nullptr)
        OutlineCell(f.mouse.cell_x, f.mouse.cell_y,
                    PointerOutlineColour(Global().comfort.colour_safe), 2);
}

}  // namespace battle_display
