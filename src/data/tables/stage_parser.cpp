/*
 * Turns a stage table grid into a StageDef or a FreeStageDef. Every cell is cut at "&" into pieces
 * read with ReadNumber, and NumberAt turns a missing piece into 0. In a story table, row 0 holds
 * the stage settings and the 13 rows after it hold the field, where each cell becomes a placement.
 * In a free table, row 0 holds the settings, row 1 holds up to 16 enemy type cells, and the 13
 * rows after that mark sortie and spawn cells. Both formats map a table position to field
 * coordinates with FieldX and FieldY.
 */
#include "data/tables/stage_parser.h"

#include "data/text/text_list.h"

namespace {

// Story tables have one header row above the field. Free tables have two: the settings and the
// enemy types.
constexpr int kStoryFirstFieldRow = 1;
constexpr int kFreeFirstFieldRow = 2;

// The pieces of a cell between its "&" signs, empty ones kept.
std::vector<std::string> Pieces(const std::string& cell) { return Split(cell, "&").Items(); }

// An index past the end gives 0, so a short cell such as "5&2" fills all later fields with 0.
std::int32_t NumberAt(const std::vector<std::int32_t>& numbers, size_t i) {
    return i < numbers.size() ? numbers[i] : 0;
}

void ParseExclusions(const std::string& cell, StageDef& stage) {
    const std::vector<std::string> pieces = Pieces(cell);
    // Split always returns at least one piece, so pieces[0] exists. An empty cell, or one starting
    // with "&", sets no exclusion at all.
    if (pieces[0].empty()) return;
    for (const std::string& piece : pieces) {
        const int r = ReadNumber(piece);
        // Numbers outside the array are dropped. For example, "3&7" marks entries 3 and 7 only if
        // the array has more than 7 entries.
        if (r >= 0 && r < static_cast<int>(stage.exclusions.size()))
            stage.exclusions[static_cast<size_t>(r)] = 1;
    }
}

void ParseJobRestriction(const std::string& cell, StageDef& stage) {
    const std::vector<std::string> pieces = Pieces(cell);
    // A keyword needs at least one job after it, so a bare "only" is ignored. "only&4&9" gives
    // restriction 0 with jobs {4, 9}, while an unknown keyword leaves both fields untouched.
    if (pieces.size() < 2 || pieces[0].empty()) return;
    if (pieces[0] == "only")
        stage.job_restriction = 0;
    else if (pieces[0] == "rest")
        stage.job_restriction = 1;
    else
        return;
    // Jobs are appended, so any already in the list stay.
    for (size_t i = 1; i < pieces.size(); ++i)
        stage.restricted_jobs.push_back(ReadNumber(pieces[i]));
}

// A field mark: obstacle, sortie or spawn cell. Only what, x and y mean anything.
PlacementEntry Mark(int what, int x, int y) {
    // Fields not named here keep their default values.
    return {.what = what, .attacks = {0, 0, 0}, .x = x, .y = y};
}

// One story field cell: nothing, an obstacle, a sortie cell or a unit.
void ParseStoryCell(const std::string& cell, int x, int y, StageDef& stage) {
    // Only the first piece picks the kind of cell. Any keyword other than these four is read as a
    // unit cell.
    const std::string keyword = Pieces(cell)[0];
    if (keyword == "0" || keyword == "-1") return;
    if (keyword == "obj" || keyword == "sort") {
        stage.placements.push_back(
            Mark(keyword == "obj" ? kPlacementObstacle : kPlacementSortie, x, y));
        return;
    }
    PlacementEntry unit = ParseUnitCell(cell);
    unit.x = x;
    unit.y = y;
    // Sides 1..3 are counted at index side - 1. Side 0 and out-of-range sides are still placed but
    // not counted.
    if (unit.side >= 1 && unit.side <= 3) ++stage.side_counts[static_cast<size_t>(unit.side - 1)];
    stage.placements.push_back(unit);
}

}  // namespace

std::vector<std::int32_t> CellNumbers(const std::string& cell) {
    std::vector<std::int32_t> numbers;
    for (const std::string& piece : Pieces(cell)) numbers.push_back(ReadNumber(piece));
    return numbers;
}

