// Filling the field from a stage table: the fixed placements of a story or extra stage,
// or the random enemies, obstacles and loot of a free stage.
#include <algorithm>
#include <cmath>

#include "data/tables/database.h"
#include "rules/battle/battle_state.h"

namespace {

// All three table lookups share one rule: an index outside 0..kTableSize-1, or a row whose number
// is -1, yields nullptr.
const PersonDef* TablePerson(int n) {
    if (n < 0 || n >= kTableSize) return nullptr;
    const PersonDef& p = Db().persons[static_cast<size_t>(n)];
    return p.number == -1 ? nullptr : &p;
}

const JobDef* TableJob(int n) {
    if (n < 0 || n >= kTableSize) return nullptr;
    const JobDef& j = Db().jobs[static_cast<size_t>(n)];
    return j.number == -1 ? nullptr : &j;
}

const AttackDef* TableAttack(int n) {
    if (n < 0 || n >= kTableSize) return nullptr;
    const AttackDef& a = Db().attacks[static_cast<size_t>(n)];
    return a.number == -1 ? nullptr : &a;
}

// Returns the first empty slot of the side, or nullptr when the side is out of range or every one
// of its slots is taken.
BattleUnit* FreeSlot(UnitSlots& units, int side) {
    if (side < 0 || side >= kSides) return nullptr;
    for (BattleUnit& u : units[static_cast<size_t>(side)])
        if (u.Empty()) return &u;
    return nullptr;
}

// Fills a unit slot from table numbers; false (slot left empty) when the character or job
// is missing.
bool MakeUnit(BattleUnit& unit, int person, int job, const std::array<std::int32_t, 3>& attacks,
              const std::array<std::int32_t, 3>& behaviour, int side, int x, int y, int facing) {
    // The slot is cleared first so nothing of its previous unit survives; each failure clears it
    // again, so a false return always leaves the slot empty.
    unit.Clear();
    unit.person = TablePerson(person);
    unit.job = TableJob(job);
    if (unit.person == nullptr || unit.job == nullptr) {
        unit.Clear();
        return false;
    }
    for (size_t i = 0; i < 3; ++i) unit.attacks[i].number = attacks[i];
    unit.behaviour = behaviour;
    unit.side = side;
    unit.x = x;
    unit.y = y;
    unit.slide_x = unit.slide_y = 0;
    // BuildUnit can still leave the unit empty, and that counts as a failure too.
    BuildUnit(unit);
    if (unit.Empty()) {
        unit.Clear();
        return false;
    }
    unit.defending = 0;
    SetFacing(unit, facing);
    return true;
}

// Both loaders start here: all unit slots are emptied and the sortie phase begins at step 0. No
// member is placed, and every party member is off the field at -1,-1 with defending 1.
void ResetForStage(BattleState& b) {
    for (auto& side : b.units)
        for (BattleUnit& u : side) u.Clear();
    b.phase = kPhaseSortie;
    b.step = 0;
    b.hovered = b.acting = nullptr;
    b.command = kCommandMove;
    b.turn_counter = 0;
    b.dialog_open = 0;
    b.animation = 0;
    b.roster_cursor = 0;
    b.placed.fill(-1);
    for (BattleUnit& member : b.player.party) {
        member.defending = 1;
        member.x = member.y = -1;
    }
}

}  // namespace

// The drop chance of a type depends on how many of its units were placed: floor(9 * 1.62^n + 0.5).
// So 1 gives 15, 2 gives 24 and 3 gives 38.
int DropChance(int picked) {
    return static_cast<int>(std::floor(9.0 * std::pow(1.62, picked) + 0.5));
}

void BattleState::LoadStage(const StageDef& def) {
    ResetForStage(*this);
    stage = &def;
    free_stage = nullptr;
    field_type = def.field_type;
    music = def.music;
    placements_left = def.sortie_limit;
    reward = def.reward;
    for (size_t i = 0; i < player.party.size(); ++i) {
        BattleUnit& member = player.party[i];
        bool excluded = def.exclusions[i] != 0;
        // job_restriction 0 admits only the listed jobs, 1 bars them, and a negative value admits
        // everyone; a member without a job is checked as job -1.
        if (!member.Empty() && def.job_restriction >= 0) {
            const int job = member.job ? member.job->number : -1;
            const bool listed = std::find(def.restricted_jobs.begin(), def.restricted_jobs.end(),
                                          job) != def.restricted_jobs.end();
            if ((def.job_restriction == 0 && !listed) || (def.job_restriction == 1 && listed))
                excluded = true;
        }
        // Placeable reads ap -1 and keeps the member off the field.
        if (excluded) member.ap = -1;
    }
    // A fixed stage keeps a single drop entry, left empty.
    drops.assign(1, nullptr);
    // Entries off the field are skipped. Apart from the obstacle and sortie markers, what is a
    // character number; an entry whose side has no free slot, or whose unit fails to build, leaves
    // nothing.
    for (const PlacementEntry& e : def.placements) {
        MapCell* cell = map.Cell(e.x, e.y);
        if (cell == nullptr) continue;
        if (e.what == kPlacementObstacle) {
            cell->kind = kCellObstacle;
        } else if (e.what == kPlacementSortie) {
            cell->kind = kCellSortie;
        } else if (BattleUnit* slot = FreeSlot(units, e.side)) {
            MakeUnit(*slot, e.what, e.job, e.attacks, e.behaviour, e.side, e.x, e.y, e.facing);
        }
    }
    map.ApplyOutline();
}

