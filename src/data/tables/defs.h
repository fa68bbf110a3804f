// The records of the content tables: characters, jobs, attacks, special abilities,
// hex-grid patterns, stages and world-map places. Texts are Shift-JIS bytes.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/tables/sprite_sheet.h"
#include "kit/kit.h"

constexpr int kTableSize = 150;  // persons, jobs and attacks are numbered 0..149
constexpr int kWeaponKinds = 6;  // 剣 槍 槌 杖 本 原始魔法
constexpr int kAttributes = 6;   // 斬 貫 衝 陽 月 星
constexpr int kAttackSpecialKinds = 8;
constexpr int kJobSpecialKinds = 4;

// Attack special kinds (flag index into AttackDef::special_flags).
enum AttackSpecial : int {
    kRearDouble = 0,
    kPierce = 1,
    kLob = 2,
    kLineArea = 3,
    kHexArea = 4,
    kRangeArea = 5,
    kExhaust = 6,
    kMastery = 7,
};

// Job special kinds (flag index into JobDef::special_flags).
enum JobSpecial : int {
    kBlocking = 0,
    kFreeMove = 1,
    kRearGuard = 2,
    kStopGuard = 3,
};

// One special-ability slot: -1 none, 0..9 a kind without level, 30..99 kind*10+level.
using SpecialCode = std::int32_t;

struct SpecialDef {
    std::string name;
    std::string description;
};

// One leg of a pattern offset: a whole multiple of one hex direction.
struct Leg {
    std::int32_t column = 0;
    std::int32_t row = 0;  // doubled rows (half cells), positive downwards
    bool operator==(const Leg&) const = default;
};

// A cell of a move, range or area pattern: an offset stored as two legs.
struct PatternCell {
    Leg first;
    Leg second;
    int Column() const { return first.column + second.column; }
    int Row() const { return first.row + second.row; }
    bool operator==(const PatternCell&) const = default;
};

using CellPattern = std::vector<PatternCell>;

struct AttackDef {
    std::int32_t number = -1;
    std::string name;
    std::int32_t weapon_kind = 0;
    std::int32_t attribute = 0;
    std::string effect_name;
    std::int32_t effect_variant = 0;
    std::int32_t level = 0;
    std::int32_t weight = 0;
    std::int32_t power = 0;
    std::int32_t ap_cost = 0;
    std::int32_t stop = 0;
    std::int32_t row1_sixth = 0;
    std::array<SpecialCode, 3> specials{-1, -1, -1};
    std::array<bool, kAttackSpecialKinds> special_flags{};
    std::int32_t price = 0;
    CellPattern range;
    CellPattern area;
    std::int32_t reach = 0;  // filled by the battle on each unit's copy
};

struct JobDef {
    std::int32_t number = -1;
    std::string name;
    std::int32_t hp = 0;
    std::int32_t ap = 0;
    std::int32_t ap_plus = 0;
    std::int32_t move_cost = 0;
    std::int32_t turn_cost = 0;
    std::int32_t weight_capacity = 0;
    std::array<SpecialCode, 3> specials{-1, -1, -1};
    std::array<bool, kJobSpecialKinds> special_flags{};
    std::array<std::int32_t, kWeaponKinds> level_limits{};
    std::array<std::int32_t, 2> icon_kinds{-1, -1};
    std::array<std::int32_t, kAttributes> resistances{};
    SpriteSheet sprite;
    std::int32_t price = 0;
    CellPattern move_pattern;
};

struct PersonDef {
    std::int32_t number = -1;
    std::string name;
    std::int32_t hp_bonus = 0;
    std::int32_t defence = 0;
    std::array<std::int32_t, kWeaponKinds> extra_damage{};
    std::int32_t row2_first = 0;
    kit::Handle face = 0;  // frame 0 of the first face picture; 0 when none
    SpriteSheet sprite;
};

// ---- Stages --------------------------------------------------------------------------

enum class StageKind : int { None = -1, Story = 0, Free = 1, Extra = 2 };

constexpr int kPlacementObstacle = 111;
constexpr int kPlacementSortie = 501;
constexpr int kPlacementSpawn = 893;

struct PlacementEntry {
    std::int32_t what = 0;  // character number, or 111 / 501 / 893
    std::int32_t job = 0;
    std::int32_t side = 0;
    std::int32_t facing = 0;
    std::int32_t fifth = 0;
    std::array<std::int32_t, 3> attacks{-1, -1, -1};
    std::array<std::int32_t, 3> behaviour{};
    std::int32_t x = 0;
    std::int32_t y = 0;
};

struct StageDef {
    std::string title;
    std::string place;
    std::string field_type;
    std::string music;
    std::int32_t sortie_limit = 0;
    std::int32_t reward = 0;
    std::vector<PlacementEntry> placements;
    std::array<std::int32_t, 3> side_counts{};  // sides 1, 2, 3
    std::array<std::uint8_t, 6> exclusions{};
    std::int32_t job_restriction = -1;  // -1 none, 0 only listed, 1 listed may not
    std::vector<std::int32_t> restricted_jobs;
    std::string synopsis;
    std::string hints;
};

struct EnemyType {
    std::int32_t person = -1;  // table numbers; -1 none
    std::int32_t job = -1;
    std::array<std::int32_t, 3> attacks{-1, -1, -1};
    std::int32_t drop = -1;
    std::array<std::int32_t, 3> behaviour{};
};

struct FreeStageDef {
    std::string place;
    std::string field_type;
    std::string music;
    std::int32_t sortie_limit = 0;
    std::int32_t reward_per_enemy = 0;
    std::int32_t enemies_min = 0;
    std::int32_t enemies_max = 0;
    std::int32_t obstacles_min = 0;
    std::int32_t obstacles_max = 0;
    std::int32_t facing = 0;
    std::vector<EnemyType> enemy_types;  // at most 16
    std::vector<PlacementEntry> sortie_cells;
    std::vector<PlacementEntry> spawn_cells;
};

struct WorldPlace {
    std::int32_t index = -1;
    std::string name;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t unused = -1;
    std::int32_t stage = -1;
    kit::Color color = 0x3F3FFF;
    kit::Color highlight = 0x3F7FFF;
};

constexpr int kWorldPlaces = 13;
