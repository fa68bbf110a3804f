// The contact sheet: every generated picture as a thumbnail with its file name, on a
// chequered ground so transparency shows.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "canvas.h"
#include "lettering.h"
#include "studio.h"

// After <cstdio>: the library header needs FILE.
#include <jpeglib.h>

namespace art {

namespace {

namespace fs = std::filesystem;

// Lets unique_ptr release cairo surfaces; a null Surface means the picture could not be loaded.
struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// A JPEG that is corrupt past its first four bytes aborts the whole run instead of showing a
// missing tile.
[[noreturn]] void JpegReadFail(j_common_ptr info) {
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);
    std::fprintf(stderr, "artgen: JPEG decoder: %s\n", message);
    std::abort();
}

// The whole file is read into memory. A missing, empty or shorter than four byte file gives null,
// and its cell gets a red label.
Surface LoadJpeg(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string data = bytes.str();
    if (data.size() < 4) return nullptr;

    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    errors.error_exit = JpegReadFail;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.data()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    // Asking for RGB output makes greyscale JPEGs come out as three bytes per pixel too.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const int w = static_cast<int>(info.output_width), h = static_cast<int>(info.output_height);
    // An RGB24 surface ignores the top byte, which is still set to 0xFF.
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h));
    unsigned char* base = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    std::vector<unsigned char> line(static_cast<size_t>(w) * 3);
    while (info.output_scanline < info.output_height) {
        // output_scanline is read before the call, so it is the index of the row about to be
        // decoded.
        const int y = static_cast<int>(info.output_scanline);
        JSAMPROW row = line.data();
        jpeg_read_scanlines(&info, &row, 1);
        auto* out =
            reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(x) * 3;
            out[x] = 0xFF000000u | (std::uint32_t{line[i]} << 16) |
                     (std::uint32_t{line[i + 1]} << 8) | line[i + 2];
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    // The pixels were written directly, so cairo has to be told the memory changed.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

// Any extension other than .png is decoded as JPEG. A PNG cairo cannot load returns null, and its
// error surface is released by the Surface.
Surface LoadPicture(const fs::path& path) {
    if (path.extension() == ".png") {
        Surface s(cairo_image_surface_create_from_png(path.c_str()));
        if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
        return s;
    }
    return LoadJpeg(path);
}

// Draws the tile at (x, y), or stretched into the box when w and h are given.
void PutTile(cairo_t* cr, cairo_surface_t* tile, double x, double y, double w = 0, double h = 0) {
    // A missing tile is skipped and leaves a gap in the frame.
    if (!tile) return;
    const int tw = cairo_image_surface_get_width(tile), th = cairo_image_surface_get_height(tile);
    cairo_save(cr);
    // The clip confines the tile to its box. PAD repeats the edge pixels so a stretched tile does
    // not fade at its borders under bilinear filtering.
    cairo_rectangle(cr, x, y, w > 0 ? w : tw, h > 0 ? h : th);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w > 0 ? w / tw : 1, h > 0 ? h / th : 1);
    cairo_set_source_surface(cr, tile, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Puts the 25 window tiles together the way the game does, around (x, y, w, h).
void ComposeWindow(cairo_t* cr, const fs::path& graph, double x, double y, double w, double h) {
    // Rows and columns -1..3 map to array slots 0..4; row -1, column 0 loads "window_-10.png".
    Surface t[5][5];
    for (int r = -1; r <= 3; ++r)
        for (int c = -1; c <= 3; ++c)
            t[r + 1][c + 1] = LoadPicture(
                graph / "wn" / ("window_" + std::to_string(r) + std::to_string(c) + ".png"));
    auto T = [&](int r, int c) { return t[r + 1][c + 1].get(); };
    // Only these four are required, because their sizes lay out the frame; any other missing tile
    // is just left out.
    if (!T(-1, -1) || !T(-1, 0) || !T(0, -1) || !T(3, -1)) return;
    // cw and ch are the outer corner size, k the inner border thickness taken from the top edge
    // tile, s the height of the left end pieces, and b the height of the bottom band.
    const double cw = cairo_image_surface_get_width(T(-1, -1));
    const double ch = cairo_image_surface_get_height(T(-1, -1));
    const double k = cairo_image_surface_get_width(T(-1, 0));
    const double s = cairo_image_surface_get_height(T(0, -1));
    const double b = cairo_image_surface_get_height(T(3, -1));
    // Row and column -1 and 3 form the outer ring around the box, and 0..2 the inner frame inside
    // it. Ends are placed first, then the pieces stretched between them.
    PutTile(cr, T(-1, -1), x - cw, y - ch);
    PutTile(cr, T(-1, 0), x, y - ch);
    PutTile(cr, T(-1, 2), x + w - k, y - ch);
    PutTile(cr, T(-1, 3), x + w, y - ch);
    PutTile(cr, T(3, -1), x - cw, y + h);
    PutTile(cr, T(3, 0), x, y + h);
    PutTile(cr, T(3, 2), x + w - k, y + h);
    PutTile(cr, T(3, 3), x + w, y + h);
    PutTile(cr, T(0, -1), x - cw, y);
    PutTile(cr, T(0, 3), x + w, y);
    PutTile(cr, T(2, -1), x - cw, y + h - s);
    PutTile(cr, T(2, 3), x + w, y + h - s);
    // Stretched pieces fill the span between the end pieces, w - 2 * k wide or h - 2 * s high.
    PutTile(cr, T(-1, 1), x + k, y - ch, w - 2 * k, ch);
    PutTile(cr, T(3, 1), x + k, y + h, w - 2 * k, b);
    PutTile(cr, T(1, -1), x - cw, y + s, cw, h - 2 * s);
    PutTile(cr, T(1, 3), x + w, y + s, cw, h - 2 * s);
    PutTile(cr, T(0, 0), x, y);
    PutTile(cr, T(0, 2), x + w - k, y);
    PutTile(cr, T(2, 0), x, y + h - k);
    PutTile(cr, T(2, 2), x + w - k, y + h - k);
    PutTile(cr, T(0, 1), x + k, y, w - 2 * k, k);
    PutTile(cr, T(2, 1), x + k, y + h - k, w - 2 * k, k);
    PutTile(cr, T(1, 0), x, y + k, k, h - 2 * k);
    PutTile(cr, T(1, 2), x + w - k, y + k, k, h - 2 * k);
    // The centre tile is stretched over the box minus the inner border on every side.
    PutTile(cr, T(1, 1), x + k, y + k, w - 2 * k, h - 2 * k);
}

}  // namespace

// Lists every .png and .jpg under data/graph recursively and sorts them so the layout stays
// stable. A listing error or an empty tree throws. The return value counts all files found,
// including any that failed to load.
int WriteContactSheet(const fs::path& out_dir, const fs::path& png, const Lettering& letters) {
    const fs::path graph = out_dir / "data" / "graph";
    std::vector<fs::path> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(graph, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
        const auto ext = it->path().extension();
        if (it->is_regular_file() && (ext == ".png" || ext == ".jpg")) files.push_back(it->path());
    }
    if (ec) throw std::runtime_error("cannot list " + graph.string() + ": " + ec.message());
    if (files.empty()) throw std::runtime_error("no pictures under " + graph.string());
    std::sort(files.begin(), files.end());

    // With 14 cells of 150 pixels the sheet is 2100 pixels wide, and each row is 150 + 14 for the
    // name.
    constexpr int kCell = 150, kLabel = 14, kColumns = 14;
    constexpr int kTop = 220;  // the band with sample windows
    // Wide pictures (sprite strips, effect sheets) take two or three cells of a row so
    // their frames stay large enough to judge.
    struct Item {
        std::string name;
        Surface pic;
        int span = 1;
        int column = 0, row = 0;
    };
    std::vector<Item> items;
    int column = 0, row = 0;
    for (const fs::path& file : files) {
        Item item{fs::relative(file, graph).string(), LoadPicture(file)};
        if (item.pic) {
            const double aspect =
                static_cast<double>(cairo_image_surface_get_width(item.pic.get())) /
                cairo_image_surface_get_height(item.pic.get());
            // Example: 640 x 128 (aspect 5) takes three cells, 300 x 150 (aspect 2) two. An
            // unloadable picture keeps one cell.
            item.span = aspect > 4 ? 3 : aspect > 1.5 ? 2 : 1;
        }
        // A picture that would run past column 14 starts a new row. row ends as the index of the
        // last row, so the height uses row + 1.
        if (column + item.span > kColumns) {
            column = 0;
            ++row;
        }
        item.column = column;
        item.row = row;
        column += item.span;
        items.push_back(std::move(item));
    }
    // Example: with row 29 at the end the sheet is 220 + 30 * 164 = 5140 pixels high.
    Canvas sheet(kColumns * kCell, kTop + (row + 1) * (kCell + kLabel));
    cairo_t* cr = sheet.cr();
    SetColor(cr, Hex(0x202430));
    cairo_paint(cr);

    // Sample windows at the smallest and at a wide size, over a busy ground so the
    // translucency shows.
    if (Surface ground = LoadPicture(graph / "sn" / "load.jpg")) {
        cairo_set_source_surface(cr, ground.get(), 0, 0);
        cairo_rectangle(cr, 0, 0, kColumns * kCell, kTop);
        cairo_fill(cr);
    } else {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, kColumns * kCell, 0);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.2, 0.5, 0.3);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.7, 0.6, 0.3);
        cairo_set_source(cr, p);
        cairo_rectangle(cr, 0, 0, kColumns * kCell, kTop);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    // The coordinates are the inner boxes, and the frame tiles are drawn around them.
    ComposeWindow(cr, graph, 30, 30, 65, 65);
    ComposeWindow(cr, graph, 140, 30, 400, 160);
    ComposeWindow(cr, graph, 590, 40, 770, 140);
    // The selection bar and the two sample lines sit inside the second window.
    if (Surface bar = LoadPicture(graph / "ic" / "sel.png")) {
        cairo_set_source_surface(cr, bar.get(), 170, 60);
        cairo_paint(cr);
    }
    letters.Use(cr, 16, false);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_move_to(cr, 172, 73);
    cairo_show_text(cr, "ウィンドウの見本 Window sample");
    SetColor(cr, Hex(0x00BFFF));
    cairo_move_to(cr, 172, 100);
    cairo_show_text(cr, "攻撃力 123  防御力 45");

    for (const Item& item : items) {
        const int cx = item.column * kCell;
        const int cy = kTop + item.row * (kCell + kLabel);
        // The tile area leaves 7 pixels on each side and 4 at the top, with the label below it.
        const int tw = item.span * kCell - 14, th = kCell - 14;
        // Chequered ground.
        for (int y = 0; y < th; y += 8)
            for (int x = 0; x < tw; x += 8) {
                // 8-pixel squares alternate by (x + y) / 8, and the min trims the last square in
                // each row and column to the tile area.
                SetColor(cr, ((x + y) / 8) % 2 ? Hex(0x5A6070) : Hex(0x747B8C));
                cairo_rectangle(cr, cx + 7 + x, cy + 4 + y, std::min(8, tw - x),
                                std::min(8, th - y));
                cairo_fill(cr);
            }
        if (item.pic) {
            const int w = cairo_image_surface_get_width(item.pic.get());
            const int h = cairo_image_surface_get_height(item.pic.get());
            // Small pictures are enlarged by whole steps so their pixels stay visible.
            double scale = std::min(static_cast<double>(tw) / w, static_cast<double>(th) / h);
            if (scale >= 1) scale = std::min(4.0, std::floor(scale));
            cairo_save(cr);
            // Centres the scaled picture in the tile area.
            cairo_translate(cr, cx + 7 + (tw - w * scale) / 2, cy + 4 + (th - h * scale) / 2);
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, item.pic.get(), 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr),
                                     scale >= 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        cairo_save(cr);
        // The clip keeps a long name inside its own cells. Names of pictures that failed to load
        // are drawn in red.
        cairo_rectangle(cr, cx, cy, item.span * kCell - 2, kCell + kLabel);
        cairo_clip(cr);
        letters.Use(cr, 10, false);
        SetColor(cr, item.pic ? Hex(0xE8ECF4) : Hex(0xFF6060));
        cairo_move_to(cr, cx + 5, cy + th + 15);
        cairo_show_text(cr, item.name.c_str());
        cairo_restore(cr);
    }
    sheet.SavePng(png);
    return static_cast<int>(files.size());
}

}  // namespace art
