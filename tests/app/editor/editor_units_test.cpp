// The unit settings and placing units: choosing, placing with a facing, duplicating with
// the middle button, a full side, deleting.
#include "app/editor/editor_fixture.h"

namespace editor_test {
namespace {

using UnitSettings = EditorFixture;
using PlacingUnits = EditorFixture;

TEST_F(UnitSettings, ListsSelectAndTheWheelScrollsAndCounts) {
    Choose(kSettings);
    ASSERT_EQ(E().mode, kModeUnitSettings);
    ClickAt(50, 180);        // side row 1: Enemy
    ClickAt(200, 45);        // character row 1
    ClickAt(350, 45);        // job row 1
    ClickAt(500, 20);        // attack 0 in
    ClickAt(500, 45);        // attack 1 in
    ClickAt(500, 20);        // attack 0 out again
    WheelAt(650, 50, -2);    // "atk" up by two
    WheelAt(650, 160, 1);    // "dam" cannot go below 0
    WheelAt(650, 300, -12);  // "def" stops at 9
    WheelAt(200, 100, 3);    // the character list scrolls
    const EditorSelection& s = E().selection;
    EXPECT_EQ(s.side, kSideEnemy);
    EXPECT_EQ(s.person, 1);
    EXPECT_EQ(s.job, 1);
    EXPECT_EQ(s.attacks, (std::array<std::int32_t, 3>{-1, 1, -1}));
    EXPECT_EQ(s.behaviour, (std::array<std::int32_t, 3>{2, 0, 9}));
    EXPECT_EQ(s.person_scroll, 3);
    ClickAt(200, 20);  // row 0 is now character 3
    EXPECT_EQ(E().selection.person, 3);

    ClickAt(400, 300, kit::kMouseRight);
    EXPECT_EQ(E().mode, kModeMenu);
}

TEST_F(PlacingUnits, PlacesTurnsDuplicatesAndDeletes) {
    E().selection = {
        .person = 1, .job = 0, .side = kSideEnemy, .attacks = {0, -1, -1}, .behaviour = {5, 1, 0}};
    Choose(kPlace);
    ASSERT_EQ(E().mode, kModePlaceCell);
    EXPECT_EQ(E().templ.id, 1);

    ClickCell(8, 12);
    ASSERT_EQ(E().mode, kModePlaceFacing);
    ClickCell(8, 14);  // facing down
    EXPECT_EQ(E().mode, kModePlaceCell);
    const BattleUnit& first = B().units[kSideEnemy][0];
    EXPECT_EQ(first.id, 1);
    EXPECT_EQ(first.facing, 6);
    EXPECT_EQ(first.behaviour, (std::array<std::int32_t, 3>{5, 1, 0}));
    EXPECT_EQ(B().map.Cell(8, 12)->occupant, &first);

    // A right click while choosing the facing places nothing.
    ClickCell(10, 12);
    ClickAt(400, 300, kit::kMouseRight);
    EXPECT_EQ(E().mode, kModePlaceCell);
    EXPECT_TRUE(B().units[kSideEnemy][1].Empty());

    // The middle button takes the hovered unit as the template.
    E().templ.Clear();
    ClickCell(8, 12, kit::kMouseMiddle);
    EXPECT_EQ(E().templ.id, 1);
    PlaceUnit(6, 12, 7, 11);  // facing upper right
    EXPECT_EQ(B().units[kSideEnemy][1].facing, 2);
    EXPECT_EQ(B().units[kSideEnemy][1].attacks[0].number, 0);
    EXPECT_EQ(B().units[kSideEnemy][1].x, 6);

    // An occupied cell is not taken.
    ClickCell(8, 12);
    EXPECT_EQ(E().mode, kModePlaceCell);

    ClickAt(400, 300, kit::kMouseRight);
    EXPECT_EQ(E().mode, kModeMenu);
    EXPECT_TRUE(E().templ.Empty());

    Choose(kDelete);
    ClickCell(8, 12);
    EXPECT_TRUE(B().units[kSideEnemy][0].Empty());
    EXPECT_EQ(B().map.Cell(8, 12)->occupant, nullptr);
    EXPECT_EQ(B().map.Cell(6, 12)->occupant, &B().units[kSideEnemy][1]);
}

TEST_F(PlacingUnits, AFullSidePlacesNothing) {
    E().selection = {.person = 2, .job = 1, .side = kSideAlly};
    Choose(kPlace);
    BattleUnit unit = E().templ;
    for (int i = 0; i < kSlotsPerSide; ++i) {
        unit.x = 4 + (i % 8);
        unit.y = 6 + 2 * (i / 8) + unit.x % 2;
        B().units[kSideAlly][static_cast<size_t>(i)] = unit;
    }
    B().Rebuild();
    PlaceUnit(8, 18, 8, 16);
    EXPECT_EQ(E().mode, kModePlaceCell);
    EXPECT_EQ(B().map.Cell(8, 18)->occupant, nullptr);
    int units = 0;
    for (const auto& side : B().units)
        for (const BattleUnit& u : side) units += !u.Empty();
    EXPECT_EQ(units, kSlotsPerSide);
}

}  // namespace
}  // namespace editor_test
