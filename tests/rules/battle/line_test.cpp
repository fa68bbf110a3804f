/*
 * Checks movement paths and lines of fire between cells. Each fast PathTest and FireTest, with or
 * without precomputed FieldMasks, must answer the same as reference::PathTest and
 * reference::FireTest. The fixture gives job 1 special 0, which the cases treat as blocking, and
 * job 2 special 1, a mover that passes obstacles and hostile blockers. Attack 1 gets special 2,
 * the lob. Most cases build their own Arena so that units and obstacles from one case do not reach
 * the next.
 */
#include <gtest/gtest.h>

#include "rules/battle/battle_fixture.h"
#include "rules/battle/line_tests.h"
#include "rules/battle/reference_ai.h"

using namespace battle_test;

namespace {

// A mover of side 0 at (4, 12) with an attack reaching (8, 12), and room to set things
// between them.
class LineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetContent();
        AddPerson(0, 10);
        AddJob(0, 20, 10, 5, 1, 1, Ring(1, 4));
        JobDef& blocker = AddJob(1, 20, 10, 5, 1, 1, Ring(1, 1));
        SetSpecials(blocker, {0});
        JobDef& flyer = AddJob(2, 20, 10, 5, 1, 1, Ring(1, 4));
        SetSpecials(flyer, {1});
        AddAttack(0, 5, 1, 0, Ring(1, 4));
        AttackDef& lob = AddAttack(1, 5, 1, 0, Ring(1, 4));
        SetSpecials(lob, {2});
    }
    Arena arena;
};

}  // namespace

TEST_F(LineTest, PathRefusesEqualPixelDeltas) {
    BattleUnit& u = arena.Place(0, 0, 0, {0}, 4, 4);
    // Four columns and fourteen rows: 42 x 4 = 12 x 14 = 168 pixels.
    EXPECT_FALSE(PathTest(arena.B().map, u, 4, 4, 8, 18));
    EXPECT_FALSE(reference::PathTest(arena.B().map, u, 4, 4, 8, 18));
    // Two rows fewer breaks the tie, 168 against 144 pixels, so this path is allowed.
    EXPECT_TRUE(PathTest(arena.B().map, u, 4, 4, 8, 16));
    EXPECT_TRUE(PathTest(arena.B().map, u, 4, 4, 6, 18));   // two columns: 84 against 168 pixels
    EXPECT_TRUE(PathTest(arena.B().map, u, 4, 4, 4, 4));    // the same cell
    EXPECT_FALSE(PathTest(arena.B().map, u, 4, 4, 0, 10));  // a void cell
    EXPECT_FALSE(PathTest(arena.B().map, u, 4, 4, 5, 4));   // no cell: parities differ
}

TEST_F(LineTest, PathThroughObstaclesAndUnits) {
    struct Case {
        const char* what;
        int between_kind;  // kind of (6, 12)
        int between_side;  // side of a unit on (6, 12), -1 none
        int between_job;
        int mover_job;
        bool expected;
    };
    // A unit blocks only when it has the blocking job and is hostile to the mover. Side 3 is not
    // hostile to side 0 in the hostility table, so the allied blocker is passed, while the free
    // mover's job ignores obstacles and hostile blockers alike.
    const Case cases[] = {
        {"open", kCellOpen, -1, 0, 0, true},
        {"obstacle", kCellObstacle, -1, 0, 0, false},
        {"obstacle, free mover", kCellObstacle, -1, 0, 2, true},
        {"hostile blocking unit", kCellOpen, 1, 1, 0, false},
        {"hostile blocking unit, free mover", kCellOpen, 1, 1, 2, true},
        {"hostile unit without blocking", kCellOpen, 1, 0, 0, true},
        {"friendly blocking unit", kCellOpen, 0, 1, 0, true},
        {"allied blocking unit", kCellOpen, 3, 1, 0, true},
    };
    for (const Case& c : cases) {
        Arena a;
        BattleUnit& mover = a.Place(0, 0, c.mover_job, {0}, 4, 12);
        if (c.between_side >= 0) a.Place(c.between_side, 0, c.between_job, {0}, 6, 12);
        a.B().map.Cell(6, 12)->kind = c.between_kind;
        a.B().Rebuild();
        EXPECT_EQ(PathTest(a.B().map, mover, 4, 12, 8, 12), c.expected) << c.what;
        EXPECT_EQ(reference::PathTest(a.B().map, mover, 4, 12, 8, 12), c.expected) << c.what;
    }
    BattleUnit& mover = arena.Place(0, 0, 0, {0}, 4, 12);
    arena.Place(1, 0, 0, {0}, 8, 12);
    // A path may not end on an occupied cell, even with nothing in between.
    EXPECT_FALSE(PathTest(arena.B().map, mover, 4, 12, 8, 12)) << "occupied end cell";
}

