// The loading screen and the title logo.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "canvas.h"
#include "glyphs.h"
#include "scene_kit.h"
#include "studio.h"

namespace art {

namespace {

using namespace scene;

constexpr const char* kTitle = "ヴァルネスタ";

// Moonlit night: a castle on a cliff above a lake, and a dark slope at the bottom left
// where the game writes "Now Loading...".
void LoadScreen(const Studio& s) {
    Canvas c(800, 600, true);
    cairo_t* cr = c.cr();
    const std::uint32_t seed = SeedOf("load");
    // The night palette, with a lighter horizon colour swapped in.
    SkyColors sky = SkyOf(TimeOfDay::Night);
    sky.horizon = Hex(0x3A3A78);
    Sky(cr, sky, 380);
    Stars(cr, seed, 300, 360);
    Moon(cr, 600, 130, 58);
    Clouds(cr, seed + 1, 6, 150, 300, Hex(0x4A4A80), 0.45);
    Ridge(cr, seed + 2, 360, 80, 0.6, Hex(0x1E2450), Hex(0x262C5A));
    Haze(cr, Hex(0x4A4A88), 380, 280, 0.35);
    // The lake with the moon's reflection.
    cairo_rectangle(cr, 0, 380, 800, 220);
    // The lake fills from the sky's lower edge at 380 to the bottom of the 600-pixel canvas.
    VerticalGradient(cr, 380, 600, Hex(0x26306A), Hex(0x0C1030));
    cairo_fill(cr);
    Rng rng(seed + 3);
    // The reflection is 40 strokes at 5.2-pixel steps from y 385 down to 587.8, centred near x 600
    // under the moon. Each row is 3% wider than the last, and alpha fades from 0.5 to about 0.07
    // on the last row.
    for (int i = 0; i < 40; ++i) {
        const double y = 385 + i * 5.2, w = rng.Range(10, 40) * (1 + i * 0.03);
        const double x = 600 + rng.Range(-20, 20);
        cairo_move_to(cr, x - w, y);
        cairo_line_to(cr, x + w, y);
        SetColor(cr, Hex(0xE8ECFF), 0.5 * (1 - i / 45.0));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    // The cliff on the right with the castle.
    cairo_move_to(cr, 800, 600);
    // The cliff runs up the right edge to a flat top at y 300 from x 700, then curves down to the
    // bottom at x 520. The castle at 735, 305 stands on that top.
    cairo_line_to(cr, 800, 300);
    cairo_line_to(cr, 700, 300);
    cairo_curve_to(cr, 640, 310, 620, 360, 600, 420);
    cairo_curve_to(cr, 590, 470, 560, 540, 520, 600);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x0E1028));
    cairo_fill(cr);
    Castle(cr, 735, 305, 0.42, Hex(0x1A1C3A), Hex(0x14162E), Hex(0x101228), true);
    // The slope at the bottom left, and a lone figure looking at the castle.
    cairo_move_to(cr, 0, 470);
    cairo_curve_to(cr, 160, 440, 330, 470, 480, 600);
    cairo_line_to(cr, 0, 600);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x080A1C));
    cairo_fill(cr);
    // The figure is one dark silhouette: a body with a flared left side, a head arc, and a
    // separate thin slanted bar rising from the right shoulder. All of it is filled in one go.
    const double fx = 250, fy = 468;
    cairo_move_to(cr, fx - 7, fy);
    cairo_line_to(cr, fx - 5, fy - 26);
    cairo_curve_to(cr, fx - 12, fy - 20, fx - 16, fy - 6, fx - 14, fy + 2);
    cairo_line_to(cr, fx - 5, fy - 26);
    cairo_line_to(cr, fx - 5, fy - 34);
    cairo_arc(cr, fx, fy - 38, 5, kPi * 0.8, kPi * 2.2);
    cairo_line_to(cr, fx + 5, fy - 26);
    cairo_line_to(cr, fx + 7, fy);
    cairo_close_path(cr);
    cairo_move_to(cr, fx + 6, fy - 24);
    cairo_line_to(cr, fx + 18, fy - 52);
    cairo_line_to(cr, fx + 20, fy - 51);
    cairo_line_to(cr, fx + 8, fy - 23);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x04050E));
    cairo_fill(cr);
    // Finish gets the same seed as the rest of the scene, then the picture is saved as a JPEG.
    Finish(c, seed);
    c.SaveJpeg(s.Out("sn/load.jpg"));
}

