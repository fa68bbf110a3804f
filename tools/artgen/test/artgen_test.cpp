// Runs the generator once on a small content tree and checks what the game relies on:
// every picture exists at its size, tables decide which pictures are drawn, and the
// window tiles that the game stretches are uniform along the stretch.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "lettering.h"
#include "sources.h"
#include "studio.h"

namespace fs = std::filesystem;

namespace {

// Creates any missing parent folders and overwrites the file. Binary mode keeps the bytes as
// written, including the "\r\n" line ends of bgi.csv.
void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Reads the whole file; a missing file yields an empty string, and PictureSize turns that into 0 x
// 0.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Combines the given number of bytes, most significant first: the bytes 0x01 0x20 give 288. The
// caller must keep at + bytes within b.
std::uint32_t BigEndian(const std::string& b, size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

// The size from a PNG header or from a JPEG frame marker; 0 x 0 when unreadable.
struct Size {
    int w = 0, h = 0;
};
// A PNG's first byte is followed by "PNG", and its IHDR chunk stores the width at offset 16 and
// the height at offset 20. Requiring more than 24 bytes keeps both fields inside the string.
Size PictureSize(const fs::path& path) {
    const std::string b = ReadBytes(path);
    if (b.size() > 24 && b.compare(1, 3, "PNG") == 0)
        return {static_cast<int>(BigEndian(b, 16, 4)), static_cast<int>(BigEndian(b, 20, 4))};
    // JPEG segments start after the 2-byte start marker, and each one is 0xFF, a marker byte and a
    // 2-byte big-endian length. The i + 9 bound keeps the width field at i + 7..i + 8 readable.
    for (size_t i = 2; i + 9 < b.size();) {
        // A byte other than 0xFF where a segment should start means the data is not a JPEG this
        // scan can follow.
        if (static_cast<unsigned char>(b[i]) != 0xFF) return {};
        const unsigned marker = static_cast<unsigned char>(b[i + 1]);
        // In a frame marker the height comes before the width: the height is at i + 5 and the
        // width at i + 7.
        if (marker >= 0xC0 && marker <= 0xC2)
            return {static_cast<int>(BigEndian(b, i + 7, 2)),
                    static_cast<int>(BigEndian(b, i + 5, 2))};
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16
        // moves i to 20.
        i += 2 + BigEndian(b, i + 2, 2);
    }
    return {};
}

// Lets Surface destroy the cairo surface on every exit, including the early return of a failed
// ASSERT.
struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// Rows are addressed by the stride, which can be larger than width * 4. Nothing is bounds-checked,
// so the caller keeps x and y inside the surface.
std::uint32_t Pixel(cairo_surface_t* s, int x, int y) {
    const unsigned char* data = cairo_image_surface_get_data(s);
    return reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(s))[x];
}

// The generator runs once for the whole suite. Every test reads the shared root_ and failures_,
// and the output is removed only when the suite ends.
class ArtgenTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The process id in the folder name keeps test runs at the same time from sharing a
        // folder, and remove_all clears anything left from an earlier run.
        root_ = fs::temp_directory_path() / ("artgen_test_" + std::to_string(getpid()));
        fs::remove_all(root_);
        const fs::path content = root_ / "content";
        // Only files whose names end in a number should give a ch/jb picture: jb_3 and jb_112 are
        // expected, jb_special is not.
        WriteFile(content / "csv/jb/jb_3.csv", "槍騎士\n\n,,,,,,1,0\n");
        WriteFile(content / "csv/jb/jb_112.csv", "英雄\n\n,,,,,,3,\n");
        WriteFile(content / "csv/jb/jb_special.csv", "not a job\n");
        // EveryPictureHasItsSize expects exactly "村.jpg" and "夜の森.jpg", so the carriage returns
        // must not end up in the file names.
        WriteFile(content / "csv/sn/bgi.csv", "村,a.jpg\r\n夜の森,b.jpg\r\n");
        // 平原 is not in this table, and TablesDecideWhatIsDrawn expects no map for it.
        WriteFile(content / "csv/mp/map.csv", "name,r,g,b\n砂漠,FF,BF,7F\n");
        WriteFile(content / "csv/wr/world.csv", "王都,400,200\nノルテイン,700,50\n");
        // Rows 21 to 25 match row 20 except for one field each, so any difference from person 20's
        // pictures comes from that field alone.
        WriteFile(
            content / "art/portraits.csv",
            "# comment\n7,1,f,young,long,C8382E,2F7A4A,FBE0CA,2E5A9E,E8C860,circlet,0,normal\n"
            "8,0,m,old,bald,888888,333333,EAC8AA,6A6A7A,D8B860,beard+hood,-1,big\n"
            // One grown-up and the same person with one feature each (FeaturesChangeTheFigure).
            "20,1,m,adult,short,6A4A2A,3A5A8A,F0D0B0,3A5A9A,D8B860,light,0,normal\n"
            "21,1,m,adult,short,6A4A2A,3A5A8A,F0D0B0,3A5A9A,D8B860,light,0,small\n"
            "22,1,m,adult,short,6A4A2A,3A5A8A,F0D0B0,3A5A9A,D8B860,light+huge,0,normal\n"
            "23,1,m,adult,short,6A4A2A,3A5A8A,F0D0B0,3A5A9A,D8B860,light+aura,0,normal\n"
            "24,1,m,adult,short,6A4A2A,3A5A8A,F0D0B0,3A5A9A,D8B860,light+spectral,0,normal\n"
            "25,1,m,adult,short,6A4A2A,3A5A8A,F0D0B0,3A5A9A,D8B860,light+goggles,0,normal\n");
        // failures_ keeps -1 if Generate never returns. Every test asserts 0 first, so a failed
        // run stops each test instead of piling up size mismatches.
        failures_ = art::Generate(content, root_ / "out", 2);
    }
    static void TearDownTestSuite() {
        fs::remove_all(root_);
        art::Lettering::ReleaseCaches();  // nothing else in this program draws text
    }

    // Every expected picture lives under out/data/graph in the temporary root.
    static fs::path Graph(const std::string& relative) {
        return root_ / "out/data/graph" / relative;
    }

    static fs::path root_;
    static int failures_;
};

