// The field: background, facing arrows, cell fills, grid, outlines, plan markers and the
// pointer's cell.
#include "data/units/field_geometry.h"
#include "screens/battle/display_parts.h"
#include "rules/scenario/global_state.h"
#include "screens/battle/display_style.h"
#include "screens/battle/highlight_palette.h"
#include "screens/panels/facing_marker.h"
#include "screens/panels/hexagon.h"

namespace battle_display {

namespace {

// Highlights drawn half-transparent so the units and the field show through.
bool SeeThrough(kit::Color c) { return c == 0x00FF99 || c == 0xFF99FF || c == 0xFFFF00; }

bool ColourSafe() { return Global().comfort.colour_safe; }

// The pattern the colour-safe palette lays over a filled cell.
void DrawCellPattern(int x, int y, CellPattern pattern) {
    const int cx = CellCentreX(x), cy = CellCentreY(y);
    switch (pattern) {
        case CellPattern::Cross:  // dark on the light area colour
            kit::DrawLine(cx - 10, cy - 5, cx + 10, cy + 5, 0x000000, 2);
            kit::DrawLine(cx - 10, cy + 5, cx + 10, cy - 5, 0x000000, 2);
            break;
        case CellPattern::Dot:
            kit::DrawCircle(cx, cy, 3, kWhite, true);
            break;
        case CellPattern::None:
            break;
    }
}

// A plan marker's outline; the colour-safe attack marker has a second one inside.
void DrawMarkerOutline(int x, int y, const MarkerLook& look) {
    OutlineCell(x, y, look.colour, look.thickness);
    if (look.double_outline)
        DrawHexagonOutline(CellCentreX(x), CellCentreY(y), kCellSize - 8, look.colour, kHexAllEdges,
                           2, kCellSquash);
}

// Whole-field order: pairs of rows from the top, columns left to right.
template <typename F>
void ForEachCellInFieldOrder(F f) {
    for (int r = 0; r <= 24; r += 2)
        for (int x = 0; x < kFieldColumns; ++x) f(x, r + x % 2);
}

}  // namespace

void DrawBackground(FrameContext& f) {
    auto it = Assets().field_types.find(f.b.field_type);
    if (it == Assets().field_types.end()) return;
    const SpriteSheet& bg = it->second.background;
    int w = 0, h = 0;
    if (!kit::PictureSize(bg.Frame(0), w, h)) return;
    kit::DrawPicture((kit::kScreenWidth - w) / 2, (kit::kScreenHeight - h) / 2, bg.Frame(0));
}

void PlacePixelsAndArrows(FrameContext& f) {
    for (auto& side : f.b.units)
        for (BattleUnit& u : side) {
            if (u.Empty()) continue;
            u.pixel_x = CellCentreX(u.x);
            u.pixel_y = CellCentreY(u.y);
            DrawFacingMarker(SideColor(u.side), u.pixel_x, u.pixel_y, u.facing);
        }
}

void MarkTurnNeighbours(FrameContext& f) {
    BattleState& b = f.b;
    if (b.phase >= kPhaseComputer || b.command != kCommandTurn) return;
    const BattleUnit* unit = b.acting ? b.acting : b.hovered;
    // The editor places units of every side through the same facing step.
    if (unit == nullptr || (unit->side != kSideParty && b.phase != kPhaseEditor)) return;
    for (int d = 0; d <= 10; d += 2) {
        int dx = 0, dy = 0;
        StepOfDirection(d, dx, dy);
        const int x = unit->x + dx, y = unit->y + dy;
        MapCell* cell = b.map.Cell(x, y);
        if (cell == nullptr) continue;
        cell->in_range = 1;
        cell->highlight = kHighlightTurn;
        DrawFacingMarker(SideColor(unit->side), CellCentreX(x), CellCentreY(y), d);
    }
}

void FillCells(FrameContext& f) {
    BattleState& b = f.b;
    // While a command is being given, and while a placed unit picks its facing (in the
    // sortie or the stage editor), every marked cell gets an outline so the choices stand
    // out.
    const bool outline_marks =
        b.phase == kPhaseGiving ||
        ((b.phase == kPhaseSortie || b.phase == kPhaseEditor) && b.step == 1);
    f.outlines.clear();
    const bool safe = ColourSafe();
    ForEachCellInFieldOrder([&](int x, int y) {
        const MapCell* cell = b.map.Cell(x, y);
        if (cell == nullptr) return;
        const kit::Color h = cell->highlight;
        if (h != 0 && h != kHighlightTurn) {
            const HighlightLook look = FieldHighlight(h, safe);
            FillCell(x, y, look.colour, SeeThrough(h) ? 127 : 255);
            DrawCellPattern(x, y, look.pattern);
        }
        if (cell->outline != 0) {
            f.outlines.push_back({x, y, cell->outline});
        } else if (outline_marks && h != 0 && h != kHighlightActing) {
            f.outlines.push_back({x, y, kWhite});
        }
    });
}

void DrawGrid(FrameContext& f) {
    auto it = Assets().field_types.find(f.b.field_type);
    const kit::Color grid = it == Assets().field_types.end() ? 0 : it->second.grid;
    ForEachCellInFieldOrder([&](int x, int y) {
        if (CellInFieldOutline(x, y)) OutlineCell(x, y, grid, 1);
    });
}

void DrawOutlines(FrameContext& f) {
    for (const Outline& o : f.outlines) OutlineCell(o.x, o.y, o.colour, 2);
}

void DrawPlanMarkers(FrameContext& f) {
    const BattleState& b = f.b;
    const bool safe = ColourSafe();
    for (const PlanMarker& m : b.plan) {
        if (m.kind == kPlanNone) break;
        switch (m.kind) {
            case kPlanFacing:
                DrawFacingMarker(PlanFacingColour(safe), CellCentreX(m.x), CellCentreY(m.y), m.value);
                break;
            case kPlanMove:
                DrawMarkerOutline(m.x, m.y, PlanMoveMarker(safe));
                break;
            case kPlanAttack: {
                const bool active = b.command == kCommandAttack && m.unit != nullptr &&
                                    (m.unit == b.hovered || m.unit == b.acting);
                DrawMarkerOutline(m.x, m.y, PlanAttackMarker(active, safe));
                break;
            }
            default:
                break;  // a defend marker shows as a shield over its unit
        }
    }
}

void DrawPointerOutline(FrameContext& f) {
    if (f.b.hovered != nullptr) return;
    if (f.b.map.Cell(f.mouse.cell_x, f.mouse.cell_y) == nullptr) return;
    OutlineCell(f.mouse.cell_x, f.mouse.cell_y, PointerOutlineColour(ColourSafe()), 2);
}

}  // namespace battle_display
