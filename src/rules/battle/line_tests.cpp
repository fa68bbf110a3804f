/*
 * Builds, once for the program, the cells a movement path and a line of fire cross between every
 * pair of field cells, by walking the pixel line, plus whether each walk's geometry allowed it.
 * ComputeMasks turns a map into obstacle, occupied and per-side barrier sets. PathTest and
 * FireTest combine the two: a table lookup for geometry, then set intersections against the masks.
 */
#include "rules/battle/line_tests.h"

namespace {

// PickCell of every pixel the walks sample, worked out once per pixel while the tables
// are built (the walks of neighbouring pairs share most of their pixels).
class PickMemo {
  public:
    // One entry per screen pixel, all starting as kUnknown.
    PickMemo() : cells_(static_cast<size_t>(kit::kScreenWidth * kit::kScreenHeight), kUnknown) {}
    void operator()(int px, int py, int& x, int& y) {
        // Pixels off the screen go straight to PickCell without a memo.
        if (px < 0 || py < 0 || px >= kit::kScreenWidth || py >= kit::kScreenHeight) {
            PickCell(px, py, x, y);
            return;
        }
        std::int16_t& memo = cells_[static_cast<size_t>(py * kit::kScreenWidth + px)];
        if (memo == kUnknown) {
            PickCell(px, py, x, y);
            // Stores -1 when PickCell finds no cell, else the cell index; every call then rebuilds
            // x and y from the entry.
            memo = static_cast<std::int16_t>(x < 0 ? -1 : BattleMap::IndexOf(x, y));
        }
        if (memo < 0) {
            x = y = -1;
        } else {
            BattleMap::CellOf(memo, x, y);
        }
    }

  private:
    // -2 marks a pixel not yet picked, distinct from -1 for no cell.
    static constexpr std::int16_t kUnknown = -2;
    std::vector<std::int16_t> cells_;
};

}  // namespace

const LineTables& LineTables::Get() {
    static const LineTables tables;
    return tables;
}

// Each table has kFieldCells × kFieldCells entries indexed by Pair(from, to); pairs with an end
// outside the field outline keep empty sets and a 0 flag.
LineTables::LineTables()
    : path_(static_cast<size_t>(kFieldCells * kFieldCells)),
      fire_(static_cast<size_t>(kFieldCells * kFieldCells)),
      path_ok_(static_cast<size_t>(kFieldCells * kFieldCells), 0),
      fire_ok_(static_cast<size_t>(kFieldCells * kFieldCells), 0) {
    PickMemo pick;
    for (int from = 0; from < kFieldCells; ++from) {
        int x1, y1;
        BattleMap::CellOf(from, x1, y1);
        if (!CellInFieldOutline(x1, y1)) continue;
        for (int to = 0; to < kFieldCells; ++to) {
            int x2, y2;
            BattleMap::CellOf(to, x2, y2);
            if (!CellInFieldOutline(x2, y2)) continue;
            const size_t pair = Pair(from, to);
            // A cell to itself gets no path walk; PathTest answers that case before reading the
            // tables.
            if (from != to) {
                CellSet& cells = path_[pair];
                path_ok_[pair] = WalkLine(LineRule::Path, x1, y1, x2, y2, pick, [&](int x, int y) {
                    cells.Set(BattleMap::IndexOf(x, y));
                    return true;
                });
            }
            CellSet& cells = fire_[pair];
            // The target cell stops the callback and is never set, so FireCells holds only cells
            // crossed before the target; an obstacle on the target is tested separately.
            fire_ok_[pair] = WalkLine(LineRule::Fire, x1, y1, x2, y2, pick, [&](int x, int y) {
                if (x == x2 && y == y2) return false;  // the target ends this sample
                cells.Set(BattleMap::IndexOf(x, y));
                return true;
            });
        }
    }
}

// Each side's barrier is the obstacles plus the cells of kBlocking units hostile to that side.
FieldMasks ComputeMasks(const BattleMap& map) {
    FieldMasks masks;
    for (int i = 0; i < kFieldCells; ++i) {
        const MapCell& cell = map.At(i);
        if (cell.kind == kCellObstacle) masks.obstacle.Set(i);
        if (cell.occupant != nullptr) masks.occupied.Set(i);
    }
    for (int side = 0; side < kSides; ++side)
        masks.barrier[static_cast<size_t>(side)] = masks.obstacle;
    for (int i = 0; i < kFieldCells; ++i) {
        const BattleUnit* u = map.At(i).occupant;
        if (u == nullptr || !u->HasJobSpecial(kBlocking)) continue;
        for (int side = 0; side < kSides; ++side)
            if (Hostile(side, u->side)) masks.barrier[static_cast<size_t>(side)].Set(i);
    }
    return masks;
}

// Checks the cell against the map rather than the field outline.
int LineCellIndex(const BattleMap& map, int x, int y) {
    if (x < 0 || y < 0 || (x & 1) != (y & 1)) return -1;
    if (map.Cell(x, y) == nullptr) return -1;
    return BattleMap::IndexOf(x, y);
}

bool PathTest(const BattleMap& map, const FieldMasks& masks, const BattleUnit& mover, int x1,
              int y1, int x2, int y2) {
    const int from = LineCellIndex(map, x1, y1), to = LineCellIndex(map, x2, y2);
    if (from < 0 || to < 0) return false;
    if (from == to) return true;
    const LineTables& tables = LineTables::Get();
    if (!tables.PathGeometryOk(from, to)) return false;
    if (!mover.HasJobSpecial(kFreeMove) &&
        tables.PathCells(from, to).Intersects(masks.barrier[static_cast<size_t>(mover.side & 3)]))
        return false;
    return !masks.occupied.Test(to) && !masks.obstacle.Test(to);
}

bool FireTest(const BattleMap& map, const FieldMasks& masks, const BattleUnit& unit, int slot,
              int x1, int y1, int x2, int y2) {
    const int from = LineCellIndex(map, x1, y1), to = LineCellIndex(map, x2, y2);
    if (from < 0 || to < 0) return false;
    const LineTables& tables = LineTables::Get();
    if (!tables.FireGeometryOk(from, to)) return false;
    if (masks.obstacle.Test(to)) return false;
    // A slot outside 0..2 counts as not lobbed.
    if (slot >= 0 && slot < 3 && HasAttackSpecial(unit.attacks[static_cast<size_t>(slot)], kLob))
        return true;
    return !tables.FireCells(from, to).Intersects(
        masks.barrier[static_cast<size_t>(unit.side & 3)]);
}

// These overloads rebuild the masks from the map on every call.
bool PathTest(const BattleMap& map, const BattleUnit& mover, int x1, int y1, int x2, int y2) {
    return PathTest(map, ComputeMasks(map), mover, x1, y1, x2, y2);
}

bool FireTest(const BattleMap& map, const BattleUnit& unit, int x1, int y1, int x2, int y2) {
    return FireTest(map, ComputeMasks(map), unit, unit.selected_slot, x1, y1, x2, y2);
}
