// The HP bar's colours and length, and the AP gauge with what a command or an aimed attack
// would take and what the end of the turn gives back.
#include <gtest/gtest.h>

#include <map>

#include "common/case_names.h"
#include "rules/scenario/global_state.h"
#include "screens/battle/display_fixture.h"
#include "screens/battle/display_parts.h"

using namespace battle_test;
using namespace display_test;
using namespace battle_display;

namespace {

struct HpCase {
    double ratio;
    int length;
    kit::Color light, dark;
};

class HpBar : public DisplayFixture, public ::testing::WithParamInterface<HpCase> {};

// Two boxes: the dark one, 6 high, with the length, then the light middle third from y 202 to 204.
TEST_P(HpBar, ColoursAndLengthFollowTheShareLeft) {
    const HpCase& c = GetParam();
    BattleUnit& u = A().Place(kSideParty, 0, 0, {0}, 4, 12);
    u.hp_ratio = c.ratio;
    DrawHpBar(B(), u, 100, 200);
    // Closes the frame so LastFrame holds just these two boxes.
    kit::ClearScreen();
    const auto boxes = Only(game_.Log().LastFrame(), Kind::Box);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].color, c.dark);
    EXPECT_EQ(boxes[0].x2 - boxes[0].x, c.length);
    EXPECT_EQ(boxes[0].y2 - boxes[0].y, 6);
    EXPECT_EQ(boxes[1].color, c.light);
    EXPECT_EQ(boxes[1].y, 202) << "the light middle third";
    EXPECT_EQ(boxes[1].y2, 204);
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, HpBar,
    ::testing::Values(HpCase{1.0, 30, 0x00BFFF, 0x008FBF}, HpCase{0.99, 29, 0x00FF99, 0x00BF72},
                      HpCase{0.5, 15, 0x00FF99, 0x00BF72}, HpCase{0.49, 14, 0xFFD700, 0xBFA100},
                      HpCase{0.25, 7, 0xFFD700, 0xBFA100}, HpCase{0.24, 7, 0xFF99FF, 0xBF72BF},
                      HpCase{0.01, 1, 0xFF99FF, 0xBF72BF}), CaseIndexName());

// AP gauge boxes as letters: R current AP, G spent or missing, P about to be spent, C to
// be regained.
struct ApCase {
    const char* name;
    int phase;
    int command;
    bool enemy;   // the drawn unit is an enemy (else a party unit)
    bool acting;  // it is the acting unit (else the hovered one)
    int difficulty;
    int ap;
    const char* boxes;
};

// Filled boxes 4 wide map to slot (x - start) / 5, so a box at start + 15 is slot 3, and a later
// box overwrites an earlier one. Boxes of other widths are skipped, and a slot with no box stays
// '?'. Unfilled black boxes count as outlines, one expected per slot. names.at throws on a 4-wide
// box of any other colour.
std::string GaugeLetters(const std::vector<kit::DrawCall>& calls, int x, int max_ap) {
    std::string letters(static_cast<size_t>(max_ap), '?');
    const std::map<kit::Color, char> names{
        {0xFF0000, 'R'}, {0xBFBFBF, 'G'}, {0x8A2BE2, 'P'}, {0x00FFFF, 'C'}};
    int outlines = 0;
    for (const auto& c : calls) {
        if (c.kind != Kind::Box) continue;
        if (!c.filled) {
            outlines += c.color == 0;
            continue;
        }
        const int i = (c.x - x) / 5;
        if (i >= 0 && i < max_ap && c.x2 - c.x == 4)
            letters[static_cast<size_t>(i)] = names.at(c.color);
    }
    EXPECT_EQ(outlines, max_ap) << "every box is outlined";
    return letters;
}

class ApGauge : public DisplayFixture, public ::testing::WithParamInterface<ApCase> {};

// The gauge shows current AP, then the cost being previewed, then the AP+ less that cost as
// regain, never past the maximum. With 6 AP and a move of 2: RRRR PP, then 3 - 2 = 1 C, then GGG.
TEST_P(ApGauge, PreviewsCostAndRegain) {
    const ApCase& c = GetParam();
    A().Place(kSideParty, 0, 0, {0}, 4, 12);
    A().Place(kSideEnemy, 1, 0, {0}, 12, 12);
    A().Start();
    BattleUnit& u = c.enemy ? B().units[kSideEnemy][0] : B().units[kSideParty][0];
    u.ap = c.ap;  // max 10, AP+ 3, move 2, turn 1, attack 3
    B().phase = c.phase;
    B().command = c.command;
    B().player.difficulty = c.difficulty;
    (c.acting ? B().acting : B().hovered) = &u;
    DrawApGauge(B(), u, 100, 200);
    kit::ClearScreen();
    EXPECT_EQ(GaugeLetters(game_.Log().LastFrame(), 100, 10), c.boxes);
}

