// The content checker over a small clean tree and the same tree with one fault of every
// kind it knows.
#include <gtest/gtest.h>

#include <sstream>

#include "checker.h"
#include "data/tables/content_fixture.h"

namespace {

std::string Field(const std::vector<std::tuple<int, int, std::string>>& cells, int first_row,
                  int rows) {
    std::string text;
    for (int r = first_row; r < first_row + rows; ++r) {
        for (int c = 0; c < 17; ++c) {
            std::string cell = "0";
            for (const auto& [cr, cc, t] : cells)
                if (cr == r && cc == c) cell = t;
            text += (c ? "," : "") + cell;
        }
        if (r + 1 < first_row + rows) text += "\r\n";
    }
    return text;
}

void WriteStage(const std::string& path, const std::string& header, const std::string& field) {
    WriteFile(path, kit::ToSjis(header + "\r\n" + field));
}

const std::string kUnit = "1&0&1&0&0&0&-1&-1&5&1&6";

void WriteCleanTree() {
    WriteTable("data/csv/ad/bgm.csv", {"battle1,200,battle1.ogg"});
    WriteTable("data/csv/ad/se.csv", {"select,255,select.wav"});
    WriteTable("data/csv/mp/map.csv", {"平原,40,80,40"});
    WriteTable("data/csv/sn/bgi.csv", {"村"});
    WriteTable("data/csv/wr/world.csv", {"アロック村,100,100"});
    WriteTable("data/csv/ps/ps_1.csv", {"アレン,5,3"});
    WriteTable("data/csv/jb/jb_0.csv", JobTable("剣士,30,8,5,2,1,12", "-1,-1,-1,0", "", ""));
    WriteTable("data/csv/at/at_0.csv", AttackTable("斬る,0,0,Slash_1", "1,1,10,2,1", "34,-1,-1,0"));
    WriteStage("data/csv/st/st_0_0_0.csv", "序章,アロック村,平原,battle1,3,100",
               Field({{1, 8, kUnit}, {7, 0, "sort"}, {1, 4, "obj"}}, 1, 13));
    WriteStage("data/csv/st/st_1000.csv",
               "アロック村,平原,title,3,50,1,2,0,1,0\r\n1&0&0&0&-1&-1&-1&5&1&6",
               Field({{2, 8, "enem"}, {3, 8, "enem"}, {8, 0, "sort"}}, 2, 13));
    WriteFile("data/scenario/stage_0_before.txt",
              kit::ToSjis("\\BGI(村)\r\n\\Sound(battle1,BGM,TRUE)\r\n\\Sound(select,1)\r\n"
                          "\\Sound(BGM)\r\n\\BGI(logo,0,0)\r\n\\BGI()\r\nテキスト// \\BGI(x)\r\n"));
}

void BreakTree() {
    WriteStage("data/csv/st/st_0_0_0.csv", "序章,どこか,砂漠,nomusic,-3,100",
               Field({{1, 0, "sort"},
                      {1, 1, kUnit},
                      {1, 8, "1&0&1&0&0&-1&-1&-1&0&0"},
                      {2, 8, "5&0&1&0&0&7&-1&-1&0&0&0"},
                      {3, 8, "1&0&0&3&0&-1&-1&-1&0&0&0"},
                      {4, 8, "0&0&1&0&0&-1&-1&-1&0&0&0"}},
                     1, 13));
    std::vector<std::tuple<int, int, std::string>> crowd;
    for (int r = 1; r <= 13; ++r) crowd.emplace_back(r, 8, kUnit);
    for (int r = 1; r <= 4; ++r) crowd.emplace_back(r, 6, kUnit);
    WriteStage("data/csv/st/st_2000.csv", "ex,アロック村,平原,battle1,3,100", Field(crowd, 1, 13));
    WriteStage("data/csv/st/st_1000.csv",
               "アロック村,平原,battle1,3,50,1,5,0,1,0\r\n"
               "1&0&0&-1&-1&-1&-1&0&0,1&9&0&-1&-1&-1&3&0&0&0,,1&0&0&-1&-1&-1&-1&0&0&0",
               Field({{2, 8, "enem"}, {3, 8, "enem"}, {2, 0, "enem"}}, 2, 13));
    // As the stage editor leaves them: no title, no enemy types, a name the game never reads.
    WriteStage("data/csv/st/st_1_0_0.csv", ",アロック村,平原,battle1,6,100", Field({}, 1, 13));
    WriteStage("data/csv/st/st_1001.csv", "アロック村,平原,battle1,6,100,1,1,0,0,0\r\n",
               Field({{2, 8, "enem"}}, 2, 13));
    WriteStage("data/csv/st/mystage.csv", ",アロック村,平原,battle1,6,100", Field({}, 1, 13));
    WriteTable("data/csv/at/at_1.csv",
               AttackTable("炎,9,0,Fire_2", "1,1,1,0,0,0", "12,-1,-1,0", {{18, 3}}));
    WriteTable("data/csv/jb/jb_1.csv", JobTable("j,10,6,3,0,0,5", "-1,-1,-1,0", "", "", {{9, 4}}));
    WriteFile("data/scenario/stage_0_before.txt",
              kit::ToSjis("\\BGI(森)\r\n\\Sound(nomusic,BGM,TRUE)\r\n\\Sound(nose,1)\r\n"));
}

using ContentCheck = ContentTest;

TEST_F(ContentCheck, CleanTreeHasNoFindings) {
    WriteCleanTree();
    const std::vector<Finding> findings = CheckContent();
    for (const Finding& f : findings) ADD_FAILURE() << FormatFinding(f, "");
    EXPECT_FALSE(HasErrors(findings));
}

TEST_F(ContentCheck, FlagsEveryKindOfFault) {
    WriteCleanTree();
    BreakTree();
    struct Expected {
        const char* path;
        int row, column;
        const char* text;
        Finding::Level level = Finding::Level::Error;
    };
    const Finding::Level warn = Finding::Level::Warning;
    const Expected expected[] = {
        {"data/csv/st/st_0_0_0.csv", 1, 2, "\"どこか\" is not a world place"},
        {"data/csv/st/st_0_0_0.csv", 1, 3, "field type \"砂漠\" is not in map.csv"},
        {"data/csv/st/st_0_0_0.csv", 1, 4, "music \"nomusic\" is not in bgm.csv"},
        {"data/csv/st/st_0_0_0.csv", 1, 5, "negative count"},
        {"data/csv/st/st_0_0_0.csv", 2, 1, "sortie cell on the void field cell (0, 0)"},
        {"data/csv/st/st_0_0_0.csv", 2, 2, "unit on the void field cell (1, 1)"},
        {"data/csv/st/st_0_0_0.csv", 2, 9, "unit cell has 10 numbers, not 11"},
        {"data/csv/st/st_0_0_0.csv", 3, 9, "character 5 is absent"},
        {"data/csv/st/st_0_0_0.csv", 3, 9, "attack 7 is absent"},
        {"data/csv/st/st_0_0_0.csv", 4, 9, "facing 3 is no direction"},
        {"data/csv/st/st_0_0_0.csv", 4, 9, "side 0 is not 1, 2 or 3"},
        {"data/csv/st/st_0_0_0.csv", 5, 9, "cell reads as empty"},
        {"data/csv/st/st_2000.csv", 14, 9, "more than 16 units on side 1"},
        {"data/csv/st/st_1000.csv", 2, 1, "enemy type has 9 numbers, not 10"},
        {"data/csv/st/st_1000.csv", 2, 2, "job 9 is absent"},
        {"data/csv/st/st_1000.csv", 2, 2, "drop attack 3 is absent"},
        {"data/csv/st/st_1000.csv", 2, 4, "enemy type is never read", warn},
        {"data/csv/st/st_1000.csv", 1, 7, "up to 5 enemies but 3 spawn cells"},
        {"data/csv/st/st_1000.csv", 3, 1, "spawn cell on the void field cell (0, 0)"},
        {"data/csv/st/st_1_0_0.csv", 1, 1, "the title is empty", warn},
        {"data/csv/st/st_1001.csv", 2, 1, "no enemy types"},
        {"data/csv/st/mystage.csv", 1, 1, "the game never reads this table", warn},
        {"data/csv/at/at_1.csv", 1, 2, "weapon kind 9 is outside 0 to 5"},
        {"data/csv/at/at_1.csv", 1, 4, "effect \"Fire\" is not one of the 17 effects"},
        {"data/csv/at/at_1.csv", 2, 4, "AP cost 0 is below 1"},
        {"data/csv/at/at_1.csv", 3, 1, "special code 12 matches no ability"},
        {"data/csv/at/at_1.csv", 19, 4, "pattern cell is off the hex grid"},
        {"data/csv/jb/jb_1.csv", 1, 5, "move cost 0 is below 1"},
        {"data/csv/jb/jb_1.csv", 1, 6, "turn cost 0 is below 1"},
        {"data/csv/jb/jb_1.csv", 10, 5, "pattern cell is off the hex grid"},
        {"data/scenario/stage_0_before.txt", 1, 6, "background \"森\" is not in", warn},
        {"data/scenario/stage_0_before.txt", 2, 8, "music \"nomusic\" is not in bgm.csv", warn},
        {"data/scenario/stage_0_before.txt", 3, 8, "sound \"nose\" is not in se.csv", warn},
    };
    const std::vector<Finding> findings = CheckContent();
    for (const Expected& e : expected) {
        const bool found = std::any_of(findings.begin(), findings.end(), [&](const Finding& f) {
            return f.path == e.path && f.row == e.row && f.column == e.column &&
                   f.level == e.level && f.message.find(e.text) != std::string::npos;
        });
        EXPECT_TRUE(found) << e.path << ":" << e.row << ":" << e.column << ": " << e.text;
    }
    EXPECT_EQ(findings.size(), std::size(expected));
    EXPECT_TRUE(HasErrors(findings));
}

TEST(ContentCheckCommand, ExitStatusAndOutput) {
    TempDir dir;
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    const Case usage[] = {{{"--help"}, 0}, {{"--bogus"}, 2}, {{"a", "b"}, 2}, {{"missing"}, 2}};
    for (const Case& c : usage) {
        std::ostringstream out, err;
        EXPECT_EQ(RunContentCheck(c.args, out, err), c.status) << c.args[0];
        EXPECT_NE((c.status == 0 ? out : err).str().find("usage: contentcheck"), std::string::npos);
    }

    WriteCleanTree();
    const std::string root = dir.Path().string();
    std::ostringstream clean_out, err;
    EXPECT_EQ(RunContentCheck({root}, clean_out, err), 0);
    EXPECT_EQ(clean_out.str(), "");

    BreakTree();
    std::ostringstream broken_out;
    EXPECT_EQ(RunContentCheck({root}, broken_out, err), 1);
    EXPECT_NE(broken_out.str().find(root + "/data/csv/at/at_1.csv:2:4: error: AP cost 0"),
              std::string::npos)
        << broken_out.str();
    EXPECT_EQ(std::filesystem::current_path(), dir.Path());  // the working folder is restored
}

}  // namespace