TEST_F(LineTest, LineOfFireRules) {
    struct Case {
        const char* what;
        int slot;  // 0 plain, 1 Lob
        int obstacle_x, obstacle_y;
        int blocker_side;
        bool expected;
    };
    // A lob clears obstacles and hostile blockers between the cells, but not an obstacle on the
    // target cell itself. A friendly blocker never stops the shot.
    const Case cases[] = {
        {"clear", 0, -1, -1, -1, true},
        {"obstacle between", 0, 6, 12, -1, false},
        {"obstacle between, lobbed", 1, 6, 12, -1, true},
        {"obstacle on the target, lobbed", 1, 8, 12, -1, false},
        // The line runs along the edge of (5, 11) and (5, 13): samples one pixel above
        // and below catch both.
        {"obstacle above the edge", 0, 5, 11, -1, false},
        {"obstacle below the edge", 0, 5, 13, -1, false},
        {"hostile blocking unit between", 0, -1, -1, 1, false},
        {"hostile blocking unit, lobbed", 1, -1, -1, 1, true},
        {"friendly blocking unit", 0, -1, -1, 0, true},
    };
    for (const Case& c : cases) {
        Arena a;
        BattleUnit& shooter = a.Place(0, 0, 0, {0, 1}, 4, 12);
        a.Place(1, 0, 0, {0}, 8, 12);  // the target: a unit on it is fine
        if (c.blocker_side >= 0) a.Place(c.blocker_side, 0, 1, {0}, 6, 12);
        if (c.obstacle_x >= 0) a.Obstacle(c.obstacle_x, c.obstacle_y);
        // The fast FireTest takes the masks computed from the current map plus the attack slot;
        // the reference works from the map and slot alone.
        EXPECT_EQ(FireTest(a.B().map, ComputeMasks(a.B().map), shooter, c.slot, 4, 12, 8, 12),
                  c.expected)
            << c.what;
        EXPECT_EQ(reference::FireTest(a.B().map, shooter, c.slot, 4, 12, 8, 12), c.expected)
            << c.what;
    }
    BattleUnit& shooter = arena.Place(0, 0, 0, {0}, 4, 12);
    EXPECT_FALSE(FireTest(arena.B().map, shooter, 4, 12, 4, 12)) << "the user's own cell";
}

// Compares the fast and reference versions over every ordered pair of outline cells, including
// each cell with itself. The map holds scattered obstacles, blockers of sides 1 and 3, and a
// non-blocking unit of side 2 at (13, 15). The shooter at (8, 12) is the mover whose side and job
// decide what blocks.
TEST(LineTables, MatchThePixelWalkForEveryPairOfCells) {
    ResetContent();
    AddPerson(0, 10);
    AddJob(0, 20, 10, 5, 1, 1, Ring(1, 1));
    JobDef& blocker = AddJob(1, 20, 10, 5, 1, 1, Ring(1, 1));
    SetSpecials(blocker, {0});
    AddAttack(0, 5, 1, 0, Ring(1, 1));
    Arena a;
    BattleUnit& shooter = a.Place(0, 0, 0, {0}, 8, 12);
    const std::pair<int, int> rocks[] = {{3, 9}, {6, 6}, {10, 14}, {12, 12}, {7, 19}, {9, 3}};
    for (auto [x, y] : rocks) a.Obstacle(x, y);
    const std::pair<int, int> blockers[] = {{5, 13}, {11, 9}, {8, 20}, {2, 12}};
    int side = 1;
    // side++ % 2 alternates the blockers between sides 1 and 3, starting with side 1.
    for (auto [x, y] : blockers) a.Place(side++ % 2 == 0 ? 3 : 1, 0, 1, {0}, x, y);
    a.Place(2, 0, 0, {0}, 13, 15);
    const BattleMap& map = a.B().map;
    const FieldMasks masks = ComputeMasks(map);
    int checked = 0;
    for (int from = 0; from < kFieldCells; ++from) {
        int x1, y1;
        BattleMap::CellOf(from, x1, y1);
        if (map.Cell(x1, y1) == nullptr) continue;
        for (int to = 0; to < kFieldCells; ++to) {
            int x2, y2;
            BattleMap::CellOf(to, x2, y2);
            if (map.Cell(x2, y2) == nullptr) continue;
            // ASSERT ends the test at the first mismatch, so the message names a single pair of
            // cells.
            ASSERT_EQ(PathTest(map, masks, shooter, x1, y1, x2, y2),
                      reference::PathTest(map, shooter, x1, y1, x2, y2))
                << x1 << "," << y1 << " -> " << x2 << "," << y2;
            ASSERT_EQ(FireTest(map, masks, shooter, 0, x1, y1, x2, y2),
                      reference::FireTest(map, shooter, 0, x1, y1, x2, y2))
                << x1 << "," << y1 << " -> " << x2 << "," << y2;
            ++checked;
        }
    }
    // Every ordered pair of the 157 outline cells is counted, so a skipped cell would show up
    // here.
    EXPECT_EQ(checked, 157 * 157);
}
