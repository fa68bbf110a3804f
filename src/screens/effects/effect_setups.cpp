#include "screens/effects/effect_setups.h"

#include <cmath>
#include <cstdlib>

namespace effects {

namespace {

// Half the diagonal of the box of cells a beam spans, in pixels: columns are 42 pixels
// apart and half-rows 12.
double HalfSpan(int columns, int rows) {
    const double w = (std::abs(columns) + 1) * 42.0, h = (std::abs(rows) + 1) * 12.0;
    return std::sqrt(w * w + h * h) / 2.0;
}

// Whether an offset from the attacker lies on the line it faces along.
bool OnFacingLine(int facing, int column, int row) {
    switch (facing) {
        case 0:
        case 6:
            return column == 0;
        case 2:
        case 8:
            return column == -row;
        case 4:
        case 10:
            return column == row;
        default:
            return false;
    }
}

}  // namespace

void SetupFlight(BattleState& b, int n) {
    EffectFields& e = b.effect;
    e.step_x = e.delta_x / n;
    e.step_y = e.delta_y / n;
    e.point_x += e.step_x;
    e.point_y += e.step_y;
}

void SetupThrow(BattleState& b) {
    EffectFields& e = b.effect;
    e.step_x = e.delta_x / 20;
    e.step_y = e.delta_y / 20;
    e.arc_offset = 0;
    e.arc_speed = -10;
}

void SetupBeamOnArea(BattleState& b) {
    EffectFields& e = b.effect;
    // Every launch sets the whole beam: an attack without an area cell gets the single-cell
    // beam on its target instead of the previous beam's geometry.
    int dc = 0, dr = 0;
    if (e.attack != nullptr && !e.attack->area.empty()) {
        const PatternCell& last = e.attack->area.back();
        dc = last.Column();
        dr = last.Row();
    }
    e.beam_centre_x = 64 + 42 * (e.target_x + dc / 2.0);
    e.beam_centre_y = 39 + 12 * (e.target_y + dr / 2.0);
    e.beam_half_length = std::trunc(HalfSpan(dc, dr));
}

void SetupBeamOnRangeLine(BattleState& b) {
    EffectFields& e = b.effect;
    if (e.attack == nullptr || e.attacker == nullptr) return;
    const CellPattern& range = e.attack->range;
    const CellPattern& area = e.attack->area;
    const int c0 = range.empty() ? 0 : range[0].Column();
    const int r0 = range.empty() ? 0 : range[0].Row();
    const int facing = e.attacker->facing;
    int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    const int count = static_cast<int>(area.size());
    for (int i = 0; i <= count / 2 && i < count; ++i) {
        const PatternCell& a = area[static_cast<size_t>(i)];
        const PatternCell& z = area[static_cast<size_t>(count - 1 - i)];
        const int ac = a.Column() + c0, ar = a.Row() + r0;
        const int zc = z.Column() + c0, zr = z.Row() + r0;
        if (OnFacingLine(facing, ac, ar) && OnFacingLine(facing, zc, zr)) {
            c1 = ac, r1 = ar, c2 = zc, r2 = zr;
            break;
        }
    }
    const int x = e.attacker->x, y = e.attacker->y;
    e.beam_centre_x = 64 + 42 * (x + c2 + (c1 - c2) / 2.0);
    e.beam_centre_y = 39 + 12 * (y + r2 + (r1 - r2) / 2.0);
    e.beam_half_length = HalfSpan(c1 - c2, r1 - r2);
}

}  // namespace effects
