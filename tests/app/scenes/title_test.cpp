// The title scene through the real frame loop: intro, menu, slideshow.
#include <gtest/gtest.h>

#include "common/temp_dir.h"
#include "kit/image_header.h"
#include "kit/sjis.h"
#include "rules/scenario/global_state.h"
#include "screens/common/assets.h"
#include "screens/scenes/title.h"
#include "support/headless_game.h"

namespace {

// One or two field types with background pictures, so the slideshow has pictures.
void WriteFieldTypes(int count) {
    // Count may be 0, 1 or 2, the size of names; each row also gets an 800 by 600 picture named
    // after its field type.
    std::string table;
    const char* names[] = {"平原", "雪原"};
    for (int i = 0; i < count; ++i) {
        table += std::string(names[i]) + ",7F,BF,7F\r\n";
        WriteFile(std::string("data/graph/map/") + names[i] + ".png", kit::EncodeSolidPng(800, 600, 0x204020));
    }
    // The table goes through kit::ToSjis, while the picture paths use the names as they stand.
    WriteFile("data/csv/mp/map.csv", kit::ToSjis(table));
}

class Title : public ::testing::Test {
protected:
    // The content is written before game_.Start so that start-up loads it; 1 is the result these
    // tests take as a running game.
    void Start(int field_types = 1) {
        WriteFieldTypes(field_types);
        ASSERT_EQ(game_.Start(), 1);
    }
    // The cast holds only while the title is the current scene.
    TITLE& Scene() { return *static_cast<TITLE*>(game_.Loop().Manager()->Current()); }
    TempDir dir_;
    HeadlessGame game_;
};

}  // namespace

TEST_F(Title, IntroDarknessThenLogoThenMenu) {
    Start();
    // After 51 frames the darkness and the logo are both at 0; 52 more, 103 in all, bring the logo
    // to 255 and the menu in.
    game_.RunFrames(51);
    EXPECT_EQ(Scene().Darkness(), 0);
    EXPECT_EQ(Scene().LogoAlpha(), 0);
    EXPECT_FALSE(game_.ShowsText("ニューゲーム"));
    game_.RunFrames(52);
    EXPECT_EQ(Scene().LogoAlpha(), 255);
    EXPECT_TRUE(game_.ShowsText("ニューゲーム"));
}

TEST_F(Title, ClickDuringIntroShowsMenuButPicksNothing) {
    Start();
    game_.RunFrames(5);
    game_.Click(400, 375);  // over "ニューゲーム"
    game_.RunFrames(3);
    EXPECT_EQ(Scene().Darkness(), 0);
    EXPECT_EQ(Scene().LogoAlpha(), 255);
    // The click only skips the intro: nothing is pending and the title stays current.
    EXPECT_EQ(game_.Loop().Manager()->Pending(), SceneId::None);
    EXPECT_EQ(game_.Loop().Manager()->Current()->Id(), SceneId::Title);
}

TEST_F(Title, HoveredItemIsGreenAndQuitEndsTheRun) {
    Start();
    game_.Click(10, 10);  // skip the intro
    game_.MoveTo(400, 480);  // row 2, "ゲーム終了"
    game_.RunFrames(4);
    const kit::DrawCall* quit = game_.FindText("ゲーム終了");
    ASSERT_NE(quit, nullptr);
    // The hovered item is green and drawn at y 475, while the other items stay white.
    EXPECT_EQ(quit->color, 0x00FF99u);
    EXPECT_EQ(quit->y, 475);
    EXPECT_EQ(game_.FindText("ロード")->color, 0xFFFFFFu);
    game_.Click(400, 480);
    game_.RunFrames(5);
    EXPECT_FALSE(game_.Running());
}

TEST_F(Title, NewGameRequestsTheStoryScene) {
    Start();
    game_.Click(10, 10);
    game_.RunFrames(2);
    // The first click skips the intro; this one picks the new game, and three frames let the input
    // arrive and the manager change scenes.
    game_.Click(400, 380);
    game_.RunFrames(3);  // input reaches the scene one frame after it happens
    EXPECT_EQ(game_.Loop().Manager()->Current()->Id(), SceneId::Scenario);
}

TEST_F(Title, SingleFieldTypeCrossFadesIntoItself) {
    Start(1);
    game_.Click(10, 10);
    game_.RunFrames(2);  // the frame in which the click ends the intro
    const kit::Handle first = Scene().CurrentPicture();
    ASSERT_NE(first, 0);
    // The next picture stays 0 for 359 frames; on the 360th the single field type fades in over
    // itself, with the alpha at 250 there and 255 fifty frames later.
    game_.RunFrames(359);
    EXPECT_EQ(Scene().NextPicture(), 0);
    game_.RunFrames(1);
    EXPECT_EQ(Scene().NextPicture(), first);
    EXPECT_EQ(Scene().FadeAlpha(), 250);
    game_.RunFrames(50);
    EXPECT_EQ(Scene().FadeAlpha(), 255);
    EXPECT_EQ(Scene().CurrentPicture(), first);
    EXPECT_EQ(Scene().NextPicture(), 0);
}

TEST_F(Title, SlideshowMovesToTheNextFieldType) {
    Start(2);
    game_.Click(10, 10);
    game_.RunFrames(2);
    const kit::Handle first = Scene().CurrentPicture();
    // With two field types, 360 frames of showing plus 50 of fading leave a different non-zero
    // picture current.
    game_.RunFrames(360 + 50);
    EXPECT_NE(Scene().CurrentPicture(), first);
    EXPECT_NE(Scene().CurrentPicture(), 0);
}
