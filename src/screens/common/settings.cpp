#include "screens/common/settings.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "kit/file_roots.h"
#include "kit/kit.h"
#include "rules/scenario/global_state.h"
#include "screens/common/sound_manager.h"

void ReadSettings() {
    auto bytes = kit::ReadFile(kSettingsPath);
    if (!bytes) return;
    SoundManager& sound = Sounds();
    // A file the game did not write may hold values outside 0..100; they are clamped so a
    // volume can never leave the range the sound formula expects. A byte that is not
    // there (a file cut short) leaves that volume as it was.
    if (bytes->size() >= 1) sound.SetVolume(std::clamp<int>(static_cast<signed char>((*bytes)[0]), 0, 100), 0);
    if (bytes->size() >= 2) sound.SetVolume(std::clamp<int>(static_cast<signed char>((*bytes)[1]), 0, 100), 1);
}

void WriteSettings() {
    const SoundManager& sound = Sounds();
    const char bytes[2] = {static_cast<char>(sound.GetVolume(0) & 0xFF),
                           static_cast<char>(sound.GetVolume(1) & 0xFF)};
    // Written beside the old file and renamed over it, so an interrupted write never
    // leaves a half-written settings file.
    const std::string path = kit::RootedPath(kSettingsPath, kit::FileUse::Write);
    const std::string temp = path + ".tmp";
    std::FILE* f = path.empty() ? nullptr : std::fopen(temp.c_str(), "wb");
    bool ok = f != nullptr && std::fwrite(bytes, 1, 2, f) == 2;
    if (f != nullptr && std::fclose(f) != 0) ok = false;
    if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
    if (ok) return;
    if (f != nullptr) std::remove(temp.c_str());
    kit::ReportUnwritten("the settings", path);
}
