// The balance simulator: the automatic sortie, the story replay that builds a stage's
// player data, whole runs over a tiny campaign (one stage the party cannot lose, one it
// cannot win, a variant and a before script's Limit), the listings and the command line.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "common/case_names.h"
#include "balance/cli.h"
#include "balance/simulator.h"
#include "balance/story_replay.h"
#include "data/player/save_image.h"
#include "data/player/save_slots.h"
#include "data/tables/content_fixture.h"
#include "rules/battle/auto_sortie.h"
#include "rules/battle/battle_fixture.h"
#include "rules/scenario/global_state.h"

namespace {

// ---- the automatic sortie ---------------------------------------------------------------

struct SortieCase {
    int limit;
    int excluded;                               // roster position kept back by the stage, or -1
    std::vector<std::pair<int, int>> expected;  // (member, x) in placing order; y follows x
};

class AutoSortieTest : public ::testing::TestWithParam<SortieCase> {};

TEST_P(AutoSortieTest, FirstMembersTakeTheFrontCellsFacingUp) {
    using namespace battle_test;
    const SortieCase& c = GetParam();
    ResetContent();
    for (int n = 0; n < 4; ++n) AddPerson(n, n);
    AddJob(0, 20, 8, 3, 2, 1, Ring(1, 1));
    StageDef& def = Db().extra_stages[0];
    def = StageDef{};
    def.sortie_limit = c.limit;
    // Listed back to front: the placing order must come from the rows, not the table.
    for (auto [x, y] : {std::pair{4, 14}, {5, 13}, {8, 12}, {6, 12}}) {
        PlacementEntry e;
        e.what = kPlacementSortie;
        e.x = x;
        e.y = y;
        def.placements.push_back(e);
    }
    PlacementEntry enemy;
    enemy.what = 3;
    enemy.side = kSideEnemy;
    enemy.x = 8;
    enemy.y = 2;
    def.placements.push_back(enemy);
    if (c.excluded >= 0) def.exclusions[static_cast<size_t>(c.excluded)] = 1;
    Arena arena;
    for (int i = 0; i < 4; ++i) {
        BattleUnit& m = arena.Player().party[static_cast<size_t>(i)];
        m.person = &Db().persons[static_cast<size_t>(i)];
        m.job = &Db().jobs[0];
        BuildUnit(m);
    }
    arena.Player().current_stage = 2000;
    BattleState& b = arena.B();
    b.Initialize();

    const int count = static_cast<int>(c.expected.size());
    EXPECT_EQ(AutoSortie(b), count);
    EXPECT_EQ(b.placements_left, c.limit - count);
    EXPECT_EQ(b.sides[kSideParty].live, count);
    const int y_of[] = {0, 0, 0, 0, 14, 13, 12, 0, 12};
    for (const auto& [member, x] : c.expected) {
        const int slot = b.placed[static_cast<size_t>(member)];
        ASSERT_GE(slot, 0) << "member " << member;
        const BattleUnit& copy = b.units[kSideParty][static_cast<size_t>(slot)];
        EXPECT_EQ(copy.id, member);
        EXPECT_EQ(copy.x, x);
        EXPECT_EQ(copy.y, y_of[x]);
        EXPECT_EQ(copy.facing, 0);
        EXPECT_EQ(b.map.Cell(x, y_of[x])->occupant, &copy);
        EXPECT_EQ(arena.Player().party[static_cast<size_t>(member)].defending, 0);
    }
    if (c.excluded >= 0) {
        EXPECT_EQ(b.placed[static_cast<size_t>(c.excluded)], -1);
    }
    b.BattleStart();
    EXPECT_EQ(b.phase, kPhaseCommand);
    EXPECT_EQ(b.sides[kSideParty].start, count);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutoSortieTest,
    ::testing::Values(SortieCase{2, -1, {{0, 6}, {1, 8}}},
                      SortieCase{3, 1, {{0, 6}, {2, 8}, {3, 5}}},
                      // More placements than cells and members: every member, every cell.
                      SortieCase{6, -1, {{0, 6}, {1, 8}, {2, 5}, {3, 4}}}, SortieCase{0, -1, {}}), CaseIndexName());

// ---- a tiny campaign --------------------------------------------------------------------

// Table marks of the pattern offsets at hex distance min..max from a block's origin.
std::vector<TableCell> Marks(int origin_row, int origin_column, int rows_first, int rows_last,
                             int columns, int min_distance, int max_distance) {
    std::vector<TableCell> marks;
    for (int r = rows_first; r <= rows_last; ++r)
        for (int c = 0; c < columns; ++c) {
            const int dc = c - origin_column, dr = r - origin_row;
            if ((dc + dr) % 2 != 0) continue;
            const int d = CellDistance(0, 0, dc, dr);
            if (d >= min_distance && d <= max_distance) marks.emplace_back(r, c);
        }
    return marks;
}

// A stage table: the header, then 13 field rows of "0" with the given cells.
void WriteStage(const std::string& path, const std::string& header,
                const std::vector<std::tuple<int, int, std::string>>& cells) {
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
    WriteTable(path, rows);
}

// Hero (person 0) starts alone; winning chapter 0 brings Mage (person 1) and puts extra
// stage 2000 on the map; extra stage 2001 is never offered. Chapter 0 sets a lone weak
// bandit before the party: it cannot be lost. Chapter 1 sets six giants who stride far,
// take 1 from any blow and kill with every one: it cannot be won.
class Campaign : public ::testing::Test {
  protected:
    Campaign() {
        ResetGlobalState();
        const std::string no_extra = "0,0,0,0,0,0";
        const char* persons[] = {"Hero", "Mage", "Bandit", "Giant"};
        for (int n = 0; n < 4; ++n)
            WriteTable("data/csv/ps/ps_" + std::to_string(n) + ".csv",
                       {std::string(persons[n]) + ",0,0", no_extra, "0"});
        const std::vector<TableCell> step = Marks(10, 4, 4, 17, 9, 1, 1);
        const std::string limits = "9,9,9,9,9,9,0,-1";
        WriteTable("data/csv/jb/jb_0.csv",
                   JobTable("Fighter,30,10,6,2,1,20", "-1,-1,-1,0", limits, no_extra, step));
        WriteTable("data/csv/jb/jb_1.csv",
                   JobTable("Weakling,10,10,6,2,1,20", "-1,-1,-1,0", limits, no_extra, step));
        // Far-striding and all but unhurt by anything: the party can neither run nor win.
        WriteTable("data/csv/jb/jb_2.csv",
                   JobTable("Titan,999,10,6,2,1,20", "-1,-1,-1,0", limits,
                            "999,999,999,999,999,999", Marks(10, 4, 4, 17, 9, 1, 4)));
        const std::vector<TableCell> reach = Marks(19, 3, 3, 20, 7, 1, 3);
        WriteTable("data/csv/at/at_0.csv",
                   AttackTable("Blade,0,0,Slash", "1,1,100,2,0,0", "-1,-1,-1,0", reach));
        WriteTable("data/csv/at/at_1.csv", AttackTable("Poke,0,0,Slash", "1,1,1,2,0,0",
                                                       "-1,-1,-1,0", Marks(19, 3, 3, 20, 7, 1, 1)));
        WriteTable("data/csv/wr/world.csv", {"Plain,1,1", "Hill,2,2", "Coast,3,3"});
        const std::vector<std::tuple<int, int, std::string>> sortie{
            {10, 7, "sort"}, {10, 8, "sort"}, {10, 9, "sort"}};
        auto with = [&](std::vector<std::tuple<int, int, std::string>> units) {
            units.insert(units.end(), sortie.begin(), sortie.end());
            return units;
        };
        const std::tuple<int, int, std::string> bandit{6, 8, "2&1&1&6&0&1&-1&-1&5&1&6"};
        WriteStage("data/csv/st/st_0_0_0.csv", "Win,Plain,plain,battle,2,100", with({bandit}));
        std::vector<std::tuple<int, int, std::string>> giants;
        for (int c = 5; c <= 10; ++c) giants.emplace_back(5, c, "3&2&1&6&0&0&-1&-1&5&1&6");
        WriteStage("data/csv/st/st_1_0_0.csv", "Lose,Hill,plain,battle,2,250", with(giants));
        WriteStage("data/csv/st/st_2000.csv", "Offered,Coast,plain,battle,2,0", with({bandit}));
        WriteStage("data/csv/st/st_2001.csv", "Hidden,Coast,plain,battle,2,0", with({bandit}));
        WriteFile("data/scenario/stage_0_result.txt",
                  "\\Party(Add,1,Mage,Fighter,Blade,None,None)\r\n\\Stage(Add,Coast,2000)\r\n");

        SaveSlot initial;
        initial.difficulty = 0;
        initial.party[0] = {0, 0, 0, 0, 0, -1, -1, 0, 0, 0, 0, 0, 0};
        initial.place_stages[0] = 0;
        const SaveImage image = EncodeSaveImage(initial, SaveStamp{126, 1, 1, 0, 0, 0});
        WriteFile(kInitialDataPath,
                  std::string_view(reinterpret_cast<const char*>(image.data()), image.size()));
    }
    ~Campaign() override {
        Player() = PlayerData{};
        Saves() = SaveSlots{};
        Db() = GameDatabase{};
        ResetGlobalState();
        kit::Install(nullptr);
    }
    void Load() {
        kit::Install(std::make_unique<kit::HeadlessBackend>());
        Db().LoadAll();
        ASSERT_TRUE(ReadSaveFiles());
    }
    TempDir dir_;
};

TEST_F(Campaign, ReplayGivesEachStageThePartyOfItsPointInTheStory) {
    Load();
    StoryReplay story;
    struct Point {
        int stage, chapters;
        bool offered;
    };
    for (const Point& p :
         {Point{0, 0, true}, Point{1, 1, true}, Point{2000, 1, true}, Point{2001, 2, false}}) {
        const StoryPoint point = story.PointOf(p.stage, 0);
        EXPECT_EQ(point.chapters, p.chapters) << "stage " << p.stage;
        EXPECT_EQ(point.offered, p.offered) << "stage " << p.stage;
    }
    EXPECT_EQ(StoryLength(), 2);

    // Twice: the second replay starts from a new game again, not from the first's end.
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(story.Prepare(1, 0));
        const PlayerData& p = Player();
        EXPECT_EQ(p.story_progress, 1);
        EXPECT_EQ(p.current_stage, 1);
        EXPECT_EQ(p.money, 100);
        EXPECT_EQ(p.party[1].name, "Mage");
        EXPECT_TRUE(p.party[2].Empty());
        EXPECT_EQ(Db().Place("Hill")->stage, 1);
        EXPECT_EQ(Db().Place("Plain")->stage, -1);
    }
    ASSERT_TRUE(story.Prepare(0, 1));
    EXPECT_EQ(Player().difficulty, 1);
    EXPECT_TRUE(Player().party[1].Empty());
}

