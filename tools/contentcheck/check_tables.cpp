// Attack and job tables: values the loaders would fit or misread, read raw from the grid.
#include <algorithm>
#include <array>
#include <string_view>

#include "check_context.h"
#include "data/tables/patterns.h"
#include "data/tables/table_loaders.h"
#include "data/text/csv_grid.h"
#include "data/text/text_list.h"

namespace {

// The effect kinds the battle can play; any other name shows no animation.
constexpr std::array<std::string_view, 17> kEffectNames = {
    "Shoot", "Rapid",  "Laser", "Explode", "Bomb",   "Blast",   "Crash", "Slash", "Sword",
    "Cross", "Thrust", "Bite",  "Light",   "Freeze", "Alchemy", "Lay",   "Cannon"};

// Flags a number outside 0–5. The message tells the author the value is read as 0, so the cell
// would not fail loudly in the game.
void CheckKind(CheckContext& c, const std::string& path, const CsvGrid& grid, int row, int col,
               const char* what) {
    const int value = grid.Number(row, col);
    if (value < 0 || value > 5)
        c.Error(path, row, col,
                std::string(what) + " " + std::to_string(value) + " is outside 0 to 5 (read as 0)");
}

// Checks the three cells in columns 0–2 of one row. -1 passes every branch. Codes 0–9 name kind
// 0–9 directly, 10–29 are rejected, and 30–99 name kind code/10. With kinds = 4, code 47 gives
// kind 4 and is reported, while 37 gives 3 and passes.
void CheckSpecials(CheckContext& c, const std::string& path, const CsvGrid& grid, int row,
                   int kinds) {
    for (int col = 0; col < 3; ++col) {
        const int code = grid.Number(row, col);
        const std::string text = "special code " + std::to_string(code);
        if (code < -1 || code > 99)
            c.Error(path, row, col, text + " is outside -1 to 99 (read as none)");
        else if (code >= 10 && code <= 29)
            c.Error(path, row, col, text + " matches no ability (codes 10 to 29 are unused)");
        else if (code >= 0 && (code < 10 ? code : code / 10) >= kinds)
            c.Error(path, row, col,
                    text + " names a kind without an entry (kinds 0 to " +
                        std::to_string(kinds - 1) + ")");
    }
}

// Zero and negative values are both reported.
void CheckCost(CheckContext& c, const std::string& path, const CsvGrid& grid, int row, int col,
               const char* what) {
    const int cost = grid.Number(row, col);
    if (cost < 1)
        c.Error(path, row, col,
                std::string(what) + " " + std::to_string(cost) + " is below 1 (read as 1)");
}

// Marked cells must lie on the field's checkerboard: column and half-row offsets of equal
// parity.
void CheckCheckerboard(CheckContext& c, const std::string& path, const CsvGrid& grid,
                       const PatternBlock& block) {
    // Rows and columns come from the block, and each is offset from the block's origin. With
    // origin (2, 3), cell (4, 4) sums to 3 and is reported. A negative odd sum gives a remainder
    // of -1, which is still nonzero.
    for (int row = block.top; row < block.top + block.rows; ++row)
        for (int col = block.left; col < block.left + block.columns; ++col)
            if (grid.Text(row, col) == "1" &&
                (row - block.origin_row + col - block.origin_column) % 2 != 0)
                c.Error(path, row, col, "pattern cell is off the hex grid (odd offset sum)");
}

// A table that does not load is skipped without a finding here. Row 0 holds kinds and effect, row
// 1 the AP cost, and row 2 the special codes.
void CheckAttack(CheckContext& c, int n) {
    const std::string path = AttackTablePath(n);
    const CsvGrid grid = CsvGrid::Read(path);
    if (!grid.Loaded()) return;
    CheckKind(c, path, grid, 0, 1, "weapon kind");
    CheckKind(c, path, grid, 0, 2, "attribute");
    // Only the text before the first "_" is matched, so "Slash_2" is checked as "Slash".
    const std::string effect = Split(grid.Text(0, 3), "_").Items()[0];
    if (std::find(kEffectNames.begin(), kEffectNames.end(), std::string_view(effect)) ==
        kEffectNames.end())
        c.Error(path, 0, 3, "effect " + Quoted(effect) + " is not one of the 17 effects");
    CheckCost(c, path, grid, 1, 3, "AP cost");
    CheckSpecials(c, path, grid, 2, kAttackSpecialKinds);
    CheckCheckerboard(c, path, grid, kAttackRangeBlock);
}

// Row 0 holds the move and turn costs, row 1 the special codes, and row 2 columns 6–7 the icon
// kinds.
void CheckJob(CheckContext& c, int n) {
    const std::string path = JobTablePath(n);
    const CsvGrid grid = CsvGrid::Read(path);
    if (!grid.Loaded()) return;
    CheckCost(c, path, grid, 0, 4, "move cost");
    CheckCost(c, path, grid, 0, 5, "turn cost");
    CheckSpecials(c, path, grid, 1, kJobSpecialKinds);
    for (int col = 6; col <= 7; ++col) {
        const int icon = grid.Number(2, col);
        // Blank cells are not checked, even though Number still returns a value for them.
        if (!grid.Text(2, col).empty() && (icon < -1 || icon > 5))
            c.Error(path, 2, col,
                    "icon kind " + std::to_string(icon) + " is outside -1 to 5 (shown blank)");
    }
    CheckCheckerboard(c, path, grid, kJobMoveBlock);
}

}  // namespace

// All attack tables come first, then all job tables, and findings keep that order.
void CheckTables(CheckContext& context) {
    for (int n = 0; n < kTableSize; ++n) CheckAttack(context, n);
    for (int n = 0; n < kTableSize; ++n) CheckJob(context, n);
}
