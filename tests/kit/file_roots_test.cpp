// Choosing portable or installed mode, the player's folders from HOME and the XDG
// variables, making those folders, and where each of the game's file names lands.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "kit/file_roots.h"
#include "common/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using kit::FileRoots;
using kit::FileUse;
using std::nullopt;

// A prefix with an installed game under it, and a build-tree-like folder with data/.
struct Trees {
    // Declared before root, because members are initialised in declaration order and root reads
    // the folder's path.
    TempDir dir;
    // The absolute form of the folder; expected paths in the cases are built from it, while files
    // are written with relative names.
    std::string root = dir.Path().string();
    // One layout is an installed prefix with executables in both games/ and bin/ and content under
    // share/games/valnesta/data. The other is build/game with data/ beside the executable. home is
    // a real empty folder for the tests that make folders under it.
    Trees() {
        WriteFile("prefix/usr/games/valnesta", "");
        WriteFile("prefix/usr/bin/valnesta", "");
        WriteFile("prefix/usr/share/games/valnesta/data/csv/wr/world.csv", "");
        WriteFile("build/game/valnesta", "");
        fs::create_directories("build/game/data");
        fs::create_directories("home");
    }
};

// The cases pin down how ResolveRoots chooses. data/ beside the executable, or no executable path,
// gives portable mode with empty roots. An executable in games/ or bin/ finds
// prefix/usr/share/games/valnesta. An absolute XDG value wins over HOME, and one final slash is
// dropped: "/var/d/" gives "/var/d/valnesta". A relative or empty XDG value is ignored. A relative
// HOME counts as no HOME.
TEST(FileRoots, ModeAndFoldersFromTheExecutableAndTheEnvironment) {
    Trees t;
    const std::string& r = t.root;
    const std::string content = r + "/prefix/usr/share/games/valnesta";
    struct Case {
        const char* name;
        std::string executable;
        // nullopt stands for a variable that is not set, which differs from one set to "".
        std::optional<std::string> home, xdg_config, xdg_data;
        bool installed;
        std::string config, saves;
    };
    const Case cases[] = {
        {"data/ beside the executable: portable", r + "/build/game/valnesta", "/home/p", nullopt,
         nullopt, false, "", ""},
        {"no executable path: portable", "", "/home/p", nullopt, nullopt, false, "", ""},
        {"games/: HOME's defaults", r + "/prefix/usr/games/valnesta", "/home/p", nullopt, nullopt, true,
         "/home/p/.config/valnesta", "/home/p/.local/share/valnesta"},
        {"bin/ finds the same content", r + "/prefix/usr/bin/valnesta", "/home/p/", nullopt, nullopt,
         true, "/home/p/.config/valnesta", "/home/p/.local/share/valnesta"},
        {"XDG variables win over HOME", r + "/prefix/usr/games/valnesta", "/home/p", "/cfg", "/var/d/",
         true, "/cfg/valnesta", "/var/d/valnesta"},
        {"relative and empty XDG values are ignored", r + "/prefix/usr/games/valnesta", "/home/p",
         "cfg", "", true, "/home/p/.config/valnesta", "/home/p/.local/share/valnesta"},
        {"no HOME: only the XDG folders", r + "/prefix/usr/games/valnesta", nullopt, nullopt, "/d",
         true, "", "/d/valnesta"},
        {"a relative HOME is no home", r + "/prefix/usr/games/valnesta", "home/p", nullopt, nullopt,
         true, "", ""},
    };
    for (const Case& c : cases) {
        // The environment's fields are given in the order executable, HOME, XDG config, XDG data,
        // matching Case.
        const FileRoots roots = kit::ResolveRoots({c.executable, c.home, c.xdg_config, c.xdg_data});
        EXPECT_EQ(roots.installed, c.installed) << c.name;
        // content is filled only in installed mode, so portable cases expect "".
        EXPECT_EQ(roots.content, c.installed ? content : "") << c.name;
        EXPECT_EQ(roots.config, c.config) << c.name;
        EXPECT_EQ(roots.saves, c.saves) << c.name;
    }
    // ResolveRoots only computes paths; folders are made by PrepareRoots.
    EXPECT_FALSE(fs::exists("/home/p/.config/valnesta")) << "resolving creates nothing";
}

