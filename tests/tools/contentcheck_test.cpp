// The content checker over a small clean tree and the same tree with one fault of every
// kind it knows.
#include <gtest/gtest.h>

#include <sstream>

#include "checker.h"
#include "data/tables/content_fixture.h"
#include "kit/headless_backend.h"

namespace {

// Builds a stage field as text: rows first_row to first_row + rows - 1, each of 17 comma-separated
// cells. A cell is "0" unless a (row, column, text) entry names it. For example, Field({{1, 4,
// "obj"}}, 1, 13) gives 13 rows whose first reads 0,0,0,0,obj,0,... with 16 commas.
std::string Field(const std::vector<std::tuple<int, int, std::string>>& cells, int first_row,
                  int rows) {
    std::string text;
    for (int r = first_row; r < first_row + rows; ++r) {
        for (int c = 0; c < 17; ++c) {
            std::string cell = "0";
            // Every entry is scanned, so when two name the same cell the later one wins.
            for (const auto& [cr, cc, t] : cells)
                if (cr == r && cc == c) cell = t;
            text += (c ? "," : "") + cell;
        }
        // No break after the last row, so the text can end a file without a trailing empty line.
        if (r + 1 < first_row + rows) text += "\r\n";
    }
    return text;
}

// Header, CR LF, then the field, all in Shift JIS. A header may hold its own CR LF and a second
// line, as the enemy-type line of the numbered stages does; the field then starts one file row
// lower.
void WriteStage(const std::string& path, const std::string& header, const std::string& field) {
    WriteFile(path, kit::ToSjis(header + "\r\n" + field));
}

// A scenario script of UTF-8 lines, each ended by CR LF.
void WriteScript(const std::string& name, const std::vector<std::string>& lines) {
    // Scripts go under data/scenario as Shift JIS, and every line, the last included, ends in CR
    // LF.
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    WriteFile("data/scenario/" + name + ".txt", kit::ToSjis(text));
}

// An explanation, synopsis or advice text of UTF-8 lines.
void WriteTexts(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    WriteFile(path, kit::ToSjis(text));
}

// A unit cell of 11 '&'-separated numbers. The clean tree shows it is accepted, and the broken
// tree flags a cell of 10 numbers.
const std::string kUnit = "1&0&1&0&0&0&-1&-1&5&1&6";

// A small tree in which every name resolves: the sound, map, background, world and person tables
// supply what the stages and scripts refer to. CleanTreeHasNoFindings proves it draws no finding
// at all, so the other tests start from it.
void WriteCleanTree() {
    WriteTable("data/csv/ad/bgm.csv", {"battle1,200,battle1.ogg", "calm,200,calm.ogg"});
    WriteTable("data/csv/ad/se.csv", {"select,255,select.wav"});
    WriteTable("data/csv/mp/map.csv", {"平原,40,80,40"});
    WriteTable("data/csv/sn/bgi.csv", {"村"});
    WriteTable("data/csv/wr/world.csv", {"アロック村,100,100"});
    WriteTable("data/csv/ps/ps_1.csv", {"アレン,5,3"});
    WriteTable("data/csv/jb/jb_0.csv", JobTable("剣士,30,8,5,2,1,12", "-1,-1,-1,0", "", ""));
    WriteTable("data/csv/at/at_0.csv", AttackTable("斬る,0,0,Slash_1", "1,1,10,2,1", "34,-1,-1,0"));
    WriteStage("data/csv/st/st_0_0_0.csv", "序章,アロック村,平原,battle1,3,100",
               Field({{1, 8, kUnit}, {7, 0, "sort"}, {1, 4, "obj"}}, 1, 13));
    // The numbered stage that \Stage(Add,アロック村,1000) in the result script points at. Its second
    // header line holds one enemy type, so its field, passed with first_row 2, begins at file row
    // 3.
    WriteStage("data/csv/st/st_1000.csv",
               "アロック村,平原,title,3,50,1,2,0,1,0\r\n1&0&0&0&-1&-1&-1&5&1&6",
               Field({{2, 8, "enem"}, {3, 8, "enem"}, {8, 0, "sort"}}, 2, 13));
    // The broken script's \Name(アレン,7) draws "face アレン_7 has no picture", while the clean
    // \Name(アレン,0) raises nothing.
    WriteFile("data/graph/fc/face_1_0.png", "");  // only looked for
    // Accepted forms. Text after // is not read as a command, since \BGI(x) names no background
    // yet draws no finding. \n splits a page into lines, each \Option label stands below the
    // option, and calm is loaded before \Sound(calm,BGM) plays it.
    WriteScript("stage_0_before",
                {"\\BGI(村)", "\\Sound(battle1,BGM,TRUE)", "\\Sound(select,1)", "\\Sound(BGM)",
                 "\\BGI(logo,0,0)", "\\BGI()", "テキスト// \\BGI(x)", "\\Name(アレン,0)",
                 "一行目\\n二行目\\n三行目", "\\Option(どうする？,行く,戻る,go,back)", "\\Label(back)",
                 "\\Jump(go)", "\\Label(go)", "\\Sound(calm,0,TRUE)", "\\Sound(calm,BGM)",
                 "\\Wait(Click,0)", "\\Message(500,470,ひとこと\\nふたこと)", "\\End(Battle)"});
    // \Wait(SelectMove,...) is accepted here but flagged in a before script, where it "fires only
    // in a battle".
    WriteScript("stage_0_battle", {"\\Wait(SelectMove,8,16)", "\\Wait(SelectAttack,0,8,12)",
                                   "\\Limit(アレン)", "\\End(Stay)"});
    // Every person, job, attack, place and stage named here exists in the tables above.
    WriteScript("stage_0_result",
                {"\\Party(Add,1,アレン,剣士,斬る,None,None)", "\\Job(Shop,剣士)",
                 "\\Attack(Item,斬る,2)", "\\Stage(Add,アロック村,1000)", "\\State(アレン,HP,5)",
                 "\\State(アレン,Atk_2,1)"});
    // Explanation texts at lengths that draw no finding. The attack text has 17 full-width
    // characters and the job text five lines; the broken tree's at_1 with 19 characters and jb_1
    // with six lines are both flagged.
    WriteTexts("data/exp/tp/tp_0.txt", {"あいうえおかきくけこさしすせそたちつて", "二行目"});
    WriteTexts("data/exp/at/at_0.txt", {"あいうえおかきくけこさしすせそたち"});
    WriteTexts("data/exp/jb/jb_0.txt", {"あいうえおかきくけこさしすせそた", "二", "三", "四", "五"});
}

// Overwrites and adds files on top of the clean tree so each fault kind shows up.
// FlagsEveryKindOfFault expects exactly the findings these produce, no more.
void BreakTree() {
    // The header names an unknown place, field type and music, and a count of -3. The field puts a
    // sortie cell and units on void cells, and unit cells with wrong counts or values.
    WriteStage("data/csv/st/st_0_0_0.csv", "序章,どこか,砂漠,nomusic,-3,100",
               Field({{1, 0, "sort"},
                      {1, 1, kUnit},
                      {1, 8, "1&0&1&0&0&-1&-1&-1&0&0"},
                      {2, 8, "5&0&1&0&0&7&-1&-1&0&0&0"},
                      {3, 8, "1&0&0&3&0&-1&-1&-1&0&0&0"},
                      {4, 8, "0&0&1&0&0&-1&-1&-1&0&0&0"}},
                     1, 13));
    // Thirteen units in column 8 and four in column 6 make 17 kUnit cells, one more than the 16
    // allowed on a side. The finding lands at file row 14, column 9: field row 13, column 8.
    std::vector<std::tuple<int, int, std::string>> crowd;
    for (int r = 1; r <= 13; ++r) crowd.emplace_back(r, 8, kUnit);
    for (int r = 1; r <= 4; ++r) crowd.emplace_back(r, 6, kUnit);
    // The title is long enough to draw an error at row 1, column 1; the expected message matches
    // only the start of the quoted title.
    WriteStage("data/csv/st/st_2000.csv", "とてもとても長い長いステージの名前です,アロック村,平原,battle1,3,100",
               Field(crowd, 1, 13));
    // The enemy-type line has a 9-number entry, an entry naming job 9 and drop attack 3, an empty
    // third entry, and a fourth entry that is never read. The header's 5 in column 7 allows up to
    // 5 enemies against 3 spawn cells, one of them on a void cell.
    WriteStage("data/csv/st/st_1000.csv",
               "アロック村,平原,battle1,3,50,1,5,0,1,0\r\n"
               "1&0&0&-1&-1&-1&-1&0&0,1&9&0&-1&-1&-1&3&0&0&0,,1&0&0&-1&-1&-1&-1&0&0&0",
               Field({{2, 8, "enem"}, {3, 8, "enem"}, {2, 0, "enem"}}, 2, 13));
    // As the stage editor leaves them: no title, no enemy types, a name the game never reads.
    WriteStage("data/csv/st/st_1_0_0.csv", ",アロック村,平原,battle1,6,100", Field({}, 1, 13));
    // The second header line is empty, which draws "no enemy types".
    WriteStage("data/csv/st/st_1001.csv", "アロック村,平原,battle1,6,100,1,1,0,0,0\r\n",
               Field({{2, 8, "enem"}}, 2, 13));
    WriteStage("data/csv/st/mystage.csv", ",アロック村,平原,battle1,6,100", Field({}, 1, 13));
    // Weapon kind 9, an effect name not in the list, an AP cost of 0 and special code 12, plus a
    // pattern cell that is reported at row 19, column 4.
    WriteTable("data/csv/at/at_1.csv",
               AttackTable("炎,9,0,Fire_2", "1,1,1,0,0,0", "12,-1,-1,0", {{18, 3}}));
    // Move cost and turn cost 0 (columns 5 and 6), plus a pattern cell reported at row 10, column
    // 5.
    WriteTable("data/csv/jb/jb_1.csv", JobTable("j,10,6,3,0,0,5", "-1,-1,-1,0", "", "", {{9, 4}}));
    WriteScript("stage_0_before",
                {"\\BGI(森)",
                 "\\Sound(nomusic,BGM,TRUE)",
                 "\\Sound(nose,1)",
                 "\\end(Battle)",
                 "\\Name(アレン,7)",
                 "\\Name(ながいながいなまえのひと)",
                 "あいうえおかきくけこさしすせそたちつてとなにぬ",
                 "一\\n二\\n三\\n四",
                 "\\Jump(nowhere)",
                 "\\Label(later)",
                 "\\Option(どうする？,行く,戻る,later,missing)",
                 "\\Option(どれ？,a,b,c,d,z,z,z,z)",
                 "\\Wait(SelectMove,8,16)",
                 "\\Wait(Dance)",
                 "\\Wait(Click)",
                 "\\Party(Add,1,ボブ,剣士,斬る,None,氷)",
                 "\\Job(Item,魔王)",
                 "\\Attack(Shop,斬る,0)",
                 "\\Stage(Add,どこか,1000)",
                 "\\Stage(Add,アロック村,1005)",
                 "\\State(アレン,Spd,3)",
                 "\\Limit(ボブ)",
                 "\\Sound(battle1,BGM,TRUE)",
                 "\\Sound(title,BGM,TRUE)",
                 "\\Sound(battle1,BGM,TRUE)",
                 "\\Sound(calm,BGM)",
                 "\\Message(600,550,あいうえおかきくけこさしすせそ)",
                 "\\End(Stay)",
                 "\\End(Btl)",
                 "\\Label(z)"});
    // No \End( line, which is reported with row 0 as a finding on the whole file. Story stage 1
    // from st_1_0_0 gets no before script at all, which draws a warning too.
    WriteScript("stage_0_after", {"テキスト"});
    WriteScript("stage_2000_before", {"\\End(Battle)"});  // no story: not a fault
    // Nineteen characters end at x 801, 16 px past the attack equipping screen's edge at x 785.
    WriteTexts("data/exp/at/at_1.txt", {"あいうえおかきくけこさしすせそたちつて"});
    // Six lines put the last one at y 368, below the job changing screen's bottom at y 355.
    WriteTexts("data/exp/jb/jb_1.txt", {"一", "二", "三", "四", "五", "六"});
}

using ContentCheck = ContentTest;

// Every finding is reported as its own failure, so a regression in the clean tree shows each
// message in full.
TEST_F(ContentCheck, CleanTreeHasNoFindings) {
    WriteCleanTree();
    const std::vector<Finding> findings = CheckContent();
    for (const Finding& f : findings) ADD_FAILURE() << FormatFinding(f, "");
    EXPECT_FALSE(HasErrors(findings));
}

// Each expected entry must match a finding by path, row, column, level and message substring.
// Table positions count from 1; script and text findings use column 0, and row 0 marks the whole
// file.
TEST_F(ContentCheck, FlagsEveryKindOfFault) {
    WriteCleanTree();
    BreakTree();
    struct Expected {
        const char* path;
        int row, column;
        const char* text;
        // Entries that leave out the level expect an error.
        Finding::Level level = Finding::Level::Error;
    };
    const Finding::Level warn = Finding::Level::Warning;
    const char* kBefore = "data/scenario/stage_0_before.txt";
    // Field entry {1, 8} with first_row 1 appears as row 2, column 9, because the header is row 1
    // and columns count from 1.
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
        {"data/csv/st/st_2000.csv", 1, 1, "title: \"ex.1「とても", },
        {kBefore, 1, 0, "background \"森\" is not in", warn},
        {kBefore, 2, 0, "music \"nomusic\" is not in bgm.csv", warn},
        {kBefore, 3, 0, "sound \"nose\" is not in se.csv", warn},
        {kBefore, 4, 0, "unknown command \"\\end\" (keywords are case-sensitive: \\End)"},
        {kBefore, 5, 0, "face \"アレン_7\" has no picture", warn},
        {kBefore, 6, 0, "past the right edge of the name box (x 217)"},
        {kBefore, 7, 0, "a page line of 46 bytes is wider than the window's 44"},
        {kBefore, 8, 0, "the page has 4 lines"},
        {kBefore, 9, 0, "\\Jump to label \"nowhere\", which does not exist"},
        {kBefore, 11, 0, "choice 1 goes to label \"later\", which stands above"},
        {kBefore, 11, 0, "choice 2 goes to label \"missing\", which does not exist"},
        {kBefore, 12, 0, "4 choices: the last row falls below the message window"},
        {kBefore, 13, 0, "SelectMove fires only in a battle"},
        {kBefore, 14, 0, "unknown trigger \"Dance\""},
        {kBefore, 15, 0, "Click takes 1 arguments after its name, not 0"},
        {kBefore, 16, 0, "person \"ボブ\" is not in the person tables"},
        {kBefore, 16, 0, "attack \"氷\" is not in the attack tables"},
        {kBefore, 17, 0, "job \"魔王\" is not in the job tables"},
        {kBefore, 18, 0, "count \"0\" adds no attack"},
        {kBefore, 19, 0, "place \"どこか\" is not in world.csv"},
        {kBefore, 20, 0, "stage 1005 has no stage table"},
        {kBefore, 21, 0, "value \"Spd\" is none of HP, Def"},
        {kBefore, 22, 0, "person \"ボブ\" is not in the person tables"},
        {kBefore, 25, 0, "music \"battle1\" was unloaded at line 24", warn},
        {kBefore, 26, 0, "music \"calm\" is not preloaded", warn},
        {kBefore, 27, 0, "the popup at (600, 550) is 212 x 65 px"},
        {kBefore, 28, 0, "\\End(Stay) in the story scene", warn},
        {kBefore, 29, 0, "\\End(Btl) ends the script without a scene"},
        {"data/scenario/stage_0_after.txt", 0, 0, "no \\End( line"},
        {"data/scenario/stage_1_before.txt", 0, 0, "story stage 1 has no before script", warn},
        {"data/exp/at/at_1.txt", 1, 0, "ends at x 801, 16 px past the right edge of the attack "
                                       "equipping screen (x 785)"},
        {"data/exp/jb/jb_1.txt", 6, 0, "line 6 reaches y 368, below the bottom of the job "
                                       "changing screen (y 355)"},
    };
    const std::vector<Finding> findings = CheckContent();
    for (const Expected& e : expected) {
        const bool found = std::any_of(findings.begin(), findings.end(), [&](const Finding& f) {
            return f.path == e.path && f.row == e.row && f.column == e.column &&
                   f.level == e.level && f.message.find(e.text) != std::string::npos;
        });
        EXPECT_TRUE(found) << e.path << ":" << e.row << ":" << e.column << ": " << e.text;
    }
    // The matching above only proves each expected finding exists. Comparing counts also catches
    // extra findings, such as one fault reported twice.
    EXPECT_EQ(findings.size(), std::size(expected));
    // On a count mismatch every finding is printed, so the stray one can be found.
    if (findings.size() != std::size(expected))
        for (const Finding& f : findings) ADD_FAILURE() << FormatFinding(f, "");
    EXPECT_TRUE(HasErrors(findings));
}

