// GameDatabase: every content table, read once at start-up and read-only afterwards
// (except that loading a save reloads the six player characters).
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/tables/defs.h"

struct GameDatabase {
    std::array<PersonDef, kTableSize> persons;
    std::array<JobDef, kTableSize> jobs;
    std::array<AttackDef, kTableSize> attacks;
    std::array<std::string, kTableSize> job_explanations;
    std::array<std::string, kTableSize> attack_explanations;
    std::array<SpecialDef, kAttackSpecialKinds> attack_specials;
    std::array<SpecialDef, kJobSpecialKinds> job_specials;
    int largest_area = 1;

    std::map<std::string, StageDef> story_stages;  // by StageKey "S_D_V"
    std::array<StageDef, 20> extra_stages;         // 2000..2019
    std::array<FreeStageDef, 10> free_stages;      // 1000..1009
    std::map<std::string, WorldPlace> places;      // by name
    std::array<std::string, kWorldPlaces> place_order;  // names by world-table row; "" = gap

    // Loads every table from the working directory's "data/" tree, in the fixed order:
    // special tables, persons, jobs, attacks, world, stages; then the derived values.
    void LoadAll();
    // Reads persons [first, end) again from their files.
    void LoadPersons(int first, int end);

    // Lookups by number; nullptr when the number is outside 0..149 or the slot is absent.
    const PersonDef* Person(int n) const;
    const JobDef* Job(int n) const;
    const AttackDef* Attack(int n) const;
    // The story stage of a key; a key without a file gets an empty record.
    StageDef& StoryStage(const std::string& key);
    // The same without adding a record: nullptr for a key that no file provided.
    const StageDef* FindStoryStage(const std::string& key) const;
    // The extra or free stage by its number; nullptr outside 2000..2019 / 1000..1009.
    StageDef* ExtraStage(int number);
    FreeStageDef* FreeStage(int number);
    // The place of a name, or nullptr.
    WorldPlace* Place(const std::string& name);
    // The place at a world-table row (0..12), or nullptr for a gap.
    WorldPlace* PlaceAt(int row);
};

// The one database of the run.
GameDatabase& Db();

// "S_D_V" for stage S, difficulty D, variant V.
std::string StageKey(int stage, int difficulty, int variant);
StageKind StageKindOf(int stage);
