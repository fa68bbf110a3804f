// The tutorial triggers: which clicks fire them, which pass to the battle, which are
// swallowed.
#include <gtest/gtest.h>

#include "data/text/text_list.h"
#include "rules/battle/battle_fixture.h"
#include "rules/scenario/global_state.h"
#include "rules/tutorial/tutorial_triggers.h"

using namespace battle_test;

namespace {

class Triggers : public ::testing::Test {
protected:
    void SetUp() override {
        ResetContent();
        RegisterTutorialTriggers(Global());
        AddPerson(0, 10);
        AddPerson(1, 10);
        AddJob(0, 20, 9, 4, 2, 1, Ring(1, 2));
        AddAttack(3, 5, 2, 0, Ahead(2));
        hero_ = &arena_.Place(kSideParty, 0, 0, {3}, 8, 12);
        hero_->name = "Hero";
        foe_ = &arena_.Place(kSideEnemy, 1, 0, {3}, 8, 8, 6);
        arena_.Start();
    }
    // Waits for the trigger with the arguments, then lets it see a click of `button` at
    // the pointer on cell (x, y) (or at the pixel (px, py) when x < 0).
    bool Run(const std::vector<std::string>& args, int button, int x, int y, int px = 0, int py = 0) {
        ScriptState& s = Global().script;
        s.waiting = s.trigger_wait = true;
        MouseState& m = Global().mouse;
        m = MouseState{};
        m.cell_x = x;
        m.cell_y = y;
        m.x = px;
        m.y = py;
        if (button >= 0) m.Button(button) = kPressed;
        Global().triggers.at(args[0])(TextList(args), &arena_.B());
        return !s.waiting && !s.trigger_wait;
    }
    Arena arena_;
    BattleUnit* hero_ = nullptr;
    BattleUnit* foe_ = nullptr;
};

}  // namespace

TEST_F(Triggers, ClickWaitsForItsButtonAndHidesOthersFromTheBattle) {
    EXPECT_FALSE(Run({"Click", "2"}, kLeft, -1, -1, 400, 300));
    EXPECT_EQ(Global().mouse.left, kUp);  // the battle sees no click at all
    EXPECT_TRUE(Run({"Click", "2"}, kRight, -1, -1, 400, 300));
    EXPECT_EQ(Global().mouse.right, kPressed);  // the wanted click stays visible
    EXPECT_FALSE(Run({"Click", "0"}, -1, -1, -1));
}

TEST_F(Triggers, SelectMoveFiresOnlyOnItsCell) {
    BattleState& b = arena_.B();
    b.acting = hero_;
    b.ShowMove(*hero_);
    ASSERT_TRUE(b.map.Cell(8, 10)->in_range);
    ASSERT_TRUE(b.map.Cell(9, 11)->in_range);
    EXPECT_FALSE(Run({"SelectMove", "8", "10"}, kLeft, 9, 11));
    EXPECT_EQ(Global().mouse.left, kHeld);  // swallowed: the unit does not move there
    EXPECT_TRUE(Run({"SelectMove", "8", "10"}, kLeft, 8, 10));
    EXPECT_EQ(Global().mouse.left, kPressed);
    EXPECT_FALSE(Run({"SelectMove", "8", "10"}, kRight, 8, 10));
    EXPECT_EQ(Global().mouse.right, kHeld);
}

TEST_F(Triggers, SelectDirNeedsTheDirectionFromTheActingUnit) {
    BattleState& b = arena_.B();
    b.acting = hero_;
    for (int i = 0; i < kFieldCells; ++i) b.map.At(i).in_range = 1;
    EXPECT_FALSE(Run({"SelectDir", "2"}, kLeft, 8, 10));  // straight up is direction 0
    EXPECT_TRUE(Run({"SelectDir", "0"}, kLeft, 8, 10));
    EXPECT_TRUE(Run({"SelectDir", "4"}, kLeft, 9, 13));
}

TEST_F(Triggers, SelectCommandPassesListClicksAndFiresOnTheNamedUnit) {
    BattleState& b = arena_.B();
    b.command = 1;
    EXPECT_FALSE(Run({"SelectCommand", "1", "Hero"}, kLeft, -1, -1, 30, 62));  // a list row
    EXPECT_EQ(Global().mouse.left, kPressed);  // passed to the battle
    EXPECT_FALSE(Run({"SelectCommand", "1", "Hero"}, kLeft, -1, -1, 700, 320));  // skip box
    EXPECT_EQ(Global().mouse.left, kHeld);
    b.hovered = foe_;
    EXPECT_FALSE(Run({"SelectCommand", "1", "Hero"}, kLeft, 8, 8, 400, 300));
    b.hovered = hero_;
    EXPECT_TRUE(Run({"SelectCommand", "1", "Hero"}, kLeft, 8, 12, 400, 300));
    // The pointer reached Hero in the frame of the click: the battle's hovered unit is
    // still the last frame's, and the cell under the pointer is what counts.
    b.hovered = nullptr;
    EXPECT_TRUE(Run({"SelectCommand", "1", "Hero"}, kLeft, 8, 12, 400, 300));
    b.hovered = hero_;
    EXPECT_FALSE(Run({"SelectCommand", "1", "Hero"}, kLeft, 8, 8, 400, 300));
    b.command = 4;
    EXPECT_TRUE(Run({"SelectCommand", "4", "Hero"}, kLeft, -1, -1, 30, 107));  // ターン終了 again
}

