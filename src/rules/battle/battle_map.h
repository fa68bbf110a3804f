// The battle field: 13 x 17 cell records addressed by column and doubled row, and the
// occupancy that links cells to the units standing on them.
#pragma once

#include <array>
#include <cstdint>

#include "data/units/battle_unit.h"
#include "data/units/field_geometry.h"
#include "kit/kit.h"

enum CellKind : std::int32_t {
    kCellOpen = 0,
    kCellObstacle = 111,
    kCellSortie = 501,
    kCellSpawn = 893,
    kCellVoid = -1,
};

struct MapCell {
    BattleUnit* occupant = nullptr;
    std::int32_t kind = kCellOpen;
    kit::Color highlight = 0;
    std::uint8_t in_range = 0;
    kit::Color outline = 0;
};

class BattleMap {
  public:
    // A cleared field with the outline applied.
    BattleMap();

    // Storage index x + (y div 2) x 17, or -1 when the accessor would give nothing
    // (x outside 0..16, y negative, y div 2 of 13 or more). Parity is not checked.
    static int IndexOf(int x, int y) {
        if (x < 0 || x >= kFieldColumns || y < 0 || y / 2 >= 13) return -1;
        return x + (y / 2) * kFieldColumns;
    }
    // The cell a storage index stands for (the row takes the column's parity).
    static void CellOf(int index, int& x, int& y) {
        x = index % kFieldColumns;
        y = (index / kFieldColumns) * 2 + x % 2;
    }

    // The cell record, or nullptr outside the field; with `existing_only` also nullptr
    // for a void cell.
    MapCell* Cell(int x, int y, bool existing_only = true);
    const MapCell* Cell(int x, int y, bool existing_only = true) const;
    MapCell& At(int index) { return cells_[static_cast<size_t>(index)]; }
    const MapCell& At(int index) const { return cells_[static_cast<size_t>(index)]; }

    // Every cell to no occupant, kind open, no colours, flag 0.
    void Clear();
    // Makes the cells outside the rounded field void.
    void ApplyOutline();
    // Clears occupant, highlight and in-range flag of every existing cell, then puts each
    // live unit on its cell.
    void RebuildOccupancy(UnitSlots& units);
    // Clears highlight and in-range flag of every existing cell.
    void ClearMarks();

  private:
    std::array<MapCell, kFieldCells> cells_;
};
