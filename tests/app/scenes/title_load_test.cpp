// The title's load screen: opened from the menu, closed by a right click, and a loaded
// game going on in the world.
#include "app/base/world_fixture.h"
#include "screens/scenes/title.h"

namespace {

class TitleLoad : public WorldTest {
protected:
    // Past the intro, with "ロード" clicked; slot 4 holds a game at chapter 3.
    void OpenLoadScreen() {
        StartRun();
        FillSlot(4, 3, 0);
        game_.Click(10, 10);  // ends the intro
        game_.RunFrames(2);
        ClickAt(400, 430);  // "ロード"
        ASSERT_TRUE(game_.ShowsText("ロード元の選択"));
        EXPECT_FALSE(game_.ShowsText("ニューゲーム"));
        game_.Backend().ClearSoundEvents();
    }
};

TEST_F(TitleLoad, RightClickClosesTheIdleLoadScreen) {
    OpenLoadScreen();
    RightClick();
    EXPECT_FALSE(game_.ShowsText("ロード元の選択"));
    EXPECT_TRUE(game_.ShowsText("ニューゲーム"));
    EXPECT_EQ(Played("cancel"), 1);
    EXPECT_EQ(Scene(), SceneId::Title);
}

TEST_F(TitleLoad, LoadingASlotGoesOnInTheWorld) {
    OpenLoadScreen();
    ClickSlot(4);
    EXPECT_TRUE(game_.ShowsText("ロードしますか？"));
    ClickSlot(4, kit::kMouseRight);  // cancels the question only
    EXPECT_TRUE(game_.ShowsText("ロード元の選択"));
    EXPECT_FALSE(game_.ShowsText("ロードしますか？"));
    ClickSlot(4);
    ClickSlot(4);
    EXPECT_EQ(Scene(), SceneId::World);
    EXPECT_EQ(Player().story_progress, 3);
    EXPECT_EQ(Played("cancel"), 1);
}

// The slot's chapter and synopsis lie in the lower part of the screen; with no base
// menu window there, a dark translucent panel lies under them, drawn before the texts.
TEST_F(TitleLoad, SynopsisLiesOnADarkPanel) {
    OpenLoadScreen();
    game_.MoveTo(100, 57 + 28 * 4 + 5);  // slot 4
    game_.RunFrames(2);
    int panel = -1, synopsis = -1, i = 0;
    for (const kit::DrawCall& c : game_.Log().LastFrame()) {
        if (c.kind == kit::DrawCall::Kind::Box && c.filled && c.color == 0 && c.alpha > 0 &&
            c.alpha < 255 && c.x <= 45 && c.y <= 390 && c.x2 >= 700 && c.y2 >= 560 && panel < 0)
            panel = i;
        if (c.kind == kit::DrawCall::Kind::Text && c.x == 45 && c.y == 390) synopsis = i;
        ++i;
    }
    ASSERT_GE(synopsis, 0) << "the hovered slot's chapter";
    ASSERT_GE(panel, 0);
    EXPECT_LT(panel, synopsis);
}

}  // namespace
