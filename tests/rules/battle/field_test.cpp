/*
 * Checks the hex field's geometry: turning screen pixels into cells, the outline of 157 real cells
 * inside the 17-column grid, and the whole-field index order. It also covers rebuilding occupancy,
 * hex distances, hostility between sides, and the rotation of move and attack patterns by facing.
 * The last tests check how BuildUnit and ComputeReach fill a unit from the tables. Each test sets
 * up its own map, and the tests that read tables call ResetContent first.
 */
#include <gtest/gtest.h>

#include "rules/battle/battle_fixture.h"
#include "rules/battle/battle_map.h"

using namespace battle_test;

TEST(PickCell, FindsTheCellUnderAPoint) {
    struct Case {
        int px, py, x, y;
    };
    // From these cases, column 8 is centred at x 400 and row 12 at y 183, with columns 42 pixels
    // apart and rows 12 apart. So (0, 0) would be centred at 64, 39, and that cell lies outside
    // the outline.
    const Case cases[] = {
        {35, 183, -1, -1},  // left of every cell
        {36, 183, 0, 12},   // the left corner of the leftmost cell
        {749, 183, 16, 12},
        {750, 183, -1, -1},  // still inside that hexagon, but past the last column that counts
        {400, 183, 8, 12},   // a centre
        {400, 171, 8, 12},   // on the top edge: the candidate keeps it
        {401, 170, 8, 10},
        {421, 177, 9, 11},  // on a slanted edge between (8, 12) and (9, 11)
        {420, 191, 9, 13},  // outside the candidate: its neighbour toward the point
        {64, 39, -1, -1},   // the centre of a void cell
        {400, 10, 8, 0},    // straight above a centre: no side step, so the candidate
    };
    for (const Case& c : cases) {
        int x, y;
        PickCell(c.px, c.py, x, y);
        EXPECT_EQ(x, c.x) << c.px << "," << c.py;
        EXPECT_EQ(y, c.y) << c.px << "," << c.py;
    }
}

TEST(PickCell, EveryCentreHitsItsOwnCell) {
    // Only cells whose column and row share parity exist, so y starts at x % 2 and steps by 2.
    // Cells outside the outline are skipped because PickCell answers -1 for them.
    for (int x = 0; x < kFieldColumns; ++x)
        for (int y = x % 2; y < kFieldRows; y += 2) {
            if (!CellInFieldOutline(x, y)) continue;
            int px, py;
            PickCell(CellCentreX(x), CellCentreY(y), px, py);
            EXPECT_EQ(px, x);
            EXPECT_EQ(py, y);
        }
}

TEST(BattleMap, AccessorAndOutline) {
    BattleMap map;
    int existing = 0;
    for (int i = 0; i < kFieldCells; ++i) existing += map.At(i).kind != kCellVoid;
    EXPECT_EQ(existing, 157);
    EXPECT_NE(map.Cell(8, 12), nullptr);
    // These cells lie in the grid but outside the outline: Cell hides them by default and returns
    // them when its third argument is false.
    for (auto [x, y] : {std::pair{0, 10}, {1, 7}, {3, 1}, {13, 23}, {1, 25}, {15, 25}}) {
        EXPECT_EQ(map.Cell(x, y), nullptr) << x << "," << y;
        EXPECT_NE(map.Cell(x, y, false), nullptr) << x << "," << y;
    }
    // Outside columns 0 to 16 and rows 0 to 25, nothing is returned even without the outline
    // check.
    for (auto [x, y] : {std::pair{17, 0}, {-1, 4}, {4, -2}, {4, 26}})
        EXPECT_EQ(map.Cell(x, y, false), nullptr) << x << "," << y;
    // Whole-field order: pairs of rows, columns left to right within them.
    int x, y;
    BattleMap::CellOf(0, x, y);
    EXPECT_EQ(std::pair(x, y), std::pair(0, 0));
    BattleMap::CellOf(1, x, y);
    EXPECT_EQ(std::pair(x, y), std::pair(1, 1));
    BattleMap::CellOf(17, x, y);
    EXPECT_EQ(std::pair(x, y), std::pair(0, 2));
    // Each pair of rows holds seventeen cells, so (16, 24) in pair 12 gives 12 × 17 + 16 = 220.
    EXPECT_EQ(BattleMap::IndexOf(16, 24), 220);
}