TEST_F(Campaign, CountsWinsLossesAndThePartyLost) {
    Load();
    StoryReplay story;
    struct Expected {
        int stage, wins, draws, sortied;
        double lost;
        const char* verdict;
    };
    for (const Expected& e : {Expected{0, 4, 0, 1, 0.0, "ok"}, Expected{1, 0, 0, 2, 2.0, "low"}}) {
        StageFigures f;
        ASSERT_TRUE(PlayStage(story, {e.stage, 0, 0}, 4, kDefaultMaxFrames, f));
        EXPECT_EQ(f.battles, 4) << "stage " << e.stage;
        EXPECT_EQ(f.wins, e.wins) << "stage " << e.stage;
        EXPECT_EQ(f.draws, e.draws) << "stage " << e.stage;
        EXPECT_EQ(f.sortied, e.sortied) << "stage " << e.stage;
        EXPECT_DOUBLE_EQ(f.MeanLost(), e.lost) << "stage " << e.stage;
        EXPECT_STREQ(TargetVerdict(f), e.verdict) << "stage " << e.stage;
    }
    // A frame limit too short for anything to happen: every battle is a draw, a loss.
    StageFigures f;
    ASSERT_TRUE(PlayStage(story, {0, 0, 0}, 3, 1, f));
    EXPECT_EQ(f.wins, 0);
    EXPECT_EQ(f.draws, 3);
    EXPECT_EQ(f.Losses(), 3);
}

