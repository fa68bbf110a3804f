// The player's settings, kept between runs in "init/system.vq" (an installed game keeps
// them in the player's settings folder, see kit/file_roots.h). The file is the two volume
// bytes (music, effects); only when a comfort setting differs from its default do two
// more follow: a flag byte (1 fullscreen, 2 auto-advance, 4 colour-safe palette, 8 rewind
// on hard) and the battle speed (0..2). A file of the two volumes alone, as every earlier
// version wrote, reads with the comfort settings at their defaults.
#pragma once

#include <string>
#include <string_view>

#include "rules/core/comfort.h"

inline constexpr const char* kSettingsPath = "init/system.vq";

// Applies the stored volumes and comfort settings; a missing file, or a value the file
// does not hold, leaves that setting as it is. Values out of range are clamped or read as
// the default, so a hostile file cannot push a setting outside what the game expects.
void ReadSettings();
// The stored comfort settings alone, read before the window opens: it opens fullscreen
// when they say so.
void ReadComfortSettings();
// Stores the current volumes and comfort settings; a failure writes nothing (an installed
// game says so on standard error).
void WriteSettings();

// The file's bytes for these settings, and the other way round (for tests and tools).
std::string SettingsBytes(int music_volume, int effect_volume, const ComfortSettings& comfort);
void ReadComfortBytes(std::string_view bytes, ComfortSettings& comfort);
