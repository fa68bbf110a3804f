/*
 * Holds the field's cell records and keeps their occupant links and marks in step with the units.
 * Construction clears every cell and makes the cells outside the outline void. RebuildOccupancy
 * resets every existing cell and links each live unit to its cell, while ClearMarks resets only
 * the marks. Void cells keep their state through both.
 */
#include "rules/battle/battle_map.h"

BattleMap::BattleMap() {
    Clear();
    ApplyOutline();
}

MapCell* BattleMap::Cell(int x, int y, bool existing_only) {
    const int i = IndexOf(x, y);
    if (i < 0) return nullptr;
    MapCell& cell = cells_[static_cast<size_t>(i)];
    if (existing_only && cell.kind == kCellVoid) return nullptr;
    return &cell;
}

const MapCell* BattleMap::Cell(int x, int y, bool existing_only) const {
    // The const lookup calls the mutable one and only reads through it.
    return const_cast<BattleMap*>(this)->Cell(x, y, existing_only);
}

void BattleMap::Clear() { cells_.fill(MapCell{}); }

void BattleMap::ApplyOutline() {
    for (int i = 0; i < kFieldCells; ++i) {
        int x, y;
        CellOf(i, x, y);
        if (!CellInFieldOutline(x, y)) cells_[static_cast<size_t>(i)].kind = kCellVoid;
    }
}

void BattleMap::RebuildOccupancy(UnitSlots& units) {
    for (MapCell& cell : cells_) {
        if (cell.kind == kCellVoid) continue;
        cell.occupant = nullptr;
        cell.highlight = 0;
        cell.in_range = 0;
    }
    for (auto& side : units)
        for (BattleUnit& unit : side) {
            if (unit.Empty()) continue;
            // A unit whose position is outside the field or on a void cell is linked to no cell.
            if (MapCell* cell = Cell(unit.x, unit.y)) cell->occupant = &unit;
        }
}

void BattleMap::ClearMarks() {
    for (MapCell& cell : cells_) {
        if (cell.kind == kCellVoid) continue;
        cell.highlight = 0;
        cell.in_range = 0;
    }
}
