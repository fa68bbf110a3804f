/*
 * Holds the run's one database and fills it. LoadAll clears every table, reads the special names,
 * the person, job and attack slots, then the world and stage tables, and finally the derived flags
 * and sizes. A slot whose file was missing keeps number -1, and the lookups treat it, like a
 * number outside 0..149, as absent. Extra and free stages sit in arrays indexed by stage number
 * minus the first number of their kind.
 */
#include "data/tables/database.h"

#include <algorithm>

#include "data/tables/patterns.h"
#include "data/tables/specials.h"
#include "data/tables/stage_loader.h"
#include "data/tables/table_loaders.h"
#include "data/tables/world_table.h"

namespace {

template <typename Def>
const Def* PresentSlot(const std::array<Def, kTableSize>& table, int n) {
    // The bounds check comes first so negative or too-large numbers never index the array.
    if (n < 0 || n >= kTableSize) return nullptr;
    const Def& def = table[static_cast<size_t>(n)];
    return def.number == -1 ? nullptr : &def;
}

void LoadJobs(GameDatabase& db) {
    for (size_t n = 0; n < kTableSize; ++n)
        LoadJobSlot(static_cast<int>(n), db.jobs[n], db.job_explanations[n]);
}

void LoadAttacks(GameDatabase& db) {
    for (size_t n = 0; n < kTableSize; ++n)
        LoadAttackSlot(static_cast<int>(n), db.attacks[n], db.attack_explanations[n]);
}

// The special flags the battle reads, and the size of its per-cell area buffers.
void DeriveValues(GameDatabase& db) {
    for (JobDef& job : db.jobs) {
        if (job.number == -1) continue;
        for (int k = 0; k < kJobSpecialKinds; ++k)
            job.special_flags[static_cast<size_t>(k)] = HasSpecial(job.specials, k);
    }
    // Starts at 1 so the per-cell buffers hold at least one cell even with no attacks; areas of 1
    // and 7 cells give 7.
    db.largest_area = 1;
    for (AttackDef& attack : db.attacks) {
        if (attack.number == -1) continue;
        db.largest_area = std::max(db.largest_area, static_cast<int>(attack.area.size()));
        for (int k = 0; k < kAttackSpecialKinds; ++k)
            attack.special_flags[static_cast<size_t>(k)] = HasSpecial(attack.specials, k);
    }
}

}  // namespace

GameDatabase& Db() {
    // The kit's state must exist first: statics go in reverse order, so it then outlives
    // the pictures the database releases at exit.
    kit::Installed();
    static GameDatabase db;
    return db;
}

// Resetting first empties every table, and the sprite sheets inside release their frames through
// their move assignment, so LoadAll can run again.
void GameDatabase::LoadAll() {
    *this = GameDatabase{};
    LoadSpecialTable("data/csv/at/at_special.csv", attack_specials);
    LoadSpecialTable("data/csv/jb/jb_special.csv", job_specials);
    LoadPersons(0, kTableSize);
    LoadJobs(*this);
    LoadAttacks(*this);
    LoadWorldTable(*this);
    // Stages come after persons, jobs and attacks because fitting a stage looks its units and
    // attacks up in those tables.
    LoadStoryStages(*this);
    LoadExtraStages(*this);
    LoadFreeStages(*this);
    // Runs last, once every job and attack slot is filled.
    DeriveValues(*this);
}

void GameDatabase::LoadPersons(int first, int end) {
    // The range is clamped to 0..149, so LoadPersons(-5, 200) reloads every slot.
    for (int n = std::max(first, 0); n < std::min(end, kTableSize); ++n) {
        PersonDef& person = persons[static_cast<size_t>(n)];
        // The face comes from the face table, not from the person file: a reload keeps it.
        const kit::Handle face = person.face;
        // If the person file is missing, the reset slot keeps number -1, so Person() reports it
        // absent while its face stays.
        person = PersonDef{};
        person.face = face;
        LoadPersonSlot(n, person);
    }
}

const PersonDef* GameDatabase::Person(int n) const { return PresentSlot(persons, n); }
const JobDef* GameDatabase::Job(int n) const { return PresentSlot(jobs, n); }
const AttackDef* GameDatabase::Attack(int n) const { return PresentSlot(attacks, n); }

// operator[] inserts an empty record for an unknown key, so this lookup cannot be const.
StageDef& GameDatabase::StoryStage(const std::string& key) { return story_stages[key]; }

const StageDef* GameDatabase::FindStoryStage(const std::string& key) const {
    const auto it = story_stages.find(key);
    return it == story_stages.end() ? nullptr : &it->second;
}

StageDef* GameDatabase::ExtraStage(int number) {
    if (StageKindOf(number) != StageKind::Extra) return nullptr;
    // StageKindOf has already limited number to 2000..2019; for example, 2005 maps to index 5.
    return &extra_stages[static_cast<size_t>(number - 2000)];
}

FreeStageDef* GameDatabase::FreeStage(int number) {
    if (StageKindOf(number) != StageKind::Free) return nullptr;
    // For example, 1003 maps to index 3.
    return &free_stages[static_cast<size_t>(number - 1000)];
}

WorldPlace* GameDatabase::Place(const std::string& name) {
    auto it = places.find(name);
    return it == places.end() ? nullptr : &it->second;
}

WorldPlace* GameDatabase::PlaceAt(int row) {
    if (row < 0 || row >= kWorldPlaces) return nullptr;
    const std::string& name = place_order[static_cast<size_t>(row)];
    // A row may name a place that is not in the map, and Place then also returns nullptr.
    return name.empty() ? nullptr : Place(name);
}
