/*
 * Keeps the turn records in rising turn order. Keep cuts off every record from the given turn on
 * before appending, so keeping 1, 2, 3 and then 2 again leaves 1, 2. RewindAllowed decides whether
 * the player may go back to them.
 */
#include "rules/battle/turn_history.h"

#include <algorithm>

void TurnHistory::Keep(std::int32_t turn, const std::array<SideTotals, kSides>& sides,
                       std::vector<std::uint8_t> snapshot) {
    const auto later = std::find_if(records_.begin(), records_.end(),
                                    [turn](const TurnRecord& r) { return r.turn >= turn; });
    records_.erase(later, records_.end());
    records_.push_back(TurnRecord{turn, sides, std::move(snapshot)});
}

void TurnHistory::DropAfter(size_t i) {
    if (i + 1 < records_.size()) records_.resize(i + 1);
}

bool RewindAllowed(int difficulty, const ComfortSettings& comfort) {
    return difficulty != 1 || comfort.rewind_on_hard;
}
