// The frame loop as a player meets it: start-up, quitting by Escape, by closing the window
// and by the quit request, and what each of them leaves on disk.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/temp_dir.h"
#include "kit/image_header.h"
#include "rules/scenario/global_state.h"
#include "screens/common/settings.h"
#include "support/headless_game.h"

namespace fs = std::filesystem;

class FrameLoop : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories("init"); }
    TempDir dir_;
};

TEST_F(FrameLoop, EscapeWritesScreenshotAndDefaultSettings) {
    HeadlessGame game;
    ASSERT_EQ(game.Start(), 1);
    game.RunFrames(3);
    game.HoldKey(kit::Key::Escape);
    game.RunFrames(10);
    EXPECT_FALSE(game.Running());
    auto size = kit::ReadImageSize(ReadBytes("sc.png"));
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->width, 800);
    EXPECT_EQ(size->height, 600);
    EXPECT_EQ(ReadBytes(kSettingsPath), std::string("\x50\x64", 2));
}

TEST_F(FrameLoop, EscapeHeldInTheVeryFirstFrameStillWritesSettings) {
    HeadlessGame game;
    // The loader's frame ends with a FrameTick before the first update.
    game.Backend().Queue({});  // consumed by the loading screen's message check
    game.HoldKey(kit::Key::Escape);
    EXPECT_EQ(game.Start(), 0);
    game.Finish();
    EXPECT_TRUE(fs::exists("sc.png"));
    EXPECT_EQ(ReadBytes(kSettingsPath), std::string("\x50\x64", 2));
}

TEST_F(FrameLoop, ClosingTheWindowWritesSettingsButNoScreenshot) {
    HeadlessGame game;
    ASSERT_EQ(game.Start(), 1);
    game.CloseWindow();
    game.RunFrames(5);
    EXPECT_FALSE(game.Running());
    EXPECT_FALSE(fs::exists("sc.png"));
    EXPECT_TRUE(fs::exists(kSettingsPath));
}

TEST_F(FrameLoop, ClosingDuringTheLoadingScreenFailsAndWritesNothing) {
    HeadlessGame game;
    game.CloseWindow();
    EXPECT_EQ(game.Start(), -1);
    game.Finish();
    EXPECT_FALSE(fs::exists(kSettingsPath));
}

TEST_F(FrameLoop, PlatformFailureFailsAndWritesNothing) {
    HeadlessGame game;
    game.Backend().FailInit("no display");
    EXPECT_EQ(game.Start(), -1);
    EXPECT_EQ(kit::LastError(), "no display");
    EXPECT_FALSE(fs::exists(kSettingsPath));
}

TEST_F(FrameLoop, QuitRequestEndsAfterThatFrameButQuickBattleDoesNot) {
    HeadlessGame game;
    ASSERT_EQ(game.Start(), 1);
    Global().app_request = kRequestQuickBattle;
    EXPECT_EQ(game.RunFrames(5), 5);
    EXPECT_TRUE(game.Running());
    Global().app_request = kRequestQuit;
    EXPECT_EQ(game.RunFrames(5), 1);
    EXPECT_FALSE(game.Running());
    EXPECT_TRUE(fs::exists(kSettingsPath));
}

// F11 changes the window; the settings file keeps it, and the next run opens that way.
// An older settings file of the two volumes alone opens a window.
TEST_F(FrameLoop, TheFullscreenWindowIsKeptBetweenRuns) {
    WriteFile(kSettingsPath, std::string("\x50\x64", 2));
    {
        HeadlessGame game;
        ASSERT_EQ(game.Start(), 1);
        EXPECT_FALSE(game.Backend().Fullscreen());
        kit::FrameInput f11;
        f11.toggle_fullscreen = true;
        game.Backend().Queue(f11);
        game.RunFrames(2);
        EXPECT_TRUE(game.Backend().Fullscreen());
        EXPECT_TRUE(Global().comfort.fullscreen);
        game.Finish();
    }
    const std::string fullscreen = ReadBytes(kSettingsPath);
    ASSERT_GE(fullscreen.size(), 3u);
    EXPECT_EQ(fullscreen[2] & 1, 1);
    {
        HeadlessGame game;
        ASSERT_EQ(game.Start(), 1);
        EXPECT_TRUE(game.Backend().Fullscreen());
        kit::FrameInput f11;
        f11.toggle_fullscreen = true;
        game.Backend().Queue(f11);
        game.RunFrames(2);
        EXPECT_FALSE(Global().comfort.fullscreen);
        game.Finish();
    }
    EXPECT_EQ(ReadBytes(kSettingsPath), std::string("\x50\x64", 2));
}
