// The game's fast estimates against the plain reference: whole seeded battles played once
// with each must take the same actions and draw the same random numbers frame by frame
// (the trace carries a fingerprint of the random source after every frame with events).
#include <gtest/gtest.h>

#include "kit/kit.h"
#include "rules/battle/battle_fixture.h"
#include "rules/battle/reference_ai.h"
#include "rules/scenario/global_state.h"

using namespace battle_test;

namespace {

struct StageMaker {
    std::function<void()> content;
    std::function<StageDef()> stage;
};

BattleRun Play(const StageMaker& maker, std::uint32_t seed, bool reference, int max_frames) {
    maker.content();
    Db().extra_stages[0] = maker.stage();
    PlayerData player;
    player.current_stage = 2000;
    Global().app_request = kRequestQuickBattle;
    kit::SeedRandom(seed);
    BattleState battle(player);
    if (reference) battle.estimator = reference::MakeEstimator();
    battle.Initialize();
    return PlayAutomatically(battle, max_frames, true);
}

// The first line where two traces part, or "" when they agree.
std::string FirstDifference(const BattleRun& a, const BattleRun& b) {
    const size_t n = std::min(a.trace.size(), b.trace.size());
    for (size_t i = 0; i < n; ++i)
        if (a.trace[i] != b.trace[i]) return "fast: " + a.trace[i] + "\nplain: " + b.trace[i];
    if (a.trace.size() != b.trace.size()) return "traces differ in length";
    return "";
}

void ExpectSameBattles(const StageMaker& maker, std::initializer_list<std::uint32_t> seeds,
                       int max_frames, bool must_end) {
    for (std::uint32_t seed : seeds) {
        const BattleRun fast = Play(maker, seed, false, max_frames);
        const BattleRun plain = Play(maker, seed, true, max_frames);
        EXPECT_EQ(FirstDifference(fast, plain), "") << "seed " << seed;
        EXPECT_EQ(fast.frames, plain.frames) << "seed " << seed;
        EXPECT_GT(fast.computer_steps, 50) << "seed " << seed;
        if (must_end) {
            EXPECT_TRUE(fast.phase == kPhaseVictory || fast.phase == kPhaseDefeat)
                << "seed " << seed;
        }
    }
}

}  // namespace

TEST(FastVsReference, SmallBattlesAgree) {
    ExpectSameBattles({BuildSmallContent, SmallStage}, {1, 2, 3}, 40000, true);
}

TEST(FastVsReference, CrowdedBattlesAgreeToTheEnd) {
    ExpectSameBattles({BuildCrowdedContent, [] { return CrowdedStage(6); }}, {11, 12}, 60000, true);
}

TEST(FastVsReference, FullStressStageAgrees) {
    // The full stage is played for its first few hundred computer steps here; the
    // benchmark plays it to the end over more seeds.
    ExpectSameBattles({BuildCrowdedContent, [] { return CrowdedStage(16); }}, {21}, 4000, false);
}
