// The few list operations the script commands make on the player's licences, warehouse
// and shop lists: find, fill the first empty slot, empty a slot, sort.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "gamedata/defs.h"

namespace script_lists {

template <typename Def, size_t N>
bool Contains(const std::array<const Def*, N>& list, const Def* def) {
    return std::find(list.begin(), list.end(), def) != list.end();
}

// Puts `def` into the first empty slot; false when the list is full.
template <typename Def, size_t N>
bool AddFirstEmpty(std::array<const Def*, N>& list, std::int32_t& count, const Def* def) {
    auto slot = std::find(list.begin(), list.end(), nullptr);
    if (slot == list.end()) return false;
    *slot = def;
    ++count;
    return true;
}

template <typename Def, size_t N>
void EmptySlot(std::array<const Def*, N>& list, std::int32_t& count, size_t index) {
    if (!list[index]) return;
    list[index] = nullptr;
    --count;
}

// Jobs by id; attacks by weapon kind, then id; empty slots last.
template <size_t N>
void Sort(std::array<const JobDef*, N>& list) {
    std::stable_sort(list.begin(), list.end(), [](const JobDef* a, const JobDef* b) {
        const std::int64_t ka = a ? a->number : 0xFFFFFF;
        const std::int64_t kb = b ? b->number : 0xFFFFFF;
        return ka < kb;
    });
}

template <size_t N>
void Sort(std::array<const AttackDef*, N>& list) {
    auto key = [](const AttackDef* a) {
        return a ? std::pair<std::int64_t, std::int64_t>{a->weapon_kind, a->number}
                 : std::pair<std::int64_t, std::int64_t>{0xFFFFFF, 0xFFFFFF};
    };
    std::stable_sort(list.begin(), list.end(),
                     [&](const AttackDef* a, const AttackDef* b) { return key(a) < key(b); });
}

}  // namespace script_lists
