// Where the effects draw: projectile lines and their colours, the thrown bomb's arc, the
// beams' geometry, the cut sheets by facing, and areas that were only partly hit.
#include <gtest/gtest.h>

#include <cmath>

#include "kit/kit.h"
#include "rules/scenario/global_state.h"
#include "screens/common/assets.h"
#include "screens/common/sound_manager.h"
#include "screens/effects/effects_fixture.h"

using namespace battle_test;
using namespace effects_test;
using Kind = kit::DrawCall::Kind;

namespace {

TEST_F(EffectFixture, RapidOfVariantThreeDrawsAThinGreenLineOneStepLong) {
    // The line starts on the attacker's point (400, 183), which is 64 + 42 * 8 across and 39 + 12
    // * 12 down.
    Launch("Rapid", 3, 0, Ahead(6), Pattern({{0, 0}}), 8, 4);  // 96 pixels up in 6 steps of 16
    for (int i = 0; i < 6; ++i) {
        const auto lines = Only(Frame(), Kind::Line);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].color, 0x00FF99u);
        EXPECT_EQ(lines[0].thickness, 1);
        EXPECT_EQ(lines[0].x, 400);
        EXPECT_EQ(lines[0].y, 183 - 16 * (i + 1)) << "the point left one step ahead at launch";
        // Each frame's line is one 16-pixel step; at i = 0 it runs from y 167 to 183.
        EXPECT_EQ(lines[0].y2, 183 - 16 * i);
    }
    EXPECT_EQ(B().effect.step, 9);
}

TEST_F(EffectFixture, ExplodeFliesGoldWhateverItsVariantThenBlastsOverTheShot) {
    Launch("Explode", 0, 0, Ahead(6), Pattern({{0, 0}}), 8, 4);
    // Twelve frames of gold flight at thickness 3, then the blast picture on the next frame.
    for (int i = 0; i < 12; ++i) {
        const auto lines = Only(Frame(), Kind::Line);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].color, 0xFFD700u);
        EXPECT_EQ(lines[0].thickness, 3);
    }
    EXPECT_EQ(Sounds(), std::vector<std::string>{"shoot"});
    const auto first_blast = Only(Frame(), Kind::Picture);
    ASSERT_EQ(first_blast.size(), 1u);
    EXPECT_EQ(first_blast[0].handle, Assets().bomb_effect.Frame(0));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"shoot", "blast"}));
    // The shot sound is still playing when the blast starts.
    EXPECT_TRUE(kit::SoundPlaying(::Sounds().Find("shoot")->handle))
        << "the blast plays over the shot";
}

TEST_F(EffectFixture, BombBlastCutsTheThrowSoundOff) {
    Launch("Bomb", 0, 0, Ahead(6), Pattern({{0, 0}}), 8, 4);
    // By frame 41 the blast has begun and the "cannon" throw sound has been stopped.
    for (int i = 0; i < 41; ++i) Frame();
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"cannon", "blast"}));
    EXPECT_FALSE(kit::SoundPlaying(::Sounds().Find("cannon")->handle));
}

TEST_F(EffectFixture, BombArcRisesToMinusFiftyFiveAndFallsToMinusTenInTwentyMoves) {
    // The target is four columns right and eight rows up: 42 * 4 = 168 and 12 * 8 = 96 pixels.
    Launch("Bomb", 0, 0, Ahead(6), Pattern({{0, 0}}), 12, 4);  // 168 right, 96 up
    const EffectFields& e = B().effect;
    // Integer steps truncate toward zero: 168 / 20 = 8 and -96 / 20 = -4.
    EXPECT_EQ(e.step_x, 168 / 20);
    EXPECT_EQ(e.step_y, -96 / 20);
    int lowest = 0, moves = 0, last_x = e.point_x;
    for (int i = 0; i < 40; ++i) {
        const auto balls = Only(Frame(), Kind::Circle);
        ASSERT_EQ(balls.size(), 1u);
        EXPECT_EQ(balls[0].color, 0xFF99FFu);
        EXPECT_EQ(balls[0].thickness, 3);  // the radius
        // Tracks the highest point of the arc, which is the most negative offset.
        lowest = std::min(lowest, e.arc_offset);
        // Counts the frames in which the point moved, leaving out the last of the 40.
        if (i < 39 && e.point_x != last_x) ++moves;
        last_x = e.point_x;
    }
    EXPECT_EQ(moves, 20);
    EXPECT_EQ(lowest, -55);
    EXPECT_EQ(e.arc_offset, -10);
    // The point ends exactly on the target's pixel, (568, 87), not after 20 steps of 8 and -4.
    EXPECT_EQ(e.point_x, 64 + 42 * 12);
    EXPECT_EQ(e.point_y, 39 + 12 * 4);
    EXPECT_EQ(e.counter_b, 0);
    // After 40 frames the flight is over: counter_b is reset and the effect is at step 2.
    EXPECT_EQ(e.step, 2);
}

