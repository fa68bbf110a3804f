// The player's two volume settings, kept between runs in "init/system.vq" (two bytes:
// music volume, effect volume).
#pragma once

inline constexpr const char* kSettingsPath = "init/system.vq";

// Applies the stored volumes; a missing file leaves the volumes as they are.
void ReadSettings();
// Stores the current volumes; a failure writes nothing and is not reported.
void WriteSettings();
