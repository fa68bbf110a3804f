// A story stage from end to end through the real frame loop: the before script in the
// story scene, the battle with its battle script and a tutorial trigger, the victory with
// its result script, the after script, and the way back to the world map.
#include <gtest/gtest.h>

#include "common/temp_dir.h"
#include "data/player/player_data.h"
#include "data/tables/content_fixture.h"
#include "data/tables/database.h"
#include "kit/sjis.h"
#include "rules/core/scene_changer.h"
#include "rules/scenario/global_state.h"
#include "rules/scenario/script_file.h"
#include "rules/scenario/script_phases.h"
#include "screens/scenes/battle_scene.h"
#include "support/headless_game.h"

namespace {

// A 13 x 17 field of open cells with a few cells set.
std::string Field(std::initializer_list<std::tuple<int, int, const char*>> cells) {
    std::string out;
    for (int row = 1; row <= 13; ++row) {
        for (int column = 0; column < 17; ++column) {
            const char* text = "0";
            for (const auto& [x, y, t] : cells)
                if (x == column && y == 2 * (row - 1) + (column % 2)) text = t;
            out += std::string(column ? "," : "") + text;
        }
        out += "\r\n";
    }
    return out;
}

void WriteStage() {
    WriteTable("data/csv/ps/ps_0.csv", {"リーゼ,10,2", "0,0,0,0,0,0", "0"});
    WriteTable("data/csv/ps/ps_1.csv", {"山賊,0,0", "0,0,0,0,0,0", "0"});
    // A fighter that steps one cell forward.
    WriteTable("data/csv/jb/jb_0.csv",
               JobTable("剣士,20,6,6,2,1,10", "-1,-1,-1,100", "1,1,1,1,1,1,0,", "0,0,0,0,0,0"));
    // One blow at the cell in front.
    WriteTable("data/csv/at/at_0.csv",
               AttackTable("斬撃,0,0,Slash", "1,1,40,2,0,0", "-1,-1,-1,50"));
    WriteFile("data/csv/st/st_0_0_0.csv",
              kit::ToSjis("試練,村,平原,enemy,1,100,,\r\n") +
                  Field({{8, 18, "sort"}, {8, 16, "1&0&1&6&0&0&-1&-1&5&1&0"}}));
    WriteTable("data/scenario/stage_0_before.txt", {"ようこそ", "\\End(Battle)"});
    WriteTable("data/scenario/stage_0_battle.txt", {"戦いだ", "\\Wait(Click,0)", "\\End(Stay)"});
    WriteTable("data/scenario/stage_0_after.txt", {"勝った", "\\End(World)"});
    WriteTable("data/scenario/stage_0_result.txt", {"\\Attack(Item,斬撃,1)"});
}

class StoryStage : public ::testing::Test {
protected:
    SceneId Current() { return game_.Loop().Manager()->Current()->Id(); }
    // A click, then the frames it takes to act (input reaches a scene one frame later).
    void ClickAndWait(int x, int y, int frames = 3) {
        game_.Click(x, y);
        game_.RunFrames(frames);
    }
    BattleState& Battle() {
        return static_cast<BATTLE*>(game_.Loop().Manager()->Current())->State();
    }
    TempDir dir_;
    HeadlessGame game_{7};
};

}  // namespace

TEST_F(StoryStage, FromTheBeforeScriptToTheWorldMap) {
    WriteStage();
    ASSERT_EQ(game_.Start(), 1);
    BattleUnit& hero = Player().party[0];
    hero.person = Db().Person(0);
    hero.job = Db().Job(0);
    hero.attacks[0].number = 0;
    BuildUnit(hero);
    StartNewGame();
    game_.RunFrames(2);
    ASSERT_EQ(Current(), SceneId::Scenario);
    EXPECT_TRUE(game_.ShowsText("ようこそ"));

    ClickAndWait(400, 300);  // the page ends with \End(Battle)
    ASSERT_EQ(Current(), SceneId::Battle);
    EXPECT_EQ(Battle().phase, -1);  // the sortie

    ClickAndWait(400, 255);  // member 0 onto the sortie cell (8, 18)
    EXPECT_EQ(Battle().step, 1);
    ClickAndWait(400, 231);  // facing up, toward the cell (8, 16)
    EXPECT_EQ(Battle().placements_left, 0);
    ClickAndWait(25, 108);  // 戦闘開始 selected
    ClickAndWait(25, 108);  // and confirmed
    ASSERT_EQ(Battle().phase, 0);
    EXPECT_EQ(Global().script.active, ScriptPhase::Battle);
    game_.RunFrames(1);
    EXPECT_TRUE(game_.ShowsText("戦いだ"));

    ClickAndWait(400, 590);  // next line: waits for a left click
    EXPECT_TRUE(Global().script.trigger_wait);
    ClickAndWait(400, 590);  // the trigger fires; \End(Stay) ends the script
    EXPECT_EQ(Global().script.active, ScriptPhase::None);

    ClickAndWait(700, 110);  // 自動戦闘 chosen
    ClickAndWait(700, 110);  // and switched on
    EXPECT_EQ(Battle().auto_battle, 1);
    for (int i = 0; i < 600 && Battle().phase != 9; ++i) game_.RunFrames(1);
    ASSERT_EQ(Battle().phase, 9);
    // The victory has paid and run the result script.
    EXPECT_EQ(Player().money, 100);
    EXPECT_EQ(Player().owned_attacks[0], Db().Attack(0));
    EXPECT_EQ(Player().story_progress, 1);

    ClickAndWait(400, 300);  // leave the victory screen: the after script
    ASSERT_EQ(Current(), SceneId::Scenario);
    game_.RunFrames(1);
    EXPECT_TRUE(game_.ShowsText("勝った"));
    ClickAndWait(400, 300);
    EXPECT_EQ(Current(), SceneId::World);
}

// A before script that does nothing but end sends the world straight into the battle; it
// must not stay behind and run in the battle's first frame, which would send the player
// back to the world.
TEST_F(StoryStage, ABeforeScriptThatOnlyEndsLeadsIntoTheBattle) {
    WriteStage();
    WriteTable("data/scenario/stage_0_before.txt", {"\\End(World)", ""});
    ASSERT_EQ(game_.Start(), 1);
    Player().current_stage = 0;
    LeaveWorld(SceneId::Battle);
    game_.RunFrames(5);
    EXPECT_EQ(Current(), SceneId::Battle);
    EXPECT_EQ(Global().script.active, ScriptPhase::None);
}

// With no script to play (a chapter without its before script, or a skip past the last
// command) the story scene would stay black for good: it goes on to the world.
TEST_F(StoryStage, TheStorySceneWithoutAScriptGoesOnToTheWorld) {
    ASSERT_EQ(game_.Start(), 1);
    StartNewGame();  // chapter 0 has no files at all
    game_.RunFrames(3);
    EXPECT_EQ(Current(), SceneId::World);

    WriteTable("data/scenario/stage_1_before.txt", {"語り", "\\Sound(m,BGM,TRUE)", "続き"});
    Global().script.loaded_stage = -1;
    LoadStageScripts(1);
    RequestScene(SceneId::Scenario);
    game_.RunFrames(2);
    ASSERT_EQ(Current(), SceneId::Scenario);
    EXPECT_TRUE(game_.ShowsText("語り"));
    ClickAndWait(700, 320);  // スキップ: no stop command ahead ends the script
    EXPECT_EQ(Global().script.active, ScriptPhase::None);
    game_.RunFrames(2);
    EXPECT_EQ(Current(), SceneId::World);
}
