// The two line tests of the field: may a unit jump from one cell to another (path test),
// may it shoot at a cell (line of fire). Both walk a straight pixel line between the cell
// centres and look at the cells under its sample points; the cells each pair of cells
// samples never change, so they are worked out once for every pair and kept as bit sets.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "rules/battle/battle_map.h"

// A set of field cells by storage index (0..220).
struct CellSet {
    std::array<std::uint64_t, 4> bits{};

    void Set(int i) { bits[static_cast<size_t>(i >> 6)] |= std::uint64_t{1} << (i & 63); }
    bool Test(int i) const { return (bits[static_cast<size_t>(i >> 6)] >> (i & 63)) & 1; }
    bool Intersects(const CellSet& o) const {
        return ((bits[0] & o.bits[0]) | (bits[1] & o.bits[1]) | (bits[2] & o.bits[2]) |
                (bits[3] & o.bits[3])) != 0;
    }
    CellSet& operator|=(const CellSet& o) {
        for (size_t i = 0; i < 4; ++i) bits[i] |= o.bits[i];
        return *this;
    }
    bool operator==(const CellSet&) const = default;
};

// Which sampling rule a pixel walk follows.
enum class LineRule { Path, Fire };

// Walks the pixel line from the centre of cell (x1, y1) toward the centre of (x2, y2) by
// the rule's sampling and calls visit(x, y) with the cell under every sample point that
// hits one; visit returns false to skip the remaining offsets of that sample. Returns
// false when the rule refuses the pair by its geometry alone (a path whose pixel deltas
// are equal, a shot at the start cell).
// `pick(px, py, x, y)` finds the cell under a pixel (PickCell or a memo of it).
template <typename Pick, typename Visit>
bool WalkLine(LineRule rule, int x1, int y1, int x2, int y2, Pick&& pick, Visit&& visit);

// The sampled cells of every pair of cells, built once from the pixel walk.
class LineTables {
  public:
    static const LineTables& Get();

    bool PathGeometryOk(int from, int to) const { return path_ok_[Pair(from, to)] != 0; }
    const CellSet& PathCells(int from, int to) const { return path_[Pair(from, to)]; }
    bool FireGeometryOk(int from, int to) const { return fire_ok_[Pair(from, to)] != 0; }
    // Every cell a shot samples before it reaches its target, the target excluded.
    const CellSet& FireCells(int from, int to) const { return fire_[Pair(from, to)]; }

  private:
    LineTables();
    static size_t Pair(int from, int to) {
        return static_cast<size_t>(from) * kFieldCells + static_cast<size_t>(to);
    }
    std::vector<CellSet> path_, fire_;
    std::vector<std::uint8_t> path_ok_, fire_ok_;
};

// What the line tests read from the field, gathered in one pass.
struct FieldMasks {
    CellSet obstacle;
    CellSet occupied;
    // Per side: obstacles and the cells of units hostile to that side with `Blocking`.
    std::array<CellSet, kSides> barrier;
};
FieldMasks ComputeMasks(const BattleMap& map);

// The storage index of a field cell for the line tests, or -1 when the coordinates name
// no existing cell (negative, outside, void, or column and row of different parity).
int LineCellIndex(const BattleMap& map, int x, int y);

bool PathTest(const BattleMap& map, const FieldMasks& masks, const BattleUnit& mover, int x1,
              int y1, int x2, int y2);
// Line of fire of the attack in `slot` of the unit.
bool FireTest(const BattleMap& map, const FieldMasks& masks, const BattleUnit& unit, int slot,
              int x1, int y1, int x2, int y2);
// The same with the masks gathered on the spot (the unit's selected slot for fire).
bool PathTest(const BattleMap& map, const BattleUnit& mover, int x1, int y1, int x2, int y2);
bool FireTest(const BattleMap& map, const BattleUnit& unit, int x1, int y1, int x2, int y2);

// ---- implementation of the walk -----------------------------------------------------

template <typename Pick, typename Visit>
bool WalkLine(LineRule rule, int x1, int y1, int x2, int y2, Pick&& pick, Visit&& visit) {
    const int dx = x2 - x1, dy = y2 - y1;
    const int px0 = CellCentreX(x1), py0 = CellCentreY(y1);
    const int px1 = CellCentreX(x2), py1 = CellCentreY(y2);
    const int pdx = 42 * dx, pdy = 12 * dy;
    const int adx = pdx < 0 ? -pdx : pdx, ady = pdy < 0 ? -pdy : pdy;
    bool x_major;
    int x_step;
    if (rule == LineRule::Path) {
        if (adx == ady) return false;
        x_major = adx > ady;
        x_step = 21;
    } else {
        const int h = dy / 2 + dy % 2;
        x_major = !((dx < 0 ? -dx : dx) < (h < 0 ? -h : h));
        if ((x_major ? pdx : pdy) == 0) return false;
        x_step = 14;
    }
    const bool fine = (dx % 2 == 0 && dy == 0) || (dx != 0 && dy % 3 == 0);
    static constexpr int kOffsets[4] = {0, -1, 1, 0};
    const int offsets = fine ? 4 : 1;
    auto sample = [&](int sx, int sy) {
        for (int o = 0; o < offsets; ++o) {
            int cx, cy;
            pick(sx, sy + kOffsets[o], cx, cy);
            if (cx < 0) continue;
            if (!visit(cx, cy)) break;
        }
    };
    if (x_major) {
        const int step = pdx > 0 ? x_step : -x_step;
        const double slope = static_cast<double>(pdy) / static_cast<double>(pdx);
        const double intercept = py0 - px0 * slope;
        for (int x = px0 + step; step > 0 ? x < px1 : x > px1; x += step)
            sample(x, static_cast<int>(x * slope + intercept));
    } else {
        const int step = pdy > 0 ? 12 : -12;
        const double slope = static_cast<double>(pdx) / static_cast<double>(pdy);
        const double intercept = px0 - py0 * slope;
        for (int y = py0 + step; step > 0 ? y < py1 : y > py1; y += step)
            sample(static_cast<int>(y * slope + intercept), y);
    }
    return true;
}
