/*
 * Checks how a battle is set up from stage data. Story and extra stages place the listed units and
 * cells, job restrictions mark who may sortie, and each side is capped in units. Missing stages
 * open the editor, and quick starts skip the sortie. Free stages take their counts, obstacle
 * cells, spawn order, enemy types and drops from seeded kit::Random draws. Those tests repeat the
 * expected draws by hand and then reseed, so any change to the number or order of draws in
 * LoadFreeStage breaks them.
 */
#include <gtest/gtest.h>

#include <set>

#include "rules/battle/battle_fixture.h"
#include "rules/scenario/global_state.h"

using namespace battle_test;

namespace {

// what is either a placement kind such as kPlacementObstacle or a character number. Every entry
// carries attacks {0, -1, 1} and behaviour {2, 3, 4} so tests can check they reach the unit.
PlacementEntry Entry(int what, int x, int y, int side = 1, int facing = 0, int job = 0) {
    PlacementEntry e;
    e.what = what;
    e.x = x;
    e.y = y;
    e.side = side;
    e.facing = facing;
    e.job = job;
    e.attacks = {0, -1, 1};
    e.behaviour = {2, 3, 4};
    return e;
}

class StageSetup : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetContent();
        for (int n = 0; n < 6; ++n) AddPerson(n, n);
        AddJob(0, 20, 8, 3, 2, 1, Pattern({{0, -2}}));
        AddJob(1, 25, 8, 3, 2, 1, Pattern({{0, -2}}));
        AddAttack(0, 5, 2, 0, Ahead(2));
        AddAttack(1, 7, 2, 0, Ahead(3));
        // Jobs alternate over the party: members 0 and 2 have job 0, member 1 has job 1.
        for (int i = 0; i < 3; ++i) {
            BattleUnit& m = player.party[static_cast<size_t>(i)];
            m.person = &Db().persons[static_cast<size_t>(i)];
            m.job = &Db().jobs[static_cast<size_t>(i % 2)];
            m.id = i;
        }
    }
    PlayerData player;
};

}  // namespace

TEST_F(StageSetup, StoryStagePlacesWhatItLists) {
    // Current stage 3 at difficulty 1 loads the story stage keyed by StageKey(3, 1, 0).
    StageDef& def = Db().story_stages[StageKey(3, 1, 0)];
    def.field_type = "plain";
    def.music = "m";
    def.sortie_limit = 2;
    def.reward = 120;
    def.placements = {Entry(kPlacementObstacle, 8, 12),
                      Entry(kPlacementSortie, 2, 12),
                      Entry(3, 12, 12, 1, 6),
                      Entry(4, 10, 4, 2, 4, 1),
                      Entry(5, 6, 20, 3),
                      Entry(4, 0, 10, 1),   // a void cell: skipped
                      Entry(77, 9, 9, 1)};  // no such character: skipped
    def.exclusions[1] = 1;
    player.current_stage = 3;
    player.difficulty = 1;
    BattleState b(player);
    b.Initialize();
    EXPECT_EQ(b.phase, kPhaseSortie);
    EXPECT_EQ(b.command, kCommandMove);
    EXPECT_EQ(b.reward, 120);
    EXPECT_EQ(b.placements_left, 2);
    EXPECT_EQ(b.field_type, "plain");
    EXPECT_EQ(b.drops.size(), 1u);
    EXPECT_EQ(b.map.Cell(8, 12)->kind, kCellObstacle);
    EXPECT_EQ(b.map.Cell(2, 12)->kind, kCellSortie);
    // Only one side 1 unit is placed: the void-cell entry and unknown character 77 are both
    // dropped, so units[1][1] stays empty.
    const BattleUnit& enemy = b.units[1][0];
    EXPECT_EQ(enemy.id, 3);
    EXPECT_EQ(enemy.facing, 6);
    // Attack 0 is Ahead(2); facing 6, the value Sector gives for straight down, turns its first
    // range cell to row +2.
    EXPECT_EQ(enemy.attacks[0].range[0].Row(), 2);  // turned to face down
    EXPECT_EQ(enemy.attacks[1].number, -1);
    EXPECT_EQ(enemy.behaviour[2], 4);
    EXPECT_EQ(b.map.Cell(12, 12)->occupant, &enemy);
    EXPECT_EQ(b.units[2][0].job->number, 1);
    EXPECT_EQ(b.units[3][0].id, 5);
    EXPECT_TRUE(b.units[1][1].Empty());
    // The party entries themselves stay off the field, x -1 with defending 1, while members
    // allowed to sortie keep AP 3.
    EXPECT_EQ(player.party[0].defending, 1);
    EXPECT_EQ(player.party[0].x, -1);
    EXPECT_EQ(player.party[0].ap, 3);
    EXPECT_EQ(player.party[1].ap, -1);  // excluded by the stage
    EXPECT_EQ(player.party[2].ap, 3);
}

