/*
 * Drives a battle through its fixture one frame at a time, with mouse clicks at pixels or cells
 * and direct calls on BattleState, to check the turn flow. Each test places units, starts the
 * arena, then checks the phase, the chosen command, dialog state, AP, unit slots, hovered
 * references and counted sounds after each step. Most clicks go through ClickAt or ClickCell,
 * which run one frame per click. Attacks that skip the command clicks set the phase to
 * kPhaseComputer and call LaunchAttack, then run frames until the animation ends.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/battle/battle_fixture.h"
#include "rules/battle/computer_player.h"
#include "rules/scenario/global_state.h"

using namespace battle_test;

namespace {

// Pixel positions of the controls.
constexpr int kListX = 20;
// Worked example: row 4 is y 45 + 60 + 5 = 110.
int CommandRowY(int row) { return 45 + 15 * row + 5; }
constexpr int kRetireX = 700, kRetireY = 320;

class TurnFlow : public ::testing::Test {
  protected:
    // Every test starts from fresh content: two people, two jobs and two attacks. Attack 1 has a
    // hexagon area, so it can hit cells around its target.
    void SetUp() override {
        ResetContent();
        AddPerson(0, 0);
        AddPerson(1, 0, 3);
        AddJob(0, 20, 10, 4, 2, 1, Ring(1, 2));
        AddJob(1, 20, 10, 4, 2, 3, Ring(1, 2));
        AddAttack(0, 5, 3, 1, Ring(1, 3));
        AttackDef& wide = AddAttack(1, 30, 2, 0, Ring(1, 2), Hexagon(1));
        SetSpecials(wide, {42, 62});  // hexagon area, Exhaust 2
    }

    // Counts how often one sound name was played so far in this arena; tests check these counts
    // against the number of accepted or refused actions.
    int SoundCount(const std::string& name) {
        return static_cast<int>(std::count(arena.sounds.begin(), arena.sounds.end(), name));
    }
    // Pointer, click and one frame, so the battle handles the click in that same frame.
    void ClickAt(int px, int py, int button = kLeft) {
        arena.PointAt(px, py);
        arena.Click(button);
        arena.Frame();
    }
    // Same as ClickAt, but the pointer is put on a field cell instead of a pixel.
    void ClickCell(int x, int y, int button = kLeft) {
        arena.Hover(x, y);
        arena.Click(button);
        arena.Frame();
    }
    // Runs frames until the running animation is over.
    void FinishAnimation() {
        // The 200-frame cap stops a test when an animation never ends.
        for (int i = 0; i < 200 && arena.B().animation; ++i) arena.Frame();
    }

    Arena arena;
};

}  // namespace

TEST_F(TurnFlow, EndTurnAsksOnTheSecondClick) {
    arena.Place(0, 0, 0, {0}, 4, 12);
    arena.Place(1, 0, 0, {0}, 12, 12);
    arena.Start();
    BattleState& b = arena.B();
    // The first click on the end-turn row only chooses the command; the second opens the dialog.
    ClickAt(kListX, CommandRowY(4));
    EXPECT_EQ(b.command, kCommandEndTurn);
    EXPECT_FALSE(b.dialog_open);
    ClickAt(kListX, CommandRowY(4));
    EXPECT_TRUE(b.dialog_open);
    // A right click closes the dialog without ending the turn.
    ClickAt(kRetireX - 300, 500, kRight);  // cancel
    EXPECT_FALSE(b.dialog_open);
    ClickAt(400, 500);  // any click outside the list with the end-turn command chosen
    EXPECT_TRUE(b.dialog_open);
    // Confirming hands the turn to the computer; "select" played once for each of the four left
    // clicks.
    ClickAt(400, 500);
    EXPECT_EQ(b.phase, kPhaseComputer);
    EXPECT_EQ(SoundCount("select"), 4);
}

TEST_F(TurnFlow, RetireLosesTheBattle) {
    arena.Place(0, 0, 0, {0}, 4, 12);
    arena.Place(1, 0, 0, {0}, 12, 12);
    arena.Start();
    BattleState& b = arena.B();
    // The retire box chooses the command and opens its dialog in a single click.
    ClickAt(kRetireX, kRetireY);
    EXPECT_EQ(b.command, kCommandRetire);
    EXPECT_TRUE(b.dialog_open);
    // Cancelling goes back to the move command, not to the previous choice.
    ClickAt(400, 500, kRight);
    EXPECT_EQ(b.command, kCommandMove);
    ClickAt(kRetireX, kRetireY);
    ClickAt(400, 500);
    EXPECT_EQ(b.phase, kPhaseDefeat);
    // Confirming retire is a defeat and leaves the player no money.
    EXPECT_EQ(b.player.money, 0);
}

TEST_F(TurnFlow, WheelAndRightClickChooseCommands) {
    arena.Place(0, 0, 0, {0}, 4, 12);
    arena.Place(1, 0, 0, {0}, 12, 12);
    arena.Start();
    BattleState& b = arena.B();
    b.command = kCommandTurn;
    Global().mouse.wheel = -1;
    arena.Frame();
    EXPECT_EQ(b.command, kCommandTurn);  // clamped at the top
    // Six wheel steps down go from the turn command to end turn.
    for (int i = 0; i < 6; ++i) {
        Global().mouse.wheel = 1;
        arena.Frame();
    }
    EXPECT_EQ(b.command, kCommandEndTurn);
    // A right click away from the list goes back to the move command and plays "cancel".
    ClickAt(400, 500, kRight);
    EXPECT_EQ(b.command, kCommandMove);
    EXPECT_EQ(SoundCount("cancel"), 1);
}

TEST_F(TurnFlow, TurnCommandCostsOnlyForANewFacing) {
    BattleUnit& u = arena.Place(0, 0, 1, {0}, 8, 12);  // turn cost 3
    arena.Place(1, 0, 0, {0}, 12, 4);
    arena.Start();
    BattleState& b = arena.B();
    BattleUnit& party = b.units[0][0];
    (void)u;
    party.ap = 5;
    b.command = kCommandTurn;
    // Clicking the unit's own cell enters the giving phase, where the next click picks a
    // direction.
    ClickCell(8, 12);
    ASSERT_EQ(b.phase, kPhaseGiving);
    ClickCell(8, 10);  // the current facing (up): free
    EXPECT_EQ(party.ap, 5);
    EXPECT_EQ(b.phase, kPhaseCommand);
    ClickCell(8, 12);
    // The AP falls from 5 to 2, so this facing cost 3.
    ClickCell(9, 13);  // lower right
    EXPECT_EQ(party.facing, 4);
    EXPECT_EQ(party.ap, 2);
    ClickCell(8, 12);
    ClickCell(8, 14);
    EXPECT_EQ(party.facing, 4);  // AP 2 < turn cost 3: refused
    EXPECT_EQ(b.phase, kPhaseGiving);
    EXPECT_EQ(SoundCount("fail"), 1);
    // A right click leaves giving without turning.
    ClickCell(8, 14, kRight);
    EXPECT_EQ(b.phase, kPhaseCommand);
}

TEST_F(TurnFlow, DefendNeedsTwoApAndOnlyOnce) {
    arena.Place(0, 0, 0, {0}, 8, 12);
    arena.Place(1, 0, 0, {0}, 12, 4);
    arena.Start();
    BattleState& b = arena.B();
    BattleUnit& party = b.units[0][0];
    b.command = kCommandDefend;
    party.ap = 1;
    // With 1 AP the click is refused at once: no dialog, no phase change.
    ClickCell(8, 12);
    EXPECT_EQ(b.phase, kPhaseCommand);
    EXPECT_FALSE(b.dialog_open);
    party.ap = 4;
    ClickCell(8, 12);
    EXPECT_EQ(b.phase, kPhaseGiving);
    EXPECT_TRUE(b.dialog_open);
    // Confirming costs 2 AP, 4 down to 2, and sets the defend flag.
    ClickCell(8, 12);
    EXPECT_EQ(party.ap, 2);
    EXPECT_TRUE(party.defending);
    EXPECT_EQ(b.phase, kPhaseCommand);
    EXPECT_EQ(SoundCount("guard"), 1);
    // A unit already defending cannot choose defend again, so AP stays at 2.
    ClickCell(8, 12);
    EXPECT_EQ(b.phase, kPhaseCommand);  // already defending
    EXPECT_EQ(party.ap, 2);
}

TEST_F(TurnFlow, MoveJumpsAndSpendsApWhenTheAnimationEnds) {
    arena.Place(0, 0, 0, {0}, 8, 12);
    arena.Place(1, 0, 0, {0}, 14, 4);
    arena.Start();
    BattleState& b = arena.B();
    BattleUnit& party = b.units[0][0];
    b.command = kCommandMove;
    ClickCell(8, 12);
    ASSERT_EQ(b.phase, kPhaseGiving);
    arena.Hover(9, 9);
    arena.Frame();
    EXPECT_TRUE(b.map.Cell(9, 9)->in_range);
    EXPECT_EQ(b.map.Cell(9, 9)->highlight, kHighlightMoveHovered);
    EXPECT_EQ(b.map.Cell(8, 10)->highlight, kHighlightMove);
    // The unit's position changes in the click's frame, but its AP stays at 4 until the move
    // animation ends.
    arena.Click(kLeft);
    arena.Frame();
    EXPECT_EQ(b.phase, kPhaseMove);
    EXPECT_EQ(party.x, 9);
    EXPECT_EQ(party.y, 9);
    EXPECT_EQ(party.ap, 4);
    int frames = 0;
    while (b.animation) {
        arena.Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 5);  // the click's frame was the first of six
    // The move cost 2 AP once the animation ended; the slide offset is reset and the cell at (9,
    // 9) now holds the unit.
    EXPECT_EQ(party.ap, 2);
    EXPECT_EQ(party.slide_x, 0);
    EXPECT_EQ(b.phase, kPhaseCommand);
    EXPECT_EQ(SoundCount("move"), 1);
    EXPECT_EQ(b.map.Cell(9, 9)->occupant, &party);
}

TEST_F(TurnFlow, PlayerAttackResolvesAfterThirtyFrames) {
    arena.Place(0, 0, 0, {0}, 8, 12);
    arena.Place(1, 0, 0, {0}, 8, 8);
    arena.Start();
    BattleState& b = arena.B();
    BattleUnit& party = b.units[0][0];
    b.command = kCommandAttack;
    ClickCell(8, 12);
    arena.Hover(8, 8);
    arena.Frame();
    // Hovering the target shows the hostile flag and the expected damage before the click.
    EXPECT_TRUE(b.hostile_in_area);
    EXPECT_EQ(b.hp_damage[0], 5);
    arena.Click(kLeft);
    arena.Frame();  // launch, then the effect step (no effect registered: finished at once)
    EXPECT_EQ(b.phase, kPhaseAttack);
    int frames = 0;
    while (b.animation) {
        arena.Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 30);
    // 20 hp minus 5 damage leaves 15, so both the unit's ratio (0.75) and its side's percentage
    // (75.0) follow.
    EXPECT_EQ(b.units[1][0].hp, 15);
    EXPECT_EQ(b.units[1][0].ap, 3);
    EXPECT_DOUBLE_EQ(b.units[1][0].hp_ratio, 0.75);
    EXPECT_EQ(party.ap, 1);
    EXPECT_EQ(b.phase, kPhaseCommand);
    EXPECT_EQ(b.sides[1].hp, 15);
    EXPECT_DOUBLE_EQ(b.sides[1].ratio, 75.0);
}

TEST_F(TurnFlow, ResolutionCompactsSlotsInOrder) {
    arena.Place(0, 0, 0, {0}, 8, 12);
    // Enemies sit in slots 0 to 3 at x 10, 11, 12 and 13.
    for (int i = 0; i < 4; ++i) arena.Place(1, 0, 0, {0}, 10 + i, 4 + i);
    arena.Start();
    BattleState& b = arena.B();
    BattleUnit* second = &b.units[1][2];
    // The hovered pointer is set to slot 2 so the test can see if it still points at the same unit
    // after the slots move.
    b.hovered = second;
    // Kill the unit in slot 1 by hand through a launch at its cell.
    b.units[1][1].hp = 1;
    b.phase = kPhaseComputer;
    // Cell (11, 5) is the unit in slot 1, which has 1 hp left and falls.
    b.LaunchAttack(b.units[0][0], 0, 11, 5, true);
    while (b.animation) arena.Frame();
    EXPECT_EQ(b.sides[1].live, 3);
    // After the fall, the units that stand move up one slot and keep their order: x 10, 12, 13,
    // and slot 3 is empty.
    EXPECT_EQ(b.units[1][0].x, 10);
    EXPECT_EQ(b.units[1][1].x, 12);
    EXPECT_EQ(b.units[1][2].x, 13);
    EXPECT_TRUE(b.units[1][3].Empty());
    EXPECT_EQ(b.hovered, &b.units[1][1]);  // the reference followed its unit
    EXPECT_EQ(b.units[0][0].ap, 1);        // the attacker paid wherever it stands
    // The expected value is 56.25.
    EXPECT_DOUBLE_EQ(b.sides[1].ratio, 100.0 * 3 * 3 / 16);
}

TEST_F(TurnFlow, LastEnemyAndLastPartyUnitFallingTogetherIsAVictory) {
    arena.Place(0, 0, 0, {1}, 8, 12);
    arena.Place(1, 0, 0, {0}, 8, 10);
    arena.Start();
    BattleState& b = arena.B();
    BattleUnit& party = b.units[0][0];
    // Attack 1 is aimed at the enemy at (8, 10), and its hexagon also reaches the party unit at
    // (8, 12).
    party.hp = 1;  // inside its own hexagon around the target
    b.phase = kPhaseComputer;
    b.LaunchAttack(party, 0, 8, 10, true);
    while (b.animation) arena.Frame();
    // Both sides lose their last unit, and the test expects a victory.
    EXPECT_EQ(b.phase, kPhaseVictory);
    EXPECT_EQ(b.sides[0].live, 0);
    EXPECT_EQ(b.sides[1].live, 0);
}

TEST_F(TurnFlow, ExhaustLowersApPlus) {
    arena.Place(0, 0, 0, {1}, 8, 12);
    arena.Place(1, 0, 0, {0}, 8, 6);
    arena.Place(1, 0, 0, {0}, 12, 4);
    arena.Start();
    BattleState& b = arena.B();
    b.phase = kPhaseComputer;
    // Aimed at (8, 8): the enemy at (8, 6) is inside the hexagon, but the one at (12, 4) is not.
    b.LaunchAttack(b.units[0][0], 0, 8, 8, true);
    while (b.animation) arena.Frame();
    EXPECT_EQ(b.units[0][0].ap_plus, 2);
    EXPECT_EQ(b.units[0][0].ap, 2);
    EXPECT_EQ(b.sides[1].live, 1);  // the unit in the hexagon fell
    // The enemy that stands moved into slot 0.
    EXPECT_EQ(b.units[1][0].x, 12);
}

TEST_F(TurnFlow, RoundsAndTurnEnd) {
    arena.Place(0, 0, 0, {0}, 2, 12);
    arena.Place(1, 0, 0, {0}, 14, 12);
    arena.Start();
    BattleState& b = arena.B();
    EXPECT_EQ(b.turn_counter, 0);
    b.units[0][0].ap = 3;
    b.units[1][0].defending = 1;
    // Ending the turn raises the party's AP from 3 to 7, clears the defend flag of the enemy unit
    // and hands over to the computer.
    b.EndPlayerTurn();
    EXPECT_EQ(b.units[0][0].ap, 7);
    EXPECT_FALSE(b.units[1][0].defending);
    EXPECT_EQ(b.phase, kPhaseComputer);
    // The computer's turn runs by itself; 500 frames is only a limit, so a turn that never ends
    // cannot hang the test.
    for (int i = 0; i < 500 && b.phase != kPhaseCommand; ++i) arena.Frame();
    EXPECT_EQ(b.phase, kPhaseCommand);
    // A new player turn counts one round and selects the move command again.
    EXPECT_EQ(b.turn_counter, 1);
    EXPECT_EQ(b.command, kCommandMove);
}

TEST_F(TurnFlow, PlayerPhaseIsSkippedWithoutAParty) {
    // Side 3 is used here and nothing is placed on side 0, so after one frame the battle is not in
    // the command phase.
    arena.Place(3, 0, 0, {0}, 2, 12);
    arena.Place(1, 0, 0, {0}, 14, 12);
    arena.Start();
    BattleState& b = arena.B();
    arena.Frame();
    EXPECT_NE(b.phase, kPhaseCommand);
}

TEST_F(TurnFlow, AutomaticPlayStartsAtOnce) {
    arena.Place(0, 0, 0, {0}, 2, 12);
    arena.Place(1, 0, 0, {0}, 14, 12);
    arena.Start();
    BattleState& b = arena.B();
    // Two clicks on the switch turn it on.
    ClickAt(700, 15 + 6 * 15 + 5);
    EXPECT_EQ(b.panel_choice, 6);
    EXPECT_FALSE(b.auto_battle);
    ClickAt(700, 15 + 6 * 15 + 5);
    EXPECT_TRUE(b.auto_battle);
    // Turning on automatic play leaves the command phase at once and sets the cursor to the party
    // side.
    EXPECT_NE(b.phase, kPhaseCommand);
    EXPECT_EQ(b.cursor_side, kSideParty);
}

TEST_F(TurnFlow, EffectRoutinesRunFromTheDrawStepBeforeTheResolution) {
    Db().attacks[0].effect_name = "Shoot";
    arena.Place(0, 0, 0, {0}, 8, 12);
    arena.Place(1, 0, 0, {0}, 8, 8);
    arena.Place(1, 0, 0, {0}, 14, 4);
    arena.Start();
    BattleState& b = arena.B();
    int setups = 0, frames = 0;
    // The setup routine runs once inside LaunchAttack, before any frame, and sees the effect's
    // offset and start point.
    b.effect_setups["Shoot"] = [&](BattleState& s) {
        ++setups;
        EXPECT_EQ(s.effect.delta_y, -48);
        EXPECT_EQ(s.effect.point_x, CellCentreX(8));
    };
    b.effect_players["Shoot"] = [&](BattleState& s) {
        // Setting step to 9 on the twelfth played frame ends the effect.
        if (++frames == 12) s.effect.step = 9;
    };
    b.phase = kPhaseComputer;
    b.LaunchAttack(b.units[0][0], 0, 8, 8, true);
    EXPECT_EQ(setups, 1);
    // A step of -1 means the effect has not started playing yet.
    EXPECT_EQ(b.effect.step, -1);
    int total = 0;
    while (b.animation) {
        arena.Frame();
        ++total;
    }
    EXPECT_EQ(frames, 12);
    // Shown for 20 frames (the effect's first frame is drawn in the last of them), played
    // for 12, resolved in 30.
    EXPECT_EQ(total, 20 + 12 + 30 - 1);
    EXPECT_EQ(b.units[1][0].hp, 15);
}

// The field changes under a pointer that stays still: what it is over is looked at again
// in the next frame, so the unit that moved there, or the gap a fallen unit left, shows.
TEST_F(TurnFlow, AStillPointerSeesTheFieldChangeUnderIt) {
    arena.Place(0, 0, 0, {0}, 8, 12);
    arena.Place(1, 0, 0, {0}, 14, 4);
    arena.Place(1, 0, 0, {0}, 8, 8);
    arena.Start();
    BattleState& b = arena.B();
    BattleUnit& party = b.units[0][0];
    b.command = kCommandMove;
    ClickCell(8, 12);
    arena.Hover(9, 9);
    arena.Frame();
    arena.Click(kLeft);
    arena.Frame();
    FinishAnimation();
    ASSERT_EQ(b.phase, kPhaseCommand);
    // A frame without pointer movement still finds the unit that has just moved under the pointer.
    arena.Frame();  // the pointer has not moved since the click
    EXPECT_EQ(b.hovered, &party);

    // The enemy under the pointer falls: the pointer is over an empty cell afterwards.
    arena.Hover(8, 8);
    arena.Frame();
    ASSERT_EQ(b.hovered, &b.units[1][1]);
    b.units[1][1].hp = 1;
    b.phase = kPhaseComputer;
    b.LaunchAttack(party, 0, 8, 8, true);
    while (b.animation) arena.Frame();
    arena.Frame();
    // The dead unit's slot is gone, so the same cell now gives no hovered unit.
    EXPECT_EQ(b.hovered, nullptr);
}

// A plan shown for a party unit loses the markers that point at nothing once a unit
// falls: those of the planned unit itself, and an attack aimed at the fallen one. The
// rest of the plan stays as it was shown.
TEST_F(TurnFlow, PlanMarkersOfAFallenUnitOrTargetGo) {
    enum class Left { Everything, AllButTheAttack, Nothing };
    struct Case {
        const char* what;
        int victim_side, victim_slot;
        Left left;
    };
    const Case cases[] = {
        {"the target falls", 1, 0, Left::AllButTheAttack},
        {"the planned unit falls", 0, 0, Left::Nothing},
        {"an unrelated enemy falls", 1, 1, Left::Everything},
    };
    // Counts attack markers (or all other markers) up to the first kPlanNone, which ends the used
    // part of the plan.
    auto count = [](const BattleState& b, bool attacks) {
        int n = 0;
        for (const PlanMarker& m : b.plan) {
            if (m.kind == kPlanNone) break;
            if ((m.kind == kPlanAttack) == attacks) ++n;
        }
        return n;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new arena for each case, so one case's fallen unit does not change the next.
        Arena a;
        a.Place(0, 0, 0, {0}, 8, 12);
        a.Place(0, 0, 0, {0}, 10, 10);
        a.Place(1, 0, 0, {0}, 8, 8);
        a.Place(1, 0, 0, {0}, 12, 6);
        a.Start();
        BattleState& b = a.B();
        PlanFor(b, b.units[0][0]);
        ASSERT_EQ(b.plan[0].kind, kPlanAttack);
        ASSERT_EQ(b.plan[0].x, 8);
        ASSERT_EQ(b.plan[0].y, 8);
        const int others = count(b, false);
        BattleUnit& victim =
            b.units[static_cast<size_t>(c.victim_side)][static_cast<size_t>(c.victim_slot)];
        victim.hp = 1;
        // The shooter is always a unit of the victim's opposite side: the enemy at (12, 6) when a
        // party unit falls, and the party unit at (10, 10) otherwise.
        BattleUnit& shooter = c.victim_side == 0 ? b.units[1][1] : b.units[0][1];
        b.phase = kPhaseComputer;
        b.LaunchAttack(shooter, 0, victim.x, victim.y, true);
        while (b.animation) a.Frame();
        ASSERT_EQ(b.sides[static_cast<size_t>(c.victim_side)].live, 1);
        switch (c.left) {
            case Left::Everything:
                EXPECT_EQ(count(b, true), 1);
                EXPECT_EQ(count(b, false), others);
                break;
            case Left::AllButTheAttack:
                EXPECT_EQ(count(b, true), 0);
                EXPECT_EQ(count(b, false), others);
                break;
            case Left::Nothing:
                EXPECT_EQ(b.plan[0].kind, kPlanNone);
                break;
        }
        // Whatever stays in the plan still belongs to the planned unit in slot 0 of side 0.
        for (const PlanMarker& m : b.plan) {
            if (m.kind != kPlanNone) {
                EXPECT_EQ(m.unit, &b.units[0][0]);
            }
        }
    }
}
