// One unit on the battle field, and one member of the player's party (the roster holds
// the same record between battles).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/tables/defs.h"

enum Side : int { kSideParty = 0, kSideEnemy = 1, kSideAnother = 2, kSideAlly = 3 };
constexpr int kSides = 4;
constexpr int kSlotsPerSide = 16;

// Units are hostile unless on the same side, or one is the party and the other an ally.
bool Hostile(int side_a, int side_b);
kit::Color SideColor(int side);

struct BattleUnit {
    std::int32_t id = -1;  // character number; -1 = empty slot
    std::string name;
    std::string job_name;
    std::int32_t max_hp = 0;
    std::int32_t hp = 0;
    double hp_ratio = 1.0;
    std::int32_t max_ap = 0;
    std::int32_t ap = 0;  // -1 in a roster entry: may not sortie
    std::int32_t ap_plus = 0;
    std::int32_t move_cost = 0;
    std::int32_t turn_cost = 0;
    std::int32_t defence = 0;
    std::int32_t weight_capacity = 0;
    std::int32_t equipped_weight = 0;
    std::array<SpecialCode, 3> job_specials{-1, -1, -1};
    std::array<std::uint8_t, kJobSpecialKinds> job_flags{};
    std::array<std::int32_t, kWeaponKinds> level_limits{};
    std::array<std::int32_t, kWeaponKinds> weapon_bonus{};
    std::array<std::int32_t, kAttributes> resistances{};
    kit::Handle face = 0;
    const SpriteSheet* images = nullptr;  // the character's sheet if it has frames, else the job's
    const PersonDef* person = nullptr;
    const JobDef* job = nullptr;
    std::array<AttackDef, 3> attacks;  // deep copies; number -1 = empty slot
    std::int32_t selected_slot = 0;
    CellPattern move_pattern;
    std::int32_t move_reach = 0;
    std::array<std::int32_t, 3> behaviour{};  // aggression, caution, guard
    std::int32_t side = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t pixel_x = 0;
    std::int32_t pixel_y = 0;
    std::int32_t slide_x = 0;
    std::int32_t slide_y = 0;
    std::int32_t facing = 0;
    std::uint8_t defending = 0;  // roster: 1 = available and not yet placed
    // Not part of the game's record: a number unique to the unit within one battle
    // (given at battle start) and a count of the rotations applied to its patterns, so
    // the computer players can tell when what they remembered about a unit is stale.
    std::uint32_t uid = 0;
    std::uint32_t rotations = 0;

    bool Empty() const { return id == -1; }
    bool HasJobSpecial(int kind) const { return job_flags[static_cast<size_t>(kind)] != 0; }
    bool HasSlot(int slot) const {
        return slot >= 0 && slot < 3 && attacks[static_cast<size_t>(slot)].number != -1;
    }
    // Empties the slot: id -1 and the attack copies released.
    void Clear() { *this = BattleUnit{}; }
};

// The battle's 4 x 16 unit slots: [side][slot]. Live units of a side fill slots 0, 1, ...
using UnitSlots = std::array<std::array<BattleUnit, kSlotsPerSide>, kSides>;

inline bool HasAttackSpecial(const AttackDef& attack, int kind) {
    return attack.special_flags[static_cast<size_t>(kind)];
}
// Level of the first special of the attack whose code lies strictly between 10 k and
// 10 k + 10, or `none`. Mastery (k 7) and Exhaust (k 6) are read this way.
int AttackSpecialLevel(const AttackDef& attack, int kind, int none);

// Fills the derived fields from the unit's person, job and attack slot numbers
// (`person`, `job` and `attacks[i].number` must be set before).
void BuildUnit(BattleUnit& unit);
// Turns the unit to a new facing, rotating its move pattern and the range and area
// patterns of its attacks.
void SetFacing(BattleUnit& unit, int facing);
// Rotates one pattern leg by k sixths of a turn clockwise (k taken modulo 6).
Leg RotateLeg(Leg leg, int k);
// Largest distance of a pattern offset from the origin (0 for an empty pattern).
int PatternReach(const CellPattern& pattern);
// Move reach and attack reaches of a unit; for a party unit the patterns of empty attack
// slots are dropped as well.
void ComputeReach(BattleUnit& unit);