// A cost above the current AP (1 AP, move 2) shows no cost; the hard difficulty hides costs of
// enemy units only. Cases are named by their name field.
INSTANTIATE_TEST_SUITE_P(
    Previews, ApGauge,
    ::testing::Values(ApCase{"NoCommandInTheComputerTurn", 2, 1, false, false, 0, 6, "RRRRRRCCCG"},
                      ApCase{"HoveredMoveCost", 0, 1, false, false, 0, 6, "RRRRPPCGGG"},
                      ApCase{"HoveredTurnCost", 0, 0, false, false, 0, 6, "RRRRRPCCGG"},
                      ApCase{"ActingAttackCost", 1, 2, false, true, 0, 6, "RRRPPPGGGG"},
                      ApCase{"ActingDefendCost", 1, 3, false, true, 0, 6, "RRRRPPCGGG"},
                      ApCase{"ActingButNotInPhaseOne", 0, 2, false, true, 0, 6, "RRRRRRCCCG"},
                      ApCase{"EndTurnCostsNothing", 0, 4, false, false, 0, 6, "RRRRRRCCCG"},
                      ApCase{"CostAboveApIsNotShown", 0, 1, false, false, 0, 1, "RCCCGGGGGG"},
                      ApCase{"RegainStopsAtTheMaximum", 2, 1, false, false, 0, 9, "RRRRRRRRRC"},
                      ApCase{"EnemyCostInStandard", 0, 1, true, false, 0, 6, "RRRRPPCGGG"},
                      ApCase{"EnemyCostHiddenInHard", 0, 1, true, false, 1, 6, "RRRRRRCCCG"},
                      ApCase{"PartyCostInHard", 0, 1, false, false, 1, 6, "RRRRPPCGGG"}),
    [](const auto& info) { return std::string(info.param.name); });

// Aiming at a unit shows the AP it would lose instead of the command's cost.
class AimedGauge : public DisplayFixture {
  protected:
    // Selects the party unit, picks the attack command, then hovers the enemy two rows straight
    // ahead, each with one update. The asserts make sure the attack is being aimed with a hostile
    // in its area.
    void Aim(int difficulty) {
        A().Place(kSideParty, 0, 0, {0}, 8, 12);
        A().Place(kSideEnemy, 1, 0, {0}, 8, 10);  // straight ahead, in range
        A().Start();
        B().player.difficulty = difficulty;
        A().Hover(8, 12);
        A().Click(kLeft);
        B().command = kCommandAttack;
        B().Update();
        A().ResetInput();
        A().Hover(8, 10);
        B().Update();
        A().ResetInput();
        ASSERT_EQ(B().phase, kPhaseGiving);
        ASSERT_TRUE(B().hostile_in_area);
    }
};

TEST_F(AimedGauge, ShowsTheApDamageAndTheHpItWouldLose) {
    Aim(0);
    BattleUnit& enemy = B().units[kSideEnemy][0];
    enemy.ap = 6;
    DrawApGauge(B(), enemy, 100, 200);
    DrawHpBar(B(), enemy, 100, 300);
    kit::ClearScreen();
    const auto& calls = game_.Log().LastFrame();
    // Same pattern as a move of 2, but from the AP damage: RRRR PP, then 3 - 2 = 1 C.
    EXPECT_EQ(GaugeLetters(calls, 100, 10), "RRRRPPCGGG") << "stop 2, then AP+ 3 less 2";
    const int hp_damage = B().hp_damage[0];
    ASSERT_GT(hp_damage, 0);
    const auto boxes = Only(calls, Kind::Box);
    const kit::DrawCall& lost = boxes.back();
    EXPECT_EQ(lost.color, 0x8A2BE2u);
    // The purple box runs from the HP left after the hit to the full length of 30; with 40 of 40
    // HP and 12 damage it starts at 100 + 30 * 28 / 40 = 121.
    EXPECT_EQ(lost.x, 100 + static_cast<int>(30.0 * (enemy.hp - hp_damage) / enemy.max_hp));
    EXPECT_EQ(lost.x2, 130);
}

// In the hard difficulty an enemy's gauge while aimed at looks as if nothing were previewed: 6 AP
// and the full 3 to regain.
TEST_F(AimedGauge, HidesTheApDamageOfOtherSidesInTheHardDifficulty) {
    Aim(1);
    BattleUnit& enemy = B().units[kSideEnemy][0];
    enemy.ap = 6;
    DrawApGauge(B(), enemy, 100, 200);
    kit::ClearScreen();
    EXPECT_EQ(GaugeLetters(game_.Log().LastFrame(), 100, 10), "RRRRRRCCCG");
}

}  // namespace
