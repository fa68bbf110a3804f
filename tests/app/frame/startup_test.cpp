// Start-up on an empty content tree, on small trees that show its rules, and on the built
// one.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/startup.h"
#include "common/temp_dir.h"
#include "data/player/player_data.h"
#include "data/tables/database.h"
#include "kit/image_header.h"
#include "kit/sjis.h"
#include "rules/scenario/global_state.h"
#include "screens/common/assets.h"
#include "screens/common/sound_manager.h"
#include "screens/common/window_frame.h"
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

// The 25 window tiles go by the names of the game's picture list, "window_" r c ".png"
// with nothing between r and c, so an art set made to that list drops in.
TEST(StartupLoad, WindowTilesByTheirListedNames) {
    TempDir dir;
    WriteFile("data/csv/sn/bgi.csv", kit::ToSjis("村\r\n"));  // the pictures are prepared with it
    for (int r = -1; r <= 3; ++r)
        for (int c = -1; c <= 3; ++c)
            WriteFile("data/graph/wn/window_" + std::to_string(r) + std::to_string(c) + ".png",
                      kit::EncodeSolidPng(8, 8, 0x202040));
    HeadlessGame game;
    ASSERT_EQ(game.Start(), 1);
    for (int r = -1; r <= 3; ++r)
        for (int c = -1; c <= 3; ++c)
            EXPECT_GT(Assets().window[size_t(r + 1)][size_t(c + 1)].Frame(0), 0) << r << c;
}

namespace {

void WritePerson(int number, const char* name) {
    WriteFile("data/csv/ps/ps_" + std::to_string(number) + ".csv",
              kit::ToSjis(std::string(name) + ",0,0\r\n0,0,0,0,0,0\r\n0"));
}

void WritePicture(const std::string& path) { WriteFile(path, kit::EncodeSolidPng(8, 8, 0)); }

}  // namespace

// A person's faces end at its first missing expression; a second person of the same name
// shows the first one's faces and only adds the expressions the first one lacks.
TEST(StartupLoad, FacePictureRules) {
    TempDir dir;
    WriteFile("data/csv/sn/bgi.csv", kit::ToSjis("村\r\n"));
    WritePerson(0, "リーゼ");
    WritePerson(1, "山賊");
    WritePerson(2, "リーゼ");
    WritePerson(3, "村人");
    for (const char* face : {"0_0", "0_1", "1_0", "1_2", "2_0", "2_1", "2_2", "3_1"})
        WritePicture(std::string("data/graph/fc/face_") + face + ".png");
    HeadlessGame game;
    ASSERT_EQ(game.Start(), 1);

    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& [key, path] : FacePictureFiles(Db()))
        files.emplace_back(kit::ToUtf8(key), path);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"リーゼ_0", "data/graph/fc/face_0_0.png"},
        {"リーゼ_1", "data/graph/fc/face_0_1.png"},
        {"山賊_0", "data/graph/fc/face_1_0.png"},  // no expression 1: expression 2 is not read
        {"リーゼ_2", "data/graph/fc/face_2_2.png"},
    };
    EXPECT_EQ(files, expected);
    EXPECT_EQ(Assets().faces.size(), expected.size());
    for (const auto& [key, path] : expected)
        EXPECT_GT(Assets().faces[kit::ToSjis(key)].Frame(0), 0) << key;

    const kit::Handle liese = Assets().faces[SJ("リーゼ_0")].Frame(0);
    EXPECT_EQ(Db().Person(0)->face, liese);
    EXPECT_EQ(Db().Person(2)->face, liese);
    EXPECT_EQ(Db().Person(1)->face, Assets().faces[SJ("山賊_0")].Frame(0));
    EXPECT_EQ(Db().Person(3)->face, 0);  // face_3_0 is missing: no face at all
}

// Only the first 12 rows of the background table are read, and without that table none of
// the start-up pictures (faces, window tiles, icons) is prepared.
TEST(StartupLoad, BackgroundTableRowsAndThePicturesItGates) {
    for (const bool with_table : {true, false}) {
        SCOPED_TRACE(with_table);
        TempDir dir;
        std::string rows;
        for (int row = 1; row <= 13; ++row) rows += "bg" + std::to_string(row) + "\r\n";
        if (with_table) WriteFile("data/csv/sn/bgi.csv", rows);
        WritePicture("data/graph/fc/back.png");
        WritePicture(WindowTilePath(-1, -1));
        WritePicture("data/graph/ic/shield_0.png");
        HeadlessGame game;
        ASSERT_EQ(game.Start(), 1);
        if (with_table) {
            EXPECT_EQ(Assets().backgrounds.size(), 13u);  // 12 rows and "logo"
            EXPECT_TRUE(Assets().backgrounds.count("bg12"));
            EXPECT_FALSE(Assets().backgrounds.count("bg13"));
            EXPECT_TRUE(Assets().backgrounds.count("logo"));
        } else {
            EXPECT_TRUE(Assets().backgrounds.empty());
        }
        EXPECT_EQ(Assets().face_back.Frame(0) > 0, with_table);
        EXPECT_EQ(Assets().Tile(-1, -1) > 0, with_table);
        EXPECT_EQ(Assets().shields[0].Frame(0) > 0, with_table);
    }
}

// The settings file is read after the sound tables set their default volumes, so the
// stored volumes are the ones that hold; without a file the defaults stay.
TEST(StartupLoad, StoredVolumesReplaceTheDefaults) {
    for (const bool stored : {false, true}) {
        SCOPED_TRACE(stored);
        TempDir dir;
        WriteFile("data/csv/ad/bgm.csv", "world,200,world.ogg\r\n");
        if (stored) WriteFile("init/system.vq", std::string("\x20\x30", 2));
        HeadlessGame game;
        ASSERT_EQ(game.Start(), 1);
        EXPECT_EQ(Sounds().GetVolume(0), stored ? 0x20 : 80);
        EXPECT_EQ(Sounds().GetVolume(1), stored ? 0x30 : 100);
        ASSERT_NE(Sounds().Find("title"), nullptr);  // registered after the table's rows
        EXPECT_EQ(Sounds().Find("title")->type, kMusic);
    }
}