// A click away from the command menu, by the wanted command index: 5 and more let every
// click through and never fire; 4 needs ターン終了 chosen already; 0..3 need that command
// and the named unit of the player's side under the pointer.
TEST_F(Triggers, SelectCommandAwayFromTheMenuByTheWantedIndex) {
    struct Case {
        const char* wanted;
        int command;
        bool hover_hero;
        bool fires;
        int left_after;  // kPressed: passed to the battle; kHeld: swallowed
    };
    const Case cases[] = {
        {"5", 1, true, false, kPressed},  {"5", 4, false, false, kPressed},
        {"9", 0, true, false, kPressed},  {"4", 1, true, false, kHeld},
        {"4", 4, false, true, kPressed},  {"2", 2, true, true, kPressed},
        {"2", 1, true, false, kHeld},     {"2", 2, false, false, kHeld},
    };
    BattleState& b = arena_.B();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.wanted) + " with command " + std::to_string(c.command));
        b.command = c.command;
        // The unit under the pointer counts, so "not on Hero" puts the pointer on the foe.
        b.hovered = c.hover_hero ? hero_ : foe_;
        const int cell_y = c.hover_hero ? 12 : 8;
        EXPECT_EQ(Run({"SelectCommand", c.wanted, "Hero"}, kLeft, 8, cell_y, 400, 300), c.fires);
        EXPECT_EQ(Global().mouse.left, c.left_after);
    }
    // A unit of the same name on another side does not count.
    b.command = 1;
    foe_->name = "Hero";
    b.hovered = foe_;
    EXPECT_FALSE(Run({"SelectCommand", "1", "Hero"}, kLeft, 8, 8, 400, 300));
    // Inside the menu column a wanted index of 5 or more still lets the row through, and
    // below the last row (or beside the column) the click is swallowed.
    EXPECT_FALSE(Run({"SelectCommand", "5", "Hero"}, kLeft, -1, -1, 30, 62));
    EXPECT_EQ(Global().mouse.left, kPressed);
    EXPECT_FALSE(Run({"SelectCommand", "5", "Hero"}, kLeft, -1, -1, 30, 120));
    EXPECT_EQ(Global().mouse.left, kHeld);
}

// Away from the command panel's small list the attack slots are picked in the unit panel's
// large list: rows of 26 from y 394, x 332..496.
TEST_F(Triggers, SelectAttackPicksSlotsInTheLargeList) {
    BattleState& b = arena_.B();
    b.acting = hero_;
    b.command = 2;
    b.ShowAttack(*hero_);
    hero_->selected_slot = 1;
    b.refresh_request = 0;
    arena_.sounds.clear();
    EXPECT_FALSE(Run({"SelectAttack", "0", "8", "8"}, kLeft, -1, -1, 400, 394));  // row 0
    EXPECT_EQ(hero_->selected_slot, 0);
    EXPECT_EQ(b.refresh_request, 1);
    EXPECT_EQ(arena_.sounds, std::vector<std::string>{"select"});
    EXPECT_EQ(Global().mouse.left, kHeld);
    EXPECT_FALSE(Run({"SelectAttack", "0", "8", "8"}, kLeft, -1, -1, 496, 471));  // row 2: empty
    EXPECT_EQ(arena_.sounds.back(), "fail");
    EXPECT_EQ(hero_->selected_slot, 0);
    // Beside the list, below its third row, and just below the small list (x 30, y 91,
    // which the large list does not reach): no pick, and the click is swallowed.
    arena_.sounds.clear();
    for (const auto& [px, py] : {std::pair{331, 400}, std::pair{497, 400}, std::pair{400, 472},
                                 std::pair{30, 91}}) {
        SCOPED_TRACE(std::to_string(px) + "," + std::to_string(py));
        EXPECT_FALSE(Run({"SelectAttack", "0", "8", "8"}, kLeft, -1, -1, px, py));
        EXPECT_EQ(Global().mouse.left, kHeld);
    }
    EXPECT_TRUE(arena_.sounds.empty());
}

TEST_F(Triggers, SelectAttackSwitchesSlotsAndFiresOnAHostileInTheArea) {
    BattleState& b = arena_.B();
    b.acting = hero_;
    b.command = 2;
    b.ShowAttack(*hero_);
    arena_.sounds.clear();
    EXPECT_FALSE(Run({"SelectAttack", "0", "8", "8"}, kLeft, -1, -1, 30, 64));  // row 1: empty
    EXPECT_EQ(arena_.sounds.back(), "fail");
    EXPECT_FALSE(Run({"SelectAttack", "0", "8", "8"}, kLeft, -1, -1, 30, 50));  // row 0
    EXPECT_EQ(arena_.sounds.back(), "select");
    ASSERT_TRUE(b.map.Cell(8, 8)->in_range);
    EXPECT_FALSE(Run({"SelectAttack", "0", "8", "10"}, kLeft, 8, 8, 400, 200));  // other cell
    EXPECT_TRUE(Run({"SelectAttack", "0", "8", "8"}, kLeft, 8, 8, 400, 200));
}

// The shapes the content checker holds scripts to: one for every trigger of the table,
// and a trigger said to need a battle never fires without one (a script in the story
// scene would wait for it for ever).
TEST_F(Triggers, ShapesNameEveryTriggerAndOnlyClickFiresOutsideABattle) {
    EXPECT_EQ(Global().triggers.size(), kTriggerShapes.size());
    for (const TriggerShape& shape : kTriggerShapes) {
        SCOPED_TRACE(std::string(shape.name));
        ASSERT_TRUE(Global().triggers.contains(std::string(shape.name)));
        std::vector<std::string> args{std::string(shape.name)};
        args.resize(static_cast<size_t>(shape.arguments) + 1, "0");
        ScriptState& s = Global().script;
        s.waiting = s.trigger_wait = true;
        MouseState& m = Global().mouse;
        m = MouseState{};
        m.Button(kLeft) = kPressed;
        Global().triggers.at(args[0])(TextList(args), nullptr);
        EXPECT_EQ(s.trigger_wait, shape.battle_only);
    }
}
