// The 4096-byte save file: six plain time-stamp bytes, then every integer of the slot
// little-endian with each byte XORed with kSaveMask, then zero bytes to the end.
//
//   0     6 bytes  year - 1900, month, day, hour, minute, second
//   6     3 ints   story progress, difficulty, money
//   18    36 pairs (owned job i, owned attack i)
//   306   60 pairs (shop job i, shop attack i)
//   786   150 ints seen jobs          1386  150 ints seen attacks
//   1986  6 party records of 13 ints  2298  13 place stages
//   2350  zero bytes
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <span>
#include <string>

#include "data/player/save_slot.h"

constexpr size_t kSaveFileSize = 4096;
// Files that end before the zero padding miss saved values.
constexpr size_t kSaveDataSize = 2350;
// Keeps the numbers of a save from being edited with a plain hex viewer at a glance.
constexpr std::uint8_t kSaveMask = 0xA5;

using SaveImage = std::array<std::uint8_t, kSaveFileSize>;

// The six header bytes.
struct SaveStamp {
    std::uint8_t year = 0;  // years since 1900
    std::uint8_t month = 1;
    std::uint8_t day = 1;
    std::uint8_t hour = 0;
    std::uint8_t minute = 0;
    std::uint8_t second = 0;
};

// The stamp of a broken-down local time (years past 2155 do not fit the byte and stop
// there).
SaveStamp StampOf(const std::tm& time);
// "YYYY/MM/DD hh:mm:ss", the year in full and the rest with two digits (Shift-JIS is
// plain ASCII here).
std::string LabelOf(const SaveStamp& stamp);

// Ranges a loaded value is held to: files not written by the game may hold anything.
constexpr std::int32_t kMoneyLimit = 99'999'999;
// Winning the last story stage (49) moves the story on to 50, and a save made then holds it.
constexpr std::int32_t kHighestStoryProgress = 50;
constexpr std::int32_t kStatLimit = 9'999;  // HP bonus, defence and extra damage

SaveImage EncodeSaveImage(const SaveSlot& slot, const SaveStamp& stamp);
// Reads an image into the slot and labels it with the stamp. Bytes short of the saved
// values leave the slot as a freshly constructed one ("データなし") and return false.
// Party records whose first integer is -1 keep the slot's other twelve values.
bool DecodeSaveImage(std::span<const std::uint8_t> bytes, SaveSlot& slot);
