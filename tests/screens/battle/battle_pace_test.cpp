// Battle speed: how many frames a shown frame covers in each phase, and that faster
// speeds show fewer frames of the same battle: the same events at the same battle frames
// and the same draws of the random source.
#include "rules/battle/battle_pace.h"

#include <gtest/gtest.h>

#include "kit/draw_log.h"
#include "rules/battle/battle_fixture.h"
#include "rules/scenario/global_state.h"
#include "screens/battle/battle_pace.h"
#include "screens/battle/paced_battle.h"
#include "screens/support/headless_run.h"

namespace {

struct PaceCase {
    int phase;
    int normal, fast, fastest;
};

TEST(BattlePace, FramesPerShownFrameByPhaseAndSpeed) {
    const PaceCase cases[] = {
        {kPhaseSortie, 1, 1, 1},
        {kPhaseCommand, 1, 1, 1},
        {kPhaseGiving, 1, 1, 1},
        {kPhaseVictory, 1, 1, 1},
        {kPhaseDefeat, 1, 1, 1},
        {kPhaseMove, 1, 1, 4},
        {kPhaseAttack, 1, 1, 4},
        {kPhaseComputer, 1, 3, 12},
        {kPhaseComputer + kPhaseMove, 1, 3, 12},
        {kPhaseComputer + kPhaseAttack, 1, 3, 12},
    };
    battle_test::ResetContent();
    PlayerData player;
    BattleState b(player);
    for (const PaceCase& c : cases) {
        SCOPED_TRACE(c.phase);
        b.phase = c.phase;
        EXPECT_EQ(FramesPerShownFrame(b, BattleSpeed::Normal), c.normal);
        EXPECT_EQ(FramesPerShownFrame(b, BattleSpeed::Fast), c.fast);
        EXPECT_EQ(FramesPerShownFrame(b, BattleSpeed::Fastest), c.fastest);
    }
}

// Unshown frames neither see the player's input nor draw; the input is there again for
// the next shown frame, and the player's own turn is never passed over.
TEST(BattlePace, UnshownFramesTakeNoInputAndDrawNothing) {
    HeadlessRun game;
    battle_test::ResetContent();
    battle_test::BuildSmallContent();
    PlayerData player;
    BattleState b(player);
    b.phase = kPhaseComputer;
    b.animation = 0;
    MouseState& mouse = Global().mouse;
    mouse.left = kPressed;
    mouse.wheel = 1;
    mouse.cell_x = 3;
    mouse.prev_cell_x = 2;
    const size_t draws = game.Log().Current().size();
    // A battle with no computer units ends the computer turn at once: the phase goes back
    // to the player, and no frame is run there.
    const int run = RunUnshownFrames(b, BattleSpeed::Fastest);
    EXPECT_LE(run, 11);
    EXPECT_LE(b.phase, kPhaseGiving);
    EXPECT_EQ(RunUnshownFrames(b, BattleSpeed::Fastest), 0);
    EXPECT_EQ(mouse.left, kPressed);
    EXPECT_EQ(mouse.wheel, 1);
    EXPECT_EQ(mouse.prev_cell_x, 2);
    EXPECT_EQ(game.Log().Current().size(), draws);
}

class SpeedOutcome : public ::testing::TestWithParam<std::uint32_t> {};

// The crowded stress stage on automatic play: at every speed the same events happen at
// the same battle frames and the random source ends in the same state; only the shown
// frames differ, and 最速 shows at most a quarter of 標準's on the computer sides' turns.
TEST_P(SpeedOutcome, EverySpeedPlaysTheSameBattle) {
    HeadlessRun game;
    const pace_test::PacedRun normal = pace_test::PlayCrowded(GetParam(), BattleSpeed::Normal, 1);
    ASSERT_GT(normal.events.size(), 10u);
    ASSERT_EQ(normal.rounds, 1);
    EXPECT_EQ(normal.shown_frames, normal.battle_frames);
    int previous_computer_frames = normal.computer_shown_frames;
    for (BattleSpeed speed : {BattleSpeed::Fast, BattleSpeed::Fastest}) {
        SCOPED_TRACE(static_cast<int>(speed));
        const pace_test::PacedRun run = pace_test::PlayCrowded(GetParam(), speed, 1);
        EXPECT_EQ(run.events, normal.events);
        EXPECT_EQ(run.random_after, normal.random_after);
        EXPECT_EQ(run.battle_frames, normal.battle_frames);
        EXPECT_EQ(run.phase, normal.phase);
        EXPECT_LT(run.computer_shown_frames, previous_computer_frames);
        previous_computer_frames = run.computer_shown_frames;
    }
    EXPECT_LE(previous_computer_frames * 4, normal.computer_shown_frames);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SpeedOutcome, ::testing::Values(7u, 2024u));

}  // namespace