fs::path ArtgenTest::root_;
// Starts at -1 so that a suite whose setup never stored a count is not read as a run with zero
// failures.
int ArtgenTest::failures_ = -1;

TEST_F(ArtgenTest, EveryPictureHasItsSize) {
    ASSERT_EQ(failures_, 0);
    struct Expect {
        const char* path;
        int w, h;
    };
    const std::vector<Expect> table = {
        {"wn/window_-1-1.png", 8, 8},
        {"wn/window_-11.png", 16, 8},
        {"wn/window_32.png", 16, 8},
        {"wn/window_1-1.png", 8, 16},
        {"wn/window_23.png", 8, 16},
        {"wn/window_11.png", 16, 16},
        {"wn/window_33.png", 8, 8},
        {"ic/shield_0.png", 24, 24},
        {"ic/shield_1.png", 24, 24},
        {"ic/middle.png", 24, 24},
        {"ic/wheel.png", 16, 24},
        {"ic/sel.png", 102, 15},
        {"ic/icon_at.png", 24, 24},
        {"ic/icon_lv.png", 24, 24},
        {"ic/icon_rs.png", 24, 24},
        {"ic/back.png", 24, 24},
        {"ic/icon_wp_5.png", 24, 24},
        {"ic/icon_ar_0.png", 24, 24},
        {"ic/4.png", 24, 24},
        {"ic/icon_co_4.png", 20, 20},
        {"ic/icon_pointer.png", 24, 24},
        {"wr/ic_3.png", 160, 128},
        {"wr/world_0.png", 800, 600},
        {"wr/world_1.png", 800, 600},
        {"sn/load.jpg", 800, 600},
        {"sn/logo.png", 520, 160},
        {"sn/酒場.jpg", 800, 600},
        {"sn/村.jpg", 800, 600},
        {"sn/夜の森.jpg", 800, 600},
        {"map/砂漠.png", 800, 600},
        {"ob/砂漠.png", 32, 64},
        {"ch/jb_3.png", 192, 32},
        {"ch/jb_112.png", 192, 32},
        {"ch/ps_0.png", 192, 32},
        {"ch/ps_5.png", 192, 32},
        {"ch/ps_7.png", 192, 32},
        {"fc/face_7_2.png", 192, 192},
        {"fc/face_8_1.png", 192, 192},
        {"fc/face_0_0.png", 192, 192},
        {"fc/back.png", 192, 192},
        {"ef/sword_7.png", 600, 360},
        {"ef/cross_0.png", 600, 360},
        {"ef/spear_1.png", 224, 192},
        {"ef/blow.png", 320, 128},
        {"ef/bite.png", 320, 128},
        {"ef/ice.png", 160, 64},
        {"ef/bomb.png", 288, 288},
        {"ef/light.png", 512, 64},
        {"ef/alchemy_8.png", 640, 64},
        {"ratio/ratio_qtr.png", 90, 90},
    };
    // A missing or unreadable file measures 0 x 0 and fails both checks; the trace names the path.
    for (const Expect& e : table) {
        SCOPED_TRACE(e.path);
        const Size s = PictureSize(Graph(e.path));
        EXPECT_EQ(s.w, e.w);
        EXPECT_EQ(s.h, e.h);
    }
}

