/*
 * Writes a file by way of a temporary file and a rename, and reads the start of a file with a size
 * cap. WriteFileSafely places the folder under its root, then WriteIntoFolder runs each step
 * through a SaveFileOps table in a fixed order: make the folder, open the temporary file, write,
 * flush and fsync, close, rename, sync the folder. RealSaveFileOps fills that table with stdio and
 * POSIX calls, and a test can pass another table to fail any step.
 */
#include "data/player/save_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "kit/file_roots.h"

namespace {

// mkdir creates only the last part of the path. When it fails, the folder still counts as made
// only if something already exists under that name and it is a directory, so a plain file with the
// folder's name gives false.
bool MakeFolder(const std::string& folder) {
    if (::mkdir(folder.c_str(), 0755) == 0) return true;
    struct stat info {};
    return errno == EEXIST && ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// fflush moves the stdio buffer into the kernel before fsync. Without it, bytes still held in the
// stream's buffer would not be covered by fsync.
bool FlushToDisk(std::FILE* file) {
    if (std::fflush(file) != 0) return false;
    // fsync can be interrupted by a signal before it finishes: then it is asked again.
    int result;
    do {
        result = ::fsync(::fileno(file));
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

// Opening the directory itself and fsyncing it records the rename's new directory entry. If the
// directory cannot be opened, the step is skipped.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The safe write itself, into a folder already placed under its root.
bool WriteIntoFolder(const std::string& folder, const std::string& name,
                     std::span<const std::uint8_t> bytes, const SaveFileOps& ops) {
    if (!ops.make_folder(folder)) return false;
    const std::string path = folder + "/" + name;
    const std::string temporary = path + ".tmp";

    // The temporary file sits beside the target, so the rename stays inside one folder and
    // replaces the old file in a single step.
    std::FILE* file = ops.open(temporary);
    if (!file) return false;
    bool written = ops.write(file, bytes) && ops.flush(file);
    // close is evaluated before `written`, so the FILE is released even when the write or the
    // flush already failed.
    written = ops.close(file) && written;
    // On any failure the target name has not been touched, so only the temporary file needs
    // removing.
    if (!written || !ops.rename(temporary, path)) {
        ops.remove(temporary);
        return false;
    }
    // The folder sync's result is not checked: the file is already in place, so true is returned.
    ops.sync_folder(folder);
    return true;
}

}  // namespace

SaveFileOps RealSaveFileOps() {
    SaveFileOps ops;
    ops.make_folder = MakeFolder;
    // The "e" mode flag is the glibc extension that opens the file with O_CLOEXEC.
    ops.open = [](const std::string& path) { return std::fopen(path.c_str(), "wbe"); };
    ops.write = [](std::FILE* file, std::span<const std::uint8_t> bytes) {
        // With an element size of 1, fwrite's return value is a byte count, so equality means
        // every byte was written.
        return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    };
    ops.flush = FlushToDisk;
    ops.close = [](std::FILE* file) { return std::fclose(file) == 0; };
    ops.rename = [](const std::string& from, const std::string& to) {
        return std::rename(from.c_str(), to.c_str()) == 0;
    };
    ops.remove = [](const std::string& path) { std::remove(path.c_str()); };
    ops.sync_folder = SyncFolder;
    return ops;
}

bool WriteFileSafely(const std::string& game_folder, const std::string& name,
                     std::span<const std::uint8_t> bytes, const SaveFileOps& ops) {
    // An empty root path means there is no writable place. WriteIntoFolder is then skipped and the
    // failure is reported like any other.
    const std::string folder = kit::RootedPath(game_folder, kit::FileUse::Write);
    const bool written = !folder.empty() && WriteIntoFolder(folder, name, bytes, ops);
    if (!written) kit::ReportUnwritten(name, folder);
    return written;
}

// Reads at most `limit` bytes, and the vector is cut to what gcount says arrived. For example,
// with a limit of 4096, a file of 2350 bytes gives a vector of 2350 bytes.
std::optional<std::vector<std::uint8_t>> ReadFileStart(const std::string& name, size_t limit) {
    const std::string path = kit::RootedPath(name);
    std::ifstream in(path, std::ios::binary);
    if (path.empty() || !in) return std::nullopt;
    std::vector<std::uint8_t> bytes(limit);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(limit));
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}