TEST_F(EffectFixture, LayOnASingleCellIsCentredOnTheTargetWithHalfTheCellDiagonal) {
    Launch("Lay", 2, 2, Ahead(3), Pattern({{0, 0}}), 9, 9);
    const EffectFields& e = B().effect;
    EXPECT_DOUBLE_EQ(e.beam_centre_x, 64 + 42 * 9);
    EXPECT_DOUBLE_EQ(e.beam_centre_y, 39 + 12 * 9);
    // sqrt(42 * 42 + 12 * 12) is about 43.68; half of it, 21.84, truncates to 21.
    EXPECT_DOUBLE_EQ(e.beam_half_length, std::trunc(0.5 * std::sqrt(42.0 * 42 + 12 * 12)));
    EXPECT_DOUBLE_EQ(e.beam_half_length, 21);
    for (int t = 0; t < 120; ++t) {
        const auto beams = Only(Frame(), Kind::Beam);
        ASSERT_FALSE(beams.empty()) << t;
        for (const auto& beam : beams) {
            EXPECT_EQ(beam.x, 64 + 42 * 9);
            EXPECT_EQ(beam.y, 39 + 12 * 9);
            // Every layer of every frame shares the centre and the angle atan(12 / 42) for facing
            // 2.
            EXPECT_DOUBLE_EQ(beam.value, std::atan(12.0 / 42.0)) << "facing 2";
        }
    }
}

// An attack of kind "Lay" without an area cell gets the single-cell beam on its target,
// not the centre and length the previous beam left behind.
TEST_F(EffectFixture, LayWithAnEmptyAreaStartsFromItsOwnTarget) {
    // Three cells at rows 6, 4 and 2 put the first beam's centre on row 4, at y 87.
    Launch("Lay", 2, 0, Ahead(3), Pattern({{0, 0}, {0, -2}, {0, -4}}), 8, 6);
    const EffectFields& e = B().effect;
    ASSERT_DOUBLE_EQ(e.beam_centre_y, 39 + 12 * (6 - 2));  // the long beam of three cells
    BattleUnit& unit = B().units[kSideParty][0];
    // With the area cleared, the second launch at (10, 8) must not keep the first beam's centre
    // and length.
    unit.attacks[0].area.clear();
    B().LaunchAttack(unit, 0, 10, 8, false);
    EXPECT_DOUBLE_EQ(e.beam_centre_x, 64 + 42 * 10);
    EXPECT_DOUBLE_EQ(e.beam_centre_y, 39 + 12 * 8);
    EXPECT_DOUBLE_EQ(e.beam_half_length, 21);
}

// Half-thickness and colour of each layer of the beam at a frame: light, main, dark of
// variant 2 are 0xFFEC7F, 0xFFD700, 0xBFA100.
struct BeamCase {
    // Layers are listed in draw order as half-thickness and colour; half_length is checked against
    // each beam's x2.
    const char* name;
    int frame;
    std::vector<std::pair<int, kit::Color>> layers;
    int half_length;
};

class BeamLayers : public EffectFixture, public ::testing::WithParamInterface<BeamCase> {};

TEST_P(BeamLayers, GrowSwellAndPulse) {
    const BeamCase& c = GetParam();
    // Special code 50 is passed for every case.
    Launch(c.name, 2, 0, Ahead(3), Pattern({{0, 0}, {0, -2}, {0, -4}}), 8, 6, {50});
    std::vector<kit::DrawCall> beams;
    // Runs frames 0 to `frame` and keeps only the last frame's beams.
    for (int t = 0; t <= c.frame; ++t) beams = Only(Frame(), Kind::Beam);
    ASSERT_EQ(beams.size(), c.layers.size());
    for (size_t i = 0; i < beams.size(); ++i) {
        EXPECT_EQ(beams[i].y2, c.layers[i].first) << i;
        EXPECT_EQ(beams[i].color, c.layers[i].second) << i;
        EXPECT_EQ(beams[i].x2, c.half_length) << i;
    }
}

// Lay over a three-cell line: half of sqrt(42^2 + 60^2) = 36.6, truncated.
INSTANTIATE_TEST_SUITE_P(
    Frames, BeamLayers,
    ::testing::Values(BeamCase{"Lay", 3, {{1, 0xFFEC7F}}, 18},  // 36 * 3 / 6
                      BeamCase{"Lay", 6, {{1, 0xFFEC7F}}, 36},
                      BeamCase{"Lay", 12, {{4, 0xFFD700}, {2, 0xFFEC7F}}, 36},
                      BeamCase{"Lay", 18, {{9, 0xBFA100}, {6, 0xFFD700}, {3, 0xFFEC7F}}, 36},
                      BeamCase{"Lay", 30, {{15, 0xBFA100}, {10, 0xFFD700}, {5, 0xFFEC7F}}, 36},
                      BeamCase{"Lay", 42, {{9, 0xBFA100}, {6, 0xFFD700}, {3, 0xFFEC7F}}, 36},
                      BeamCase{"Cannon", 3, {{2, 0xFFEC7F}}, 18},
                      BeamCase{"Cannon", 18, {{18, 0xBFA100}, {12, 0xFFD700}, {6, 0xFFEC7F}}, 36},
                      BeamCase{"Cannon", 24, {{24, 0xBFA100}, {16, 0xFFD700}, {8, 0xFFEC7F}}, 36}),
    [](const auto& info) {
        return std::string(info.param.name) + "At" + std::to_string(info.param.frame);
    });

