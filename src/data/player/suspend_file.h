// The suspend file: one battle in progress, kept beside the save slots so that quitting,
// a crash or a power cut never loses more than the turn being played. The file is a
// small envelope around the battle's bytes (the rules layer fills those):
//
//   0   8 bytes  magic "VQSUSPND"
//   8   u32      format version
//   12  u32      length of the battle's bytes
//   16  u64      FNV-1a checksum of the battle's bytes
//   24  ...      the battle's bytes
//
// A file that is short, longer than its length says, of another version or whose
// checksum does not match is refused whole.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/player/save_files.h"

constexpr const char* kSuspendFileName = "suspend.dat";
constexpr std::uint32_t kSuspendVersion = 1;
constexpr size_t kSuspendHeaderSize = 24;
// Far above any battle (a few hundred kilobytes at most); a larger file is not ours.
constexpr size_t kSuspendLimit = 16u << 20;

std::uint64_t Fnv1a(std::span<const std::uint8_t> bytes);

std::vector<std::uint8_t> WrapSuspendFile(std::span<const std::uint8_t> payload);
// The battle's bytes of a whole file, or nothing with the reason in `why`.
std::optional<std::vector<std::uint8_t>> UnwrapSuspendFile(std::span<const std::uint8_t> file,
                                                          std::string* why = nullptr);

// The file's game path (folder/name, placed under the save root by the kit).
std::string SuspendFilePath();
// Writes through a temporary file, a flush to the disk and a rename, as the save slots do.
bool WriteSuspendFile(std::span<const std::uint8_t> payload, const SaveFileOps& ops);
// The battle's bytes when the file is present and whole. A present file that is refused
// is reported on standard error (and left as it is).
std::optional<std::vector<std::uint8_t>> ReadSuspendFile();
bool SuspendFilePresent();
void RemoveSuspendFile();
