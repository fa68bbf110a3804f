#include "rules/battle/battle_pace.h"

#include "rules/battle/battle_state.h"

namespace {

// Frames per shown frame: the computer sides' turns at 高速 and 最速, the player's own
// animations at 最速. 最速 shows a computer's move in one frame, an attack's effect and its
// damage numbers in a few.
constexpr int kComputerFast = 3;
constexpr int kComputerFastest = 12;
constexpr int kPlayerFastest = 4;

}  // namespace

int FramesPerShownFrame(const BattleState& battle, BattleSpeed speed) {
    if (speed == BattleSpeed::Normal) return 1;
    switch (battle.phase) {
        case kPhaseComputer:
        case kPhaseComputer + kPhaseMove:
        case kPhaseComputer + kPhaseAttack:
            return speed == BattleSpeed::Fastest ? kComputerFastest : kComputerFast;
        case kPhaseMove:
        case kPhaseAttack:
            return speed == BattleSpeed::Fastest ? kPlayerFastest : 1;
        default:
            return 1;
    }
}
