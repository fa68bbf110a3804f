// The two stage table formats: story and extra stages (a fixed field), and free stages
// (random battles drawn from enemy types and spawn cells). The parsers read what the
// table says; stage_guard.h then fits it to the loaded tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/defs.h"
#include "data/text/csv_grid.h"

StageDef ParseStageTable(const CsvGrid& grid);
FreeStageDef ParseFreeStage(const CsvGrid& grid);

// The pieces of a cell: "12&5&1" -> {12, 5, 1}.
std::vector<std::int32_t> CellNumbers(const std::string& cell);
// A unit cell of eleven numbers: character, job, side, facing, fifth value, three
// attacks, three behaviour values. Missing numbers read as 0.
PlacementEntry ParseUnitCell(const std::string& cell);
// An enemy type cell of ten numbers: character, job, ignored, three attacks, drop attack,
// three behaviour values. Missing numbers read as 0.
EnemyType ParseEnemyType(const std::string& cell);
// Field table cell (row, column) of the first field row `first_row` -> x, y.
inline int FieldX(int column) { return column; }
inline int FieldY(int row, int first_row, int column) { return 2 * (row - first_row) + column % 2; }

inline constexpr int kStageFieldRows = 13;     // table rows of the field
inline constexpr int kStageFieldColumns = 17;  // one table column per field column
inline constexpr int kMaxEnemyTypes = 16;