TEST_F(EffectFixture, CannonBeamSpansTheRangeLineFromTheAttacker) {
    // Facing 4 (lower right): the range and area are turned; the line runs down-right.
    Launch("Cannon", 0, 4, Ahead(4), Pattern({{0, 0}, {0, -2}, {0, -4}, {0, -6}}), 9, 13, {50});
    const EffectFields& e = B().effect;
    // The cells (9, 13) to (12, 16) on the facing line: centre between them.
    EXPECT_DOUBLE_EQ(e.beam_centre_x, 64 + 42 * 10.5);
    EXPECT_DOUBLE_EQ(e.beam_centre_y, 39 + 12 * 14.5);
    // The span is 168 by 48 pixels; the expected half length is the exact half of its diagonal,
    // about 87.36, with no truncation.
    EXPECT_DOUBLE_EQ(e.beam_half_length, std::sqrt(168.0 * 168 + 48 * 48) / 2);
}

TEST_F(EffectFixture, SlashFacingLowerRightUsesRowTwoWithoutShift) {
    Launch("Slash", 5, 4, Ahead(3), Pattern({{0, 0}}), 9, 13);
    const SpriteSheet& sheet = Assets().sword_effects[5];
    for (int counter = 0; counter < 20; ++counter) {
        const auto pictures = Only(Frame(), Kind::Picture);
        ASSERT_EQ(pictures.size(), 1u);
        // Facing 4 selects sheet row two: counters 0 to 19 show frames 20 to 29, each lasting two
        // counters.
        EXPECT_EQ(pictures[0].handle, sheet.Frame(20 + counter / 2));
        EXPECT_EQ(pictures[0].x, 64 + 42 * 9 - 30);
        EXPECT_EQ(pictures[0].y, 39 + 12 * 13 - 30);
    }
}

class SlashByFacing : public EffectFixture, public ::testing::WithParamInterface<int> {};

TEST_P(SlashByFacing, LandsOnTheCellShiftedOnlyWhenFacingUpOrDown) {
    const int facing = GetParam();
    Launch("Cross", 0, facing, Ahead(3), Pattern({{0, 0}}), 8, 8);
    const auto pictures = Only(Frame(), Kind::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    // The sheet row is facing / 2, with ten frames per row, so facing 10 starts at frame 50.
    EXPECT_EQ(pictures[0].handle, Assets().cross_effects[0].Frame(10 * (facing / 2)));
    // Facing 0 lands 5 pixels lower and facing 6 lands 5 higher; the other facings are not
    // shifted.
    const int shift = facing == 0 ? 5 : facing == 6 ? -5 : 0;  // facing up lands 5 pixels lower
    EXPECT_EQ(pictures[0].y, 39 + 12 * 8 - 30 + shift);
}

INSTANTIATE_TEST_SUITE_P(Facings, SlashByFacing, ::testing::Values(0, 2, 4, 6, 8, 10));

TEST_F(EffectFixture, WholeRangeAttackShowsOnlyTheCellsItHit) {
    // Six cells ahead as the area; only two of them were hit.
    Launch("Crash", 0, 0, Ahead(6), Pattern({{0, 0}, {0, -2}, {0, -4}, {0, -6}, {0, -8}, {0, -10}}),
           8, 10, {50});
    // Replaces the hit flags the launch computed, so that only area indices 1 and 4 count as hit.
    std::fill(B().cell_flags.begin(), B().cell_flags.end(), 0);
    B().cell_flags[1] = B().cell_flags[4] = 1;
    const auto pictures = Only(Frame(), Kind::Picture);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].y, 39 + 12 * 8 - kSmallFrame / 2);
    // The target is row 10 and the area steps two rows up, so index 1 is row 8 and index 4 is row
    // 2.
    EXPECT_EQ(pictures[1].y, 39 + 12 * 2 - kSmallFrame / 2);
}

TEST_F(EffectFixture, EffectsAdvanceOnlyInDrawnFrames) {
    Launch("Slash", 0, 0, Ahead(3), Pattern({{0, 0}}), 8, 8);
    // Fifty logic updates with no drawing leave the effect where Launch put it.
    for (int i = 0; i < 50; ++i) B().Update();  // logic without drawing
    EXPECT_EQ(B().effect.step, 0);
    EXPECT_EQ(B().effect.counter_a, 0);
}

}  // namespace