TEST_F(ArtgenTest, TablesDecideWhatIsDrawn) {
    ASSERT_EQ(failures_, 0);
    // A person without a sprite, a background the table does not name, a job file that
    // is not numbered, and a default field type are not drawn.
    for (const char* absent : {"ch/ps_8.png", "sn/城.jpg", "ch/jb_special.png", "map/平原.png"})
        EXPECT_FALSE(fs::exists(Graph(absent))) << absent;
}

// Each pixel is compared with the pixel in column 0 of its row when the tile is stretched across,
// and with the pixel in row 0 of its column when it is stretched down. window_11 is stretched both
// ways, so every pixel must equal the top-left one.
TEST_F(ArtgenTest, StretchedWindowTilesAreUniformAlongTheStretch) {
    ASSERT_EQ(failures_, 0);
    struct Tile {
        const char* name;
        bool across_x;  // stretched horizontally
        bool across_y;  // stretched vertically
    };
    const std::vector<Tile> tiles = {
        {"window_-11", true, false}, {"window_31", true, false},  {"window_01", true, false},
        {"window_21", true, false},  {"window_1-1", false, true}, {"window_13", false, true},
        {"window_10", false, true},  {"window_12", false, true},  {"window_11", true, true}};
    for (const Tile& t : tiles) {
        SCOPED_TRACE(t.name);
        const Surface s(cairo_image_surface_create_from_png(
            Graph(std::string("wn/") + t.name + ".png").c_str()));
        // Stops the tile at once if it failed to load, before reading its pixels.
        ASSERT_EQ(cairo_surface_status(s.get()), CAIRO_STATUS_SUCCESS);
        const int w = cairo_image_surface_get_width(s.get()),
                  h = cairo_image_surface_get_height(s.get());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (t.across_x) {
                    EXPECT_EQ(Pixel(s.get(), x, y), Pixel(s.get(), 0, y)) << x << "," << y;
                }
                if (t.across_y) {
                    EXPECT_EQ(Pixel(s.get(), x, y), Pixel(s.get(), x, 0)) << x << "," << y;
                }
            }
    }
    // The body is navy and nearly opaque, so nothing behind a window muddles its text;
    // so are its edges and corners.
    for (const char* name : {"window_11", "window_00", "window_01", "window_22"}) {
        // The two-pixel margin on each side is left out. Inside it, every alpha must be at least
        // 244 of 255, which is about 96 percent opaque.
        SCOPED_TRACE(name);
        const Surface body(
            cairo_image_surface_create_from_png(Graph(std::string("wn/") + name + ".png").c_str()));
        const int w = cairo_image_surface_get_width(body.get()),
                  h = cairo_image_surface_get_height(body.get());
        for (int y = 2; y < h - 2; ++y)
            for (int x = 2; x < w - 2; ++x)
                EXPECT_GE(static_cast<int>(Pixel(body.get(), x, y) >> 24), 244) << x << "," << y;
    }
}

