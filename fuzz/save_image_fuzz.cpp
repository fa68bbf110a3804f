// Feeds arbitrary bytes, of any length, to the save-file reader and the load that follows
// it, over a small content tree written once to a temporary folder. Besides the
// sanitizers' checks it asserts that a loaded game saves back to what it loaded from:
// whatever a file held, capturing the live data and loading that again changes nothing.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "data/player/player_data.h"
#include "data/player/save_image.h"
#include "data/player/save_slots.h"
#include "data/tables/database.h"

namespace {

void Write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Rows first..last of `columns` "0" cells with "1" at (mark_row, mark_column).
std::string Block(int first, int last, int columns, int mark_row, int mark_column) {
    std::string out;
    for (int r = first; r <= last; ++r) {
        for (int c = 0; c < columns; ++c)
            out += std::string(c ? "," : "") + (r == mark_row && c == mark_column ? "1" : "0");
        out += "\r\n";
    }
    return out;
}

std::string N(int n) { return std::to_string(n); }

// Persons 0..7, jobs 0..5 and 149, attacks 0..40 without 7 (kinds and areas vary), and
// twelve world places with a gap at row 10. The table numbers of the shipped initial
// data all fall inside these.
void WriteContent() {
    for (int n = 0; n <= 7; ++n)
        Write("data/csv/ps/ps_" + N(n) + ".csv",
              "P" + N(n) + "," + N(n * 3) + ",2\r\n1,2,3,4,5,6\r\n0");
    for (int n : {0, 1, 2, 3, 4, 5, 149})
        Write("data/csv/jb/jb_" + N(n) + ".csv",
              "J," + N(20 + n) + ",8,4,2,1,12\r\n" + (n == 2 ? "0,32,-1,100" : "-1,-1,-1,100") +
                  "\r\n2,2,2,2,2,2,0,-1\r\n0,1,-1,0,0,2\r\n" + Block(4, 17, 9, 8, 4));
    static const char* kSpecials[] = {"-1,-1,-1", "43,-1,-1", "34,1,-1", "50,-1,-1", "72,0,2"};
    for (int n = 0; n <= 40; ++n) {
        if (n == 7) continue;
        Write("data/csv/at/at_" + N(n) + ".csv",
              "A," + N(n % 6) + "," + N(n % 6) + ",Slash_1\r\n1," + N(n % 4) + ",10,3,1,0\r\n" +
                  kSpecials[n % 5] + ",50\r\n" + Block(3, 20, 7, 17, 3));
    }
    std::string world;
    for (int row = 0; row < 12; ++row) world += (row == 10 ? "" : "W" + N(row)) + ",1,1\r\n";
    Write("data/csv/wr/world.csv", world);
}

// The folder the content lives in, removed when the run ends.
struct ContentFolder {
    std::string path;
    ContentFolder() {
        char pattern[] = "/tmp/vq-fuzz-XXXXXX";
        if (!mkdtemp(pattern)) std::abort();
        path = pattern;
        std::filesystem::current_path(path);
        WriteContent();
        Db().LoadAll();
    }
    ~ContentFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// Parses and loads the bytes, then checks that saving the loaded game and loading that
// again gives the same save.
void LoadAndSaveBack(std::span<const std::uint8_t> bytes) {
    // The initial slot: a new game is refused exactly when the bytes hold no data.
    const bool read = ParseSaveFile(kInitialSlot, bytes);
    if (ApplySaveSlot(kInitialSlot) != read) std::abort();
    ParseSaveFile(0, bytes);
    ApplySaveSlot(0);

    SaveSlot first;
    CapturePlayerData(Player(), first);
    const SaveImage image = EncodeSaveImage(first, {});
    if (!ParseSaveFile(1, image) || !ApplySaveSlot(1)) std::abort();
    SaveSlot second;
    CapturePlayerData(Player(), second);
    if (EncodeSaveImage(second, {}) != image) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static ContentFolder content;
    const std::span<const std::uint8_t> bytes(data, size);
    LoadAndSaveBack(bytes);
    // A short input also goes in laid over a whole file of empty entries, so that the
    // values past its end are reached from small inputs too.
    if (size < kSaveFileSize) {
        static const SaveImage kEmpty = EncodeSaveImage(SaveSlot{}, {});
        SaveImage padded = kEmpty;
        std::copy(bytes.begin(), bytes.end(), padded.begin());
        LoadAndSaveBack(padded);
    }
    return 0;
}
