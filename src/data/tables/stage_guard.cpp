/*
 * Fits parsed stages to the loaded tables before the battle sees them. Story placements are copied
 * into a new list, units that fail the checks are dropped, and kept units are counted per side.
 * Free stages lose invalid enemy types and have their counts clamped.
 */
#include "data/tables/stage_guard.h"

#include <algorithm>

#include "data/tables/value_guard.h"

namespace {

// The battle reads every other entry of a story field as a unit.
bool IsMark(int what) { return what == kPlacementObstacle || what == kPlacementSortie; }

std::int32_t AttackOrNone(std::int32_t n, const GameDatabase& db) { return db.Attack(n) ? n : -1; }

bool UnitFits(const PlacementEntry& unit, const GameDatabase& db,
              const std::array<std::int32_t, 3>& counts) {
    if (!db.Person(unit.what) || !db.Job(unit.job)) return false;
    if (unit.side < 1 || unit.side > 3) return false;
    // The count is checked before the unit is added, so a side keeps at most 16 units and the 17th
    // is dropped.
    return counts[static_cast<size_t>(unit.side - 1)] < kSideSlots;
}

}  // namespace

void FitStageToTables(StageDef& stage, const GameDatabase& db) {
    stage.sortie_limit = std::max(0, stage.sortie_limit);
    std::vector<PlacementEntry> kept;
    std::array<std::int32_t, 3> counts{};
    // Entries are copied, so the fixes land in the kept copy; marks pass through unchecked.
    for (PlacementEntry entry : stage.placements) {
        if (!IsMark(entry.what)) {
            if (!UnitFits(entry, db, counts)) continue;
            ++counts[static_cast<size_t>(entry.side - 1)];
            entry.facing = FacingOrUp(entry.facing);
            for (auto& a : entry.attacks) a = AttackOrNone(a, db);
        }
        kept.push_back(entry);
    }
    stage.placements = std::move(kept);
    stage.side_counts = counts;
}

void FitFreeStageToTables(FreeStageDef& stage, const GameDatabase& db) {
    stage.sortie_limit = std::max(0, stage.sortie_limit);
    stage.facing = FacingOrUp(stage.facing);
    std::erase_if(stage.enemy_types,
                  [&](const EnemyType& t) { return !db.Person(t.person) || !db.Job(t.job); });
    for (EnemyType& type : stage.enemy_types) {
        for (auto& a : type.attacks) a = AttackOrNone(a, db);
        type.drop = AttackOrNone(type.drop, db);
    }
    // For example, 5 spawn cells give a cap of 5; with no enemy types, no enemy can spawn.
    const int cap = stage.enemy_types.empty()
                        ? 0
                        : std::min(kSideSlots, static_cast<int>(stage.spawn_cells.size()));
    stage.enemies_min = std::clamp(stage.enemies_min, 0, cap);
    // The maximum is clamped from the new minimum, so a maximum below it is raised: min 4 and max
    // 2 give 4 and 4.
    stage.enemies_max = std::clamp(stage.enemies_max, stage.enemies_min, cap);
    stage.obstacles_min = std::max(0, stage.obstacles_min);
    // Obstacle counts have no upper cap; the maximum is only raised to the minimum.
    stage.obstacles_max = std::max(stage.obstacles_max, stage.obstacles_min);
}