TEST_F(StageSetup, JobRestrictions) {
    struct Case {
        int restriction;
        std::vector<int> jobs;
        std::array<bool, 3> may_sortie;
    };
    // Restriction 0 allows only listed jobs, 1 bars listed jobs and -1 ignores the list. With jobs
    // {1}, that admits only member 1 under 0 and members 0 and 2 under 1.
    const Case cases[] = {
        {0, {}, {false, false, false}},  // only listed jobs, and none listed
        {0, {1}, {false, true, false}},
        {1, {1}, {true, false, true}},
        {-1, {1}, {true, true, true}},
    };
    for (const Case& c : cases) {
        StageDef def;
        def.job_restriction = c.restriction;
        def.restricted_jobs = c.jobs;
        BattleState b(player);
        // AP is reset each case because LoadStage marks barred members with -1.
        for (BattleUnit& m : player.party) m.ap = 3;
        b.LoadStage(def);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(player.party[i].ap != -1, c.may_sortie[i])
                << c.restriction << " member " << i;
    }
}

TEST_F(StageSetup, SeventeenUnitsOfOneSideAreCutToSixteen) {
    StageDef def;
    for (int i = 0; i < 17; ++i)
        def.placements.push_back(Entry(1, 4 + i % 9, 2 * (i / 9) + (4 + i % 9) % 2));
    BattleState b(player);
    b.LoadStage(def);
    int count = 0;
    for (const BattleUnit& u : b.units[1]) count += !u.Empty();
    // The seventeenth unit is dropped.
    EXPECT_EQ(count, 16);
}

TEST_F(StageSetup, ExtraStageByNumber) {
    Db().extra_stages[5].placements = {Entry(2, 12, 12)};
    Db().extra_stages[5].reward = 9;
    // Numbers from 2000 up select extra stages, so 2005 loads extra_stages[5].
    player.current_stage = 2005;
    BattleState b(player);
    b.Initialize();
    EXPECT_EQ(b.units[1][0].id, 2);
    EXPECT_EQ(b.reward, 9);
}

TEST_F(StageSetup, NoStageMeansTheEditorAndAQuickStartSkipsTheSortie) {
    // Stage 500 has no stage data here, so the editor phase opens.
    player.current_stage = 500;
    BattleState editor(player);
    editor.Initialize();
    EXPECT_EQ(editor.phase, kPhaseEditor);
    Global().app_request = kRequestQuickBattle;
    player.current_stage = 2000;
    BattleState quick(player);
    quick.Initialize();
    EXPECT_EQ(quick.phase, kPhaseQuickStart);
    // Initialize consumes the quick-battle request.
    EXPECT_EQ(Global().app_request, kRequestNothing);
}

