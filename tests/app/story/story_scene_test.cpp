// The story scene through the real frame loop: a new game's first script shows its text
// over its background and one click ends it.
#include <gtest/gtest.h>

#include "common/temp_dir.h"
#include "kit/image_header.h"
#include "kit/sjis.h"
#include "rules/scenario/global_state.h"
#include "rules/scenario/script_phases.h"
#include "screens/common/assets.h"
#include "support/headless_game.h"

namespace {

class StoryScene : public ::testing::Test {
protected:
    StoryScene() {
        WriteFile("data/csv/sn/bgi.csv", kit::ToSjis("村\r\n"));
        WriteFile("data/graph/sn/村.jpg", kit::EncodeSolidPng(800, 600, 0x336633));
        WriteFile("data/scenario/stage_0_before.txt",
                  kit::ToSjis("\\BGI(村)\r\nようこそ、ヴァルネスタへ\r\n\\End(World)"));
    }
    SceneId Current() { return game_.Loop().Manager()->Current()->Id(); }

    TempDir dir_;
    HeadlessGame game_;
};

TEST_F(StoryScene, FirstFrameShowsTheTextOverTheBackgroundAndAClickEndsIt) {
    ASSERT_EQ(game_.Start(), 1);
    StartNewGame();
    game_.RunFrames(1);
    ASSERT_EQ(Current(), SceneId::Scenario);

    const kit::Handle background = Assets().backgrounds[kit::ToSjis("村")].Frame(0);
    ASSERT_GT(background, 0);  // preloaded when the scene prepared the script
    const auto& frame = game_.Log().LastFrame();
    const kit::DrawCall* text = game_.FindText("ようこそ、ヴァルネスタへ");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->x, 242);
    EXPECT_EQ(text->y, 410);
    ASSERT_FALSE(frame.empty());
    EXPECT_EQ(frame.front().kind, kit::DrawCall::Kind::Picture);
    EXPECT_EQ(frame.front().handle, background);  // drawn first, under everything
    EXPECT_EQ(frame.front().x, 0);

    game_.RunFrames(5);  // the page waits for the player
    EXPECT_EQ(Current(), SceneId::Scenario);
    EXPECT_TRUE(game_.ShowsText("ようこそ、ヴァルネスタへ"));

    game_.Click(400, 450);
    game_.RunFrames(3);
    EXPECT_EQ(Current(), SceneId::World);
    EXPECT_EQ(Global().script.active, ScriptPhase::None);
    EXPECT_FALSE(game_.ShowsText("スキップ"));
}

}  // namespace
