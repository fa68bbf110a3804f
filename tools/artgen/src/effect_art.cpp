// Attack effect animation sheets. Each frame is drawn from its time t in 0..1, so the
// motion is smooth whatever the frame count.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "canvas.h"
#include "glyphs.h"
#include "noise.h"
#include "studio.h"

namespace art {

namespace {

// Three tones of one colour: Slash paints its trail and body in `main`, its darker band in `dark`,
// and its core and glint from `light`.
struct Palette {
    Rgb light, main, dark;
};

// The eight slash colours: cyan, pink, gold, green, purple, silver, fire, shadow.
const std::array<Palette, 8> kSlashColors{{
    {Hex(0x7FDFFF), Hex(0x00BFFF), Hex(0x008FBF)},
    {Hex(0xFFCCFF), Hex(0xFF99FF), Hex(0xBF72BF)},
    {Hex(0xFFEC7F), Hex(0xFFD700), Hex(0xBFA100)},
    {Hex(0x7FFFCC), Hex(0x00FF99), Hex(0x00BF72)},
    {Hex(0xC57FC5), Hex(0x8B008B), Hex(0x680068)},
    {Hex(0xFFFFFF), Hex(0xDCE4EE), Hex(0x8C96A8)},
    {Hex(0xFFE68A), Hex(0xFF7A1A), Hex(0xB8200A)},
    {Hex(0xA890C8), Hex(0x3C2458), Hex(0x120818)},
}};

// Screen angle of facing 2k: 0 up, then clockwise in steps of 60 degrees.
double FacingAngle(int row) { return (-90.0 + 60.0 * row) * kPi / 180.0; }

// Draws `columns` x `rows` frames of `size` px; `frame(cr, row, column)` draws one frame
// with the origin at the frame's centre.
void Sheet(const Studio& s, const std::string& file, int columns, int rows, int size,
           const std::function<void(cairo_t*, int, int)>& frame) {
    // Frames sit in a grid of square cells, and frame (r, col) covers x from col * size and y from
    // r * size.
    Canvas c(columns * size, rows * size);
    cairo_t* cr = c.cr();
    for (int r = 0; r < rows; ++r) {
        for (int col = 0; col < columns; ++col) {
            // Each frame is clipped to its cell and translated to the cell centre, so glows and
            // sprays that pass the edge are cut off instead of bleeding into neighbours; restore
            // undoes both before the next cell.
            cairo_save(cr);
            cairo_rectangle(cr, col * size, r * size, size, size);
            cairo_clip(cr);
            cairo_translate(cr, col * size + size / 2.0, r * size + size / 2.0);
            // Each frame callback starts with an empty path.
            cairo_new_path(cr);
            frame(cr, r, col);
            cairo_restore(cr);
        }
    }
    // The sheet is written under `ef/` in the studio's output.
    c.SavePng(s.Out("ef/" + file));
}

// A crescent along a circle around (cx, cy) of radius `radius`, from angle a0 to a1,
// covering the part between `tail` and `head` (0..1 along the sweep). It is thickest
// just behind the head.
void CrescentPath(cairo_t* cr, double cx, double cy, double radius, double a0, double a1,
                  double tail, double head, double width) {
    // Each edge is sampled at kSteps + 1 points.
    constexpr int kSteps = 28;
    // Nearly empty spans are skipped, which also keeps the division by head - tail below away from
    // zero.
    if (head - tail < 0.01) return;
    // Thickness is a sine hump over 0.8k + 0.1, weighted towards the head. It is about 0.14 of
    // width at k = 0, 0.68 at k = 0.5, 0.71 near k = 0.75 and 0.39 at k = 1, so the widest part
    // lies just behind the head and both ends taper.
    auto thickness = [&](double u) {
        const double k = (u - tail) / (head - tail);  // 0 at the tail, 1 at the head
        return width * std::pow(std::sin(kPi * std::min(1.0, k * 0.8 + 0.1)), 0.8) *
               (0.35 + 0.65 * k);
    };
    // A new sub-path lets the crescent join a path already built without a connecting line. The
    // outer edge runs tail to head at radius plus half the thickness, the inner edge comes back
    // head to tail, and closing the path gives one filled band.
    cairo_new_sub_path(cr);
    for (int i = 0; i <= kSteps; ++i) {
        const double u = tail + (head - tail) * i / kSteps;
        const double a = a0 + (a1 - a0) * u;
        const double r = radius + thickness(u) / 2;
        const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    for (int i = kSteps; i >= 0; --i) {
        const double u = tail + (head - tail) * i / kSteps;
        const double a = a0 + (a1 - a0) * u;
        const double r = radius - thickness(u) / 2;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// One slash at time t (0..1): the arc sweeps in the first half and fades in the second;
// its tail starts to follow at `linger`.
void Slash(cairo_t* cr, const Palette& p, double cx, double cy, double radius, double a0, double a1,
           double t, double width, double linger = 0.32) {
    if (t <= 0) return;
    // The head reaches the end of the sweep at t = 0.38, and the tail starts at t = linger, held
    // at 0.9 so a sliver remains. With the default linger at t = 0.5, head = 1 and tail = (0.5 -
    // 0.32) / 0.6 = 0.3.
    const double head = std::min(1.0, t / 0.38);
    const double tail = std::clamp((t - linger) / 0.6, 0.0, 0.9);
    const double fade = 1.0 - SmoothStep(0.45, 1.0, t);
    // The radius widens by up to a quarter as the slash fades.
    const double grow = 1.0 + 0.25 * SmoothStep(0.3, 1.0, t);
    cairo_new_path(cr);
    // The swept trail: a faint wide band behind the blade.
    CrescentPath(cr, cx, cy, radius * grow, a0, a1, std::max(0.0, tail - 0.25), head, width * 3.2);
    SetColor(cr, p.main, 0.22 * fade);
    cairo_fill(cr);
    // Three more bands go over the trail, each narrower and more opaque; every cairo_fill consumes
    // the path, so each band is its own crescent. The narrowest, lightest band starts a fifth of
    // the way from tail to head, giving a shorter bright core.
    CrescentPath(cr, cx, cy, radius * grow, a0, a1, tail, head, width * 2.2);
    SetColor(cr, p.dark, 0.55 * fade);
    cairo_fill(cr);
    CrescentPath(cr, cx, cy, radius * grow, a0, a1, tail, head, width * 1.5);
    SetColor(cr, p.main, 0.95 * fade);
    cairo_fill(cr);
    CrescentPath(cr, cx, cy, radius * grow, a0, a1, tail + (head - tail) * 0.2, head, width * 0.7);
    SetColor(cr, Shade(p.light, 0.5), fade);
    cairo_fill(cr);
    // A glint at the blade's edge while it moves.
    if (t < 0.45) {
        // The glint sits on the unscaled radius at the head's angle, and its alpha 1 - 2t falls to
        // 0.1 by t = 0.45.
        const double a = a0 + (a1 - a0) * head;
        Sparkle(cr, cx + radius * std::cos(a), cy + radius * std::sin(a), width * 1.4, p.light,
                1.0 - t * 2);
    }
}

void SwordSheet(const Studio& s, int variant, bool cross) {
    // `variant` indexes the eight palettes, so it must be 0..7.
    const Palette& p = kSlashColors[static_cast<size_t>(variant)];
    Sheet(s, std::string(cross ? "cross_" : "sword_") + std::to_string(variant) + ".png", 10, 6, 60,
          [&](cairo_t* cr, int row, int col) {
              // Ten columns are time and six rows are facings; the 0.7 offset puts column 0 at t =
              // 0.07 and column 9 at t = 0.97, so the first frame already shows some blade.
              const double t = (col + 0.7) / 10.0;
              const double f = FacingAngle(row);
              if (!cross) {
                  // The arc bulges towards the facing; its centre sits behind the target.
                  const double cx = -std::cos(f) * 9, cy = -std::sin(f) * 9;
                  // The sweep spans 1.3 rad either side of the facing, about 150 degrees in all,
                  // on a radius of 21 around a centre 9 px behind.
                  Slash(cr, p, cx, cy, 21, f - 1.3, f + 1.3, t, 7.5);
                  return;
              }
              // Two flatter cuts crossing on the target, the second a moment later.
              for (int k = 0; k < 2; ++k) {
                  const double dir = f + (k == 0 ? 0.8 : -0.8);  // the cut's direction
                  // (nx, ny) is perpendicular to the cut, and the centre sits 64 px along it, on
                  // opposite sides for the two cuts, so each circle passes through the frame
                  // centre. `mid` points from that centre back to the origin, so the ±0.4 rad arc
                  // is a shallow curve through the target. The negative span of the second cut
                  // reverses its sweep.
                  const double nx = -std::sin(dir), ny = std::cos(dir);
                  const double side = k == 0 ? 1 : -1;
                  const double r = 64;
                  const double cx = nx * r * side, cy = ny * r * side;
                  const double mid = std::atan2(-cy, -cx);
                  const double span = 0.4 * side;
                  // The second cut runs 0.1 behind the first; both play 1.1 times faster, and
                  // their tails wait until t = 0.55.
                  Slash(cr, p, cx, cy, r, mid - span, mid + span, (t - k * 0.1) * 1.1, 6.5, 0.55);
              }
          });
}

void SpearSheet(const Studio& s, int variant) {
    // Variant 0 takes the cold palette and any other value the warm one.
    const Palette p = variant == 0 ? Palette{Hex(0xFFFFFF), Hex(0x9FE4FF), Hex(0x3A7ACF)}
                                   : Palette{Hex(0xFFF4C0), Hex(0xFFB43A), Hex(0xC0401A)};
    Sheet(s, "spear_" + std::to_string(variant) + ".png", 7, 6, 32,
          [&](cairo_t* cr, int row, int col) {
              // Seven columns of time start at t ≈ 0.086, with six rows of facings as in the sword
              // sheets.
              const double t = (col + 0.6) / 7.0;
              cairo_rotate(cr, FacingAngle(row));  // +x is now the facing
              // The point moves from -8 to 12 ahead of the butt, which moves from -15 to 6, so the
              // shaft first stretches forward and then shortens as the back catches up.
              const double front = Lerp(-8, 12, SmoothStep(0.0, 0.45, t));
              const double back = Lerp(-15, 6, SmoothStep(0.15, 0.85, t));
              const double fade = 1.0 - SmoothStep(0.55, 1.0, t);
              cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
              // Layers go from widest and darkest to thinnest and lightest; only the 7 px layer is
              // drawn at reduced alpha, and every layer is 40% thinner at t = 1.
              const std::array<std::pair<double, Rgb>, 3> layers{
                  {{7, p.dark}, {4, p.main}, {1.6, p.light}}};
              for (const auto& [w, c] : layers) {
                  cairo_move_to(cr, back, 0);
                  cairo_line_to(cr, front, 0);
                  SetColor(cr, c, (w > 5 ? 0.45 : 0.95) * fade);
                  cairo_set_line_width(cr, w * (1.0 - 0.4 * t));
                  cairo_stroke(cr);
              }
              // The point of the thrust flashes when it arrives.
              const double flash = std::exp(-std::pow((t - 0.45) / 0.16, 2));
              Glow(cr, front, 0, 9 * flash + 2, p.main, 0.8 * flash);
              cairo_new_path(cr);
              StarPath(cr, front, 0, 9 * flash, 1.6 * flash, 4, kPi / 4);
              SetColor(cr, p.light, flash);
              cairo_fill(cr);
              // Speed lines beside the shaft.
              for (int k = -1; k <= 1; k += 2) {
                  // The lines sit at y = ±4.5 and run from just behind the butt to 60% along the
                  // shaft.
                  cairo_move_to(cr, back - 2, k * 4.5);
                  cairo_line_to(cr, Lerp(back, front, 0.6), k * 4.5);
                  SetColor(cr, p.light, 0.5 * fade);
                  cairo_set_line_width(cr, 0.9);
                  cairo_stroke(cr);
              }
          });
}

void BlowSheet(const Studio& s) {
    // Ten frames lie in two rows of five, with t running row by row, so row 1 column 0 is t =
    // 0.55.
    Sheet(s, "blow.png", 5, 2, 64, [&](cairo_t* cr, int row, int col) {
        const double t = (row * 5 + col + 0.5) / 10.0;
        const double fade = 1.0 - SmoothStep(0.35, 1.0, t);
        const double burst = SmoothStep(0.0, 0.3, t);
        // Shock ring.
        cairo_arc(cr, 0, 0, 6 + 24 * SmoothStep(0.0, 0.8, t), 0, 2 * kPi);
        SetColor(cr, Hex(0xFFE8A0), 0.8 * fade);
        cairo_set_line_width(cr, 5 * (1 - t) + 0.5);
        cairo_stroke(cr);
        // Spiky star.
        Glow(cr, 0, 0, 30 * burst + 4, Hex(0xFF9A30), 0.6 * fade);
        cairo_new_path(cr);
        // There are two eight-point stars, the inner one turned a further 0.2 rad, both spinning
        // 0.6 rad over the sheet; the +2 and +1 keep a small star even near t = 0.
        StarPath(cr, 0, 0, 26 * burst * (1 - 0.3 * t) + 2, 9 * burst + 1, 8, t * 0.6);
        SetColor(cr, Hex(0xFFB030), 0.95 * fade);
        cairo_fill(cr);
        StarPath(cr, 0, 0, 15 * burst * (1 - 0.3 * t) + 1, 5 * burst + 1, 8, t * 0.6 + 0.2);
        SetColor(cr, Hex(0xFFFBE0), fade);
        cairo_fill(cr);
        // Flying chips.
        Rng rng(77);
        for (int i = 0; i < 10; ++i) {
            const double a = i * 2 * kPi / 10 + rng.Range(-0.2, 0.2);
            const double d = (10 + rng.Range(0, 8)) + 22 * SmoothStep(0.05, 0.9, t);
            cairo_arc(cr, d * std::cos(a), d * std::sin(a), 2.2 * (1 - t) + 0.4, 0, 2 * kPi);
            SetColor(cr, Hex(0xFFF0B0), fade);
            cairo_fill(cr);
        }
    });
}

void BiteSheet(const Studio& s) {
    Sheet(s, "bite.png", 5, 2, 64, [&](cairo_t* cr, int row, int col) {
        const double t = (row * 5 + col + 0.5) / 10.0;
        // The jaws close over t 0..0.42 as the gap shrinks from 12 to 2.5, and the horizontal
        // squeeze of up to 15% comes around t 0.4..0.55 as the bite snaps.
        const double close = SmoothStep(0.0, 0.42, t);
        const double gap = Lerp(12, 2.5, close);
        const double fade = 1.0 - SmoothStep(0.6, 1.0, t);
        const double squeeze = 1.0 - 0.15 * SmoothStep(0.4, 0.55, t);
        for (int jaw = 0; jaw < 2; ++jaw) {
            const double sign = jaw == 0 ? -1 : 1;  // upper, lower
            cairo_save(cr);
            cairo_scale(cr, squeeze, 1);
            // y grows downwards, so the upper jaw (sign -1) sits at negative y.
            const double base = sign * (gap + 6);
            // Gum: a curved jaw band; the teeth grow from its inner edge.
            auto inner = [&](double x) { return base + sign * (5.0 * (x / 27) * (x / 27) - 1.0); };
            auto outer = [&](double x) { return base + sign * (8.0 + 4.0 * (x / 27) * (x / 27)); };
            // The inner edge runs left to right and the outer edge back right to left, closed into
            // one band.
            for (int i = 0; i <= 12; ++i) {
                const double x = -27 + 54.0 * i / 12;
                if (i == 0)
                    cairo_move_to(cr, x, inner(x));
                else
                    cairo_line_to(cr, x, inner(x));
            }
            for (int i = 12; i >= 0; --i) {
                const double x = -27 + 54.0 * i / 12;
                cairo_line_to(cr, x, outer(x));
            }
            cairo_close_path(cr);
            SetColor(cr, Hex(0x8A1A2A), 0.9 * fade);
            cairo_fill(cr);
            // Fangs pointing at the other jaw; the outer ones are the long canines.
            for (int i = 0; i < 5; ++i) {
                const double x = -20 + i * 10;
                const double len = (i == 0 || i == 4) ? 13 : 8;
                // Each fang starts 1.5 px into the gum and reaches by -sign * len towards the
                // other jaw; all five are built as sub-paths and share one stroke and one gradient
                // fill.
                const double curve = inner(x) + sign * 1.5;
                cairo_move_to(cr, x - 4.2, curve);
                cairo_curve_to(cr, x - 3, curve - sign * len * 0.6, x - 0.5, curve - sign * len,
                               x + 0.4, curve - sign * len);
                cairo_curve_to(cr, x + 1.5, curve - sign * len * 0.5, x + 4.2, curve - sign * 2,
                               x + 4.2, curve);
                cairo_close_path(cr);
            }
            SetColor(cr, kInk, 0.8 * fade);
            cairo_set_line_width(cr, 1.4);
            cairo_stroke_preserve(cr);
            // The gradient spans base ± 14 in jaw coordinates, so it covers every fang whatever
            // the gap.
            VerticalGradient(cr, base - 14, base + 14, Hex(0xFFFFFF), Hex(0xD8D0C0), fade, fade);
            cairo_fill(cr);
            cairo_restore(cr);
        }
        // The snap: a red flash and drops.
        const double snap = std::exp(-std::pow((t - 0.5) / 0.12, 2));
        Glow(cr, 0, 0, 26, Hex(0xFF2030), 0.7 * snap);
        Rng rng(31);
        for (int i = 0; i < 7; ++i) {
            const double a = rng.Range(0, 2 * kPi);
            const double d = 6 + 22 * SmoothStep(0.45, 1.0, t) * rng.Range(0.6, 1.0);
            // Before t = 0.45 the loop leaves on its first pass, so no drop is drawn.
            if (t < 0.45) break;
            // The drops spread in an ellipse, 1.2 wide by 0.8 high.
            cairo_arc(cr, d * std::cos(a) * 1.2, d * std::sin(a) * 0.8, 2.6 * fade + 0.3, 0,
                      2 * kPi);
            SetColor(cr, Hex(0xD01020), fade);
            cairo_fill(cr);
        }
    });
}

void IceSheet(const Studio& s) {
    Sheet(s, "ice.png", 5, 2, 32, [&](cairo_t* cr, int row, int col) {
        // Ten 32 px frames, with t running row by row as in the other two-row sheets.
        const double t = (row * 5 + col + 0.5) / 10.0;
        const double grow = SmoothStep(0.0, 0.55, t);
        const double fade = 1.0 - SmoothStep(0.7, 1.0, t);
        Glow(cr, 0, 2, 15, Hex(0x9FE8FF), 0.5 * grow * fade);
        // Shards from the ground up, tallest in the middle.
        const std::array<std::array<double, 3>, 6> shards{{{-7, -0.55, 0.55},
                                                           {7, 0.5, 0.6},
                                                           {-3, -0.2, 0.9},
                                                           {4, 0.18, 0.85},
                                                           {0, 0.0, 1.0},
                                                           {-10, -0.9, 0.4}}};
        // Each shard is {x on the ground, lean, height as a share of 21 px}; list order is growth
        // order, since shard i starts growing at t = 0.06 i.
        for (size_t i = 0; i < shards.size(); ++i) {
            const double start = i * 0.06;
            const double g = SmoothStep(start, start + 0.4, t);
            // Shards whose growth is still zero are skipped.
            if (g <= 0) continue;
            const double x = shards[i][0], lean = shards[i][1], len = 21 * shards[i][2] * g;
            cairo_save(cr);
            // The ground line is y = 12; the shard is drawn upwards from it, tipped by 0.6 of its
            // lean in radians.
            cairo_translate(cr, x * 0.9, 12);
            cairo_rotate(cr, lean * 0.6);
            // Taller shards are wider at the base: 4.2 px for the tallest, 3.36 px for one of
            // height 0.4.
            const double w = 2.8 + 1.4 * shards[i][2];
            cairo_move_to(cr, -w, 0);
            cairo_line_to(cr, -w * 0.8, -len * 0.75);
            cairo_line_to(cr, 0, -len);
            cairo_line_to(cr, w * 0.8, -len * 0.75);
            cairo_line_to(cr, w, 0);
            cairo_close_path(cr);
            SetColor(cr, Hex(0x1A3A6A), 0.9 * fade);
            cairo_set_line_width(cr, 1.1);
            cairo_stroke_preserve(cr);
            // A left-to-right gradient lights one facet of the shard; the pattern is created and
            // destroyed for each shard.
            cairo_pattern_t* p = cairo_pattern_create_linear(-w, 0, w, 0);
            cairo_pattern_add_color_stop_rgba(p, 0, 0.85, 0.97, 1, 0.95 * fade);
            cairo_pattern_add_color_stop_rgba(p, 0.5, 0.55, 0.85, 1, 0.9 * fade);
            cairo_pattern_add_color_stop_rgba(p, 1, 0.3, 0.6, 0.9, 0.9 * fade);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
            // A white ridge line runs from the tip down to just above the ground.
            cairo_move_to(cr, 0, -len);
            cairo_line_to(cr, 0, -1);
            SetColor(cr, Hex(0xFFFFFF), 0.7 * fade);
            cairo_set_line_width(cr, 0.7);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        // Glints once the ice has set.
        const double shine = std::exp(-std::pow((t - 0.72) / 0.12, 2));
        Sparkle(cr, -4, -5, 5 * shine, Hex(0xFFFFFF), shine);
        Sparkle(cr, 6, 0, 3.5 * shine, Hex(0xFFFFFF), shine);
    });
}

void BombSheet(const Studio& s) {
    Sheet(s, "bomb.png", 3, 3, 96, [&](cairo_t* cr, int row, int col) {
        // Nine frames in a 3 x 3 grid of 96 px cells. The fireball grows from 10 to 44 px over t
        // 0..0.55, the fire fades over 0.45..0.95, and the smoke swells and then thins.
        const double t = (row * 3 + col + 0.5) / 9.0;
        const double size = 10 + 34 * SmoothStep(0.0, 0.55, t);
        const double fire = 1.0 - SmoothStep(0.45, 0.95, t);
        const double smoke = SmoothStep(0.25, 0.6, t) * (1.0 - SmoothStep(0.7, 1.0, t));
        // Fixed seeds here and for the lumps and debris keep every puff in the same place across
        // frames, so only t animates them.
        Rng rng(5);
        // Smoke puffs drifting out and up.
        for (int i = 0; i < 9; ++i) {
            const double a = i * 2 * kPi / 9 + rng.Range(-0.3, 0.3);
            const double d = size * rng.Range(0.55, 0.85);
            const double r = size * rng.Range(0.35, 0.5);
            // The puffs move outward with `size` and drift 8 px upward over the sheet.
            const double x = d * std::cos(a), y = d * std::sin(a) - 8 * t;
            RadialGradient(cr, x, y, 0, r, Hex(0x5A5048), Hex(0x2A2420), 0.85 * smoke, 0);
            cairo_arc(cr, x, y, r, 0, 2 * kPi);
            cairo_fill(cr);
        }
        // Fireball: a lumpy ball of overlapping puffs, white hot at the core.
        Glow(cr, 0, 0, size * 1.35, Hex(0xFF7A20), 0.55 * fire);
        for (int layer = 0; layer < 3; ++layer) {
            // The layers shrink by 0.3 each (1, 0.7, 0.4) and run from deep red outside to a pale
            // core.
            const double k = 1.0 - layer * 0.3;
            const Rgb c = layer == 0 ? Hex(0xE0401A) : layer == 1 ? Hex(0xFF9A28) : Hex(0xFFF2B0);
            Rng lumps(11 + layer);
            for (int i = 0; i < 7; ++i) {
                const double a = i * 2 * kPi / 7 + lumps.Range(0, 0.8);
                const double d = size * 0.35 * k;
                // Seven offset circles and a central one form a single path; the winding rule
                // fills their overlaps solid instead of leaving holes where circles cross.
                cairo_new_sub_path(cr);
                cairo_arc(cr, d * std::cos(a), d * std::sin(a), size * 0.5 * k, 0, 2 * kPi);
            }
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, size * 0.6 * k, 0, 2 * kPi);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            // The core layer fades faster and reaches zero near t = 0.77; the outer layers stay at
            // 0.95 of the fire.
            SetColor(cr, c, fire * (layer == 2 ? std::max(0.0, 1 - t * 1.3) : 0.95));
            cairo_fill(cr);
        }
        // Debris.
        Rng debris(23);
        for (int i = 0; i < 12; ++i) {
            const double a = debris.Range(0, 2 * kPi);
            const double d = size * 0.6 + 40 * t * debris.Range(0.5, 1.0);
            cairo_arc(cr, d * std::cos(a), d * std::sin(a), 2.2 * (1 - t) + 0.5, 0, 2 * kPi);
            SetColor(cr, Hex(0xFFD070), fire);
            cairo_fill(cr);
        }
        // The first flash.
        if (t < 0.2) Glow(cr, 0, 0, 46, Hex(0xFFFFF0), 1 - t * 5);
    });
}

void LightSheet(const Studio& s) {
    Sheet(s, "light.png", 8, 1, 64, [&](cairo_t* cr, int, int col) {
        // Eight frames in one row. The beam width rises to 34 around t ≈ 0.36 and collapses to
        // zero once 0.12 + 1.05t reaches 1, near t ≈ 0.84.
        const double t = (col + 0.5) / 8.0;
        const double w = 34 * std::sin(kPi * std::min(1.0, 0.12 + t * 1.05));
        const double fade = 1.0 - SmoothStep(0.75, 1.0, t);
        // Ground glow.
        cairo_save(cr);
        // Scaling y by 0.35 flattens the round glow into an ellipse, and its centre at y = 70
        // lands at about 24.5, near the bottom of the frame.
        cairo_scale(cr, 1, 0.35);
        Glow(cr, 0, 70, 30, Hex(0xFFF0A0), 0.9 * fade);
        cairo_restore(cr);
        // The beam: soft edges and a white core.
        for (int layer = 0; layer < 3; ++layer) {
            // There are three widths, w, 0.68 w and 0.36 w; each gradient is transparent at both
            // sides and opaque in the middle, which keeps the edges soft.
            const double lw = w * (1.0 - layer * 0.32);
            cairo_pattern_t* p = cairo_pattern_create_linear(-lw / 2, 0, lw / 2, 0);
            const Rgb c = layer == 0 ? Hex(0xFFD860) : layer == 1 ? Hex(0xFFF4B0) : Hex(0xFFFFFF);
            const double a = (layer == 0 ? 0.6 : 0.85) * fade;
            cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0);
            cairo_pattern_add_color_stop_rgba(p, 0.5, c.r, c.g, c.b, a);
            cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
            cairo_set_source(cr, p);
            // The beam runs from the top of the frame (y = -32) down to y = 24.
            cairo_rectangle(cr, -lw / 2, -32, lw, 56);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
        }
        // Motes rising through the beam.
        Rng rng(9);
        for (int i = 0; i < 8; ++i) {
            const double x = rng.Range(-12, 12);
            // Each mote starts at its own height and rises 60 px over the sheet, wrapping every 56
            // px, so motes that leave the top come back from y = 24.
            const double y = 24 - std::fmod(rng.Range(0, 56) + t * 60, 56);
            Sparkle(cr, x, y, rng.Range(2, 3.5), Hex(0xFFF8D0), fade * std::min(1.0, t * 4));
        }
    });
}

void AlchemySheet(const Studio& s, int variant) {
    // One colour per variant, so variant must be 0..8.
    constexpr std::array<std::uint32_t, 9> kColors{0xFF5040, 0xFF9A20, 0xFFE040, 0x40E070, 0x40E0FF,
                                                   0x4A78FF, 0xB050FF, 0xFF60C0, 0xE8ECFF};
    const Rgb c = Hex(kColors[static_cast<size_t>(variant)]);
    Sheet(s, "alchemy_" + std::to_string(variant) + ".png", 10, 1, 64,
          [&](cairo_t* cr, int, int col) {
              const double t = (col + 0.5) / 10.0;
              const double draw = SmoothStep(0.0, 0.55, t);   // how much of the circle is drawn
              const double burst = SmoothStep(0.6, 0.85, t);  // the release
              const double fade = 1.0 - SmoothStep(0.8, 1.0, t);
              // The whole figure turns 1.6 rad over the sheet, and alpha halves as the release
              // builds.
              const double spin = t * 1.6;
              const double alpha = fade * (1.0 - 0.5 * burst);
              Glow(cr, 0, 0, 30, c, 0.35 * draw * fade);
              cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
              // Two rings drawn around, with tick marks between them.
              for (int ring = 0; ring < 2; ++ring) {
                  // The outer ring (27) turns one way and the inner ring (21) the other; both
                  // start at the top and extend by 2π * draw.
                  const double r = ring == 0 ? 27 : 21;
                  const double dir = ring == 0 ? 1 : -1;
                  cairo_new_path(cr);
                  cairo_arc(cr, 0, 0, r, -kPi / 2 + dir * spin,
                            -kPi / 2 + dir * spin + 2 * kPi * draw);
                  SetColor(cr, Shade(c, -0.3), alpha * 0.6);
                  cairo_set_line_width(cr, 3.2);
                  // A wide dark stroke under a narrow light one on the same path gives an edged
                  // line.
                  cairo_stroke_preserve(cr);
                  SetColor(cr, Shade(c, 0.5), alpha);
                  cairo_set_line_width(cr, 1.3);
                  cairo_stroke(cr);
              }
              for (int i = 0; i < 16; ++i) {
                  const double a = spin + i * 2 * kPi / 16;
                  // Ticks appear as the rings are drawn: with draw = 0.5 only the first 8 of 16
                  // are added; all are stroked together below.
                  if (i >= 16 * draw) break;
                  cairo_move_to(cr, 22.5 * std::cos(a), 22.5 * std::sin(a));
                  cairo_line_to(cr, 25.5 * std::cos(a), 25.5 * std::sin(a));
              }
              SetColor(cr, Shade(c, 0.4), alpha);
              cairo_set_line_width(cr, 1.2);
              cairo_stroke(cr);
              // The hexagram appears once the rings close.
              const double star = SmoothStep(0.3, 0.6, t);
              for (int tri = 0; tri < 2; ++tri) {
                  // Four points per triangle make the fourth close it; the second triangle is
                  // turned π/3, and the star turns against the rings at 0.7 of the spin.
                  for (int i = 0; i <= 3; ++i) {
                      const double a = -spin * 0.7 - kPi / 2 + tri * kPi / 3 + i * 2 * kPi / 3;
                      const double x = 21 * std::cos(a), y = 21 * std::sin(a);
                      if (i == 0)
                          cairo_move_to(cr, x, y);
                      else
                          cairo_line_to(cr, x, y);
                  }
              }
              SetColor(cr, Shade(c, 0.55), star * alpha);
              cairo_set_line_width(cr, 1.2);
              cairo_stroke(cr);
              Glow(cr, 0, 0, 9, Shade(c, 0.7), star * alpha);
              // The release: a flash and an expanding ring.
              if (burst > 0) {
                  Glow(cr, 0, 0, 32, Shade(c, 0.7), burst * fade * 0.9);
                  cairo_arc(cr, 0, 0, 20 + 12 * burst, 0, 2 * kPi);
                  SetColor(cr, Shade(c, 0.8), fade);
                  cairo_set_line_width(cr, 4 * (1 - burst) + 1);
                  cairo_stroke(cr);
                  // The seed depends on the variant, so sparks differ between colours but stay put
                  // within one sheet.
                  Rng rng(static_cast<std::uint64_t>(variant) + 3);
                  for (int i = 0; i < 8; ++i) {
                      const double a = rng.Range(0, 2 * kPi);
                      const double d = 10 + 20 * burst * rng.Range(0.6, 1.0);
                      Sparkle(cr, d * std::cos(a), d * std::sin(a), 3, c, fade);
                  }
              }
          });
}

}  // namespace

// Each sword task writes the plain and the cross sheet for one palette. The lambdas hold `studio`
// by reference, so it must outlive the running of the task list.
void AddEffectTasks(const Studio& studio, TaskList& tasks) {
    for (int v = 0; v < 8; ++v) {
        tasks.Add("sword effect " + std::to_string(v), 3, [&studio, v] {
            SwordSheet(studio, v, false);
            SwordSheet(studio, v, true);
        });
    }
    // One task draws all the remaining sheets in sequence.
    tasks.Add("small effects", 4, [&studio] {
        SpearSheet(studio, 0);
        SpearSheet(studio, 1);
        BlowSheet(studio);
        BiteSheet(studio);
        IceSheet(studio);
        BombSheet(studio);
        LightSheet(studio);
        for (int v = 0; v < 9; ++v) AlchemySheet(studio, v);
    });
}

}  // namespace art