namespace {

// Builds three sortie cells, six spawn cells and two enemy types, the second without a drop; the
// enemy and obstacle ranges come from the arguments.
FreeStageDef FreeStage(int enemies_min, int enemies_max, int obstacles_min, int obstacles_max) {
    FreeStageDef def;
    def.field_type = "wood";
    def.sortie_limit = 3;
    def.reward_per_enemy = 50;
    def.enemies_min = enemies_min;
    def.enemies_max = enemies_max;
    def.obstacles_min = obstacles_min;
    def.obstacles_max = obstacles_max;
    def.facing = 8;
    for (auto [x, y] : {std::pair{2, 10}, {2, 12}, {2, 14}})
        def.sortie_cells.push_back(Entry(kPlacementSortie, x, y));
    for (auto [x, y] : {std::pair{14, 10}, {14, 12}, {14, 14}, {13, 11}, {13, 13}, {12, 12}})
        def.spawn_cells.push_back(Entry(kPlacementSpawn, x, y));
    EnemyType a;
    a.person = 3;
    a.job = 0;
    a.attacks = {0, -1, -1};
    a.drop = 1;
    a.behaviour = {1, 2, 3};
    EnemyType b = a;
    b.person = 4;
    b.drop = -1;
    def.enemy_types = {a, b};
    return def;
}

}  // namespace

TEST_F(StageSetup, FreeStageDrawsInTheDocumentedOrder) {
    const FreeStageDef def = FreeStage(2, 5, 6, 10);
    for (std::uint32_t seed : {1u, 7u, 99u}) {
        // What the draws should give, worked out by hand in the same order.
        kit::SeedRandom(seed);
        // Random(n) is used elsewhere to pick an index from 0 to n, so 2 + Random(3) spans 2 to 5.
        const int enemies = 2 + kit::Random(3);
        const int obstacles = 6 + kit::Random(4);
        std::array<int, kFieldCells> cells;
        for (int i = 0; i < kFieldCells; ++i) cells[static_cast<size_t>(i)] = i;
        // Each index i from 0 to 219 is swapped with one drawn from i through 220.
        for (int i = 0; i <= 219; ++i)
            std::swap(cells[static_cast<size_t>(i)],
                      cells[static_cast<size_t>(i + kit::Random(220 - i))]);
        std::vector<PlacementEntry> spawns = def.spawn_cells;
        // Only the first five of the six spawn cells get a draw.
        for (int i = 0; i <= 4; ++i)
            std::swap(spawns[static_cast<size_t>(i)],
                      spawns[static_cast<size_t>(i + kit::Random(5 - i))]);
        BattleMap reference;
        for (const auto& e : def.sortie_cells) reference.Cell(e.x, e.y)->kind = kCellSortie;
        for (const auto& e : def.spawn_cells) reference.Cell(e.x, e.y)->kind = kCellSpawn;
        std::set<int> expected_obstacles;
        // Obstacles are the first cells in shuffled order that are still open, so sortie and spawn
        // cells are passed over.
        for (int index : cells) {
            if (static_cast<int>(expected_obstacles.size()) == obstacles) break;
            if (reference.At(index).kind == kCellOpen) expected_obstacles.insert(index);
        }
        std::vector<int> types;
        for (int i = 0; i < enemies; ++i) types.push_back(kit::Random(1));

        kit::SeedRandom(seed);
        BattleState b(player);
        b.LoadFreeStage(def);
        std::set<int> obstacles_placed;
        for (int i = 0; i < kFieldCells; ++i)
            if (b.map.At(i).kind == kCellObstacle) obstacles_placed.insert(i);
        EXPECT_EQ(obstacles_placed, expected_obstacles) << seed;
        for (const auto& e : def.sortie_cells) EXPECT_EQ(b.map.Cell(e.x, e.y)->kind, kCellSortie);
        for (const auto& e : def.spawn_cells) EXPECT_EQ(b.map.Cell(e.x, e.y)->kind, kCellSpawn);
        for (int i : obstacles_placed) {
            int x, y;
            BattleMap::CellOf(i, x, y);
            // Every obstacle lies inside the field outline.
            EXPECT_TRUE(CellInFieldOutline(x, y));
        }
        EXPECT_EQ(b.reward, 50 * enemies);
        // Enemies fill units[1] from the front, enemy i on shuffled spawn cell i with the i-th
        // drawn type.
        for (int i = 0; i < enemies; ++i) {
            const BattleUnit& u = b.units[1][static_cast<size_t>(i)];
            EXPECT_EQ(u.id, types[static_cast<size_t>(i)] == 0 ? 3 : 4) << seed << " enemy " << i;
            EXPECT_EQ(u.x, spawns[static_cast<size_t>(i)].x);
            EXPECT_EQ(u.y, spawns[static_cast<size_t>(i)].y);
            EXPECT_EQ(u.facing, 8);
        }
        EXPECT_TRUE(b.units[1][static_cast<size_t>(enemies)].Empty());
        // drops holds one entry per enemy type, null for the type with drop -1.
        EXPECT_EQ(b.drops.size(), 2u);
        EXPECT_EQ(b.drops[1], nullptr);  // that type has no drop
    }
}

