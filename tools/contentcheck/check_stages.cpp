// Story, extra and free stage tables: references, counts, void cells and the names of
// places, field types and music.
#include <array>
#include <filesystem>
#include <functional>
#include <set>
#include <vector>

#include "check_context.h"
#include "data/tables/stage_guard.h"
#include "data/tables/stage_loader.h"
#include "data/tables/stage_parser.h"
#include "data/tables/value_guard.h"
#include "data/text/csv_grid.h"
#include "data/units/field_geometry.h"

namespace {

// A Cell holds the path by reference, so it is valid only while that string lives; each Cell here
// is a local built from a path that outlives the check that uses it.
struct Cell {
    const std::string& path;
    int row, col;
};

// The three header names sit side by side in row 0 from place_col on: place, field type, then
// music. Story tables pass 1 because their title fills column 0, while free tables pass 0.
void CheckHeaderNames(CheckContext& c, const std::string& path, const CsvGrid& grid,
                      int place_col) {
    // A table fresh from the stage editor holds "0" or its defaults here: each message
    // says where the names to fill in come from.
    const std::string& place = grid.Text(0, place_col);
    // Each lookup matches the cell text exactly against the sets loaded into the context, so an
    // empty cell or a default "0" is reported like any other unknown name.
    if (!c.db->places.contains(place))
        c.Error(path, 0, place_col,
                "place " + Quoted(place) +
                    " is not a world place (fill in a place of data/csv/wr/world.csv)");
    const std::string& field = grid.Text(0, place_col + 1);
    if (!c.field_types.contains(field))
        c.Error(path, 0, place_col + 1,
                "field type " + Quoted(field) +
                    " is not in map.csv (fill in a field type of data/csv/mp/map.csv)");
    const std::string& music = grid.Text(0, place_col + 2);
    if (!c.music.contains(music))
        c.Error(path, 0, place_col + 2,
                "music " + Quoted(music) +
                    " is not in bgm.csv (fill in a piece of data/csv/ad/bgm.csv)");
}

// This only reports a count that differs, for example "unit cell has 10 numbers, not 11"; the
// caller goes on to parse the cell either way.
void CheckCount(CheckContext& c, const Cell& at, size_t count, size_t wanted, const char* what) {
    if (count != wanted)
        c.Error(at.path, at.row, at.col,
                std::string(what) + " has " + std::to_string(count) + " numbers, not " +
                    std::to_string(wanted));
}

// `n` is the id that was looked up, so the message names the missing record, as in "job 12 is
// absent".
void CheckReference(CheckContext& c, const Cell& at, bool present, const char* what, int n) {
    if (!present)
        c.Error(at.path, at.row, at.col,
                std::string(what) + " " + std::to_string(n) + " is absent");
}

// A value of -1 marks an empty attack slot and is skipped; each of the other slots must name an
// attack in the database.
void CheckAttacks(CheckContext& c, const Cell& at, const std::array<std::int32_t, 3>& attacks) {
    for (std::int32_t a : attacks)
        if (a != -1) CheckReference(c, at, c.db->Attack(a) != nullptr, "attack", a);
}

// (x, y) is the field coordinate derived from the grid cell; a cell outside the field outline is
// void, and anything placed there is reported.
void CheckVoid(CheckContext& c, const Cell& at, int x, int y, const char* what) {
    if (!CellInFieldOutline(x, y))
        c.Error(at.path, at.row, at.col,
                std::string(what) + " on the void field cell (" + std::to_string(x) + ", " +
                    std::to_string(y) + ")");
}

// A unit cell; `side_counts` counts the units of sides 1..3 seen so far.
void CheckUnit(CheckContext& c, const Cell& at, const std::string& text, int x, int y,
               std::array<int, 3>& side_counts) {
    // A wrong count is reported but does not stop the checks below, so a short cell may also
    // produce reference errors from whatever ParseUnitCell reads out of it.
    CheckCount(c, at, CellNumbers(text).size(), 11, "unit cell");
    const PlacementEntry unit = ParseUnitCell(text);
    // A unit whose character id equals one of the field-mark values cannot be told apart from an
    // obstacle or sortie mark.
    if (unit.what == kPlacementObstacle || unit.what == kPlacementSortie)
        c.Error(at.path, at.row, at.col,
                "character " + std::to_string(unit.what) + " reads as a field mark, not a unit");
    CheckReference(c, at, c.db->Person(unit.what) != nullptr, "character", unit.what);
    CheckReference(c, at, c.db->Job(unit.job) != nullptr, "job", unit.job);
    CheckAttacks(c, at, unit.attacks);
    if (!IsFacing(unit.facing))
        c.Error(at.path, at.row, at.col,
                "facing " + std::to_string(unit.facing) + " is no direction");
    CheckVoid(c, at, x, y, "unit");
    // Only sides 1 to 3 are counted, with side s in slot s-1. Once a side's count passes
    // kSideSlots, that unit and every later one on the side gets an error.
    if (unit.side < 1 || unit.side > 3) {
        c.Error(at.path, at.row, at.col, "side " + std::to_string(unit.side) + " is not 1, 2 or 3");
    } else if (++side_counts[static_cast<size_t>(unit.side - 1)] > kSideSlots) {
        c.Error(at.path, at.row, at.col,
                "more than 16 units on side " + std::to_string(unit.side) + " (dropped)");
    }
}

// side_counts lives for the whole table, so the per-side limit spans every row of the field.
void CheckStoryField(CheckContext& c, const std::string& path, const CsvGrid& grid) {
    std::array<int, 3> side_counts{};
    // Field rows start at 1 because row 0 is the header.
    for (int row = 1; row <= kStageFieldRows; ++row) {
        for (int col = 0; col < kStageFieldColumns; ++col) {
            const std::string& text = grid.Text(row, col);
            // The keyword is the text before the first "&", or the whole text when there is none:
            // "obj&3" gives "obj" and "5&1&..." gives "5".
            const std::string keyword = text.substr(0, text.find('&'));
            // FieldY is given the grid row of the first field row (1 here, 2 in free tables), so
            // both layouts map to the same field coordinates.
            const int x = FieldX(col), y = FieldY(row, 1, col);
            const Cell at{path, row, col};
            if (text.empty()) continue;
            // A cell whose keyword is "0" or "-1" counts as empty. When more text follows the "&",
            // as in "0&5", that text is ignored, which is why it is reported.
            if (keyword == "0" || keyword == "-1") {
                if (text != keyword)
                    c.Error(path, row, col,
                            "cell reads as empty: its text before \"&\" is " + keyword);
                continue;
            }
            // Only "obj" and "sort" are field marks; any other keyword is read as a unit cell.
            if (keyword == "obj")
                CheckVoid(c, at, x, y, "obstacle");
            else if (keyword == "sort")
                CheckVoid(c, at, x, y, "sortie cell");
            else
                CheckUnit(c, at, text, x, y, side_counts);
        }
    }
}

void CheckStoryStage(CheckContext& c, const std::string& name) {
    const std::string path = StageTablePath(name);
    const CsvGrid grid = CsvGrid::Read(path);
    // A table that is missing or unreadable is skipped without a message; CheckStages asks for
    // every possible key, most of which need not exist.
    if (!grid.Loaded()) return;
    if (grid.Text(0, 0).empty())
        c.Warning(path, 0, 0, "the title is empty (fill it in: the stage information shows it)");
    CheckHeaderNames(c, path, grid, 1);
    if (grid.Number(0, 4) < 0) c.Error(path, 0, 4, "negative count");
    CheckStoryField(c, path, grid);
}

void CheckEnemyTypes(CheckContext& c, const std::string& path, const CsvGrid& grid) {
    // Enemy types fill row 1, one per cell.
    if (grid.Text(1, 0).empty())
        c.Error(path, 1, 0, "no enemy types: the battle would have no enemies");
    // Reading stops at the first empty cell. With the cells "a", "", "b", the type "b" is warned
    // as never read.
    bool ended = false;
    for (int col = 0; col < grid.Columns(); ++col) {
        const std::string& text = grid.Text(1, col);
        const Cell at{path, 1, col};
        if (text.empty()) {
            ended = true;
            continue;
        }
        // Cells at or beyond kMaxEnemyTypes are also never read, even when no empty cell comes
        // before them.
        if (ended || col >= kMaxEnemyTypes) {
            c.Warning(path, 1, col, "enemy type is never read (after an empty cell or the 16th)");
            continue;
        }
        CheckCount(c, at, CellNumbers(text).size(), 10, "enemy type");
        const EnemyType type = ParseEnemyType(text);
        CheckReference(c, at, c.db->Person(type.person) != nullptr, "character", type.person);
        CheckReference(c, at, c.db->Job(type.job) != nullptr, "job", type.job);
        CheckAttacks(c, at, type.attacks);
        if (type.drop != -1)
            CheckReference(c, at, c.db->Attack(type.drop) != nullptr, "drop attack", type.drop);
    }
}

void CheckFreeCounts(CheckContext& c, const std::string& path, const CsvGrid& grid) {
    const FreeStageDef stage = ParseFreeStage(grid);
    // Each enemy needs its own spawn cell, so the maximum may not exceed the number of "enem"
    // cells the parser found.
    const int spawns = static_cast<int>(stage.spawn_cells.size());
    if (stage.enemies_max > spawns)
        c.Error(path, 0, 6,
                "up to " + std::to_string(stage.enemies_max) + " enemies but " +
                    std::to_string(spawns) + " spawn cells");
    if (stage.enemies_max > kSideSlots) c.Error(path, 0, 6, "more than 16 enemies on one side");
    // These columns are read straight from the grid rather than from the parsed stage, so a
    // negative raw value is caught whatever the parser does with it.
    for (int col : {3, 5, 6, 7, 8})
        if (grid.Number(0, col) < 0) c.Error(path, 0, col, "negative count");
    if (stage.enemies_min > stage.enemies_max) c.Error(path, 0, 5, "enemy minimum above maximum");
    if (stage.obstacles_min > stage.obstacles_max)
        c.Error(path, 0, 7, "obstacle minimum above maximum");
    if (!IsFacing(stage.facing))
        c.Error(path, 0, 9, "facing " + std::to_string(stage.facing) + " is no direction");
}

void CheckFreeField(CheckContext& c, const std::string& path, const CsvGrid& grid) {
    // Free field rows start at 2, after the header row and the enemy-type row.
    for (int row = 2; row < 2 + kStageFieldRows; ++row) {
        for (int col = 0; col < kStageFieldColumns; ++col) {
            const std::string& text = grid.Text(row, col);
            // Only cells that are exactly "sort" or "enem" are checked; unlike story cells, they
            // are not split at "&".
            if (text == "sort" || text == "enem")
                CheckVoid(c, {path, row, col}, FieldX(col), FieldY(row, 2, col),
                          text == "sort" ? "sortie cell" : "spawn cell");
        }
    }
}

void CheckFreeStage(CheckContext& c, int number) {
    const std::string path = StageTablePath(std::to_string(number));
    const CsvGrid grid = CsvGrid::Read(path);
    if (!grid.Loaded()) return;
    CheckHeaderNames(c, path, grid, 0);
    CheckEnemyTypes(c, path, grid);
    CheckFreeCounts(c, path, grid);
    CheckFreeField(c, path, grid);
}

// Tables under data/csv/st/ whose names the game never asks for, such as one the stage
// editor saved under another name.
void CheckStageFileNames(CheckContext& c) {
    // The set is built from the same loops as CheckStages: 50 x 3 x 2 = 300 story names, 20 extra
    // names and 10 free names, 330 in all.
    std::set<std::string> read;
    for (int s = 0; s <= 49; ++s)
        for (int d = 0; d < 3; ++d)
            for (int v = 0; v < 2; ++v) read.insert("st_" + StageKey(s, d, v) + ".csv");
    for (int n = 2000; n <= 2019; ++n) read.insert("st_" + std::to_string(n) + ".csv");
    for (int n = 1000; n <= 1009; ++n) read.insert("st_" + std::to_string(n) + ".csv");
    std::error_code ec;
    std::set<std::string> unread;
    // With the error_code form, a missing directory yields no entries instead of throwing, so no
    // name warnings appear.
    for (const auto& entry : std::filesystem::directory_iterator("data/csv/st", ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".csv" && !read.contains(name)) unread.insert(name);
    }
    // Collecting the names in a set first puts the warnings in name order.
    for (const std::string& name : unread)
        c.Warning("data/csv/st/" + name, 0, 0,
                  "the game never reads this table: name it st_S_D_V.csv (story stage S 0-49, "
                  "difficulty D 0-2, variant V 0-1), st_2000.csv to st_2019.csv (extra) or "
                  "st_1000.csv to st_1009.csv (free)");
}

}  // namespace

// Extra stages 2000 to 2019 share the story table layout, so they go through CheckStoryStage as
// well.
void CheckStages(CheckContext& context) {
    CheckStageFileNames(context);
    for (int s = 0; s <= 49; ++s)
        for (int d = 0; d < 3; ++d)
            for (int v = 0; v < 2; ++v) CheckStoryStage(context, StageKey(s, d, v));
    for (int e = 2000; e <= 2019; ++e) CheckStoryStage(context, std::to_string(e));
    for (int f = 1000; f <= 1009; ++f) CheckFreeStage(context, f);
}
