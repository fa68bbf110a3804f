// One save slot as it is kept in memory: the time stamp label and every saved value as
// plain table indexes, exactly what a save file holds.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/player/player_data.h"
#include "data/tables/defs.h"

constexpr int kSaveSlotCount = 10;
constexpr int kInitialSlot = -1;  // the slot number of the initial player data

// What a save keeps of one party member, 13 integers in file order.
constexpr int kPartyRecordSize = 13;
using PartyRecord = std::array<std::int32_t, kPartyRecordSize>;
enum PartyField : int {
    kRecordPerson = 0,  // character table index; -1 = empty party slot
    kRecordHpBonus = 1,
    kRecordDefence = 2,
    kRecordJob = 3,
    kRecordAttack0 = 4,      // 4, 5, 6: equipped attack indexes, -1 = empty
    kRecordExtraDamage = 7,  // 7 .. 12: extra damage by weapon kind
};

// The label of a slot that holds no data (Shift-JIS).
const std::string& NoDataLabel();

template <size_t N>
constexpr std::array<std::int32_t, N> FilledWith(std::int32_t value) {
    std::array<std::int32_t, N> a{};
    a.fill(value);
    return a;
}

constexpr PartyRecord EmptyPartyRecord() {
    PartyRecord r = FilledWith<kPartyRecordSize>(-1);
    r[kRecordHpBonus] = 0;
    r[kRecordDefence] = 0;
    return r;
}

struct SaveSlot {
    std::string label = NoDataLabel();  // "YYYY/MM/DD hh:mm:ss", or "データなし"
    std::int32_t story_progress = 0;
    std::int32_t difficulty = 1;
    std::int32_t money = 0;
    std::array<std::int32_t, kOwnedSlots> owned_jobs = FilledWith<kOwnedSlots>(-1);
    std::array<std::int32_t, kOwnedSlots> owned_attacks = FilledWith<kOwnedSlots>(-1);
    std::array<std::int32_t, kShopSlots> shop_jobs = FilledWith<kShopSlots>(-1);
    std::array<std::int32_t, kShopSlots> shop_attacks = FilledWith<kShopSlots>(-1);
    std::array<std::int32_t, kTableSize> seen_jobs = FilledWith<kTableSize>(-1);  // 1 = seen
    std::array<std::int32_t, kTableSize> seen_attacks = FilledWith<kTableSize>(-1);
    std::array<PartyRecord, kPartySlots> party = [] {
        std::array<PartyRecord, kPartySlots> p{};
        p.fill(EmptyPartyRecord());
        return p;
    }();
    std::array<std::int32_t, kWorldPlaces> place_stages = FilledWith<kWorldPlaces>(-1);

    bool Empty() const { return label == NoDataLabel(); }
};
