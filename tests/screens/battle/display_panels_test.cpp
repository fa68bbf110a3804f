// The panels: the side summaries and their strength pictures, the bottom panel's choice of
// unit and view, the command and side panels, and the damage preview while aiming.
#include <gtest/gtest.h>

#include "common/case_names.h"
#include "kit/sjis.h"
#include "rules/scenario/global_state.h"
#include "screens/battle/display_fixture.h"
#include "screens/battle/display_parts.h"
#include "screens/common/assets.h"

using namespace battle_test;
using namespace display_test;
using namespace battle_display;

namespace {

// Pairs a side's strength ratio in percent with the index of the ratio picture StrengthPictureFor
// should return.
struct StrengthCase {
    double ratio;
    int picture;
};

class StrengthPicture : public ::testing::TestWithParam<StrengthCase> {};

TEST_P(StrengthPicture, IsFullOnlyAtExactlyAHundred) {
    EXPECT_EQ(StrengthPictureFor(GetParam().ratio), GetParam().picture);
}

// Each threshold is tested from both sides. Exactly 100 gives the full picture, 50 up to 99.9 the
// middle one, 25 up to 49.9 the half one, and anything below 25, down to 0, the quarter one.
// CaseIndexName names each case by its index.
INSTANTIATE_TEST_SUITE_P(
    Ratios, StrengthPicture,
    ::testing::Values(StrengthCase{100.0, kRatioMax}, StrengthCase{99.9, kRatioMid},
                      StrengthCase{50.0, kRatioMid}, StrengthCase{49.9, kRatioHalf},
                      StrengthCase{25.0, kRatioHalf}, StrengthCase{24.9, kRatioQuarter},
                      StrengthCase{0.0, kRatioQuarter}), CaseIndexName());

// Places units on the party, another and ally sides, leaves the enemy side empty, and points off
// every cell and panel entry so only the side summaries are checked. The summary boxes are 190 px
// apart and close up over the empty side, so the ally side lands in the third box at 25 + 2 * 190
// = 405.
TEST_F(DisplayFixture, SideSummariesCloseUpWhenASideStartedEmpty) {
    A().Place(kSideParty, 0, 0, {0}, 4, 12);
    A().Place(kSideAnother, 1, 0, {0}, 8, 2);
    A().Place(kSideAlly, 0, 0, {0}, 4, 16);
    A().Place(kSideAlly, 1, 0, {0}, 4, 20);
    A().Start();
    // Set after Start so the drawn gauge must take this value and not one worked out from the
    // units. 62.5 falls in the 50 to under 100 band, so the middle picture is expected.
    B().sides[kSideAlly].ratio = 62.5;
    A().PointAt(400, 590);  // on no cell and no panel entry
    const auto& calls = Draw();
    const kit::DrawCall* party = FindText(calls, "総数: 1/1");
    const kit::DrawCall* ally = FindText(calls, "総数: 2/2");
    ASSERT_NE(party, nullptr);
    ASSERT_NE(ally, nullptr);
    EXPECT_EQ(party->x, 25);
    EXPECT_EQ(party->color, 0x00BFFFu);
    EXPECT_EQ(ally->x, 25 + 2 * 190) << "the empty enemy side takes no box";
    EXPECT_EQ(ally->color, 0x00FF99u);
    EXPECT_EQ(ally->y, 390);
    // The ally side's HP line sits 28 px below its count line at 390.
    const kit::DrawCall* hp = FindText(calls, "HP: 60/60");  // two units of 30 maximum HP
    ASSERT_NE(hp, nullptr);
    EXPECT_EQ(hp->y, 418);
    // One gauge per side that has units, in box order. The party's untouched ratio is full, so its
    // gauge uses the full picture.
    const auto gauges = Only(calls, Kind::Gauge);
    ASSERT_EQ(gauges.size(), 3u);
    EXPECT_EQ(gauges[0].x, 110);
    EXPECT_EQ(gauges[0].handle, display_->RatioPictures()[kRatioMax].Frame(0));
    EXPECT_EQ(gauges[2].x, 110 + 2 * 190);
    EXPECT_EQ(gauges[2].y, 502);
    EXPECT_DOUBLE_EQ(gauges[2].value, 62.5);
    EXPECT_EQ(gauges[2].handle, display_->RatioPictures()[kRatioMid].Frame(0));
    const auto circles = Only(calls, Kind::Circle);
    ASSERT_EQ(circles.size(), 6u);
    EXPECT_EQ(circles[0].color, 0xBFBFBFu);
    EXPECT_EQ(circles[0].x2, 7);
    EXPECT_EQ(circles[1].color, 0xFFFFFFu);
    EXPECT_EQ(circles[1].x2, 3);
    EXPECT_EQ(circles[1].thickness, 45);
}

// Which unit the bottom panel shows and whether it shows its attack.
struct ShownCase {
    const char* name;
    int phase;
    int command;
    int hovered;  // -1 none, 0 the party unit, 1 the enemy
    int acting;
    // Index of the unit pointed at in the side panel, in the same encoding as hovered.
    int side_pointed;
    // 0 and 1, as the case names have them, for standard and hard.
    int difficulty;
    // Index of the unit UnitToShow must return, or -1 for none.
    int shown;
    // What ShowsAttackDetails must return. It is checked only when a unit is shown.
    bool attack;
};

class BottomPanelChoice : public DisplayFixture, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(BottomPanelChoice, PicksTheUnitAndItsView) {
    const ShownCase& c = GetParam();
    A().Place(kSideParty, 0, 0, {0}, 4, 12);
    A().Place(kSideEnemy, 1, 0, {0}, 12, 12);
    A().Start();
    BattleUnit* units[2] = {&B().units[kSideParty][0], &B().units[kSideEnemy][0]};
    // Turns a case index into its unit and -1 into nullptr, so every index field of ShownCase is
    // read the same way.
    auto pick = [&](int i) { return i < 0 ? nullptr : units[i]; };
    B().phase = c.phase;
    B().command = c.command;
    B().hovered = pick(c.hovered);
    B().acting = pick(c.acting);
    B().player.difficulty = c.difficulty;
    BattleUnit* shown = UnitToShow(B(), pick(c.side_pointed));
    EXPECT_EQ(shown, pick(c.shown));
    if (shown != nullptr) {
        EXPECT_EQ(ShowsAttackDetails(B(), *shown), c.attack);
    }
}

// Read together, the cases give this order. A hovered unit beats the side panel. The side panel
// counts only in phase 0. Outside phase 0 the acting unit is shown when nothing is hovered. With
// command 2 the attack view appears for the acting unit, and for a hovered enemy only at
// difficulty 0, while a hovered party unit keeps it at difficulty 1.
INSTANTIATE_TEST_SUITE_P(
    Situations, BottomPanelChoice,
    ::testing::Values(ShownCase{"NothingShowsTheSides", 0, 1, -1, -1, -1, 0, -1, false},
                      ShownCase{"SidePanelPointInPhaseZero", 0, 1, -1, -1, 0, 0, 0, false},
                      ShownCase{"HoveredBeatsSidePanel", 0, 1, 1, -1, 0, 0, 1, false},
                      ShownCase{"ActingOutsidePhaseZero", 1, 1, -1, 0, -1, 0, 0, false},
                      ShownCase{"SidePanelIgnoredOutsidePhaseZero", 2, 1, -1, -1, 0, 0, -1, false},
                      ShownCase{"AttackCommandShowsTheAttack", 1, 2, -1, 0, -1, 0, 0, true},
                      ShownCase{"HoveredWhileAnotherActsShowsTheUnit", 1, 2, 1, 0, -1, 0, 1, false},
                      ShownCase{"HoveredEnemyInStandard", 0, 2, 1, -1, -1, 0, 1, true},
                      ShownCase{"HoveredEnemyInHard", 0, 2, 1, -1, -1, 1, 1, false},
                      ShownCase{"HoveredPartyInHard", 0, 2, 0, -1, -1, 1, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A computer-phase attack that is being shown brings up the attack view even though the command is
// move. Moving the effect to step 3 turns it off again.
TEST_F(DisplayFixture, ComputerAttackOnShowDisplaysItsAttack) {
    A().Place(kSideParty, 0, 0, {0}, 4, 12);
    A().Place(kSideEnemy, 1, 0, {0}, 12, 12);
    A().Start();
    BattleUnit& enemy = B().units[kSideEnemy][0];
    B().phase = kPhaseComputer;
    B().command = kCommandMove;
    B().LaunchAttack(enemy, 0, 12, 10, true);
    B().acting = &enemy;
    EXPECT_TRUE(ShowsAttackDetails(B(), enemy));
    B().effect.step = 3;
    EXPECT_FALSE(ShowsAttackDetails(B(), enemy)) << "only while the attack is being shown";
}

// Hovering the party unit shows its name line "P0/J0" at (20, 562) in the medium font, with the
// basic information heading. The power label appears only after the command becomes attack and the
// screen is redrawn.
TEST_F(DisplayFixture, ShownUnitGetsItsNameLineStatusAndView) {
    A().Place(kSideParty, 0, 0, {0, 1}, 4, 12);
    A().Place(kSideEnemy, 1, 0, {0}, 12, 12);
    A().Start();
    A().Hover(4, 12);
    auto calls = Step();
    const kit::DrawCall* name = FindText(calls, "P0/J0");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->x, 20);
    EXPECT_EQ(name->y, 562);
    EXPECT_EQ(name->handle, Assets().medium.handle);
    EXPECT_NE(FindText(calls, "◇基本情報"), nullptr);
    EXPECT_EQ(FindText(calls, "威力："), nullptr) << "the move command shows the unit view";
    B().command = kCommandAttack;
    calls = Draw();
    EXPECT_NE(FindText(calls, "威力："), nullptr);
}

// Command rows start at y 45 and are 15 px apart. The pointer at 45 + 30 + 3 falls inside row 2,
// so the selection bar is drawn at y 75 on that row. The current command, defend, is coloured as
// chosen and the other entries white.
TEST_F(DisplayFixture, CommandPanelListsCommandsOrTheActingUnitsAttacks) {
    A().Place(kSideParty, 0, 0, {0, -1, 1}, 4, 12);
    A().Place(kSideEnemy, 1, 0, {0}, 12, 12);
    A().Start();
    B().turn_counter = 3;
    B().command = kCommandDefend;
    A().PointAt(20, 45 + 15 * 2 + 3);
    auto calls = Draw();
    const kit::DrawCall* turn = FindText(calls, "ターン3");
    ASSERT_NE(turn, nullptr);
    EXPECT_EQ(turn->color, 0xFFD700u);
    EXPECT_EQ(turn->handle, Assets().small.handle);
    EXPECT_EQ(FindText(calls, "コマンドの選択")->color, 0x00FFFFu);
    EXPECT_EQ(FindText(calls, "防御")->color, 0x00FF99u);
    EXPECT_EQ(FindText(calls, "攻撃")->color, 0xFFFFFFu);
    // The chosen entry's name again in the status line.
    int status = 0;
    // The chosen entry's name must appear exactly once at the status line position (13, 320).
    for (const auto& c : Only(calls, Kind::Text))
        if (c.x == 13 && c.y == 320 && c.text == kit::ToSjis("防御")) ++status;
    EXPECT_EQ(status, 1);
    // The bar under the pointed row.
    bool bar = false;
    for (const auto& c : Only(calls, Kind::Picture))
        bar |= c.handle == Assets().select_bar.Frame(0) && c.x == 13 && c.y == 45 + 30;
    EXPECT_TRUE(bar);

    // Choosing an attack: the acting unit's slots, an empty one as a dash and never barred.
    B().phase = kPhaseGiving;
    B().command = kCommandAttack;
    B().acting = &B().units[kSideParty][0];
    B().acting->selected_slot = 2;
    A().PointAt(20, 45 + 15 * 1 + 3);
    calls = Draw();
    EXPECT_EQ(FindText(calls, "攻撃技の選択")->y, 30);
    EXPECT_EQ(FindText(calls, "A0")->color, 0xFFFFFFu);
    EXPECT_EQ(FindText(calls, "A1")->color, 0x00FF99u);
    EXPECT_EQ(FindText(calls, "A1")->y, 45 + 30);
    EXPECT_EQ(FindText(calls, "―――――")->y, 45 + 15);
    for (const auto& c : Only(calls, Kind::Picture))
        EXPECT_FALSE(c.handle == Assets().select_bar.Frame(0) && c.x == 13) << "empty slot row";
}

// Side panel rows start at y 15 and are 15 px apart, so the pointer at y 35 lands on the second
// party row, whose name is drawn at (697, 30). The auto-battle label shows "Off" in pink at x 757
// and becomes "On" in blue once auto_battle is 1.
TEST_F(DisplayFixture, SidePanelNamesHpAndAutoBattle) {
    A().Place(kSideParty, 0, 0, {0}, 4, 12);
    A().Place(kSideParty, 1, 0, {0}, 4, 16);
    A().Place(kSideEnemy, 1, 0, {0}, 12, 12);
    A().Start();
    B().panel_choice = 1;
    A().PointAt(700, 15 + 15 * 1 + 5);  // on the second party row
    auto calls = Draw();
    EXPECT_EQ(FindText(calls, "P0")->color, 0xFFFFFFu);
    const kit::DrawCall* second = FindText(calls, "P1");
    EXPECT_EQ(second->color, 0x00FF99u);
    EXPECT_EQ(second->x, 697);
    EXPECT_EQ(second->y, 30);
    EXPECT_EQ(FindText(calls, "Off")->color, 0xFF99FFu);
    EXPECT_EQ(FindText(calls, "Off")->x, 757);
    // Pointing at a party row in phase 0 shows that unit below and marks its cell.
    EXPECT_NE(FindText(calls, "P1/J0"), nullptr);
    // Pointing at the row also marks that unit's cell (4, 16) with the acting highlight.
    EXPECT_EQ(B().map.Cell(4, 16)->highlight, kHighlightActing);
    B().auto_battle = 1;
    calls = Draw();
    EXPECT_EQ(FindText(calls, "On")->color, 0x00BFFFu);
}

// Selects the party unit at (8, 16), switches to the attack command and aims at (8, 10). The enemy
// at (9, 11) must also fall in the area, so both enemies get a nonzero hp_damage entry and a
// damage number.
TEST_F(DisplayFixture, AimingShowsTheDamageOverEveryUnitInTheArea) {
    A().Place(kSideParty, 0, 0, {1}, 8, 16);
    A().Place(kSideEnemy, 1, 0, {0}, 8, 10);
    A().Place(kSideEnemy, 0, 0, {0}, 9, 11);
    A().Start();
    A().Hover(8, 16);
    A().Click(kLeft);
    B().command = kCommandAttack;
    Step();
    A().Hover(8, 10);
    const auto calls = Step();
    ASSERT_TRUE(B().hostile_in_area);
    int numbers = 0;
    for (size_t i = 0; i < B().hp_damage.size(); ++i) {
        if (B().hp_damage[i] == 0) continue;
        ++numbers;
    }
    ASSERT_EQ(numbers, 2);
    for (auto [x, y] : {std::pair{8, 10}, std::pair{9, 11}}) {
        bool found = false;
        for (const auto& c : Only(calls, Kind::Text))
            found |= c.x == 42 * x + 60 && c.y == 12 * y + 38 - 12 && c.color == 0xFF99FF &&
                     c.handle == Assets().small.handle;
        EXPECT_TRUE(found) << x << "," << y;
    }
}

}  // namespace
