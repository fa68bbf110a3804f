// Hex-grid patterns of the tables: move patterns of jobs, range and area patterns of
// attacks. Offsets are a column and a doubled row, stored as two legs along hex axes so
// the battle can turn a pattern by whole directions.
#pragma once

#include <array>

#include "data/tables/defs.h"
#include "data/text/csv_grid.h"

// The cell at column offset c and doubled-row offset r: a diagonal leg (c, ±|c|), then a
// vertical leg for the rest of the rows, both pointing the way r points.
PatternCell MakePatternCell(int c, int r);

// A rectangle of table cells; the cells holding exactly "1" are pattern cells, collected
// row by row, relative to the origin cell.
struct PatternBlock {
    int top, left, rows, columns;
    int origin_row, origin_column;
};
inline constexpr PatternBlock kAttackRangeBlock{3, 0, 18, 7, 19, 3};
inline constexpr PatternBlock kJobMoveBlock{4, 0, 14, 9, 10, 4};

CellPattern ReadPatternBlock(const CsvGrid& grid, const PatternBlock& block);

// Area shapes built from an attack's specials.
CellPattern LineArea(int length);     // forward from the target, `length` cells
CellPattern HexagonArea(int radius);  // `radius` rings around the target, 3r(r+1)+1 cells
CellPattern RangeOnTarget(const CellPattern& range);  // the range moved onto the target
// The area decided by the first special code of 10 or more.
CellPattern AttackArea(const std::array<SpecialCode, 3>& specials, const CellPattern& range);