TEST_F(StageSetup, FreeStageEdgeCases) {
    // Equal minimum and maximum: always that many enemies.
    for (std::uint32_t seed = 1; seed < 6; ++seed) {
        kit::SeedRandom(seed);
        BattleState b(player);
        b.LoadFreeStage(FreeStage(4, 4, 3, 3));
        int count = 0, obstacles = 0;
        for (const BattleUnit& u : b.units[1]) count += !u.Empty();
        for (int i = 0; i < kFieldCells; ++i) obstacles += b.map.At(i).kind == kCellObstacle;
        EXPECT_EQ(count, 4);
        EXPECT_EQ(obstacles, 3);
    }
    // More enemies than spawn cells: cut to the spawn cells.
    BattleState b(player);
    b.LoadFreeStage(FreeStage(9, 9, 0, 0));
    int count = 0;
    for (const BattleUnit& u : b.units[1]) count += !u.Empty();
    // Nine requested enemies are cut to the six spawn cells.
    EXPECT_EQ(count, 6);
}

TEST_F(StageSetup, DropChances) {
    // DropChance(n) for a type picked n times: 15 percent once, rising to certain at five.
    const int expected[] = {15, 24, 38, 62, 100};
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(DropChance(n), expected[n - 1]) << n;
    // A type picked five times always drops; picked once, only on a roll below 15.
    FreeStageDef def = FreeStage(5, 5, 0, 0);
    // A single type makes all five enemies that type, so its drop, attacks[1] as set in FreeStage,
    // is certain.
    def.enemy_types.resize(1);
    for (std::uint32_t seed = 1; seed < 20; ++seed) {
        kit::SeedRandom(seed);
        BattleState b(player);
        b.LoadFreeStage(def);
        EXPECT_EQ(b.drops[0], &Db().attacks[1]);
    }
    // With one enemy, no obstacles and one type, the test expects no count or type draws, so only
    // the two shuffles come before the roll.
    def.enemies_min = def.enemies_max = 1;
    int drops = 0;
    for (std::uint32_t seed = 1; seed < 41; ++seed) {
        kit::SeedRandom(seed);
        // The roll is the last draw of the set-up.
        for (int i = 0; i <= 219; ++i) kit::Random(220 - i);
        for (int i = 0; i <= 4; ++i) kit::Random(5 - i);
        // Random(99) < 15 is a 15-in-100 roll, matching DropChance(1).
        const bool expect_drop = kit::Random(99) < 15;
        kit::SeedRandom(seed);
        BattleState b(player);
        b.LoadFreeStage(def);
        EXPECT_EQ(b.drops[0] != nullptr, expect_drop) << seed;
        drops += expect_drop;
    }
    // A loose check that the roll does not always pass: 15 percent of 40 seeds is 6.
    EXPECT_LT(drops, 20);
}
