// The player's two volume settings, kept between runs in "init/system.vq" (two bytes:
// music volume, effect volume; an installed game keeps them in the player's settings
// folder, see kit/file_roots.h).
#pragma once

inline constexpr const char* kSettingsPath = "init/system.vq";

// Applies the stored volumes; a missing file leaves the volumes as they are.
void ReadSettings();
// Stores the current volumes; a failure writes nothing (an installed game says so on
// standard error).
void WriteSettings();