TEST(BattleMap, RebuildOccupancyPutsLiveUnitsOnTheirCells) {
    BattleMap map;
    UnitSlots units;
    units[1][0].id = 3;
    units[1][0].x = 5;
    units[1][0].y = 7;
    // An id of -1 marks an empty slot, which RebuildOccupancy leaves off the map even though its
    // coordinates name a cell; that cell's highlight and in_range are reset as well.
    units[2][3].id = -1;  // empty slot
    units[2][3].x = 8;
    units[2][3].y = 8;
    map.Cell(8, 8)->highlight = 0x123456;
    map.Cell(8, 8)->in_range = 1;
    map.RebuildOccupancy(units);
    EXPECT_EQ(map.Cell(5, 7)->occupant, &units[1][0]);
    EXPECT_EQ(map.Cell(8, 8)->occupant, nullptr);
    EXPECT_EQ(map.Cell(8, 8)->highlight, 0u);
    EXPECT_EQ(map.Cell(8, 8)->in_range, 0);
}

TEST(CellDistance, CountsHexSteps) {
    // Along a column the row changes by two per step, so (4, 4) to (4, 10) is six rows and three
    // steps. Reaching (5, 9) takes one diagonal step over one column and one row, then two
    // straight steps.
    EXPECT_EQ(CellDistance(4, 4, 6, 4), 2);
    EXPECT_EQ(CellDistance(4, 4, 4, 10), 3);
    EXPECT_EQ(CellDistance(4, 4, 5, 9), 3);
    EXPECT_EQ(CellDistance(8, 12, 8, 12), 0);
    // DirectionOfStep answers -1 for a delta that is not one neighbour step, such as two columns
    // along the same row.
    EXPECT_EQ(DirectionOfStep(1, -1), 2);
    EXPECT_EQ(DirectionOfStep(2, 0), -1);
}

TEST(Sides, HostilityAndColours) {
    // Sides 0 and 3 are not hostile to each other, no side is hostile to itself, and every other
    // pair of sides is hostile.
    const bool hostile[4][4] = {{false, true, true, false},
                                {true, false, true, true},
                                {true, true, false, true},
                                {false, true, true, false}};
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b) EXPECT_EQ(Hostile(a, b), hostile[a][b]) << a << " vs " << b;
    EXPECT_EQ(SideColor(kSideAnother), 0xFFD700u);
}

TEST(SetFacing, RotatesEveryLegByTheTurn) {
    struct Case {
        Leg leg;
        int k;
        Leg expected;
    };
    // A leg is a column and row offset, and k counts sixths of a turn clockwise. So k 3 negates
    // (0, -4), and k -4 gives the same result as k 2. A leg with a zero column and an odd row
    // comes back unchanged, and so does the zero leg.
    const Case cases[] = {
        {{0, -2}, 1, {1, -1}}, {{1, -1}, 1, {1, 1}},   {{1, 1}, 1, {0, 2}},
        {{0, -2}, 2, {1, 1}},  {{1, -1}, 2, {0, 2}},   {{1, 1}, 2, {-1, 1}},
        {{0, -4}, 3, {0, 4}},  {{2, -2}, 4, {-2, -2}}, {{0, -2}, -4, {1, 1}},  // k -4 is +2
        {{2, 0}, 1, {2, 0}},   {{2, 0}, 2, {2, 0}},    {{2, 0}, 3, {-2, 0}},   // off-axis leg
        {{0, 3}, 1, {0, 3}},   {{0, 0}, 5, {0, 0}},
    };
    for (const Case& c : cases) {
        const Leg r = RotateLeg(c.leg, c.k);
        EXPECT_EQ(r, c.expected) << c.leg.column << "," << c.leg.row << " k " << c.k;
    }
}

