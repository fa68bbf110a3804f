// Start-up on an empty content tree and on the built one.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/temp_dir.h"
#include "data/player/player_data.h"
#include "data/tables/database.h"
#include "kit/sjis.h"
#include "rules/scenario/global_state.h"
#include "screens/common/assets.h"
#include "screens/common/sound_manager.h"
#include "support/headless_game.h"

TEST(StartupLoad, EmptyTreeStillReachesTheTitle) {
    TempDir dir;
    HeadlessGame game;
    ASSERT_EQ(game.Start(), 1);
    game.RunFrames(3);
    EXPECT_TRUE(game.Running());
    EXPECT_EQ(game.Loop().Manager()->Current()->Id(), SceneId::Title);
    EXPECT_TRUE(Assets().field_types.empty());
    EXPECT_EQ(Sounds().Find("title"), nullptr);  // no bgm.csv, no title music
}

TEST(StartupLoad, LoadingScreenShowsItsPictureAndText) {
    TempDir dir;
    WriteFile("data/graph/sn/load.jpg", std::string("\xFF\xD8\xFF\xC0\x00\x11\x08\x02\x58\x03\x20", 11) +
                                            std::string(32, '\0'));
    HeadlessGame game;
    game.Start();
    // The loader's frame is the first finished frame.
    const auto& frame = game.Log().LastFrame();
    ASSERT_GE(frame.size(), 2u);
    EXPECT_EQ(frame[0].kind, kit::DrawCall::Kind::Picture);
    EXPECT_EQ(frame[1].text, "Now Loading...");
    EXPECT_EQ(frame[1].x, 5);
    EXPECT_EQ(frame[1].y, 575);
}

TEST(StartupLoad, BuiltContentTree) {
    const std::filesystem::path game_dir = VQ_GAME_DIR;
    if (!std::filesystem::exists(game_dir / "data/csv/mp/map.csv"))
        GTEST_SKIP() << "the content is not built in " << game_dir;
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(game_dir);
    {
        HeadlessGame game;
        ASSERT_EQ(game.Start(), 1);
        EXPECT_NE(Db().Person(0), nullptr);
        EXPECT_TRUE(Assets().field_types.count(SJ("平原")));
        EXPECT_NE(Sounds().Find("title"), nullptr);
        EXPECT_NE(Sounds().Find("select"), nullptr);
        const WorldPlace* first = Db().Place(SJ("スタティック平原"));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->stage, 0);
        EXPECT_EQ(first->color, 0xDF3F3Fu);
        EXPECT_GT(Assets().Width(SJ("ニューゲーム"), Assets().large), 0);
    }
    std::filesystem::current_path(previous);
}
