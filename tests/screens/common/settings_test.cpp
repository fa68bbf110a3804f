/*
 * Covers the settings file. Its first byte is the music volume and its second the effects volume,
 * and optional comfort bytes follow: flags, then battle speed. ReadWith presets known volumes, so
 * a volume the file does not supply shows up unchanged. Writing goes through a ".tmp" file next to
 * the target. A missing "init" folder or a failed write leaves no file and no changed file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/temp_dir.h"
#include "rules/scenario/global_state.h"
#include "screens/common/settings.h"
#include "screens/common/sound_manager.h"
#include "screens/support/headless_run.h"

namespace {

// Music and effects volume as read back from the sound manager.
struct Volumes {
    int music, effects;
};

// Uses a fresh HeadlessRun per read and writes the file only when bytes is non-null. It sets music
// 80 and effects 100 first, so an expected 80 or 100 means that byte was missing or ignored.
// Volume index 0 is music and 1 is effects.
Volumes ReadWith(const char* bytes, size_t n) {
    HeadlessRun game;
    if (bytes) WriteFile(kSettingsPath, std::string(bytes, n));
    Sounds().SetVolume(80, 0);
    Sounds().SetVolume(100, 1);
    ReadSettings();
    return {Sounds().GetVolume(0), Sounds().GetVolume(1)};
}

}  // namespace

TEST(Settings, ReadCases) {
    TempDir dir;
    struct Case {
        const char* name;
        const char* bytes;
        size_t size;
        int music, effects;
    };
    const Case cases[] = {
        {"absent", nullptr, 0, 80, 100},
        {"music 50, effects silent", "\x32\x00", 2, 50, 0},
        {"one byte: music only", "\x14", 1, 20, 100},
        {"empty file", "", 0, 80, 100},
        {"values out of range are clamped", "\xFF\x7F", 2, 0, 100},
    };
    for (const Case& c : cases) {
        // Each case starts with no settings folder. The folder is recreated only for cases with
        // bytes, so "absent" has no folder, while "empty file" writes a zero-length file.
        std::filesystem::remove_all("init");
        if (c.bytes) std::filesystem::create_directories("init");
        Volumes v = ReadWith(c.bytes, c.size);
        EXPECT_EQ(v.music, c.music) << c.name;
        EXPECT_EQ(v.effects, c.effects) << c.name;
    }
}

// Nothing is written while the "init" folder is missing. Once it exists, default comfort settings
// add no bytes, so the file holds just 35 and 70, and the temporary file is gone afterwards.
TEST(Settings, WriteStoresBothVolumesAndFailsQuietlyWithoutFolder) {
    TempDir dir;
    HeadlessRun game;
    Sounds().SetVolume(35, 0);
    Sounds().SetVolume(70, 1);
    WriteSettings();  // no "init" folder: nothing written, nothing reported
    EXPECT_FALSE(std::filesystem::exists(kSettingsPath));
    std::filesystem::create_directories("init");
    WriteSettings();
    EXPECT_EQ(ReadBytes(kSettingsPath), std::string("\x23\x46", 2));
    EXPECT_FALSE(std::filesystem::exists(std::string(kSettingsPath) + ".tmp"));
}

// A folder in the temporary file's place makes the write fail, and the old two bytes must still be
// there.
TEST(Settings, FailedWriteLeavesTheOldFileWhole) {
    TempDir dir;
    HeadlessRun game;
    WriteFile(kSettingsPath, "\x01\x02");
    // A folder where the new file would be written makes the write fail, as a read-only
    // or full disk would.
    std::filesystem::create_directories(std::string(kSettingsPath) + ".tmp");
    WriteSettings();
    EXPECT_EQ(ReadBytes(kSettingsPath), "\x01\x02");
}

TEST(Settings, ComfortSettingsReadFromOldShortAndHostileFiles) {
    ComfortSettings all;
    all.fullscreen = all.auto_advance = all.colour_safe = all.rewind_on_hard = true;
    all.battle_speed = BattleSpeed::Fastest;
    ComfortSettings speed_only;
    speed_only.battle_speed = BattleSpeed::Fast;
    struct Case {
        const char* name;
        std::string bytes;
        ComfortSettings expected;
    };
    // A file cut after the flags reads all four flags with normal speed. Flag bits outside the low
    // four are ignored, a speed byte out of range gives the default normal speed, and bytes past
    // the fourth are ignored.
    const Case cases[] = {
        {"an older file: the volumes alone", std::string("\x32\x32", 2), {}},
        {"cut after the flags", std::string("\x32\x32\x0F", 3), [&] {
             ComfortSettings c = all;
             c.battle_speed = BattleSpeed::Normal;
             return c;
         }()},
        {"every flag and the fastest speed", std::string("\x32\x32\x0F\x02", 4), all},
        {"unknown flag bits are ignored", std::string("\x32\x32\xF0\x01", 4), speed_only},
        {"a speed out of range reads as normal", std::string("\x32\x32\x00\xFF", 4), {}},
        {"bytes beyond the known ones are ignored", std::string("\x32\x32\x00\x01\x7F\x7F", 6),
         speed_only},
    };
    for (const Case& c : cases) {
        ComfortSettings read;
        ReadComfortBytes(c.bytes, read);
        EXPECT_EQ(read, c.expected) << c.name;
    }
}

TEST(Settings, ComfortSettingsRoundTripAndLeaveADefaultFileAsItWas) {
    // Default comfort settings add nothing, so a default file keeps the older two-byte form.
    // Setting only auto_advance and Fastest adds a flag byte of 0x02 and a speed byte.
    EXPECT_EQ(SettingsBytes(35, 70, {}), std::string("\x23\x46", 2));
    ComfortSettings changed;
    changed.auto_advance = true;
    changed.battle_speed = BattleSpeed::Fastest;
    const std::string bytes = SettingsBytes(35, 70, changed);
    EXPECT_EQ(bytes, std::string("\x23\x46\x02\x02", 4));
    ComfortSettings read;
    ReadComfortBytes(bytes, read);
    EXPECT_EQ(read, changed);

    TempDir dir;
    HeadlessRun game;
    std::filesystem::create_directories("init");
    // The round trip also goes through the file: written from Global().comfort, cleared, then read
    // back.
    Global().comfort = changed;
    WriteSettings();
    Global().comfort = {};
    ReadSettings();
    EXPECT_EQ(Global().comfort, changed);
}