void BattleState::LoadFreeStage(const FreeStageDef& def) {
    // The cells start as 0..kFieldCells-1 and are shuffled below so obstacles land in random
    // order.
    std::array<int, kFieldCells> cells;
    for (int i = 0; i < kFieldCells; ++i) cells[static_cast<size_t>(i)] = i;
    auto mark = [&](const std::vector<PlacementEntry>& list, int kind) {
        for (const PlacementEntry& e : list)
            if (MapCell* cell = map.Cell(e.x, e.y)) cell->kind = kind;
    };
    // Sortie and spawn cells are marked before obstacles go down, and obstacles only take open
    // cells, so they avoid both.
    mark(def.sortie_cells, kCellSortie);
    mark(def.spawn_cells, kCellSpawn);
    const int enemies_drawn = def.enemies_min + kit::Random(def.enemies_max - def.enemies_min);
    const int obstacles = def.obstacles_min + kit::Random(def.obstacles_max - def.obstacles_min);
    // A side has 16 slots and every enemy needs a spawn cell.
    const int enemies = std::clamp(
        std::min({enemies_drawn, kSlotsPerSide, static_cast<int>(def.spawn_cells.size())}), 0,
        kSlotsPerSide);

    ResetForStage(*this);
    stage = nullptr;
    free_stage = &def;
    field_type = def.field_type;
    music = def.music;
    placements_left = def.sortie_limit;
    // The reward counts the planned enemies worked out above.
    reward = def.reward_per_enemy * enemies;

    // Each position, front to back, is swapped with one offset from it by kit::Random. The spawn
    // list is shuffled the same way, so enemy i gets a random spawn cell.
    for (int i = 0; i <= kFieldCells - 2; ++i)
        std::swap(cells[static_cast<size_t>(i)],
                  cells[static_cast<size_t>(i + kit::Random(kFieldCells - 1 - i))]);
    std::vector<PlacementEntry> spawns = def.spawn_cells;
    const int spawn_count = static_cast<int>(spawns.size());
    for (int i = 0; i <= spawn_count - 2; ++i)
        std::swap(spawns[static_cast<size_t>(i)],
                  spawns[static_cast<size_t>(i + kit::Random(spawn_count - i - 1))]);

    int placed_obstacles = 0;
    // The walk over the shuffled cells stops once enough obstacles are down. Cells that are not
    // open are passed over, so fewer obstacles result when open cells run out.
    for (int index : cells) {
        if (placed_obstacles >= obstacles) break;
        MapCell& cell = map.At(index);
        if (cell.kind != kCellOpen) continue;
        cell.kind = kCellObstacle;
        ++placed_obstacles;
    }
    // A cell listed as both sortie and spawn was marked spawn above; marking the sortie cells
    // again makes it a sortie cell in the end.
    mark(def.sortie_cells, kCellSortie);

    const int types = static_cast<int>(std::min<size_t>(def.enemy_types.size(), kSlotsPerSide));
    std::vector<int> picked(static_cast<size_t>(types), 0);
    // Each enemy takes a random type and the i-th shuffled spawn cell. The enemy count never
    // exceeds the spawn count, so the index stays in range. picked counts only units that were
    // actually built.
    for (int i = 0; i < enemies && types > 0; ++i) {
        const int t = kit::Random(types - 1);
        const EnemyType& type = def.enemy_types[static_cast<size_t>(t)];
        const PlacementEntry& spawn = spawns[static_cast<size_t>(i)];
        if (map.Cell(spawn.x, spawn.y) == nullptr) continue;
        BattleUnit* slot = FreeSlot(units, kSideEnemy);
        if (slot == nullptr) continue;
        if (MakeUnit(*slot, type.person, type.job, type.attacks, type.behaviour, kSideEnemy,
                     spawn.x, spawn.y, def.facing))
            ++picked[static_cast<size_t>(t)];
    }

    // There is one drop entry per type, filled when that type's drop roll succeeds; with 2 units
    // of a type, DropChance(2) = 24 is compared with kit::Random(99).
    drops.assign(static_cast<size_t>(types), nullptr);
    for (int t = 0; t < types; ++t) {
        const int n = picked[static_cast<size_t>(t)];
        const int drop = def.enemy_types[static_cast<size_t>(t)].drop;
        if (drop == -1 || n <= 0) continue;
        if (kit::Random(99) < DropChance(n)) drops[static_cast<size_t>(t)] = TableAttack(drop);
    }
}