TEST(ContentCheckCommand, ExitStatusAndOutput) {
    TempDir dir;
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    // --help exits 0. An unknown option, two folders or a folder that does not exist exits 2.
    const Case usage[] = {{{"--help"}, 0}, {{"--bogus"}, 2}, {{"a", "b"}, 2}, {{"missing"}, 2}};
    for (const Case& c : usage) {
        std::ostringstream out, err;
        EXPECT_EQ(RunContentCheck(c.args, out, err), c.status) << c.args[0];
        // With status 0 the usage text goes to out, and otherwise to err.
        EXPECT_NE((c.status == 0 ? out : err).str().find("usage: contentcheck"), std::string::npos);
    }

    WriteCleanTree();
    const std::string root = dir.Path().string();
    std::ostringstream clean_out, err;
    // A clean tree exits 0 and prints nothing.
    EXPECT_EQ(RunContentCheck({root}, clean_out, err), 0);
    EXPECT_EQ(clean_out.str(), "");

    BreakTree();
    std::ostringstream broken_out;
    // Findings that include errors exit 1.
    EXPECT_EQ(RunContentCheck({root}, broken_out, err), 1);
    // Each line is the root, the tree path, the row and column only where nonzero, then the level.
    // A script finding drops the column, and a whole-file finding drops both.
    for (const std::string line :
         {"/data/csv/at/at_1.csv:2:4: error: AP cost 0",
          "/data/scenario/stage_0_before.txt:4: error: unknown command",
          "/data/scenario/stage_0_after.txt: error: no \\End( line"})
        EXPECT_NE(broken_out.str().find(root + line), std::string::npos) << broken_out.str();
    // The tree files are written relative to dir, so the check must leave the working folder where
    // it found it.
    EXPECT_EQ(std::filesystem::current_path(), dir.Path());  // the working folder is restored

    std::ostringstream no_kit_out, no_kit_err;
    // A factory for a headless backend whose init fails with "no display". The check then exits 2
    // and passes the reason to err.
    const auto failing = [] {
        auto backend = std::make_unique<kit::HeadlessBackend>();
        backend->FailInit("no display");
        return std::unique_ptr<kit::Backend>(std::move(backend));
    };
    EXPECT_EQ(RunContentCheck({root}, no_kit_out, no_kit_err, failing), 2);
    EXPECT_NE(no_kit_err.str().find("no display"), std::string::npos);
}

