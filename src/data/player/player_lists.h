// The list operations the script commands make on the player's licences, warehouse and
// shop lists beyond PlayerData's own: find and empty a slot.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "data/tables/defs.h"

namespace script_lists {

template <typename Def, size_t N>
bool Contains(const std::array<const Def*, N>& list, const Def* def) {
    return std::find(list.begin(), list.end(), def) != list.end();
}

template <typename Def, size_t N>
void EmptySlot(std::array<const Def*, N>& list, std::int32_t& count, size_t index) {
    if (!list[index]) return;
    list[index] = nullptr;
    --count;
}

}  // namespace script_lists
