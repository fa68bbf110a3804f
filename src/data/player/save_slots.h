// The ten save slots and the initial player data: read once at start-up into memory,
// applied to the live player data on load and new game, captured from it and written to
// one file on save.
//
// Files: "init/pldat_init.vq" (the new game's data) and "playdata/pldat_0.vq" ..
// "playdata/pldat_9.vq", 4096 bytes each (see save_image.h).
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <functional>
#include <span>
#include <string>

#include "data/player/player_data.h"
#include "data/player/save_files.h"
#include "data/player/save_image.h"
#include "data/player/save_slot.h"

struct SaveSlots {
    std::array<SaveSlot, kSaveSlotCount> slots;
    SaveSlot initial;

    // The local time a save is stamped with; tests set a fixed one.
    std::function<std::tm()> clock;
    // The file operations saves go through; tests make them fail.
    SaveFileOps files;
    // Called after a load or new game has set the story progress: the world scene swaps
    // its map picture (the second map from chapter 25 on) when the map is the background.
    std::function<void(int story_progress)> story_loaded;

    SaveSlots();
    // Slot n (0..9), the initial slot for -1, nullptr for anything else.
    SaveSlot* Slot(int n);
};

// The slots of the run, constructed before start-up.
SaveSlots& Saves();

// The local time now.
std::tm LocalTimeNow();

constexpr const char* kInitialDataPath = "init/pldat_init.vq";
constexpr const char* kSaveFolder = "playdata";
// "pldat_" n ".vq", the file name of slot n inside the save folder.
std::string SaveFileName(int n);

// Reads the initial data and the ten slot files. False (and nothing read) when the
// initial file cannot be opened; false too when it is too short to use, though the slot
// files are still read then.
bool ReadSaveFiles();
// Fills slot n, or the initial slot for -1, from a file's bytes. False when the bytes do
// not reach the end of the saved values: the slot then holds no data.
bool ParseSaveFile(int n, std::span<const std::uint8_t> bytes);
// Replaces the live player data with slot n (load game), or with the initial data for -1
// (new game; refused when there is none). False when refused.
bool ApplySaveSlot(int n);
// Copies the live player data into slot n (0..9) and writes its file. True for a valid
// slot number, also when the file could not be written (the slot in memory holds the new
// data; the next save writes the file again).
bool CaptureSaveSlot(int n);
// Stamps slot n with the local time and writes its file safely. False when the file
// could not be written.
bool WriteSaveFile(int n);

// The saved values of a player data (the capture without writing).
void CapturePlayerData(const PlayerData& player, SaveSlot& slot);