// What a picture's pixels add up to, over the box x0..x1 (exclusive), y0..y1.
struct Coverage {
    int top = -1, bottom = -1;  // first and last row with an opaque pixel
    int opaque = 0;             // pixels with alpha >= 128
    int faint = 0;              // pixels with 0 < alpha < 128
    int opaque_low = 0;         // opaque pixels in the lowest five rows (feet and hem)
};
// Rows are scanned from top to bottom, so top is set at the first opaque row and bottom is
// overwritten until the last one. A fully transparent box leaves both at -1. With h = 32, rows 27
// to 31 count toward opaque_low.
Coverage Measure(cairo_surface_t* s, int x0, int x1) {
    Coverage c;
    const int h = cairo_image_surface_get_height(s);
    for (int y = 0; y < h; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::uint32_t a = Pixel(s, x, y) >> 24;
            if (a >= 128) {
                if (c.top < 0) c.top = y;
                c.bottom = y;
                ++c.opaque;
                if (y >= h - 5) ++c.opaque_low;
            } else if (a > 0) {
                ++c.faint;
            }
        }
    return c;
}

// EXPECT rather than ASSERT records the failure and still returns the surface to the caller.
Surface Load(const fs::path& png) {
    Surface s(cairo_image_surface_create_from_png(png.c_str()));
    EXPECT_EQ(cairo_surface_status(s.get()), CAIRO_STATUS_SUCCESS) << png;
    return s;
}

TEST_F(ArtgenTest, FeaturesChangeTheFigure) {
    ASSERT_EQ(failures_, 0);
    // The facing-the-viewer frame (the fourth) of person 20 and of each variant of it.
    auto front = [](int n) {
        const Surface s = Load(Graph("ch/ps_" + std::to_string(n) + ".png"));
        return Measure(s.get(), 96, 128);
    };
    const Coverage adult = front(20);
    // Makes sure the adult figure is actually drawn, so the relative checks below compare real
    // figures.
    ASSERT_GT(adult.opaque, 100);
    struct Case {
        int row;
        const char* what;
        bool (*holds)(const Coverage& adult, const Coverage& variant);
    };
    const std::vector<Case> cases = {
        {21, "a child stands on the same ground, clearly shorter",
         [](const Coverage& a, const Coverage& v) {
             // The bottoms may differ by at most one row, and the height must be below 88 percent.
             // With the adult at rows 4 to 31, a height of 27 gives 27 * 88 = 2376, so the child's
             // height must be 23 or less.
             return std::abs(v.bottom - a.bottom) <= 1 &&
                    (v.bottom - v.top) * 100 < (a.bottom - a.top) * 88;
         }},
        {22, "a great sword covers more than a sword",
         [](const Coverage& a, const Coverage& v) { return v.opaque > a.opaque + 15; }},
        {23, "an aura glows round the figure",
         [](const Coverage& a, const Coverage& v) { return v.faint > a.faint + 150; }},
        {24, "a spectre has no legs or boots",
         [](const Coverage& a, const Coverage& v) {
             // Fewer than half the adult's opaque pixels in the lowest five rows, with the same
             // top row, so the figure ends early instead of being shifted.
             return v.opaque_low * 2 < a.opaque_low && v.top == a.top;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(c.holds(adult, front(c.row)));
    }
}

// Counts the pixels that differ between the two 192 x 192 faces above row 90 and from row 90 down.
// Any difference in the lower part fails the test.
TEST_F(ArtgenTest, GogglesSitOnTheForeheadOnly) {
    ASSERT_EQ(failures_, 0);
    const Surface plain = Load(Graph("fc/face_20_0.png"));
    const Surface goggles = Load(Graph("fc/face_25_0.png"));
    int above = 0, below = 0;
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 192; ++x)
            if (Pixel(plain.get(), x, y) != Pixel(goggles.get(), x, y)) ++(y < 90 ? above : below);
    EXPECT_GT(above, 500);
    EXPECT_EQ(below, 0);
}

// An unreadable content folder still yields 12 scenes, 6 fields, some places, no jobs, and people
// numbered 0 through 5.
TEST(ArtgenSources, MissingTablesFallBackToBuiltInLists) {
    const art::Sources s = art::LoadSources("/nonexistent/content");
    EXPECT_EQ(s.scenes.size(), 12u);
    EXPECT_EQ(s.fields.size(), 6u);
    EXPECT_FALSE(s.places.empty());
    EXPECT_TRUE(s.jobs.empty());
    for (int n = 0; n <= 5; ++n) {
        EXPECT_TRUE(std::any_of(s.people.begin(), s.people.end(), [n](const art::Person& p) {
            return p.number == n;
        })) << n;
    }
}

}  // namespace
