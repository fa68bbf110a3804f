// An installed game reads its content from the installed tree and writes the player's
// files into the player's folders: the settings, the save slots and the stage editor's
// tables, each through the game's own code. Without those folders nothing is written
// anywhere and each lost write says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "app/app.h"
#include "common/installed_roots.h"
#include "data/player/save_fixture.h"
#include "screens/common/settings.h"
#include "screens/common/sound_manager.h"
#include "screens/editor/editor_save.h"

namespace {

namespace fs = std::filesystem;

// Every file under a folder, relative to it.
std::set<std::string> FilesUnder(const fs::path& folder) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), folder).string());
    return files;
}

// The save fixture's content tree (written into the working directory) as the installed
// tree, and the player's two folders beside it.
class InstalledFiles : public SaveTest {
  protected:
    kit::FileRoots Roots(bool with_home) const {
        const std::string here = fs::current_path().string();
        return {true, here, with_home ? here + "/home/config" : "", with_home ? here + "/home/saves" : ""};
    }
    void WriteAll() {
        Sounds().SetVolume(35, 0);
        Sounds().SetVolume(70, 1);
        WriteSettings();
        Player().money = 1234;
        CaptureSaveSlot(3);
        WriteStageTable("st_9.csv", "0,0,0,6,100,1,3,1,3,0\r\n");
    }
};

TEST_F(InstalledFiles, PlayersFilesGoToThePlayersFoldersAndReadBack) {
    fs::create_directories("home/config");
    fs::create_directories("home/saves");
    const std::set<std::string> content = FilesUnder("data");
    InstalledRoots installed(Roots(true));

    WriteAll();
    EXPECT_EQ(ReadBytes("home/config/system.vq"), std::string("\x23\x46", 2));
    EXPECT_EQ(fs::file_size("home/saves/pldat_3.vq"), kSaveFileSize);
    EXPECT_EQ(ReadBytes("home/saves/stages/st_9.csv"), "0,0,0,6,100,1,3,1,3,0\r\n");
    EXPECT_FALSE(fs::exists("init/system.vq"));
    EXPECT_FALSE(fs::exists("playdata"));
    EXPECT_EQ(FilesUnder("data"), content) << "nothing is written into the content";

    // Read back: the settings from the player's folder, the slot beside the initial data
    // that the installed tree holds.
    Sounds().SetVolume(80, 0);
    ReadSettings();
    EXPECT_EQ(Sounds().GetVolume(0), 35);
    fs::create_directories("init");
    fs::copy_file("home/saves/pldat_3.vq", "init/pldat_init.vq");
    Saves() = SaveSlots{};
    ASSERT_TRUE(ReadSaveFiles());
    EXPECT_EQ(Saves().slots[3].money, 1234);
    EXPECT_TRUE(Saves().slots[2].Empty());

    // The screenshot stays in the working directory.
    ASSERT_TRUE(kit::SaveScreenPng(kScreenshotPath));
    EXPECT_TRUE(fs::exists(fs::current_path() / "sc.png"));
}

TEST_F(InstalledFiles, WithoutThePlayersFoldersNothingIsWrittenAndEachLossIsTold) {
    const std::set<std::string> before = FilesUnder(".");
    InstalledRoots installed(Roots(false));
    testing::internal::CaptureStderr();
    WriteAll();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(FilesUnder("."), before);
    EXPECT_NE(said.find("valnesta: could not write the settings (no folder to keep it in)\n"), std::string::npos)
        << said;
    EXPECT_NE(said.find("valnesta: could not write pldat_3.vq (no folder to keep it in)\n"), std::string::npos);
    EXPECT_NE(said.find("valnesta: could not write st_9.csv (no folder to keep it in)\n"), std::string::npos);
    EXPECT_EQ(Saves().slots[3].money, 1234) << "the slot in memory still holds the save";
}

TEST_F(InstalledFiles, APortableGameStaysQuietWhenAWriteFails) {
    WriteFile("playdata", "not a folder");
    testing::internal::CaptureStderr();
    Player().money = 3;
    CaptureSaveSlot(0);
    WriteSettings();  // no init/ folder
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