// The defeat screen draws the advice at (220, 220) in the main font, lines 20 pixels
// apart, in a window that ends at x 600 and y 330. The headless kit measures a full-width
// character as wide as the font is high.
TEST_F(ContentCheck, ReportsAdviceThatOverflowsTheDefeatWindow) {
    // Only tp_3 changes between cases, and the clean tree holds no other finding, so each case's
    // findings concern that file alone.
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        int line;           // 0: no finding
        const char* text;
    };
    // At 20 px per full-width character from x 220, 19 characters end at 220 + 380 = 600, exactly
    // on the edge, which still fits.
    const std::string fits = "あいうえおかきくけこさしすせそたちつて";  // 19: ends at x 600
    // Line n starts at y 220 + (n - 1) × 20 and ends 20 px lower. Five lines reach 320, inside
    // 330; a sixth starts at 320 and reaches 340.
    const Case cases[] = {
        {"five full lines fit", {fits, fits, fits, fits, fits}, 0, ""},
        {"a line too wide", {fits, fits + "と"}, 2,
         "ends at x 620, 20 px past the right edge of the defeat screen's window (x 600)"},
        {"a line too many", {"一", "二", "三", "四", "五", "六"}, 6,
         "6 lines from y 220, 20 px apart: line 6 reaches y 340, below the bottom of the defeat "
         "screen's window (y 330)"},
    };
    WriteCleanTree();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites the same file, so an earlier case leaves nothing behind.
        WriteTexts("data/exp/tp/tp_3.txt", c.lines);
        const std::vector<Finding> findings = CheckContent();
        if (c.line == 0) {
            EXPECT_TRUE(findings.empty());
            continue;
        }
        ASSERT_EQ(findings.size(), 1u) << FormatFinding(findings[0], "");
        // FormatFinding with an empty prefix gives the tree-relative path, then the line and
        // level.
        const std::string at = "data/exp/tp/tp_3.txt:" + std::to_string(c.line) + ": error: ";
        EXPECT_TRUE(FormatFinding(findings[0], "").starts_with(at)) << FormatFinding(findings[0], "");
        EXPECT_NE(findings[0].message.find(c.text), std::string::npos) << findings[0].message;
    }
}

}  // namespace