TEST_F(Campaign, CommandLineWritesOneCsvRowPerStageAndDifficulty) {
    std::ostringstream out, err;
    ASSERT_EQ(RunBalance({"--game", ".", "--stages", "0-1,2000", "--seeds=2", "--csv"}, out, err),
              0)
        << err.str();
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 5u) << out.str();
    EXPECT_TRUE(
        lines[0].starts_with("stage,difficulty,variant,story_point,offered,sortied,battles,wins,"));
    EXPECT_TRUE(lines[1].starts_with("0,0,0,0,1,1,2,2,0,0,1.000,")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("1,0,0,1,1,2,2,0,2,0,0.000,")) << lines[2];
    EXPECT_TRUE(lines[2].ends_with(",2.00,low")) << lines[2];
    // The extra stage has one table for both difficulties and no goal.
    EXPECT_TRUE(lines[3].starts_with("2000,0,0,1,1,2,2,2,0,0,1.000,")) << lines[3];
    EXPECT_TRUE(lines[4].starts_with("2000,1,0,1,1,2,2,2,0,0,1.000,")) << lines[4];
    EXPECT_TRUE(lines[4].ends_with(",")) << lines[4];
    // Stages 0 and 1 have no hard table: named, so they are reported as skipped.
    EXPECT_NE(err.str().find("stage 1 has no table for difficulty 1"), std::string::npos)
        << err.str();
}

