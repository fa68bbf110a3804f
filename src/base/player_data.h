// The player's progress between battles: story, money, licences, warehouse, shops,
// encyclopedia marks and the party.
#pragma once

#include <array>
#include <cstdint>

#include "battle/battle_unit.h"
#include "gamedata/defs.h"

// Slot counts of the owned lists, the shop lists and the party.
constexpr int kOwnedSlots = 36;
constexpr int kShopSlots = 60;
constexpr int kPartySlots = 6;

struct PlayerData {
    std::int32_t story_progress = 0;
    std::int32_t current_stage = -1;
    std::int32_t difficulty = 0;
    std::int32_t stage_variant = 0;
    std::int32_t money = 0;

    // A null entry marks an empty slot. Each count beside an array is the number of filled slots;
    // AddToFirstEmpty keeps it and Recount rebuilds it.
    std::array<const JobDef*, kOwnedSlots> owned_jobs{};
    std::int32_t owned_job_count = 0;
    std::array<const AttackDef*, kOwnedSlots> owned_attacks{};
    std::int32_t owned_attack_count = 0;
    std::array<const JobDef*, kShopSlots> shop_jobs{};
    std::int32_t shop_job_count = 0;
    std::array<const AttackDef*, kShopSlots> shop_attacks{};
    std::int32_t shop_attack_count = 0;
    // These two arrays span the whole table size rather than a slot count.
    std::array<const JobDef*, kTableSize> seen_jobs{};
    std::array<const AttackDef*, kTableSize> seen_attacks{};

    // UnequipAll and BuildUnit work on these members' attack slots.
    std::array<BattleUnit, kPartySlots> party;

    std::uint8_t party_new = 0;
    std::uint8_t owned_job_new = 0;
    std::uint8_t owned_attack_new = 0;
    std::uint8_t shop_job_new = 0;
    std::uint8_t shop_attack_new = 0;
};

// The one live player data of the run.
PlayerData& Player();
