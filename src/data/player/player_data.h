// The player's progress between battles: story, money, licences, warehouse, shops,
// encyclopedia marks and the party.
//
// The four job and attack lists are fixed arrays of slots with a separate count. They are
// not packed: a slot may stay empty between full ones, additions take the first empty
// slot, and a list is sorted only when an operation asks for it.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "data/tables/defs.h"
#include "data/units/battle_unit.h"

constexpr int kOwnedSlots = 36;
constexpr int kShopSlots = 60;
constexpr int kPartySlots = 6;

struct PlayerData {
    std::int32_t story_progress = 0;
    std::int32_t current_stage = -1;
    std::int32_t difficulty = 0;
    std::int32_t stage_variant = 0;
    std::int32_t money = 0;

    std::array<const JobDef*, kOwnedSlots> owned_jobs{};
    std::int32_t owned_job_count = 0;
    std::array<const AttackDef*, kOwnedSlots> owned_attacks{};  // one slot = one copy
    std::int32_t owned_attack_count = 0;
    std::array<const JobDef*, kShopSlots> shop_jobs{};
    std::int32_t shop_job_count = 0;
    std::array<const AttackDef*, kShopSlots> shop_attacks{};
    std::int32_t shop_attack_count = 0;
    // Entry i is job (attack) i once it has been met, else empty.
    std::array<const JobDef*, kTableSize> seen_jobs{};
    std::array<const AttackDef*, kTableSize> seen_attacks{};

    std::array<BattleUnit, kPartySlots> party;  // id -1 = empty slot

    // "New" marks of the base menu's items.
    std::uint8_t party_new = 0;
    std::uint8_t owned_job_new = 0;
    std::uint8_t owned_attack_new = 0;
    std::uint8_t shop_job_new = 0;
    std::uint8_t shop_attack_new = 0;

    // Each puts the definition into the first empty slot of its list and counts it.
    // Returns the slot, or -1 when the list is full.
    int AddOwnedJob(const JobDef& job);
    int AddOwnedAttack(const AttackDef& attack);
    int AddShopJob(const JobDef& job);
    int AddShopAttack(const AttackDef& attack);

    // The four counts computed again from the slots.
    void Recount();
};

// Job lists by ascending id; empty slots gather at the end.
void SortJobSlots(std::span<const JobDef*> slots);
// Attack lists by ascending weapon kind, then ascending id; empty slots at the end.
void SortAttackSlots(std::span<const AttackDef*> slots);

// Non-empty slots of a list.
template <typename Def>
int CountFilled(std::span<const Def* const> slots) {
    int n = 0;
    for (const Def* def : slots) n += def != nullptr;
    return n;
}

// The one live player data of the run.
PlayerData& Player();