void Logo(const Studio& s) {
    Canvas c(520, 160);
    cairo_t* cr = c.cr();
    const Lettering& L = s.letters;
    // Fit the title into the width.
    double w = 0, h = 0;
    // Measures the title at size 100 and scales linearly, taking the smaller of the sizes that fit
    // 470 wide and 108 tall. A measured 600 x 90 gives 78.3 from the width and 120 from the
    // height, so 78.3.
    L.Measure(cr, kTitle, 100, true, w, h);
    const double size = std::min(100 * 470 / w, 100 * 108 / h);
    const double cx = 260, cy = 80;
    // Ornament rules above and below the lettering, with a diamond in the middle of each.
    for (const double y : {16.0, 146.0}) {
        // Two passes over the same shapes: a thicker dark underlay first, then the gold on top, so
        // the gold reads as outlined. The rules run from 14 to 230 pixels either side of the
        // centre, leaving room for the middle diamond. The end diamonds sit at 236.
        for (int pass = 0; pass < 2; ++pass) {
            for (const int side : {-1, 1}) {
                cairo_move_to(cr, cx + side * 14, y);
                cairo_line_to(cr, cx + side * 230, y);
            }
            SetColor(cr, pass == 0 ? Hex(0x140A20) : Hex(0xE8C870), pass == 0 ? 0.8 : 1.0);
            cairo_set_line_width(cr, pass == 0 ? 4.5 : 1.8);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
            for (const double x : {cx, cx - 236, cx + 236}) {
                const double r = x == cx ? 8 : 4.5;
                cairo_move_to(cr, x - r, y);
                cairo_line_to(cr, x, y - r);
                cairo_line_to(cr, x + r, y);
                cairo_line_to(cr, x, y + r);
                cairo_close_path(cr);
                if (pass == 0) {
                    SetColor(cr, Hex(0x140A20));
                    cairo_set_line_width(cr, 3);
                    cairo_stroke(cr);
                } else {
                    SetColor(cr, Hex(0xF4D880));
                    cairo_fill(cr);
                }
            }
        }
    }
    // Glow, dark outline, gold rim, then the gradient face.
    cairo_new_path(cr);
    L.CenteredPath(cr, kTitle, cx, cy, size, true);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const auto& [width, alpha] :
         {std::pair{22.0, 0.12}, std::pair{15.0, 0.2}, std::pair{10.0, 0.3}}) {
        SetColor(cr, Hex(0x6A8AFF), alpha);
        cairo_set_line_width(cr, width);
        cairo_stroke_preserve(cr);
    }
    SetColor(cr, Hex(0x120A24));
    cairo_set_line_width(cr, 7.5);
    cairo_stroke_preserve(cr);
    SetColor(cr, Hex(0xC89A3A));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke_preserve(cr);
    // The gradient spans 0.45 of the size above and below the centre line, running from near-white
    // through gold to brown.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - size * 0.45, 0, cy + size * 0.45);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 1.0, 0.96);
    cairo_pattern_add_color_stop_rgb(p, 0.45, 1.0, 0.88, 0.52);
    cairo_pattern_add_color_stop_rgb(p, 0.55, 0.93, 0.7, 0.28);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.75, 0.42, 0.16);
    cairo_set_source(cr, p);
    // The face is both stroked and filled with the gradient.
    cairo_set_line_width(cr, 2.2);  // thickens the brush strokes of the face
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Glints.
    Sparkle(cr, cx - 170, cy - 30, 12, Hex(0xFFFFFF), 0.9);
    Sparkle(cr, cx + 190, cy + 22, 9, Hex(0xFFFFFF), 0.8);
    c.SavePng(s.Out("sn/logo.png"));
}

}  // namespace

void AddTitleTasks(const Studio& studio, TaskList& tasks) {
    // The weights make the loading screen start before the logo.
    tasks.Add("loading screen", 10, [&studio] { LoadScreen(studio); });
    tasks.Add("logo", 3, [&studio] { Logo(studio); });
}

}  // namespace art
