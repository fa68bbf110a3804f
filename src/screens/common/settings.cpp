#include "screens/common/settings.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "kit/file_roots.h"
#include "kit/kit.h"
#include "rules/scenario/global_state.h"
#include "screens/common/sound_manager.h"

namespace {

enum ComfortFlag : unsigned {
    kFlagFullscreen = 1,
    kFlagAutoAdvance = 2,
    kFlagColourSafe = 4,
    kFlagRewindOnHard = 8,
};

}  // namespace

std::string SettingsBytes(int music_volume, int effect_volume, const ComfortSettings& comfort) {
    std::string bytes = {static_cast<char>(music_volume & 0xFF),
                         static_cast<char>(effect_volume & 0xFF)};
    // At the defaults the file stays what it always was: the two volumes.
    if (comfort == ComfortSettings{}) return bytes;
    unsigned flags = 0;
    if (comfort.fullscreen) flags |= kFlagFullscreen;
    if (comfort.auto_advance) flags |= kFlagAutoAdvance;
    if (comfort.colour_safe) flags |= kFlagColourSafe;
    if (comfort.rewind_on_hard) flags |= kFlagRewindOnHard;
    bytes += static_cast<char>(flags);
    bytes += static_cast<char>(comfort.battle_speed);
    return bytes;
}

void ReadComfortBytes(std::string_view bytes, ComfortSettings& comfort) {
    if (bytes.size() >= 3) {
        const unsigned flags = static_cast<unsigned char>(bytes[2]);
        comfort.fullscreen = flags & kFlagFullscreen;
        comfort.auto_advance = flags & kFlagAutoAdvance;
        comfort.colour_safe = flags & kFlagColourSafe;
        comfort.rewind_on_hard = flags & kFlagRewindOnHard;
    }
    if (bytes.size() >= 4) {
        const unsigned speed = static_cast<unsigned char>(bytes[3]);
        comfort.battle_speed = speed <= static_cast<unsigned>(BattleSpeed::Fastest)
                                   ? static_cast<BattleSpeed>(speed)
                                   : BattleSpeed::Normal;
    }
}

void ReadSettings() {
    auto bytes = kit::ReadFile(kSettingsPath);
    if (!bytes) return;
    SoundManager& sound = Sounds();
    // A file the game did not write may hold values outside 0..100; they are clamped so a
    // volume can never leave the range the sound formula expects. A byte that is not
    // there (a file cut short) leaves that volume as it was.
    if (bytes->size() >= 1) sound.SetVolume(std::clamp<int>(static_cast<signed char>((*bytes)[0]), 0, 100), 0);
    if (bytes->size() >= 2) sound.SetVolume(std::clamp<int>(static_cast<signed char>((*bytes)[1]), 0, 100), 1);
    ReadComfortBytes(*bytes, Global().comfort);
}

void ReadComfortSettings() {
    if (auto bytes = kit::ReadFile(kSettingsPath)) ReadComfortBytes(*bytes, Global().comfort);
}

void WriteSettings() {
    const SoundManager& sound = Sounds();
    const std::string bytes = SettingsBytes(sound.GetVolume(0), sound.GetVolume(1), Global().comfort);
    // Written beside the old file and renamed over it, so an interrupted write never
    // leaves a half-written settings file.
    const std::string path = kit::RootedPath(kSettingsPath, kit::FileUse::Write);
    const std::string temp = path + ".tmp";
    std::FILE* f = path.empty() ? nullptr : std::fopen(temp.c_str(), "wb");
    bool ok = f != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (f != nullptr && std::fclose(f) != 0) ok = false;
    if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
    if (ok) return;
    if (f != nullptr) std::remove(temp.c_str());
    kit::ReportUnwritten("the settings", path);
}
