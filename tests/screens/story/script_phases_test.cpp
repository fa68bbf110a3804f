// The hand-overs between the scenes and the four phase scripts of a stage.
#include <gtest/gtest.h>

#include "data/player/player_data.h"
#include "data/tables/database.h"
#include "rules/scenario/script_file.h"
#include "rules/scenario/script_phases.h"
#include "script_fixture.h"

namespace {

class PhaseTest : public ScriptTest {
protected:
    // Writes all four phase files for the stage, each from its own line list. A phase the case
    // leaves out is still written, from an empty list. The paths follow
    // data/scenario/stage_<n>_<phase>.txt, so stage 3 gives stage_3_before.txt through
    // stage_3_result.txt.
    void WriteStage(int stage, const std::vector<std::string>& before,
                    const std::vector<std::string>& battle = {},
                    const std::vector<std::string>& after = {},
                    const std::vector<std::string>& result = {}) {
        const std::string base = "data/scenario/stage_" + std::to_string(stage) + "_";
        WriteFile(base + "before.txt", ScriptText(before));
        WriteFile(base + "battle.txt", ScriptText(battle));
        WriteFile(base + "after.txt", ScriptText(after));
        WriteFile(base + "result.txt", ScriptText(result));
    }
};

// The stage is preset to 7 to show that StartNewGame resets it to 0 rather than keeping it. The
// new game must then play stage 0's before script in the scenario scene.
TEST_F(PhaseTest, NewGamePlaysTheFirstChapter) {
    WriteStage(0, {"はじまり", "\\End(Battle)"});
    Player().current_stage = 7;
    StartNewGame();
    EXPECT_EQ(Player().current_stage, 0);
    EXPECT_EQ(S().active, ScriptPhase::Before);
    EXPECT_EQ(Requested(), SceneId::Scenario);
}

// One row of the table below: a stage and its before script, the scene the world asked for, and
// the scene the test expects after LeaveWorld.
struct LeaveCase {
    const char* name;
    int stage;
    std::vector<std::string> before;
    SceneId requested;
    SceneId expected;
    // The script left playing: one that only ends must not run over the battle it led to.
    ScriptPhase active;
};

class LeaveWorldTest : public PhaseTest, public ::testing::WithParamInterface<LeaveCase> {};

// LeaveWorld is given the world's request. The test expects it to switch to the scenario scene
// only when the stage's before script reaches a page; otherwise the request goes through unchanged
// and no script stays active.
TEST_P(LeaveWorldTest, TheBeforeScriptDecides) {
    const LeaveCase& c = GetParam();
    WriteStage(c.stage, c.before);
    Player().current_stage = c.stage;
    LeaveWorld(c.requested);
    EXPECT_EQ(Requested(), c.expected);
    EXPECT_EQ(S().active, c.active);
}

// Stories (3) and extras (2001) that open on text go to the scenario. A before script that opens
// on an End, or holds only an End, goes straight to the battle. Free stage 1000 keeps the world's
// choice even with text, and stage -1 leaves a request for the title alone.
INSTANTIATE_TEST_SUITE_P(
    Stages, LeaveWorldTest,
    ::testing::Values(
        LeaveCase{"StoryWithText", 3, {"台詞", "\\End(Battle)"}, SceneId::Battle,
                  SceneId::Scenario, ScriptPhase::Before},
        LeaveCase{"StoryStartingWithEnd", 3, {"\\End(World)", ""}, SceneId::Battle,
                  SceneId::Battle, ScriptPhase::None},
        LeaveCase{"StoryWithoutBefore", 3, {"\\End(Battle)"}, SceneId::Battle, SceneId::Battle,
                  ScriptPhase::None},
        LeaveCase{"ExtraWithText", 2001, {"台詞", "\\End(Battle)"}, SceneId::Battle,
                  SceneId::Scenario, ScriptPhase::Before},
        LeaveCase{"FreeKeepsTheWorldsChoice", 1000, {"台詞", ""}, SceneId::Battle,
                  SceneId::Battle, ScriptPhase::None},
        LeaveCase{"NoStageGoesToTheTitle", -1, {"台詞", ""}, SceneId::Title, SceneId::Title,
                  ScriptPhase::None}),
    [](const auto& info) { return std::string(info.param.name); });

// A Name command before text still counts as something to play (stage 5). A leading End(Stay) does
// not (6), nor does a file of one text line (7). Stage 2002, with text then an empty line, starts.
// Every starting case has two lines, which the window must show.
TEST_F(PhaseTest, BattleScriptStartsOnlyWhenItHasSomethingToPlay) {
    const struct {
        int stage;
        std::vector<std::string> battle;
        bool starts;
    } cases[] = {{5, {"\\Name(リオ)", "戦闘開始！"}, true},
                 {6, {"\\End(Stay)", "戦闘開始！"}, false},
                 {7, {"戦闘開始！"}, false},
                 {2002, {"戦闘開始！", ""}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        WriteStage(c.stage, {}, c.battle);
        Player().current_stage = c.stage;
        LoadStageScripts(c.stage);
        // Cleared so that the returned flag and the phase come from this call alone, not from what
        // the previous case left.
        S().active = ScriptPhase::None;
        EXPECT_EQ(ActivateBattleScript(), c.starts);
        EXPECT_EQ(S().active, c.starts ? ScriptPhase::Battle : ScriptPhase::None);
        if (c.starts) {
            EXPECT_TRUE(S().window_active);
            EXPECT_EQ(S().line_count, 2);
        }
    }
}

// The result file mixes a difficulty command, text, a variant command and a jump. Only the
// commands that set player values must take effect. The call for free stage 1003 must change
// nothing, so difficulty still reads 0 until stage 8's run sets it and the variant to 1.
TEST_F(PhaseTest, StageClearRunsTheResultCommandsOnly) {
    WriteStage(8, {}, {}, {}, {"\\Diff(1)", "ごほうび", "\\StVar(1)", "\\Jump(x)"});
    LoadStageScripts(8);
    RunResultScript(1003);  // a free stage has no result script
    EXPECT_EQ(Player().difficulty, 0);
    RunResultScript(8);
    EXPECT_EQ(Player().difficulty, 1);
    EXPECT_EQ(Player().stage_variant, 1);
}

// Stage 9's after script opens on text, so it plays in the scenario scene. Stage 10's opens with
// End(World), so it goes to the world with no phase left. Free stage 1002 also goes to the world.
// ActivateAfterScript is given the cleared stage, which in each case differs from current_stage by
// one.
TEST_F(PhaseTest, AfterTheVictoryTheAfterScriptOrTheWorld) {
    WriteStage(9, {}, {}, {"勝った！", "\\End(World)"});
    WriteStage(10, {}, {}, {"\\End(World)", ""});
    const struct {
        int stage;
        SceneId scene;
        ScriptPhase active;
    } cases[] = {{9, SceneId::Scenario, ScriptPhase::After},
                 {10, SceneId::World, ScriptPhase::None},
                 {1002, SceneId::World, ScriptPhase::None}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        // Free stages are not loaded, so case 1002 meets the scripts stage 10 left loaded and must
        // still go to the world.
        if (c.stage < 1000) LoadStageScripts(c.stage);
        S().active = ScriptPhase::None;
        // The story has moved on by the time the victory screen is clicked.
        Player().current_stage = c.stage + 1;
        EXPECT_EQ(ActivateAfterScript(c.stage), c.scene);
        EXPECT_EQ(Requested(), c.scene);
        EXPECT_EQ(S().active, c.active);
    }
}

}  // namespace
