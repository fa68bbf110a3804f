// Every turn of the player's side in the current battle, as the battle stood when the
// turn began, so that the player can go back to any of them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "rules/battle/battle_state.h"
#include "rules/core/comfort.h"

struct TurnRecord {
    std::int32_t turn = 0;
    std::array<SideTotals, kSides> sides{};
    std::vector<std::uint8_t> snapshot;
};

class TurnHistory {
  public:
    // Keeps the start of a turn. A turn number already kept (the battle went back to it)
    // drops that record and every later one first.
    void Keep(std::int32_t turn, const std::array<SideTotals, kSides>& sides,
              std::vector<std::uint8_t> snapshot);
    // Going back to record i: the records after it are gone.
    void DropAfter(size_t i);
    const std::vector<TurnRecord>& Records() const { return records_; }
    void Clear() { records_.clear(); }

  private:
    std::vector<TurnRecord> records_;
};

// Rewinding is for every difficulty but hard (1), where the comfort setting allows it.
bool RewindAllowed(int difficulty, const ComfortSettings& comfort);
