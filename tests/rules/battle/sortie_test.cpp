/*
 * Drives the sortie phase through simulated mouse input. The fixture builds extra stage 0, loaded
 * for stage number 2000, with a limit of two placements, four sortie cells, one enemy and member 2
 * excluded. It gives the party three members and initialises the battle. Each test clicks roster
 * rows or field cells, with ClickAt running one frame per click. It then checks the copies in
 * units[0], the placement count, cell highlights and the party entries' marks.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/battle/battle_fixture.h"
#include "rules/scenario/global_state.h"

using namespace battle_test;

namespace {

constexpr int kRosterX = 20;
// Roster rows are 15 pixels apart: row 0 is at y 20, row 2 at 50, row 6 at 110.
int RosterY(int row) { return 15 + 15 * row + 5; }

class Sortie : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetContent();
        for (int n = 0; n < 4; ++n) AddPerson(n, n);
        AddJob(0, 20, 8, 3, 2, 1, Ring(1, 1));
        AddJob(1, 20, 8, 3, 2, 1, Ring(1, 1));
        StageDef& def = Db().extra_stages[0];
        def.sortie_limit = 2;
        for (auto [x, y] : {std::pair{2, 10}, {2, 12}, {2, 14}, {3, 11}}) {
            PlacementEntry e;
            e.what = kPlacementSortie;
            e.x = x;
            e.y = y;
            def.placements.push_back(e);
        }
        PlacementEntry enemy;
        enemy.what = 3;
        enemy.side = 1;
        enemy.x = 14;
        enemy.y = 12;
        def.placements.push_back(enemy);
        // Member 2 is kept out by this stage, which ExcludedMembersStayOut relies on.
        def.exclusions[2] = 1;
        for (int i = 0; i < 3; ++i) {
            BattleUnit& m = player().party[static_cast<size_t>(i)];
            m.person = &Db().persons[static_cast<size_t>(i)];
            m.job = &Db().jobs[static_cast<size_t>(i % 2)];
            m.id = i;
        }
        player().current_stage = 2000;
        arena.B().Initialize();
        // Cleared so each test counts only the sounds made by its own clicks.
        arena.sounds.clear();
    }
    PlayerData& player() { return arena.Player(); }
    void ClickAt(int px, int py, int button = kLeft) {
        arena.PointAt(px, py);
        arena.Click(button);
        arena.Frame();
    }
    void ClickCell(int x, int y, int button = kLeft) {
        ClickAt(CellCentreX(x), CellCentreY(y), button);
    }
    // Places the member under the cursor on a cell, facing lower right.
    void PlaceOn(int x, int y) {
        ClickCell(x, y);
        // The second click, one column right and one row down, sets the facing; the first test
        // expects facing 4 from it.
        ClickCell(x + 1, y + 1);
    }
    Arena arena;
};

}  // namespace

TEST_F(Sortie, PlacingTurningAndPlacingAgain) {
    BattleState& b = arena.B();
    ASSERT_EQ(b.phase, kPhaseSortie);
    arena.Frame();
    EXPECT_EQ(b.map.Cell(2, 12)->highlight, kHighlightSortie);
    ClickCell(2, 12);
    EXPECT_EQ(b.step, 1);
    // The first click opens the facing step for the member under the roster cursor, here member 0.
    EXPECT_EQ(b.acting, &player().party[0]);
    EXPECT_EQ(b.map.Cell(2, 12)->highlight, kHighlightTurn);
    ClickCell(3, 13);
    EXPECT_EQ(b.step, 0);
    EXPECT_EQ(b.placements_left, 1);
    EXPECT_EQ(b.placed[0], 0);
    // The placed unit is a copy in units[0]; the party entry keeps its own fields, with defending
    // cleared and AP at ap_plus.
    const BattleUnit& copy = b.units[0][0];
    EXPECT_EQ(copy.id, 0);
    EXPECT_EQ(copy.facing, 4);
    EXPECT_EQ(copy.defending, 0);
    EXPECT_EQ(b.map.Cell(2, 12)->occupant, &copy);
    EXPECT_EQ(player().party[0].defending, 0);
    EXPECT_EQ(player().party[0].ap, player().party[0].ap_plus);  // the sortie's turn is free
    // The same member on another cell: moved there, no extra placement.
    PlaceOn(2, 10);
    EXPECT_EQ(b.placements_left, 1);
    EXPECT_EQ(b.sides[0].live, 1);
    EXPECT_EQ(b.units[0][0].y, 10);
    EXPECT_EQ(b.map.Cell(2, 12)->occupant, nullptr);
}

TEST_F(Sortie, RightClicksTakeBack) {
    BattleState& b = arena.B();
    ClickCell(2, 12);
    ClickCell(2, 12, kRight);  // cancels the facing step
    EXPECT_EQ(b.step, 0);
    // Cancelling the facing step leaves the member unplaced, with both placements still available.
    EXPECT_EQ(player().party[0].x, 0);
    EXPECT_EQ(b.placements_left, 2);
    PlaceOn(2, 12);
    ClickCell(8, 12, kRight);  // takes the placement back
    EXPECT_EQ(b.placements_left, 2);
    EXPECT_EQ(b.sides[0].live, 0);
    EXPECT_TRUE(b.units[0][0].Empty());
    // Taking the placement back restores the party entry's defending mark.
    EXPECT_EQ(player().party[0].defending, 1);
    // One cancel sound per right click: the facing cancel and the take-back.
    EXPECT_EQ(std::count(arena.sounds.begin(), arena.sounds.end(), "cancel"), 2);
}

TEST_F(Sortie, ExcludedMembersStayOut) {
    BattleState& b = arena.B();
    // Row 2 selects member 2, whom the stage excludes, so the cursor moves but the cell click
    // places nothing.
    ClickAt(kRosterX, RosterY(2));
    EXPECT_EQ(b.roster_cursor, 2);
    ClickCell(2, 12);
    EXPECT_EQ(b.step, 0);
    EXPECT_EQ(b.placements_left, 2);
    // Members 0 and 1 use both placements; a third placement is refused.
    ClickAt(kRosterX, RosterY(0));
    PlaceOn(2, 12);
    ClickAt(kRosterX, RosterY(1));
    PlaceOn(2, 10);
    EXPECT_EQ(b.placements_left, 0);
    // A wheel value of -1 moves the cursor from row 1 back to row 0.
    Global().mouse.wheel = -1;
    arena.Frame();
    EXPECT_EQ(b.roster_cursor, 0);
    // With no placements left even the already placed member 0 is not moved, unlike the first test
    // where one placement remained.
    ClickCell(2, 14);
    EXPECT_EQ(b.step, 0);
    EXPECT_EQ(b.units[0][0].y, 12);
}

TEST_F(Sortie, StartNeedsAPlacementUnlessNoneIsAllowed) {
    BattleState& b = arena.B();
    // Row 6 is the start request: the first click on it selects it and a second one asks to start.
    ClickAt(kRosterX, RosterY(6));
    EXPECT_EQ(b.roster_cursor, 6);
    ClickAt(kRosterX, RosterY(6));  // asks, but nobody is placed
    EXPECT_EQ(b.phase, kPhaseSortie);
    ClickAt(kRosterX, RosterY(0));
    PlaceOn(2, 12);
    ClickAt(kRosterX, RosterY(6));
    EXPECT_EQ(b.phase, kPhaseSortie);  // the first click only selects
    ClickCell(8, 12);                  // a click on the field asks too
    EXPECT_EQ(b.phase, kPhaseCommand);
    EXPECT_EQ(b.units[0][0].behaviour[2], 6);
    // Starting turns the unused sortie cells back into open cells.
    EXPECT_EQ(b.map.Cell(2, 14)->kind, kCellOpen);
    EXPECT_EQ(player().party[2].ap, player().party[2].ap_plus);  // marks cleared
}

TEST_F(Sortie, StageWithoutPlacementsStartsEmpty) {
    BattleState& b = arena.B();
    // With nothing to place, the start request is accepted although nobody is placed.
    b.placements_left = 0;
    ClickAt(kRosterX, RosterY(6));
    ClickAt(kRosterX, RosterY(6));
    EXPECT_EQ(b.phase, kPhaseCommand);
}

TEST_F(Sortie, WithdrawOnlyRefillsAp) {
    BattleState& b = arena.B();
    player().money = 77;
    // The click at (700, 320) is the withdraw of the test's name; it refills the excluded member's
    // AP and leaves money and phase as they were.
    ClickAt(700, 320);
    EXPECT_EQ(player().party[2].ap, player().party[2].ap_plus);
    EXPECT_EQ(player().money, 77);
    EXPECT_EQ(b.phase, kPhaseSortie);
    EXPECT_EQ(arena.sounds.back(), "select");
}

// A member marked with AP -1 before the battle keeps that mark after Initialize, while the other
// member gets its AP back to ap_plus.
TEST(SortieMarks, AMemberKeptOutByAScriptStaysOutAfterTheRebuild) {
    using namespace battle_test;
    ResetContent();
    AddPerson(0, 10);
    AddJob(0, 20, 6, 4, 2, 1, Ahead(1));
    PlayerData player;
    for (int i = 0; i < 2; ++i) {
        BattleUnit& m = player.party[static_cast<size_t>(i)];
        m.person = Db().Person(0);
        m.job = Db().Job(0);
        BuildUnit(m);
    }
    player.party[1].ap = -1;  // \Limit of a before script
    player.current_stage = 0;
    Db().StoryStage("0_0_0").sortie_limit = 2;
    BattleState battle(player);
    battle.Initialize();
    EXPECT_EQ(player.party[0].ap, player.party[0].ap_plus);
    EXPECT_EQ(player.party[1].ap, -1);
}
