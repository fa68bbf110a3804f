/*
 * Reads one job's table file into a JobDef. Grid row 0 holds the name and base stats, row 1 the
 * three special codes and the price, row 2 the weapon level limits and two icon cells, and row 3
 * the resistances. The move pattern comes from its own block of the same grid, and the sprite and
 * explanation come from their own files.
 */
#include "data/tables/character_sprite.h"
#include "data/tables/patterns.h"
#include "data/tables/table_loaders.h"
#include "data/tables/value_guard.h"
#include "data/text/csv_grid.h"
#include "data/text/text_file.h"

namespace {

void ReadJobNumbers(const CsvGrid& grid, JobDef& job) {
    job.name = grid.Text(0, 0);
    job.hp = grid.Number(0, 1);
    job.ap = grid.Number(0, 2);
    job.ap_plus = grid.Number(0, 3);
    job.move_cost = CostAtLeastOne(grid.Number(0, 4));
    job.turn_cost = CostAtLeastOne(grid.Number(0, 5));
    job.weight_capacity = grid.Number(0, 6);
    for (int i = 0; i < 3; ++i)
        job.specials[static_cast<size_t>(i)] = SpecialOrNone(grid.Number(1, i));
    job.price = grid.Number(1, 3);
    for (int k = 0; k < kWeaponKinds; ++k)
        job.level_limits[static_cast<size_t>(k)] = grid.Number(2, k);
    // A blank icon cell keeps the default -1; only filled cells are read as numbers.
    for (int i = 0; i < 2; ++i)
        if (!grid.Text(2, 6 + i).empty())
            job.icon_kinds[static_cast<size_t>(i)] = IconOrBlank(grid.Number(2, 6 + i));
    for (int k = 0; k < kAttributes; ++k)
        job.resistances[static_cast<size_t>(k)] = grid.Number(3, k);
}

}  // namespace

std::string JobTablePath(int n) { return "data/csv/jb/jb_" + std::to_string(n) + ".csv"; }

bool LoadJobSlot(int n, JobDef& job, std::string& explanation) {
    const CsvGrid grid = CsvGrid::Read(JobTablePath(n));
    if (!grid.Loaded()) return false;
    // The number is set only once the file is found, so a missing file leaves the slot at -1 and
    // Job() treats it as absent.
    job.number = n;
    ReadJobNumbers(grid, job);
    job.move_pattern = ReadPatternBlock(grid, kJobMoveBlock);
    LoadCharacterSprite("data/graph/ch/jb_" + std::to_string(n) + ".png", job.sprite);
    explanation = ReadTextFile("data/exp/jb/jb_" + std::to_string(n) + ".txt");
    return true;
}
