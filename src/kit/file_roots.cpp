/*
 * Decides where game file names are opened. ResolveRoots turns the executable path and environment
 * into FileRoots. PrepareRoots creates the player's folders and empties any root it cannot make.
 * MapGamePath then rewrites a relative name through an ordered rule table. The chosen roots and
 * the program name live in one function-local state, written by SetFileRoots and read by
 * RootedPath and ReportUnwritten. UseRootsOfThisProgram runs resolve, prepare and set in that
 * order, so later lookups see prepared roots.
 */
#include "kit/file_roots.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

namespace kit {
namespace {

namespace fs = std::filesystem;

struct RootsState {
    FileRoots roots;
    // This name prefixes ReportUnwritten's messages until SetFileRoots replaces it.
    std::string program = "valnesta";
};

RootsState& State() {
    static RootsState state;
    return state;
}

bool Absolute(const std::optional<std::string>& value) {
    // Only a non-empty value starting with '/' counts, so a relative value such as cfg is ignored.
    return value && !value->empty() && value->front() == '/';
}

// The player's folder for one kind of file: $XDG_x_HOME/valnesta, or HOME's default.
std::string PlayerFolder(const std::optional<std::string>& xdg, const std::optional<std::string>& home,
                         const char* home_default) {
    // An absolute XDG value wins. Otherwise HOME=/home/p with .config gives
    // /home/p/.config/valnesta. With neither usable the result is empty.
    if (Absolute(xdg)) return (fs::path(*xdg) / kGameFolderName).lexically_normal().string();
    if (Absolute(home)) return (fs::path(*home) / home_default / kGameFolderName).lexically_normal().string();
    return {};
}

// mkdir -p, new folders for the owner only. "" or the reason of the failure.
std::string MakeFolders(const std::string& folder) {
    fs::path partial;
    // Creates one component at a time, so /a/b tries /, /a and then /a/b.
    for (const auto& part : fs::path(folder)) {
        partial /= part;
        const std::string step = partial.string();
        // Mode 0700 is still reduced by the process umask.
        if (::mkdir(step.c_str(), 0700) == 0) continue;
        const int error = errno;
        struct stat info {};
        // An existing directory lets the walk continue. An existing non-directory in the way is
        // reported as ENOTDIR rather than EEXIST.
        if (error == EEXIST && ::stat(step.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) continue;
        return std::strerror(error == EEXIST ? ENOTDIR : error);
    }
    // An existing folder may still refuse new files (a read-only home).
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return std::strerror(errno);
    return {};
}

// Whether `folder` lies under `base`.
bool Inside(const std::string& folder, const std::string& base) {
    // The match must be a strict prefix that ends at a separator: /home/p/x is inside /home/p, but
    // /home/px and /home/p itself are not.
    if (folder.size() <= base.size() || folder.compare(0, base.size(), base) != 0) return false;
    return base.back() == '/' || folder[base.size()] == '/';
}

// Whether `name` is `key` or lies under it, and what follows ("" or "/rest").
bool Under(const std::string& name, const std::string& key, std::string& rest) {
    // Matches whole components only. With key data, data/x gives rest /x, data gives an empty
    // rest, and datafile does not match.
    if (name.compare(0, key.size(), key) != 0) return false;
    if (name.size() != key.size() && name[key.size()] != '/') return false;
    rest = name.substr(key.size());
    return true;
}

}  // namespace

FileRoots ResolveRoots(const RootsEnvironment& environment) {
    FileRoots roots;
    // An empty executable path keeps the default portable roots.
    if (environment.executable.empty()) return roots;
    const fs::path folder = fs::path(environment.executable).parent_path();
    std::error_code ec;
    // A data folder beside the executable means portable mode. A failed check counts as no folder,
    // so it leads to installed mode.
    if (fs::is_directory(folder / "data", ec)) return roots;

    roots.installed = true;
    // Content sits one level above the executable's folder: /usr/bin/game gives
    // /usr/share/games/valnesta.
    roots.content = (folder.parent_path() / kInstalledContent).lexically_normal().string();
    roots.config = PlayerFolder(environment.xdg_config_home, environment.home, ".config");
    roots.saves = PlayerFolder(environment.xdg_data_home, environment.home, ".local/share");
    // home stays empty unless HOME is absolute. PrepareRoots relies on that to skip the
    // missing-home check.
    if (Absolute(environment.home)) roots.home = fs::path(*environment.home).lexically_normal().string();
    return roots;
}

std::string PrepareRoots(FileRoots& roots) {
    // Portable roots need no folders, so there is nothing to report.
    if (!roots.installed) return {};
    std::error_code ec;
    // Each folder that cannot be made, with its reason.
    std::vector<std::string> problems;
    if (!fs::is_directory(fs::path(roots.content) / "data", ec))
        problems.push_back("no game content in " + roots.content + "/data");
    // An empty root at this point means ResolveRoots found neither an absolute XDG folder nor an
    // absolute HOME for it.
    const bool settings_lost = roots.config.empty(), saves_lost = roots.saves.empty();
    if (settings_lost || saves_lost) problems.push_back("no home folder (HOME is not set or not absolute)");
    std::string failed;
    bool settings_failed = false, saves_failed = false;
    // A home folder that is not there is the system's business: it is not made.
    const bool home_missing = !roots.home.empty() && !fs::is_directory(roots.home, ec);
    if (home_missing) problems.push_back("no home folder at " + roots.home);
    for (std::string* folder : {&roots.config, &roots.saves}) {
        if (folder->empty()) continue;
        // With the home missing, folders inside it are not attempted: they count as failed but add
        // no reason to the message. Folders elsewhere, such as an absolute XDG path, are still
        // made.
        if (!home_missing || !Inside(*folder, roots.home)) {
            const std::string reason = MakeFolders(*folder);
            if (reason.empty()) continue;
            // Reasons are joined as "/a (Permission denied) and /b (Not a directory)".
            failed += (failed.empty() ? "" : " and ") + *folder + " (" + reason + ")";
        }
        (folder == &roots.config ? settings_failed : saves_failed) = true;
        // Clearing the root makes MapGamePath return an empty path for names under it.
        folder->clear();
    }
    if (!failed.empty()) problems.push_back("cannot create " + failed);

    std::string line;
    for (const std::string& problem : problems) line += (line.empty() ? "" : "; ") + problem;
    // A root counts as unwritable whether it was never found or could not be made.
    const bool no_settings = settings_lost || settings_failed, no_saves = saves_lost || saves_failed;
    // With HOME and both XDG variables unset, the line reads "no home folder (HOME is not set or
    // not absolute): settings and saves cannot be written".
    if (no_settings || no_saves)
        line += no_settings && no_saves ? ": settings and saves cannot be written"
                : no_settings           ? ": settings cannot be written"
                                        : ": saves cannot be written";
    return line;
}

std::string MapGamePath(const FileRoots& roots, const std::string& name, FileUse use) {
    // Portable roots, empty names and absolute paths pass through unchanged.
    if (!roots.installed || name.empty() || name.front() == '/') return name;
    struct Rule {
        const char* name;
        const std::string* read_root;
        const char* read_as;
        const std::string* write_root;  // nullptr: never written in an installed game
        const char* write_as;
    };
    // The first rule that holds the name decides; the longer names come first.
    const Rule rules[] = {
        {"init/system.vq", &roots.config, "system.vq", &roots.config, "system.vq"},
        {"playdata", &roots.saves, "", &roots.saves, ""},
        {"data/csv/st", &roots.content, "data/csv/st", &roots.saves, "stages"},
        {"data", &roots.content, "data", nullptr, ""},
        {"init", &roots.content, "init", nullptr, ""},
    };
    // data/csv/st must come before data, or writes of stage tables would hit data's null write
    // root. Likewise init/system.vq must come before init.
    for (const Rule& rule : rules) {
        std::string rest;
        if (!Under(name, rule.name, rest)) continue;
        const std::string* root = use == FileUse::Read ? rule.read_root : rule.write_root;
        const char* as = use == FileUse::Read ? rule.read_as : rule.write_as;
        // A null or cleared root gives an empty path. Examples are writing data/x.png, or any
        // playdata name after the saves folder failed.
        if (root == nullptr || root->empty()) return {};
        // The rest follows the renamed prefix. With saves at /s, reading playdata/pldat_0.vq gives
        // /s/pldat_0.vq because read_as is empty, and writing data/csv/st/a.csv gives
        // /s/stages/a.csv.
        return *root + (*as ? "/" : "") + as + rest;
    }
    // Names that match no rule, such as sc.png, stay relative to the working directory.
    return name;
}

void SetFileRoots(FileRoots roots, std::string program) {
    State().roots = std::move(roots);
    State().program = std::move(program);
}

const FileRoots& CurrentFileRoots() { return State().roots; }

std::string RootedPath(const std::string& name, FileUse use) {
    return MapGamePath(State().roots, name, use);
}

void UseRootsOfThisProgram(const char* program) {
    RootsEnvironment environment;
    std::error_code ec;
    // On failure the path is empty, so ResolveRoots keeps the roots portable.
    environment.executable = fs::read_symlink("/proc/self/exe", ec).string();
    const auto variable = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    environment.home = variable("HOME");
    environment.xdg_config_home = variable("XDG_CONFIG_HOME");
    environment.xdg_data_home = variable("XDG_DATA_HOME");

    FileRoots roots = ResolveRoots(environment);
    const std::string problem = PrepareRoots(roots);
    // The problem is printed, but the roots are still set, so the game runs with whichever folders
    // were made.
    if (!problem.empty()) std::fprintf(stderr, "%s: %s\n", program, problem.c_str());
    SetFileRoots(std::move(roots), program);
}

void ReportUnwritten(const std::string& what, const std::string& where) {
    // Portable runs print nothing.
    if (!State().roots.installed) return;
    const char* program = State().program.c_str();
    if (where.empty())
        std::fprintf(stderr, "%s: could not write %s (no folder to keep it in)\n", program, what.c_str());
    else
        std::fprintf(stderr, "%s: could not write %s to %s\n", program, what.c_str(), where.c_str());
}

}  // namespace kit
