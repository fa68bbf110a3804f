// What the effect players share: starting with the kind's sound, counting drawn frames,
// finishing, the colours and sheets picked by the variant, and the cells of the area.
#pragma once

#include <array>
#include <cstddef>

#include "data/tables/sprite_sheet.h"
#include "rules/battle/battle_state.h"

namespace effects {

// The effect step from which the damage display takes over.
constexpr int kFinished = 9;

// On the player's first frame (step 0): plays its sound and moves on to step 1.
void Begin(BattleState& b, const char* sound);
// Plays a sound over the one still playing on the effect channel.
void PlayOver(BattleState& b, const char* sound);

// After a drawn frame: finishes the effect (step 9, counter 0) when this was the frame
// with counter `last`, otherwise counts the frame. True when finished.
bool Advance(BattleState& b, std::int32_t& counter, int last);

// Light, main and dark colour of the attack's variant.
const std::array<kit::Color, 3>& Colours(const BattleState& b);
enum Shade : std::size_t { kLight = 0, kMain = 1, kDark = 2 };

// The sheet of a set chosen by the variant; nullptr for a variant the set does not have.
template <std::size_t N>
const SpriteSheet* SheetOf(const std::array<SpriteSheet, N>& set, int variant) {
    if (variant < 0 || variant >= static_cast<int>(N)) return nullptr;
    return &set[static_cast<std::size_t>(variant)];
}

// Calls f(column, row) for every area cell of the attack in pattern order: the target
// cell moved by each area offset, skipping cells that were not hit when the area is the
// whole range.
template <typename F>
void ForEachAreaCell(const BattleState& b, F f) {
    const AttackDef* attack = b.effect.attack;
    if (attack == nullptr) return;
    const bool anchored = HasAttackSpecial(*attack, kRangeArea);
    for (std::size_t i = 0; i < attack->area.size(); ++i) {
        if (anchored && (i >= b.cell_flags.size() || b.cell_flags[i] == 0)) continue;
        f(b.effect.target_x + attack->area[i].Column(), b.effect.target_y + attack->area[i].Row());
    }
}

// Frame `frame` of a sheet with its top-left corner at (x, y); nothing for a frame the
// sheet does not have.
void DrawFrame(const SpriteSheet* sheet, int frame, int x, int y);

// The attacker's facing (0 when there is none).
int AttackerFacing(const BattleState& b);

}  // namespace effects