// Installed reads under data/ and init/ go to content. init/system.vq goes to config for both
// reading and writing, and playdata/ loses its prefix under saves. A data/csv/st write goes to
// saves/stages, and other writes into data/ or init give "". Absolute names and unknown relative
// names pass through unchanged; only whole path components match, so playdata2/x stays as it is.
// With empty config and saves, their names give "" while content reads still map. Portable roots
// return every name unchanged.
TEST(FileRoots, GameNamesLandUnderTheirRoots) {
    const FileRoots installed{true, "/usr/share/games/valnesta", "/h/.config/valnesta",
                              "/h/.local/share/valnesta"};
    const FileRoots homeless{true, "/usr/share/games/valnesta", "", ""};
    // Value-initialised: installed is false and every path is empty.
    const FileRoots portable{};
    struct Case {
        // A reference is enough, since the three roots outlive the case table.
        const FileRoots& roots;
        const char* name;
        FileUse use;
        std::string expected;
    };
    const Case cases[] = {
        {installed, "data/graph/sn/load.jpg", FileUse::Read, "/usr/share/games/valnesta/data/graph/sn/load.jpg"},
        {installed, "data/csv/st/st_2_0_0.csv", FileUse::Read,
         "/usr/share/games/valnesta/data/csv/st/st_2_0_0.csv"},
        {installed, "data/graph/x.png", FileUse::Write, ""},  // never into the installed tree
        {installed, "init/pldat_init.vq", FileUse::Read, "/usr/share/games/valnesta/init/pldat_init.vq"},
        {installed, "init/UDDigiKyokashoNK-B.ttf", FileUse::Read,
         "/usr/share/games/valnesta/init/UDDigiKyokashoNK-B.ttf"},
        {installed, "init", FileUse::Write, ""},
        {installed, "init/system.vq", FileUse::Read, "/h/.config/valnesta/system.vq"},
        {installed, "init/system.vq", FileUse::Write, "/h/.config/valnesta/system.vq"},
        {installed, "playdata/pldat_3.vq", FileUse::Read, "/h/.local/share/valnesta/pldat_3.vq"},
        {installed, "playdata", FileUse::Write, "/h/.local/share/valnesta"},
        {installed, "data/csv/st", FileUse::Write, "/h/.local/share/valnesta/stages"},
        {installed, "sc.png", FileUse::Write, "sc.png"},  // where the player started the game
        {installed, "/tmp/dropped/st_2_0_0.csv", FileUse::Read, "/tmp/dropped/st_2_0_0.csv"},
        {installed, "playdata2/x", FileUse::Write, "playdata2/x"},  // whole names only
        {installed, "database", FileUse::Read, "database"},
        {homeless, "init/system.vq", FileUse::Write, ""},
        {homeless, "playdata", FileUse::Write, ""},
        {homeless, "playdata/pldat_0.vq", FileUse::Read, ""},
        {homeless, "data/exp/ed/credits.txt", FileUse::Read,
         "/usr/share/games/valnesta/data/exp/ed/credits.txt"},
        {portable, "init/system.vq", FileUse::Write, "init/system.vq"},  // as it always was
        {portable, "data/csv/st", FileUse::Write, "data/csv/st"},
    };
    // The message marks read or write, because the same name appears with both uses.
    for (const Case& c : cases)
        EXPECT_EQ(kit::MapGamePath(c.roots, c.name, c.use), c.expected)
            << c.name << (c.use == FileUse::Write ? " (write)" : " (read)");
}

