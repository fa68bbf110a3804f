#include <gtest/gtest.h>

#include "data/units/field_geometry.h"
#include "rules/core/mouse.h"
#include "rules/core/scene_id.h"

TEST(ButtonTransitions, FollowTheFourStates) {
    struct Case {
        std::int32_t from;
        bool down;
        std::int32_t to;
    };
    const Case cases[] = {
        {kUp, true, kPressed},      {kReleased, true, kPressed}, {kPressed, true, kHeld},
        {kHeld, true, kHeld},       {kPressed, false, kReleased}, {kHeld, false, kReleased},
        {kUp, false, kUp},          {kReleased, false, kUp},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextButtonState(c.from, c.down), c.to) << c.from << " down=" << c.down;
}

TEST(ClickedOnly, NeedsOneButtonPressedAlone) {
    struct Case {
        std::int32_t left, middle, right;
        int button;
        bool expected;
    };
    const Case cases[] = {
        {kPressed, kUp, kUp, kLeft, true},
        {kPressed, kUp, kPressed, kLeft, false},  // two buttons in one frame: no click
        {kPressed, kUp, kPressed, kRight, false},
        {kHeld, kUp, kUp, kLeft, false},          // a consumed click
        {kPressed, kHeld, kUp, kLeft, true},      // a held button does not spoil it
        {kUp, kPressed, kUp, kMiddle, true},
        {kPressed, kUp, kUp, 3, false},           // no such button
        {kPressed, kUp, kUp, -1, false},
    };
    for (const Case& c : cases) {
        MouseState m;
        m.left = c.left;
        m.middle = c.middle;
        m.right = c.right;
        EXPECT_EQ(ClickedOnly(m, c.button), c.expected)
            << c.left << "," << c.middle << "," << c.right << " button " << c.button;
    }
}

TEST(PointInRect, RightEdgeOutsideBottomEdgeInside) {
    EXPECT_TRUE(PointInRect(655, 360, 655, 295, 785, 360));
    EXPECT_FALSE(PointInRect(785, 300, 655, 295, 785, 360));
    EXPECT_FALSE(PointInRect(654, 300, 655, 295, 785, 360));
    EXPECT_FALSE(PointInRect(700, 294, 655, 295, 785, 360));
    EXPECT_FALSE(PointInRect(700, 361, 655, 295, 785, 360));
}

TEST(ListHit, OnlyTheListColumnYieldsARow) {
    struct Case {
        int x, y;
        int column, row;
    };
    const Case cases[] = {
        {299, 360, -1, -1},  // left of the list
        {300, 350, 0, 0},   {499, 399, 0, 0}, {350, 400, 0, 1},
        {500, 360, 1, -1},   // right of the list's width
        {350, 349, 0, -1},   // above the list
    };
    for (const Case& c : cases) {
        MouseState m;
        m.x = c.x;
        m.y = c.y;
        int column = 99, row = 99;
        ListHit(m, 300, 350, 200, 50, column, row);
        EXPECT_EQ(column, c.column) << c.x << "," << c.y;
        EXPECT_EQ(row, c.row) << c.x << "," << c.y;
    }
}

TEST(GridHit, HasNoUpperBound) {
    MouseState m;
    m.x = 1000;
    m.y = 1000;
    int column = 0, row = 0;
    GridHit(m, 0, 0, 100, 10, column, row);
    EXPECT_EQ(column, 10);
    EXPECT_EQ(row, 100);
}

TEST(InputChanged, SeesCellChangesClicksWheelAndRefresh) {
    MouseState m;
    EXPECT_FALSE(InputChanged(m, false));
    EXPECT_TRUE(InputChanged(m, true));
    m.cell_x = 3;
    EXPECT_TRUE(InputChanged(m, false));
    m.prev_cell_x = 3;
    m.wheel = 1;
    EXPECT_TRUE(InputChanged(m, false));
    m.wheel = 0;
    m.right = kPressed;
    EXPECT_TRUE(InputChanged(m, false));
    m.left = kPressed;  // two buttons at once are no click
    EXPECT_FALSE(InputChanged(m, false));
}

// A scene that starts under a pointer that does not move still sees where it is: the
// battle's hovered cell is picked at once and counts as a change, so its first frame
// lights the cell; other scenes hold no cell, even one left over from a battle.
TEST(StartScene, TakesTheStillPointerAtOnce) {
    MouseState m;
    m.x = CellCentreX(8);
    m.y = CellCentreY(12);
    m.cell_x = m.prev_cell_x = 3;  // left over from an earlier battle
    m.cell_y = m.prev_cell_y = 5;
    StartScene(m, static_cast<int>(SceneId::Battle));
    EXPECT_EQ(m.cell_x, 8);
    EXPECT_EQ(m.cell_y, 12);
    EXPECT_TRUE(m.moved);
    EXPECT_TRUE(InputChanged(m, false));

    StartScene(m, static_cast<int>(SceneId::World));
    EXPECT_EQ(m.cell_x, -1);
    EXPECT_EQ(m.cell_y, -1);
    EXPECT_TRUE(m.moved);
}
