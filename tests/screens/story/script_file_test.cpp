// Reading script files into lines, the command and label syntax, cutting pages, and the
// four phase scripts of a stage.
#include <gtest/gtest.h>

#include "data/tables/database.h"
#include "rules/scenario/script_file.h"
#include "screens/common/sound_manager.h"
#include "script_fixture.h"

namespace {

struct LinesCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
    // File line numbers are 1-based and count every CR LF, including those dropped or swallowed by
    // a comment.
    std::vector<int> file_lines;  // where each line begins in the file
};

class ScriptLinesTest : public ::testing::TestWithParam<LinesCase> {};

// ScriptLines and NumberedScriptLines must split the same bytes identically; the numbered form
// also keeps each line's starting file line.
TEST_P(ScriptLinesTest, ReadsLines) {
    EXPECT_EQ(ScriptLines(GetParam().bytes).Items(), GetParam().lines);
    const NumberedScript numbered = NumberedScriptLines(GetParam().bytes);
    EXPECT_EQ(numbered.lines.Items(), GetParam().lines);
    EXPECT_EQ(numbered.file_lines, GetParam().file_lines);
}

// Only CR LF splits lines, and a run of them collapses into one break. // starts a comment that
// swallows the following CR LF, joining the text before it to the next line. A NUL ends the text.
// A trailing CR LF leaves a final empty line, and an empty file still gives one empty line.
INSTANTIATE_TEST_SUITE_P(
    Files, ScriptLinesTest,
    ::testing::Values(
        LinesCase{"CommentAfterTextJoinsTheNextLine", "abc//note\r\ndef", {"abcdef"}, {1}},
        LinesCase{"CommentOnItsOwnLineGoes", "a\r\n//note\r\nb", {"a", "b"}, {1, 3}},
        LinesCase{"CommentWithoutLineFeedRunsToTheEnd", "a\r\nb//x", {"a", "b"}, {1, 2}},
        LinesCase{"SlashesAfterACommentStillStartOne", "a//1\r\n//2\r\nb", {"ab"}, {1}},
        LinesCase{"CrLfRunsCollapse", "a\r\n\r\n\r\n\r\nb", {"a", "b"}, {1, 5}},
        LinesCase{"FinalCrLfLeavesAnEmptyLine", "\\End(Battle)\r\n", {"\\End(Battle)", ""},
                  {1, 2}},
        LinesCase{"OneLineWithoutLineBreak", "\\End(Battle)", {"\\End(Battle)"}, {1}},
        LinesCase{"BareLineFeedDoesNotSplit", "a\nb\r\nc", {"a\nb", "c"}, {1, 3}},
        LinesCase{"NulEndsTheText", std::string("a\r\nb\0\r\nc", 8), {"a", "b"}, {1, 2}},
        LinesCase{"EmptyFile", "", {""}, {1}},
        LinesCase{"LeadingLineBreakLeavesAnEmptyFirstLine", "\r\na", {"", "a"}, {1, 2}},
        LinesCase{"BlankLinesAndCommentsKeepTheCount", "a\r\n\r\n//x\r\n\r\nb//y\r\nc\r\n",
                  {"a", "bc", ""}, {1, 5, 7}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptFile, MissingFileIsOneEmptyLineAndRewindsTheScript) {
    TempDir dir;
    HeadlessRun game;
    TextList target = Lines({"old", "lines"});
    Global().script.line_index = 5;
    // The file does not exist: the old lines are replaced and line_index is rewound to 0.
    LoadScript(target, "data/scenario/none.txt");
    EXPECT_EQ(target.Items(), std::vector<std::string>{""});
    EXPECT_FALSE(ScriptPresent(target));
    EXPECT_EQ(Global().script.line_index, 0);

    // The same command is absent as one line, but present once a final CR LF makes a second, empty
    // line.
    WriteFile("one.txt", "\\End(Battle)");
    LoadScript(target, "one.txt");
    EXPECT_FALSE(ScriptPresent(target));
    WriteFile("two.txt", "\\End(Battle)\r\n");
    LoadScript(target, "two.txt");
    EXPECT_TRUE(ScriptPresent(target));
}

struct CommandCase {
    const char* text;
    const char* keyword;
    std::vector<std::string> arguments;
};

TEST(ScriptFile, CommandSyntax) {
    // The keyword runs to '('. A missing ')' is accepted, and text after the first ')' is dropped.
    // No parentheses, or empty ones, give one empty argument, and empty fields between commas are
    // kept.
    const CommandCase cases[] = {
        {"Sound(a,BGM)", "Sound", {"a", "BGM"}},
        {"Sound(a,BGM", "Sound", {"a", "BGM"}},
        {"End()", "End", {""}},
        {"EndRoll", "EndRoll", {""}},
        {"Name(a,b)c,d)", "Name", {"a", "b"}},
        {"Party(Add,7,,x)", "Party", {"Add", "7", "", "x"}},
        {"Option(,)", "Option", {"", ""}},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.text);
        const CommandLine command = ParseCommand(c.text);
        EXPECT_EQ(command.keyword, c.keyword);
        EXPECT_EQ(command.arguments.Items(), c.arguments);
    }
    // Reading past the last argument wraps around to the first.
    const TextList arguments = ParseCommand("Sound(a,BGM)").arguments;
    EXPECT_EQ(arguments[2], "a");
    // Index -1 wraps to the last argument.
    EXPECT_EQ(arguments[-1], "BGM");
}

TEST(ScriptFile, LabelLines) {
    // A label needs the leading backslash and exactly "Label(". The name runs to the first ')',
    // and an empty name or a missing ')' rejects the line.
    const std::pair<const char*, const char*> cases[] = {
        {"\\Label(a)", "a"},     {"\\Label(ab)c)", "ab"}, {"\\Label()", nullptr},
        {"\\Label()ab)", nullptr}, {"\\Label(abc", nullptr}, {"\\Labels(a)", nullptr},
        {"Label(abc)", nullptr},
    };
    for (auto [line, expected] : cases) {
        SCOPED_TRACE(line);
        std::string_view name;
        ASSERT_EQ(LabelName(line, name), expected != nullptr);
        if (expected) {
            EXPECT_EQ(name, expected);
        }
    }
}

struct PageCase {
    const char* name;
    std::string line;
    int width;
    std::array<std::string, 3> page;
};

class SplitMessageTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(SplitMessageTest, CutsIntoDisplayLines) {
    // Prefilled so the test shows which of the three lines are overwritten; a command line leaves
    // all of them.
    std::array<std::string, 3> out{"x", "y", "z"};
    SplitMessage(out, GetParam().line, GetParam().width);
    EXPECT_EQ(out, GetParam().page);
}

const std::string k50 = "01234567890123456789012345678901234567890123456789";

INSTANTIATE_TEST_SUITE_P(
    Pages, SplitMessageTest,
    ::testing::Values(
        PageCase{"FiftyBytesMakeTwoLines", k50, 44, {k50.substr(0, 44), k50.substr(44), ""}},
        PageCase{"EscapeBreaksTheLine", "AB\\nCD", 44, {"AB", "CD", ""}},
        PageCase{"EscapeBeyondTheWidthWaits", std::string(50, 'x') + "\\ny", 44,
                 {std::string(44, 'x'), "xxxxxx", "y"}},
        PageCase{"MoreThanThreeLinesAreNotShown", "a\\nb\\nc\\nd", 44, {"a", "b", "c"}},
        PageCase{"PopupBreaksOnlyAtEscapes", k50 + "\\n" + k50, 256, {k50, k50, ""}},
        PageCase{"EmptyLineClears", "", 44, {"", "", ""}},
        PageCase{"CommandLineLeavesThePage", "\\End(World)", 44, {"x", "y", "z"}}),
    [](const auto& info) { return std::string(info.param.name); });

class StageScriptsTest : public ScriptTest {
protected:
    // Writes all four phase files for the stage; after.txt always has two lines, which
    // OnlyStoryAndExtraStagesHaveScripts counts to tell whether it was read.
    void WriteStage(int stage, const std::string& before, const std::string& result = "") {
        const std::string base = "data/scenario/stage_" + std::to_string(stage) + "_";
        WriteFile(base + "before.txt", before);
        WriteFile(base + "battle.txt", "\\Name(b)\r\nbattle");
        WriteFile(base + "after.txt", "after\r\n\\End(World)");
        WriteFile(base + "result.txt", result);
    }
    void LoadMusic() {
        WriteSound("m.wav");
        SoundManager& sound = Sounds();
        sound.RegisterSound("m.wav", "playing", kMusic, 255, false);
        sound.RegisterSound("m.wav", "other", kMusic, 255, false);
        sound.LoadAndPlaySound("playing", kChannelMusic, true);
        sound.Preload("other");
    }
    bool Loaded(const char* name) { return Sounds().Find(name)->handle != 0; }
};

TEST_F(StageScriptsTest, OnlyStoryAndExtraStagesHaveScripts) {
    // Among these stage numbers, only 0–49 and 2000–2019 read scripts; for the others loaded_stage
    // stays -1 and the after script stays at one line.
    const std::pair<int, bool> cases[] = {{-1, false}, {0, true},     {49, true},  {50, false},
                                          {1000, false}, {2000, true}, {2019, true}, {2020, false}};
    for (auto [stage, read] : cases) {
        SCOPED_TRACE(stage);
        // Reset each time so that earlier reads do not affect the next stage.
        S() = ScriptState{};
        WriteStage(stage, "text\r\n\\End(Battle)");
        LoadStageScripts(stage);
        EXPECT_EQ(S().loaded_stage, read ? stage : -1);
        EXPECT_EQ(S().active, read ? ScriptPhase::Before : ScriptPhase::None);
        EXPECT_EQ(S().after.Count(), read ? 2 : 1);
    }
}

TEST_F(StageScriptsTest, PresentBeforeScriptBecomesActiveAndStopsTheMusic) {
    LoadMusic();
    WriteStage(3, "text\r\n\\End(Battle)");
    LoadStageScripts(3);
    EXPECT_EQ(S().active, ScriptPhase::Before);
    EXPECT_FALSE(Loaded("playing"));
    EXPECT_FALSE(Loaded("other"));
}

TEST_F(StageScriptsTest, AbsentBeforeScriptKeepsTheCurrentMusicOnly) {
    // 1000 reads no scripts at all, yet the music is handled just as for an absent before script.
    for (int stage : {4, 1000}) {
        SCOPED_TRACE(stage);
        LoadMusic();
        WriteStage(stage, "\\End(Battle)");  // one line: absent
        LoadStageScripts(stage);
        EXPECT_EQ(S().active, ScriptPhase::None);
        EXPECT_TRUE(Loaded("playing"));
        EXPECT_FALSE(Loaded("other"));
    }
}

// A second load of the same stage keeps the first text but makes the before script active again.
TEST_F(StageScriptsTest, TheSameStageIsReadOnce) {
    WriteStage(5, "first\r\n\\End(Battle)");
    LoadStageScripts(5);
    S().active = ScriptPhase::None;
    WriteStage(5, "second\r\n\\End(Battle)");
    LoadStageScripts(5);
    EXPECT_EQ(S().before[0], "first");
    EXPECT_EQ(S().active, ScriptPhase::Before);
}

TEST_F(StageScriptsTest, ResultScriptEndsOnACommandLine) {
    // The result script keeps its leading command lines up to the first text or blank line. When
    // the first line is not a command, it is one empty line.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"\\Stage(Add,A,1)\r\ntext\r\n", {"\\Stage(Add,A,1)"}},
        {"\\Job(Item,a)\r\n\\Attack(Item,b,1)\r\n\r\n", {"\\Job(Item,a)", "\\Attack(Item,b,1)"}},
        {"text\r\n", {""}},
        {"\\Diff(1)", {"\\Diff(1)"}},
        {"", {""}},
    };
    // Every case uses a new stage number so that the read-once rule does not skip it.
    int stage = 10;
    for (const auto& [file, expected] : cases) {
        SCOPED_TRACE(file);
        WriteStage(++stage, "", file);
        LoadStageScripts(stage);
        EXPECT_EQ(S().result.Items(), expected);
    }
}

}  // namespace