PlacementEntry ParseUnitCell(const std::string& cell) {
    // For example, "5&2&1" gives what 5, job 2 and side 1; facing, the fifth value, the attacks
    // and the behaviour values are all 0.
    const std::vector<std::int32_t> n = CellNumbers(cell);
    PlacementEntry entry;
    entry.what = NumberAt(n, 0);
    entry.job = NumberAt(n, 1);
    entry.side = NumberAt(n, 2);
    entry.facing = NumberAt(n, 3);
    entry.fifth = NumberAt(n, 4);
    for (size_t i = 0; i < 3; ++i) {
        entry.attacks[i] = NumberAt(n, 5 + i);
        entry.behaviour[i] = NumberAt(n, 8 + i);
    }
    return entry;
}

// Piece 2 is skipped. Attacks come from pieces 3..5, the drop from piece 6 and the behaviour
// values from pieces 7..9.
EnemyType ParseEnemyType(const std::string& cell) {
    const std::vector<std::int32_t> n = CellNumbers(cell);
    EnemyType type;
    type.person = NumberAt(n, 0);
    type.job = NumberAt(n, 1);
    for (size_t i = 0; i < 3; ++i) {
        type.attacks[i] = NumberAt(n, 3 + i);
        type.behaviour[i] = NumberAt(n, 7 + i);
    }
    type.drop = NumberAt(n, 6);
    return type;
}

StageDef ParseStageTable(const CsvGrid& grid) {
    StageDef stage;
    stage.title = grid.Text(0, 0);
    stage.place = grid.Text(0, 1);
    stage.field_type = grid.Text(0, 2);
    stage.music = grid.Text(0, 3);
    stage.sortie_limit = grid.Number(0, 4);
    stage.reward = grid.Number(0, 5);
    ParseExclusions(grid.Text(0, 6), stage);
    ParseJobRestriction(grid.Text(0, 7), stage);
    // Odd columns sit on odd doubled rows. For example, table row 3, column 5 gives x 5 and y 2 *
    // (3 - 1) + 1 = 5.
    for (int row = kStoryFirstFieldRow; row < kStoryFirstFieldRow + kStageFieldRows; ++row)
        for (int col = 0; col < kStageFieldColumns; ++col)
            ParseStoryCell(grid.Text(row, col), FieldX(col), FieldY(row, kStoryFirstFieldRow, col),
                           stage);
    return stage;
}

FreeStageDef ParseFreeStage(const CsvGrid& grid) {
    FreeStageDef stage;
    stage.place = grid.Text(0, 0);
    stage.field_type = grid.Text(0, 1);
    stage.music = grid.Text(0, 2);
    stage.sortie_limit = grid.Number(0, 3);
    stage.reward_per_enemy = grid.Number(0, 4);
    stage.enemies_min = grid.Number(0, 5);
    stage.enemies_max = grid.Number(0, 6);
    stage.obstacles_min = grid.Number(0, 7);
    stage.obstacles_max = grid.Number(0, 8);
    stage.facing = grid.Number(0, 9);
    // Reading stops at the first empty cell, so any types after a gap are never read.
    for (int col = 0; col < kMaxEnemyTypes && !grid.Text(1, col).empty(); ++col)
        stage.enemy_types.push_back(ParseEnemyType(grid.Text(1, col)));
    for (int row = kFreeFirstFieldRow; row < kFreeFirstFieldRow + kStageFieldRows; ++row) {
        for (int col = 0; col < kStageFieldColumns; ++col) {
            const std::string& cell = grid.Text(row, col);
            const int x = FieldX(col), y = FieldY(row, kFreeFirstFieldRow, col);
            // Only exact "sort" and "enem" cells count, so "sort&1" marks nothing; every other
            // cell of a free field is ignored.
            if (cell == "sort") stage.sortie_cells.push_back(Mark(kPlacementSortie, x, y));
            if (cell == "enem") stage.spawn_cells.push_back(Mark(kPlacementSpawn, x, y));
        }
    }
    return stage;
}
