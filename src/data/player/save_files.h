// Writing a save file so that it is never lost or half written: the new bytes go to a
// temporary file beside the old one, are flushed to the disk, and only then replace the
// old file by a rename. A crash, a kill or a full disk at any moment leaves either the
// old file or the new one whole.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The file operations a save goes through, one function each, so that a test can make
// any step fail.
struct SaveFileOps {
    // Creates the folder when it is missing; false when it cannot be made.
    std::function<bool(const std::string& folder)> make_folder;
    // Opens a file for writing from its start (created or emptied); nullptr on failure.
    std::function<std::FILE*(const std::string& path)> open;
    // Writes every byte or fails.
    std::function<bool(std::FILE* file, std::span<const std::uint8_t> bytes)> write;
    // Empties the stream's buffer and waits until the disk holds the data.
    std::function<bool(std::FILE* file)> flush;
    // Closes the file (always releases it, even when it reports an error).
    std::function<bool(std::FILE* file)> close;
    // Replaces `to` by `from` in one step.
    std::function<bool(const std::string& from, const std::string& to)> rename;
    std::function<void(const std::string& path)> remove;
    // Makes a rename inside the folder durable; a failure here loses nothing.
    std::function<void(const std::string& folder)> sync_folder;
};

// The operations on the real file system.
SaveFileOps RealSaveFileOps();

// Writes `bytes` as the file `folder`/`name`, through a temporary file and a rename. The
// folder is a game folder name placed under its root (kit/file_roots.h) and created when
// missing. On any failure the old file stays as it was, the temporary file is removed and
// false is returned (an installed game also says so on standard error).
bool WriteFileSafely(const std::string& folder, const std::string& name,
                     std::span<const std::uint8_t> bytes, const SaveFileOps& ops);

// Up to `limit` bytes from the start of a file (a game file name, placed under its root),
// read in one go; nothing when the file cannot be opened.
std::optional<std::vector<std::uint8_t>> ReadFileStart(const std::string& path, size_t limit);
