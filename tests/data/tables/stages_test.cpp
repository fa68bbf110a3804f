// Stage numbers, the two stage table formats, the world table and loading them all.
#include <gtest/gtest.h>

#include "data/tables/content_fixture.h"
#include "data/tables/stage_parser.h"

namespace {

using Stages = ContentTest;

// A story table: the header row, then field rows 1..13 of "0" with the given cells set.
std::vector<std::string> StoryTable(const std::string& header,
                                    const std::vector<std::tuple<int, int, std::string>>& cells) {
    // The header stays at table row 0, so table row r holds field row r. Each field row has 17
    // cells of "0" unless listed, and a cell listed twice takes the last text given.
    std::vector<std::string> rows{header};
    for (int r = 1; r <= 13; ++r) {
        std::string row;
        for (int c = 0; c < 17; ++c) {
            std::string cell = "0";
            for (const auto& [cr, cc, text] : cells)
                if (cr == r && cc == c) cell = text;
            row += (c ? "," : "") + cell;
        }
        rows.push_back(row);
    }
    return rows;
}

// Rows go through Table first, so the parser sees Shift-JIS with CR LF breaks, as the loader would
// read it from disk.
CsvGrid Grid(const std::vector<std::string>& rows) { return CsvGrid::Parse(Table(rows)); }

// Keys join stage, difficulty and variant with underscores. The cases pin each edge of the kinds:
// story is 0..49, free is 1000..1009 and extra is 2000..2019, and every number between or outside
// them is None.
TEST(StageNumbers, KeysAndKindsAtEveryBoundary) {
    EXPECT_EQ(StageKey(3, 1, 0), "3_1_0");
    EXPECT_EQ(StageKey(49, 2, 1), "49_2_1");
    const std::pair<int, StageKind> cases[] = {
        {-1, StageKind::None},    {0, StageKind::Story},    {49, StageKind::Story},
        {50, StageKind::None},    {999, StageKind::None},   {1000, StageKind::Free},
        {1009, StageKind::Free},  {1010, StageKind::None},  {1999, StageKind::None},
        {2000, StageKind::Extra}, {2019, StageKind::Extra}, {2020, StageKind::None},
    };
    for (auto [n, kind] : cases) EXPECT_EQ(StageKindOf(n), kind) << n;
}

TEST(StageTable, HeaderExclusionsAndJobRestriction) {
    // The header reads title, place, field type, music, sortie limit and reward, in that order.
    // Field cells that all read "0" make no placement.
    const StageDef s = ParseStageTable(Grid(StoryTable("序章,アロック村,平原,battle1,4,300", {})));
    EXPECT_EQ(kit::ToUtf8(s.title), "序章");
    EXPECT_EQ(kit::ToUtf8(s.place), "アロック村");
    EXPECT_EQ(kit::ToUtf8(s.field_type), "平原");
    EXPECT_EQ(s.music, "battle1");
    EXPECT_EQ(s.sortie_limit, 4);
    EXPECT_EQ(s.reward, 300);
    EXPECT_TRUE(s.placements.empty());

    // Column 6 lists excluded numbers split by "&". Each number 0..5 sets its byte, a repeat sets
    // it once, and 9 and -1 are dropped. A cell that starts with "&" sets nothing.
    const std::pair<std::string, std::array<std::uint8_t, 6>> exclusions[] = {
        {"1&1&4", {0, 1, 0, 0, 1, 0}},  {"", {}}, {"0&3", {1, 0, 0, 1, 0, 0}}, {"&2", {}},
        {"9&-1&5", {0, 0, 0, 0, 0, 1}},
    };
    for (const auto& [cell, bytes] : exclusions)
        EXPECT_EQ(ParseStageTable(Grid({"t,p,f,m,1,1," + cell})).exclusions, bytes) << cell;

    struct Restriction {
        std::string cell;
        int kind;
        std::vector<std::int32_t> jobs;
    };
    // Column 7 is a keyword followed by job numbers: "only" gives kind 0 and "rest" gives kind 1.
    // A keyword with no job, an unknown keyword or an empty keyword leaves kind -1 and no jobs.
    const Restriction restrictions[] = {
        {"only", -1, {}},        {"", -1, {}},       {"rest&2", 1, {2}},
        {"only&4&7", 0, {4, 7}}, {"keep&4", -1, {}}, {"&4", -1, {}},
    };
    for (const Restriction& r : restrictions) {
        const StageDef d = ParseStageTable(Grid({"t,p,f,m,1,1,," + r.cell}));
        EXPECT_EQ(d.job_restriction, r.kind) << r.cell;
        EXPECT_EQ(d.restricted_jobs, r.jobs) << r.cell;
    }
}

TEST(StageTable, FieldCellsInReadingOrder) {
    // "sort" makes a sortie cell and "obj" an obstacle. "-1" and the unit text marked empty add
    // nothing. Any other text is a unit whose fields are split by "&".
    const StageDef s =
        ParseStageTable(Grid(StoryTable("t", {{1, 0, "sort"},
                                              {1, 1, "sort"},
                                              {2, 3, "12&5&1&6&9&30&-1&-1&2&0&4"},
                                              {2, 4, "obj"},
                                              {2, 5, "-1"},
                                              {2, 6, "0&3&1&0&0&-1&-1&-1&0&0&0"},  // empty
                                              {3, 6, "3&1&2"},
                                              {4, 8, "sort&x"},
                                              {5, 8, "sorts&1&3"},
                                              {13, 16, "7&7&3&0&0&-1&-1&-1&0&0&0"}})));
    // Positions come from table row r and column c as x = c and y = 2(r - 1), plus 1 for an odd
    // column. Row 2, column 3 gives y 3; row 2, column 4 gives y 2; row 13, column 16 gives y 24.
    ASSERT_EQ(s.placements.size(), 8u);
    auto at = [&](size_t i) {
        return std::tuple{s.placements[i].what, s.placements[i].x, s.placements[i].y};
    };
    EXPECT_EQ(at(0), std::tuple(kPlacementSortie, 0, 0));
    EXPECT_EQ(at(1), std::tuple(kPlacementSortie, 1, 1));
    EXPECT_EQ(at(2), std::tuple(12, 3, 3));
    EXPECT_EQ(at(3), std::tuple(kPlacementObstacle, 4, 2));
    EXPECT_EQ(at(4), std::tuple(3, 6, 4));
    EXPECT_EQ(at(5), std::tuple(kPlacementSortie, 8, 6));  // the keyword is the text before "&"
    EXPECT_EQ(at(6), std::tuple(0, 8, 8));                 // "sorts" is no keyword: a unit
    EXPECT_EQ(s.placements.back().x, 16);                  // last row, last column: y 24
    EXPECT_EQ(s.placements.back().y, 24);

    // Unit text reads what, job, side, facing, a fifth value, three attacks and three behaviour
    // values, in that order. So 12&5&1&6&9 is 12 of job 5 on side 1, facing 6.
    const PlacementEntry& u = s.placements[2];
    EXPECT_EQ((std::array{u.job, u.side, u.facing, u.fifth}), (std::array{5, 1, 6, 9}));
    EXPECT_EQ(u.attacks, (std::array{30, -1, -1}));
    EXPECT_EQ(u.behaviour, (std::array{2, 0, 4}));
    const PlacementEntry& short_unit = s.placements[4];  // three numbers: the rest read 0
    EXPECT_EQ(short_unit.side, 2);
    EXPECT_EQ(short_unit.attacks, (std::array{0, 0, 0}));
    EXPECT_EQ(s.placements[3].attacks, (std::array{0, 0, 0}));  // marks carry zeros
    // side_counts[i] counts units of side i + 1. The unit 12 is side 1 and the short unit side 2;
    // the "sorts" cell and the last cell are both side 3. Sortie and obstacle cells count for no
    // side.
    EXPECT_EQ(s.side_counts, (std::array{1, 1, 2}));
}

TEST(FreeStageTable, HeaderEnemyTypesAndCells) {
    // Row 0 is place, a second text, music, sortie limit, reward per enemy, enemy minimum and
    // maximum, obstacle minimum and maximum, and facing. Row 1 holds one enemy type per cell.
    std::vector<std::string> rows{
        "荒野,平原,battle2,3,50,2,4,1,5,8",
        "1&2&0&3&4&-1&9&5&1&6,10&11&0&-1&-1&-1&-1&0&0&0,,20&21&0&1&2&3&4&5&6&7"};
    // The field is rows 2..14, one row later than in a story table, so y = 2(row - 2) plus 1 for
    // an odd column. Row 14, column 3 gives y 25.
    for (int r = 2; r <= 14; ++r) rows.push_back("0");
    // Only the exact words count. " enem" with its leading space and "enemy" make no cell.
    rows[2] = "sort,enem, enem,enemy,sort";
    rows[14] = "0,0,0,enem";
    const FreeStageDef f = ParseFreeStage(Grid(rows));
    EXPECT_EQ(kit::ToUtf8(f.place), "荒野");
    EXPECT_EQ(f.music, "battle2");
    EXPECT_EQ((std::array{f.sortie_limit, f.reward_per_enemy, f.enemies_min, f.enemies_max,
                          f.obstacles_min, f.obstacles_max, f.facing}),
              (std::array{3, 50, 2, 4, 1, 5, 8}));
    ASSERT_EQ(f.enemy_types.size(), 2u);  // the empty third cell ends the list
    // An enemy type reads person, job, a third value, three attacks, a drop and three behaviour
    // values.
    const EnemyType& t = f.enemy_types[0];
    EXPECT_EQ((std::array{t.person, t.job, t.drop}), (std::array{1, 2, 9}));
    EXPECT_EQ(t.attacks, (std::array{3, 4, -1}));
    EXPECT_EQ(t.behaviour, (std::array{5, 1, 6}));

    auto cells = [](const std::vector<PlacementEntry>& list) {
        std::vector<std::tuple<int, int, int>> out;
        for (const PlacementEntry& e : list) out.emplace_back(e.what, e.x, e.y);
        return out;
    };
    EXPECT_EQ(cells(f.sortie_cells), (std::vector<std::tuple<int, int, int>>{
                                         {kPlacementSortie, 0, 0}, {kPlacementSortie, 4, 0}}));
    EXPECT_EQ(cells(f.spawn_cells), (std::vector<std::tuple<int, int, int>>{
                                        {kPlacementSpawn, 1, 1}, {kPlacementSpawn, 3, 25}}));
}

TEST(FreeStageTable, AtMostSixteenEnemyTypes) {
    std::string types;
    for (int i = 0; i < 20; ++i)
        types += (i ? "," : "") + std::to_string(i) + "&0&0&-1&-1&-1&-1&0&0&0";
    // Twenty well-formed type cells are written, and only the first sixteen are kept. The header
    // holds only three cells, yet the types are still read.
    EXPECT_EQ(ParseFreeStage(Grid({"p,f,m", types})).enemy_types.size(), 16u);
}

// Row n of the world table is place index n. The empty name in row 1 leaves a gap. The second 港町
// row updates the place already made, so only two places exist, and indexes 2 and 3 lead to the
// same one.
TEST_F(Stages, WorldTableWithAGapAndARepeatedName) {
    WriteTable("data/csv/wr/world.csv",
               {"スタティック平原,100,200", ",5,5", "港町,300,40", "港町,310,50"});
    GameDatabase& db = Load();
    EXPECT_EQ(db.places.size(), 2u);
    const WorldPlace& p = *db.Place(SJ("スタティック平原"));
    EXPECT_EQ((std::array{p.index, p.x, p.y, p.unused, p.stage}),
              (std::array{0, 100, 200, -1, -1}));
    EXPECT_EQ(p.color, 0x3F3FFFu);
    EXPECT_EQ(p.highlight, 0x3F7FFFu);
    EXPECT_EQ(db.PlaceAt(1), nullptr);  // the gap stays
    EXPECT_EQ(db.PlaceAt(2), db.PlaceAt(3));
    EXPECT_EQ(db.PlaceAt(3)->index, 3);  // the repeated name updates its place
    EXPECT_EQ(db.PlaceAt(3)->x, 310);
    // An index past the last row gives null, and so does a name that is not in the table.
    EXPECT_EQ(db.PlaceAt(13), nullptr);
    EXPECT_EQ(db.Place("none"), nullptr);
}

TEST_F(Stages, StoryVersionsExtraAndFreeSlots) {
    // Person 12 and job 5 exist, so the unit in 3_1_0 survives the fitting at load and counts on
    // side 1.
    WriteTable("data/csv/ps/ps_12.csv", {"敵"});
    WriteTable("data/csv/jb/jb_5.csv", JobTable("j", "", "", ""));
    WriteTable("data/csv/st/st_3_0_0.csv", StoryTable("easy,p,f,m,3", {}));
    WriteTable("data/csv/st/st_3_1_0.csv",
               StoryTable("hard,p,f,m,5", {{1, 4, "12&5&1&2&0&-1&-1&-1&0&0&0"}}));
    // Hint and synopsis files are per stage number, so st_3.txt and sn_3.txt go to both versions
    // of stage 3. The hint's trailing CR LF is dropped.
    WriteFile("data/exp/st/st_3.txt", "hint\r\n");
    WriteFile("data/exp/sn/sn_3.txt", "story");
    WriteTable("data/csv/st/st_2019.csv", StoryTable("ex,p,f,m,2", {}));
    WriteFile("data/exp/st/st_2019.txt", "ex hint");
    // A free table opens with its header, and the fifth value, 10, is the reward per enemy.
    WriteTable("data/csv/st/st_1009.csv", {"p,f,m,2,10,0,0,0,0,0"});
    GameDatabase& db = Load();

    EXPECT_EQ(db.StoryStage(StageKey(3, 1, 0)).title, "hard");
    EXPECT_EQ(db.StoryStage(StageKey(3, 1, 0)).side_counts, (std::array{1, 0, 0}));
    EXPECT_EQ(db.StoryStage(StageKey(3, 0, 0)).sortie_limit, 3);
    for (const char* key : {"3_0_0", "3_1_0"}) {
        EXPECT_EQ(db.StoryStage(key).hints, "hint");
        EXPECT_EQ(db.StoryStage(key).synopsis, "story");
    }
    EXPECT_EQ(db.story_stages.size(), 2u);
    // StoryStage inserts an empty record for an unknown key, which is why the count rises from 2
    // to 3. Its job restriction reads -1, as an unset cell does.
    const StageDef& missing = db.StoryStage(StageKey(3, 1, 1));  // no file: an empty record
    EXPECT_EQ(missing.title, "");
    EXPECT_EQ(missing.job_restriction, -1);
    EXPECT_EQ(db.story_stages.size(), 3u);

    // ExtraStage gives a record for any number 2000..2019, even with no file (its title is then
    // empty), and null outside that range. FreeStage does the same for 1000..1009.
    EXPECT_EQ(db.ExtraStage(2019)->title, "ex");
    EXPECT_EQ(db.ExtraStage(2019)->hints, "ex hint");
    EXPECT_EQ(db.ExtraStage(2000)->title, "");
    EXPECT_EQ(db.ExtraStage(1999), nullptr);
    EXPECT_EQ(db.ExtraStage(2020), nullptr);
    EXPECT_EQ(db.FreeStage(1009)->reward_per_enemy, 10);
    EXPECT_EQ(db.FreeStage(1000)->sortie_limit, 0);
    EXPECT_EQ(db.FreeStage(999), nullptr);
    EXPECT_EQ(db.FreeStage(1010), nullptr);
}

// Difficulty 2 is never chosen by the game, but its tables are read like the others, for
// every stage 0..49 and both variants; stage 50 is past the story and is not read.
TEST_F(Stages, DifficultyTwoTablesAreReadToo) {
    // A file for stage 50 exists, but only stages 0..49 are looked for, so it is never read.
    WriteTable("data/csv/st/st_0_2_0.csv", StoryTable("first,p,f,m,1", {}));
    WriteTable("data/csv/st/st_49_2_1.csv", StoryTable("last,p,f,m,6", {}));
    WriteTable("data/csv/st/st_50_2_0.csv", StoryTable("beyond,p,f,m,6", {}));
    WriteFile("data/exp/st/st_49.txt", "hint 49");
    GameDatabase& db = Load();
    EXPECT_EQ(db.story_stages.size(), 2u);
    // FindStoryStage, unlike StoryStage, returns null for an unknown key and leaves story_stages
    // unchanged.
    ASSERT_NE(db.FindStoryStage("0_2_0"), nullptr);
    EXPECT_EQ(db.FindStoryStage("0_2_0")->title, "first");
    ASSERT_NE(db.FindStoryStage(StageKey(49, 2, 1)), nullptr);
    EXPECT_EQ(db.FindStoryStage(StageKey(49, 2, 1))->sortie_limit, 6);
    EXPECT_EQ(db.FindStoryStage(StageKey(49, 2, 1))->hints, "hint 49");
    EXPECT_EQ(db.FindStoryStage("50_2_0"), nullptr);
    EXPECT_EQ(db.FindStoryStage("49_2_0"), nullptr);  // looking adds nothing
    EXPECT_EQ(db.story_stages.size(), 2u);
}

// Broken stages are fitted at load: no unit or enemy type may point past a table or a side.
TEST_F(Stages, BrokenStagesAreFittedToTheTables) {
    // Only person 1, job 1 and attack 1 exist, so every other number names nothing.
    WriteTable("data/csv/ps/ps_1.csv", {"味方"});
    WriteTable("data/csv/jb/jb_1.csv", JobTable("j", "", "", ""));
    WriteTable("data/csv/at/at_1.csv", AttackTable("a", "", "-1,-1,-1"));
    std::vector<std::tuple<int, int, std::string>> cells = {
        {1, 4, "2&1&1&0&0&-1&-1&-1&0&0&0"},    // absent person
        {1, 5, "1&3&1&0&0&-1&-1&-1&0&0&0"},    // absent job
        {1, 6, "1&1&0&0&0&-1&-1&-1&0&0&0"},    // side 0
        {1, 7, "1&1&4&0&0&-1&-1&-1&0&0&0"},    // side 4
        {1, 8, "200&1&1&0&0&-1&-1&-1&0&0&0"},  // person out of the table
        {1, 9, "893&1&1&0&0&-1&-1&-1&0&0&0"},  // not a story mark
        {2, 4, "1&1&2&5&0&1&7&999&0&0&0"},     // facing 5, attacks 7 and 999 absent
        {2, 5, "obj"},
    };
    // Seventeen well-formed units on side 3 with facing 12 fill rows 3..5 from column 4, eight to
    // a row.
    for (int i = 0; i < 17; ++i)
        cells.emplace_back(3 + i / 8, 4 + i % 8, "1&1&3&12&0&-1&-1&-1&0&0&0");
    WriteTable("data/csv/st/st_0_0_0.csv", StoryTable("t,p,f,m,-4", cells));
    WriteTable("data/csv/st/st_1000.csv",
               {"p,f,m,-1,5,-3,40,-2,-5,7", "1&1&0&1&8&-1&8&0&0&0,2&1&0&-1&-1&-1&-1&0&0&0",
                "enem,enem,enem"});
    WriteTable("data/csv/st/st_1001.csv",
               {"p,f,m,1,5,2,3,0,0,0", "9&9&0&-1&-1&-1&-1&0&0&0", "enem,enem,enem"});
    WriteTable("data/csv/st/st_1002.csv",
               {"p,f,m,1,5,5,2,4,1,0", "1&1&0&-1&-1&-1&-1&0&0&0", "enem,enem,enem,enem,enem,enem"});
    GameDatabase& db = Load();

    // Reading order holds after fitting. The facing-5 unit at row 2, column 4 comes first, then
    // the obstacle, then the side-3 units. The six broken units on row 1 are dropped.
    const StageDef& s = db.StoryStage("0_0_0");
    EXPECT_EQ(s.sortie_limit, 0);
    // Only 16 of the 17 side-3 units are kept, giving 1 + 1 + 16 = 18 placements. The sortie limit
    // of -4 reads 0.
    EXPECT_EQ(s.side_counts, (std::array{0, 1, 16}));
    ASSERT_EQ(s.placements.size(), 18u);
    EXPECT_EQ(s.placements[0].facing, 0);
    // Attack 1 stays, while 7 and 999 name no attack and become -1. Facing 5 becomes 0.
    EXPECT_EQ(s.placements[0].attacks, (std::array{1, -1, -1}));
    EXPECT_EQ(s.placements[1].what, kPlacementObstacle);
    EXPECT_EQ(s.placements[2].facing, 0);  // 12 is no direction

    // The header asks for sortie limit -1, enemies -3..40, obstacles -2..-5 and facing 7. The
    // negatives go to 0, facing goes to 0, and the enemy maximum is capped at 3 by the three spawn
    // cells.
    const FreeStageDef& f = *db.FreeStage(1000);
    EXPECT_EQ(f.sortie_limit, 0);
    EXPECT_EQ(f.facing, 0);
    ASSERT_EQ(f.enemy_types.size(), 1u);                           // person 2 is absent
    EXPECT_EQ(f.enemy_types[0].attacks, (std::array{1, -1, -1}));  // 8 is absent
    EXPECT_EQ(f.enemy_types[0].drop, -1);
    EXPECT_EQ((std::array{f.enemies_min, f.enemies_max}), (std::array{0, 3}));  // 3 spawn cells
    EXPECT_EQ((std::array{f.obstacles_min, f.obstacles_max}), (std::array{0, 0}));
    // With no enemy type left, both enemy counts go to 0 although the header asks for 2..3.
    const FreeStageDef& no_types = *db.FreeStage(1001);
    EXPECT_TRUE(no_types.enemy_types.empty());
    EXPECT_EQ((std::array{no_types.enemies_min, no_types.enemies_max}), (std::array{0, 0}));
    const FreeStageDef& swapped = *db.FreeStage(1002);  // maximum below minimum: the minimum
    // Six spawn cells leave the minimum of 5 within reach, so the maximum is raised to it. The
    // obstacle pair 4..1 becomes 4..4 the same way.
    EXPECT_EQ((std::array{swapped.enemies_min, swapped.enemies_max}), (std::array{5, 5}));
    EXPECT_EQ((std::array{swapped.obstacles_min, swapped.obstacles_max}), (std::array{4, 4}));
}

}  // namespace