// Chapter 1 offers a second table (the story's choice): a lone bandit instead of the
// giants. Every variant with a table gets its row unless one is asked for.
TEST_F(Campaign, EachVariantOfAStoryStageGetsItsRow) {
    WriteStage("data/csv/st/st_1_0_1.csv", "Choice,Hill,plain,battle,2,300",
               {{6, 8, "2&1&1&6&0&1&-1&-1&5&1&6"}, {10, 7, "sort"}, {10, 8, "sort"}});
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> rows;  // the start of each row after the header
    };
    const Case cases[] = {
        {{}, {"1,0,0,1,1,2,2,0,2,", "1,0,1,1,1,2,2,2,0,"}},
        {{"--variant", "1"}, {"1,0,1,1,1,2,2,2,0,"}},
        {{"--variant=0"}, {"1,0,0,1,1,2,2,0,2,"}},
        // A free or extra stage has variant 0 only: the extra stage gives no row.
        {{"--stages", "2000", "--variant", "1"}, {"1,0,1,1,1,2,2,2,0,"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"--game", ".",       "--stages", "1",    "--difficulty",
                                      "0",      "--seeds", "2",        "--csv"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::ostringstream out, err;
        ASSERT_EQ(RunBalance(args, out, err), 0) << err.str();
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        ASSERT_EQ(lines.size(), c.rows.size() + 1) << out.str();
        for (size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_TRUE(lines[i + 1].starts_with(c.rows[i])) << lines[i + 1];
    }
}

// A before script that keeps a member out of the sortie (Limit) holds in the simulation as
// it does in the game, and the party listing says so.
TEST_F(Campaign, MembersTheBeforeScriptKeepsOutStayOut) {
    WriteFile("data/scenario/stage_1_before.txt", "\\Limit(Mage)\r\n\\End(Battle)\r\n");
    Load();
    StoryReplay story;
    StageFigures f;
    ASSERT_TRUE(PlayStage(story, {1, 0, 0}, 2, kDefaultMaxFrames, f));
    EXPECT_EQ(f.sortied, 1);
    EXPECT_EQ(Player().party[1].ap, -1);
    // The mark belongs to that stage: the extra stage at the same point takes both.
    ASSERT_TRUE(PlayStage(story, {2000, 0, 0}, 1, kDefaultMaxFrames, f));
    EXPECT_EQ(f.sortied, 2);

    std::ostringstream out, err;
    ASSERT_EQ(RunBalance({"--game", ".", "--stages", "1", "--difficulty", "0", "--seeds", "1",
                          "--show-party"},
                         out, err),
              0)
        << err.str();
    EXPECT_NE(out.str().find("#   Hero Fighter HP 30 AP 10+6 def 0 | Blade 100/2\n"),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("#   Mage Fighter HP 30 AP 10+6 def 0 | Blade 100/2 (kept out)\n"),
              std::string::npos)
        << out.str();
}

// A battle the frame limit ends is listed with the units it leaves standing; a battle
// that ends is not.
TEST_F(Campaign, DrawsListTheUnitsLeftStanding) {
    std::ostringstream out, err;
    ASSERT_EQ(RunBalance({"--game", ".", "--stages", "0", "--difficulty", "0", "--seeds", "2",
                          "--max-frames", "1", "--show-draws"},
                         out, err),
              0)
        << err.str();
    const std::string text = out.str();
    for (const char* line : {"#   draw: seed 1, turn 0\n", "#   draw: seed 2, turn 0\n",
                             "#     party Hero Fighter HP 30/30 AP 6 at 8,18\n",
                             "#     enemy Bandit Weakling HP 10/10 AP 6 at 8,10\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << text;

    std::ostringstream ended;
    ASSERT_EQ(RunBalance({"--game", ".", "--stages", "0", "--difficulty", "0", "--seeds", "2",
                          "--show-draws"},
                         ended, err),
              0);
    EXPECT_EQ(ended.str().find("draw:"), std::string::npos) << ended.str();
}

TEST_F(Campaign, CommandLineErrors) {
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    const Case cases[] = {
        {{"--seeds", "0"}, 2},
        {{"--seeds"}, 2},
        {{"--difficulty", "2"}, 2},
        {{"--variant", "2"}, 2},
        {{"--show-party=1"}, 2},
        {{"--show-draws=yes"}, 2},
        {{"--stages", "0,60"}, 2},
        {{"--stages", "5-3"}, 2},
        {{"--csv=1"}, 2},
        {{"--frobnicate"}, 2},
        {{"--game", "no-such-folder"}, 1},
        {{"--help"}, 0},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(RunBalance(c.args, out, err), c.status) << c.args[0];
    }
    std::remove(kInitialDataPath);
    std::ostringstream out, err;
    EXPECT_EQ(RunBalance({"--game", "."}, out, err), 1);
    EXPECT_NE(err.str().find("init/pldat_init.vq"), std::string::npos) << err.str();
}

}  // namespace