TEST(SetFacing, TurnsMovePatternAndAttackPatterns) {
    ResetContent();
    AddPerson(0, 5);
    AddJob(0, 10, 6, 3, 1, 1, Pattern({{0, -2}, {1, -3}}));
    AddAttack(0, 5, 1, 0, Pattern({{0, -4}}), Pattern({{0, 0}, {1, -1}}));
    BattleUnit u;
    u.person = &Db().persons[0];
    u.job = &Db().jobs[0];
    u.attacks[0].number = 0;
    BuildUnit(u);
    u.facing = 10;
    SetFacing(u, 2);  // k = -4: a third of a turn clockwise
    EXPECT_EQ(u.facing, 2);
    // The move leg (0, -2) turned by -4, which equals +2, gives (1, 1); the attack leg (0, -4)
    // gives (2, 2).
    EXPECT_EQ(u.move_pattern[0].Column(), 1);
    EXPECT_EQ(u.move_pattern[0].Row(), 1);
    EXPECT_EQ(u.attacks[0].range[0].Column(), 2);
    EXPECT_EQ(u.attacks[0].range[0].Row(), 2);
    // The table itself is untouched: the unit holds copies.
    EXPECT_EQ(Db().attacks[0].range[0].Row(), -4);
    SetFacing(u, 8);  // a half turn negates every leg
    EXPECT_EQ(u.move_pattern[0].Column(), -1);
    EXPECT_EQ(u.move_pattern[0].Row(), -1);
}

TEST(BuildUnit, FillsTheRecordFromTheTables) {
    ResetContent();
    PersonDef& p = AddPerson(4, 7, 3);
    p.extra_damage = {1, 2, 3, 4, 5, 6};
    JobDef& j = AddJob(2, 30, 9, 4, 2, 1, Ring(1, 1));
    SetSpecials(j, {0, 33});
    j.resistances = {1, 0, 0, 0, 0, -2};
    AttackDef& a = AddAttack(7, 10, 3, 1, Ring(1, 2), Hexagon(1));
    a.weight = 4;
    SetSpecials(a, {42});
    BattleUnit u;
    u.person = &p;
    u.job = &j;
    u.attacks[1].number = 7;
    u.attacks[2].number = 99;  // absent in the table: the slot stays empty
    BuildUnit(u);
    // The id comes from the person. Attack slot 0 was never given a number, so it reads -1, the
    // same as the absent attack 99.
    EXPECT_EQ(u.id, 4);
    EXPECT_EQ(u.max_hp, 37);
    EXPECT_EQ(u.hp, 37);
    EXPECT_EQ(u.ap, 4);
    EXPECT_EQ(u.max_ap, 9);
    EXPECT_EQ(u.defence, 3);
    EXPECT_EQ(u.equipped_weight, 4);
    EXPECT_TRUE(u.HasJobSpecial(kBlocking));
    EXPECT_TRUE(u.HasJobSpecial(kStopGuard));
    // Index 5 is the last of six entries: the bonus matches the person's extra_damage and the
    // resistance matches the job's resistances.
    EXPECT_EQ(u.weapon_bonus[5], 6);
    EXPECT_EQ(u.resistances[5], -2);
    EXPECT_EQ(u.attacks[0].number, -1);
    EXPECT_EQ(u.attacks[1].number, 7);
    EXPECT_EQ(u.attacks[2].number, -1);
    EXPECT_EQ(u.images, &j.sprite);
    u.side = kSideParty;
    ComputeReach(u);
    EXPECT_EQ(u.move_reach, 1);
    EXPECT_EQ(u.attacks[1].reach, 3);  // range 2 plus the hexagon's ring
}

// With the kRangeArea flag the reach is the range alone, 3. Without it, the area's furthest leg
// (0, -4) is two steps and adds to make 5.
TEST(ComputeReach, AnchoredAreaCountsTheRangeOnly) {
    BattleUnit u;
    u.side = kSideEnemy;
    u.attacks[0].number = 1;
    u.attacks[0].range = Ahead(3);
    u.attacks[0].area = Pattern({{0, 0}, {0, -2}, {0, -4}});
    u.attacks[0].special_flags[kRangeArea] = true;
    u.attacks[1].number = 2;
    u.attacks[1].range = Ahead(3);
    u.attacks[1].area = Pattern({{0, 0}, {0, -2}, {0, -4}});
    ComputeReach(u);
    EXPECT_EQ(u.attacks[0].reach, 3);
    EXPECT_EQ(u.attacks[1].reach, 5);
}
