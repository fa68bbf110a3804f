// Where the game's files live. Game code names its files as it always has, relative to
// the game folder ("data/...", "init/system.vq", "playdata/pldat_0.vq"); the kit maps each
// name to its root when it opens the file, so no caller knows about the two modes:
//
//  - Portable: the executable's own folder holds data/ (the build tree, an unpacked
//    archive). Every name stays relative to the working directory, as it always was.
//  - Installed: the content comes read-only from ../share/games/valnesta beside the
//    executable's folder (bin/ or games/), so an unpacked package runs from any prefix.
//    The settings go to $XDG_CONFIG_HOME/valnesta, the save slots (and whatever else the
//    game keeps under "playdata/") and the stage editor's tables to
//    $XDG_DATA_HOME/valnesta. Nothing is ever written into the installed tree.
//
// Names outside the game's folders ("sc.png", the screenshot) and absolute paths (a file
// dropped on the window) are never mapped: they stay where the player started the game.
#pragma once

#include <optional>
#include <string>

namespace kit {

enum class FileUse { Read, Write };

struct FileRoots {
    bool installed = false;
    std::string content;  // holds data/ and init/
    std::string config;   // the settings; empty when there is no place to keep them
    std::string saves;    // save slots and stage tables; empty when there is no place
    std::string home;     // the player's home folder: it must exist, it is never made
};

// What the roots are chosen from; unset variables are nullopt.
struct RootsEnvironment {
    std::string executable;  // absolute path of the running program
    std::optional<std::string> home;
    std::optional<std::string> xdg_config_home;
    std::optional<std::string> xdg_data_home;
};

// The folder under the player's folders and the content tree of an installed game.
inline constexpr const char* kGameFolderName = "valnesta";
inline constexpr const char* kInstalledContent = "share/games/valnesta";

// Chooses the mode from whether data/ is a folder beside the executable, and the roots
// from the environment. An XDG variable that is empty or not absolute is ignored; without
// a usable HOME the folders it would give stay empty. Creates nothing.
FileRoots ResolveRoots(const RootsEnvironment& environment);

// Creates the settings and save folders of installed roots (with missing parents, for the
// owner only; a missing home folder is not made). A folder that cannot be made is emptied
// in `roots`, so nothing tries to write there later. Returns one line that says what failed and what that means for the
// player, or "" when all is well (always "" in portable mode).
std::string PrepareRoots(FileRoots& roots);

// Where a game file name is opened with these roots: unchanged in portable mode, for
// absolute paths and for names outside the game's folders; otherwise under its root. Empty
// when the name has no place: a write into the content, or a root that could not be made.
std::string MapGamePath(const FileRoots& roots, const std::string& name, FileUse use);

// The roots of this run: portable (every name unchanged) until SetFileRoots.
void SetFileRoots(FileRoots roots, std::string program = "valnesta");
const FileRoots& CurrentFileRoots();
// MapGamePath with the roots of this run.
std::string RootedPath(const std::string& name, FileUse use = FileUse::Read);

// Start-up of a program: the roots of the running executable (/proc/self/exe) and the
// environment, prepared and set. A problem is told in one line on standard error,
// "<program>: ...", and the game runs on.
void UseRootsOfThisProgram(const char* program);

// A write the player asked for failed: in installed mode one line on standard error names
// what was lost and where ("<program>: could not write the settings to <path>"; `where`
// is empty when there was no folder for it). Portable runs stay as quiet as they were.
void ReportUnwritten(const std::string& what, const std::string& where);

}  // namespace kit
