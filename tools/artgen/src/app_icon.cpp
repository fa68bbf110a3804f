// The game's icon for menus and software centres: a gold-rimmed hexagon, the cell of the
// battle field, on a night-blue tile, with a castle under the moon and a sword across it.
// One drawing on a 256-unit grid, scaled to every size of the icon theme.
#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "canvas.h"
#include "glyphs.h"
#include "noise.h"
#include "studio.h"

namespace art {

namespace {

void Hexagon(cairo_t* cr, double cx, double cy, double r) {
    for (int i = 0; i < 6; ++i) {
        const double a = kPi / 3 * i + kPi / 6;
        const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void Tile(cairo_t* cr) {
    RoundRect(cr, 8, 8, 240, 240, 44);
    VerticalGradient(cr, 8, 248, Hex(0x2A3478), Hex(0x0C1030));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0x060818));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

void Night(cairo_t* cr) {
    Glow(cr, 168, 84, 70, Hex(0x8CA0FF), 0.35);
    cairo_arc(cr, 168, 84, 26, 0, 2 * kPi);
    SetColor(cr, Hex(0xF4F0D8));
    cairo_fill(cr);
    // The castle on its hill, dark against the sky.
    cairo_move_to(cr, 36, 196);
    cairo_curve_to(cr, 80, 160, 176, 160, 220, 196);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x080A1C));
    cairo_fill(cr);
    const double towers[][4] = {{70, 118, 22, 58}, {104, 96, 26, 80}, {140, 112, 22, 64}};
    for (const auto& t : towers) {
        cairo_rectangle(cr, t[0], t[1], t[2], t[3]);
        for (int k = 0; k < 3; ++k) cairo_rectangle(cr, t[0] + k * t[2] / 2.5, t[1] - 8, t[2] / 5, 9);
    }
    cairo_rectangle(cr, 80, 140, 80, 40);
    SetColor(cr, Hex(0x0A0C22));
    cairo_fill(cr);
    cairo_rectangle(cr, 113, 118, 8, 12);
    SetColor(cr, Hex(0xFFC860));
    cairo_fill(cr);
}

void Sword(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 128, 132);
    cairo_rotate(cr, -kPi / 4);
    // The blade, with its light edge.
    cairo_move_to(cr, -7, -20);
    cairo_line_to(cr, -7, -98);
    cairo_line_to(cr, 0, -112);
    cairo_line_to(cr, 7, -98);
    cairo_line_to(cr, 7, -20);
    cairo_close_path(cr);
    FillStroke(cr, Hex(0xE8ECF4), Hex(0x1A1C30), 4);
    cairo_move_to(cr, 0, -24);
    cairo_line_to(cr, 0, -104);
    SetColor(cr, Hex(0x9AA4C0));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Guard, grip and pommel in gold.
    RoundRect(cr, -30, -22, 60, 12, 5);
    FillStroke(cr, Hex(0xE8C060), Hex(0x2A1A08), 4);
    cairo_rectangle(cr, -5, -10, 10, 34);
    FillStroke(cr, Hex(0x6A3A1C), Hex(0x2A1A08), 4);
    cairo_arc(cr, 0, 30, 9, 0, 2 * kPi);
    FillStroke(cr, Hex(0xE8C060), Hex(0x2A1A08), 4);
    cairo_restore(cr);
}

}  // namespace

void DrawAppIcon(int size, const std::filesystem::path& png) {
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    cairo_scale(cr, size / 256.0, size / 256.0);
    Tile(cr);
    cairo_save(cr);
    Hexagon(cr, 128, 128, 104);
    cairo_clip(cr);
    RadialGradient(cr, 128, 110, 10, 110, Hex(0x3C4AA0), Hex(0x141A48));
    cairo_paint(cr);
    Night(cr);
    cairo_restore(cr);
    Hexagon(cr, 128, 128, 104);
    SetColor(cr, Hex(0x140A20));
    cairo_set_line_width(cr, 16);
    cairo_stroke_preserve(cr);
    SetColor(cr, Hex(0xD8A848));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    Sword(cr);
    if (size >= 64) Sparkle(cr, 204, 206, 12, Hex(0xFFFFFF), 0.9);
    c.SavePng(png);
}

int WriteAppIcons(const std::filesystem::path& out_dir, const std::string& name) {
    int written = 0;
    for (const int size : kAppIconSizes) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        DrawAppIcon(size, out_dir / "hicolor" / folder / "apps" / (name + ".png"));
        ++written;
    }
    return written;
}

}  // namespace art