// PrepareRoots returns "" on success and makes the config and saves folders, with any missing
// parent such as home/.config, each with mode 0700. Calling it again on existing folders still
// succeeds and changes no root. Portable roots need nothing and also return "".
TEST(FileRoots, PreparingMakesThePlayersFoldersForTheOwnerOnly) {
    Trees t;
    // HOME is the real home folder and XDG data is set while XDG config is not, so config comes
    // from HOME and saves from the XDG folder.
    FileRoots roots = kit::ResolveRoots({t.root + "/prefix/usr/games/valnesta", t.root + "/home",
                                         nullopt, t.root + "/xdg/data"});
    EXPECT_EQ(kit::PrepareRoots(roots), "");
    EXPECT_EQ(roots.config, t.root + "/home/.config/valnesta");
    EXPECT_EQ(roots.saves, t.root + "/xdg/data/valnesta");
    for (const std::string& folder : {roots.config, roots.saves, t.root + "/home/.config"}) {
        struct stat info {};
        ASSERT_EQ(::stat(folder.c_str(), &info), 0) << folder;
        // Masking with 0777 keeps only the permission bits; 0700 is read, write and search for the
        // owner alone.
        EXPECT_EQ(info.st_mode & 0777, 0700u) << folder;
    }
    FileRoots again = roots;
    EXPECT_EQ(kit::PrepareRoots(again), "") << "existing folders are fine";
    EXPECT_EQ(again.config, roots.config);

    FileRoots portable;
    EXPECT_EQ(kit::PrepareRoots(portable), "");
}

// When a folder cannot be made, PrepareRoots returns one line that names every failure with the
// system's error text, joined by "and". The line ends with what can no longer be written, and the
// failed root is emptied. A missing home is reported but never created, while missing XDG parents
// are made. A missing content folder is reported first, followed by "; ".
TEST(FileRoots, AnUnusableHomeGivesOneLineAndNoFolder) {
    Trees t;
    WriteFile("not-a-folder", "");  // a home that no folder can be made in
    const std::string games = t.root + "/prefix/usr/games/valnesta";
    const std::string blocked = t.root + "/not-a-folder";
    struct Case {
        const char* name;
        kit::RootsEnvironment environment;
        bool settings_kept, saves_kept;
        std::string line;
    };
    // settings_kept and saves_kept say whether config and saves stay non-empty after PrepareRoots.
    const Case cases[] = {
        {"home is a file", {games, blocked, nullopt, nullopt}, false, false,
         "no home folder at " + blocked + ": settings and saves cannot be written"},
        {"home is missing", {games, t.root + "/gone", nullopt, nullopt}, false, false,
         "no home folder at " + t.root + "/gone: settings and saves cannot be written"},
        {"home is missing, named with a final /", {games, t.root + "/gone/", nullopt, nullopt}, false,
         false, "no home folder at " + t.root + "/gone/: settings and saves cannot be written"},
        {"the XDG data folder cannot be made", {games, t.root + "/home", nullopt, blocked}, true, false,
         "cannot create " + blocked + "/valnesta (Not a directory): saves cannot be written"},
        {"both XDG folders cannot be made", {games, t.root + "/home", blocked + "/c", blocked + "/d"},
         false, false,
         "cannot create " + blocked + "/c/valnesta (Not a directory) and " + blocked +
             "/d/valnesta (Not a directory): settings and saves cannot be written"},
        {"no HOME at all", {games, nullopt, nullopt, nullopt}, false, false,
         "no home folder (HOME is not set or not absolute): settings and saves cannot be written"},
        {"no content either", {t.root + "/nowhere/bin/valnesta", nullopt, t.root + "/cfg", nullopt},
         true, false,
         "no game content in " + t.root + "/nowhere/share/games/valnesta/data; no home folder (HOME is "
         "not set or not absolute): saves cannot be written"},
    };
    for (const Case& c : cases) {
        FileRoots roots = kit::ResolveRoots(c.environment);
        // Every case starts from an executable in games/ or bin/, so resolution is installed even
        // when the content folder does not exist, as in "no content either".
        ASSERT_TRUE(roots.installed) << c.name;
        EXPECT_EQ(kit::PrepareRoots(roots), c.line) << c.name;
        // An emptied root is how a failure is kept, so later mapping of those names gives "".
        EXPECT_EQ(!roots.config.empty(), c.settings_kept) << c.name;
        EXPECT_EQ(!roots.saves.empty(), c.saves_kept) << c.name;
        // Whatever failed is emptied, so no later write lands anywhere else.
        EXPECT_EQ(kit::MapGamePath(roots, "init/system.vq", FileUse::Write).empty(), !c.settings_kept)
            << c.name;
    }
    // Checked after all cases, since two of them name the missing home.
    EXPECT_FALSE(fs::exists(t.root + "/gone")) << "a missing home is not made";
}

}  // namespace
