/*
 * Plays whole seeded battles on a small stage with automatic play on both sides. Each seed runs
 * twice from fresh content, and the test checks that every battle ends in victory or defeat and
 * that the replay gives the same frame count and trace.
 */
#include <gtest/gtest.h>

#include "kit/kit.h"
#include "rules/battle/battle_fixture.h"
#include "rules/scenario/global_state.h"

using namespace battle_test;

namespace {

// Sets up the small stage as extra stage 2000 and plays it to the end from a seed.
BattleRun PlaySmall(std::uint32_t seed, int max_frames = 40000) {
    BuildSmallContent();
    Db().extra_stages[0] = SmallStage();
    PlayerData player;
    player.current_stage = 2000;
    Global().app_request = kRequestQuickBattle;
    // The seed is set before the battle is built and started, so both runs with one seed get the
    // same random values.
    kit::SeedRandom(seed);
    BattleState battle(player);
    battle.Initialize();
    // Plays until the battle ends or the frame limit is reached; the result holds the phase, frame
    // count and trace.
    return PlayAutomatically(battle, max_frames, true);
}

}  // namespace

TEST(WholeBattle, SeededBattlesEndAndReplayTheSame) {
    int victories = 0, defeats = 0;
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        const BattleRun first = PlaySmall(seed);
        ASSERT_TRUE(first.phase == kPhaseVictory || first.phase == kPhaseDefeat)
            << "seed " << seed << " still in phase " << first.phase << " after " << first.frames;
        victories += first.phase == kPhaseVictory;
        defeats += first.phase == kPhaseDefeat;
        // A replay must give the same frame count and trace, so the battle's result depends only
        // on the seed.
        const BattleRun again = PlaySmall(seed);
        EXPECT_EQ(again.frames, first.frames) << seed;
        EXPECT_EQ(again.trace, first.trace) << seed;
    }
    EXPECT_EQ(victories + defeats, 6);
}
