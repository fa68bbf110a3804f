// Battle field grounds (800 x 600, opaque) and the obstacle standing on a cell of each
// field type (32 x 64).
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "canvas.h"
#include "glyphs.h"
#include "noise.h"
#include "studio.h"
#include "themes.h"

namespace art {

namespace {

// Both canvas loops run over this 800 x 600 size, and the scatter bounds and the flagstone rows
// are measured against it as well.
constexpr int kW = 800, kH = 600;

// 1 where the panels cover the field (the top corners and the bottom band), 0 in the
// open play area, with soft edges: details stay out of it.
double Calm(double x, double y) {
    // The bottom band rises from 0 at y = 330 to 1 at y = 370. The corner terms are 1 above y =
    // 115 and left of x = 115 or right of x = 685. This reads SmoothStep as going from 0 at its
    // first edge to 1 at its second.
    const double bottom = SmoothStep(330, 370, y);
    const double corner_y = 1.0 - SmoothStep(115, 150, y);
    const double left = 1.0 - SmoothStep(115, 150, x);
    const double right = SmoothStep(650, 685, x);
    // Taking the larger of the two terms joins the band and the corners into one mask. For
    // example, (400, 50) gives 0, (50, 50) gives 1 through the left corner, and (400, 400) gives 1
    // through the bottom band.
    return std::max(bottom, corner_y * std::max(left, right));
}

// The colours and noise settings that set one field style's base ground.
struct Ground {
    std::array<Rgb, 4> ramp;  // dark to light
    double patch_scale;       // size of the large patches in px
    double detail;            // strength of the fine texture
};

// Castle and any style value not listed here share the same stone-grey ground.
Ground GroundOf(FieldStyle style) {
    switch (style) {
        case FieldStyle::Grass:
            return {{Hex(0x3E6A2A), Hex(0x557F32), Hex(0x6E963C), Hex(0x8CAA4E)}, 110, 0.10};
        case FieldStyle::Forest:
            return {{Hex(0x223A1E), Hex(0x31502A), Hex(0x466634), Hex(0x5E6E38)}, 80, 0.12};
        case FieldStyle::Waste:
            return {{Hex(0x7A5A3A), Hex(0x9A7248), Hex(0xB48C5A), Hex(0xC8A470)}, 130, 0.10};
        case FieldStyle::Snow:
            return {{Hex(0xA8B8D0), Hex(0xC4D2E4), Hex(0xDCE6F2), Hex(0xF2F6FC)}, 140, 0.05};
        case FieldStyle::Cave:
            return {{Hex(0x2C2622), Hex(0x3E3630), Hex(0x524840), Hex(0x665A4C)}, 90, 0.12};
        case FieldStyle::Castle:
        default:
            return {{Hex(0x4A4640), Hex(0x5E5A52), Hex(0x726C62), Hex(0x868074)}, 120, 0.06};
    }
}

// Maps v in [0, 1] onto the four-colour ramp as three equal segments, blending the two colours on
// either side of v.
Rgb Ramp(const std::array<Rgb, 4>& ramp, double v) {
    v = Clamp01(v) * 3;
    // Capping the index at 2 keeps ramp[i + 1] in range. For v = 1, the scaled value 3 gives i = 2
    // with a fraction of 1, which lands exactly on ramp[3]. For v = 0.5, the scaled value 1.5
    // gives a half blend of ramp[1] and ramp[2].
    const int i = std::min(2, static_cast<int>(v));
    return Mix(ramp[static_cast<size_t>(i)], ramp[static_cast<size_t>(i) + 1], v - i);
}

// The base texture, pixel by pixel.
void PaintGround(Canvas& c, FieldStyle style, std::uint32_t seed) {
    // Each pixel combines large patches, a mid-scale mottle and a fine grain. The panel mask
    // softens all three.
    const Ground g = GroundOf(style);
    // Row() is written only between BeginPixels and EndPixels. The cairo drawing in Decorate comes
    // after EndPixels.
    c.BeginPixels();
    for (int y = 0; y < kH; ++y) {
        std::uint32_t* row = c.Row(y);
        for (int x = 0; x < kW; ++x) {
            const double calm = Calm(x, y);
            const double big = Fbm(x / g.patch_scale, y / g.patch_scale, seed, 4);
            const double mid = Fbm(x / 16.0, y / 16.0, seed + 7, 3);
            const double fine = Lattice(x, y, seed + 9);
            // This centres the patch noise on 0.5 and gives it 1.5 times the contrast. For
            // example, big = 0.7 gives 0.8. Values outside [0, 1] are clamped later by Ramp.
            double v = 0.2 + (big - 0.5) * 1.5 + 0.3;
            // Under a fully calm area the mid-scale mottle keeps only 40% of its strength.
            v += (mid - 0.5) * 0.5 * (1 - 0.6 * calm);
            // Under the panels the value is drawn up to 45% of the way toward 0.45, which flattens
            // the texture there. For example, v = 0.85 at calm = 1 becomes 0.85 + (0.45 − 0.85) ×
            // 0.45 = 0.67.
            v = Lerp(v, 0.45, 0.45 * calm);
            Rgb col = Ramp(g.ramp, v);
            // The grain is centred on zero, scaled by the style's detail strength and halved under
            // full calm.
            const double grain = (fine - 0.5) * g.detail * (1 - 0.5 * calm);
            col = Shade(col, grain);
            if (style == FieldStyle::Cave) {
                // Light pools where the ceiling is open.
                const double light = Fbm(x / 220.0, y / 220.0, seed + 3, 2);
                // Light noise at 0.55 leaves the colour as it is. Light noise of 0.75 shifts it by
                // 0.1, and lower values shift it the other way.
                col = Shade(col, (light - 0.55) * 0.5);
            }
            // Alpha is always 1, so the ground is fully opaque before any decoration goes on top.
            row[x] = PackPixel(col, 1);
        }
    }
    c.EndPixels();
}

// Five blades fan out from (x, y). The tip of each is (5 − |i|) × s above the base, so the centre
// blade reaches 5s and the outer ones 3s.
void GrassTuft(cairo_t* cr, double x, double y, double s, Rgb c) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, x + i * 1.2 * s, y);
        cairo_curve_to(cr, x + i * 1.5 * s, y - 3 * s, x + i * 2.6 * s, y - 4 * s, x + i * 3.2 * s,
                       y - (5 - std::abs(i)) * s);
    }
    // All five blades are stroked as one path, first wide and dark, then, on the kept path, narrow
    // in the blade colour. This leaves a dark rim around each blade.
    SetColor(cr, Shade(c, -0.35), 0.9);
    cairo_set_line_width(cr, 1.6 * s);
    cairo_stroke_preserve(cr);
    SetColor(cr, c);
    cairo_set_line_width(cr, 0.9 * s);
    cairo_stroke(cr);
}

void Pebble(cairo_t* cr, double x, double y, double r, Rgb c) {
    // The shadow ellipse is offset down and right and drawn before the stone body, so the stone
    // covers most of it.
    Ellipse(cr, x + r * 0.3, y + r * 0.35, r * 1.05, r * 0.7);
    SetColor(cr, Hex(0x000000), 0.25);
    cairo_fill(cr);
    Ellipse(cr, x, y, r, r * 0.68);
    VerticalGradient(cr, y - r, y + r, Shade(c, 0.25), Shade(c, -0.25));
    cairo_fill_preserve(cr);
    SetColor(cr, Shade(c, -0.55), 0.8);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
}

// Scatters n details over the open area (never under the panels).
template <typename F>
void Scatter(std::uint32_t seed, int n, F draw) {
    // The loop makes n attempts, not n placed details. Attempts that fall where the mask is above
    // 0.3 are dropped.
    Rng rng(seed);
    for (int i = 0; i < n; ++i) {
        // Position and pick are drawn before the mask test, so a rejected attempt still uses its
        // draws. The cap of y = 352 keeps candidates above most of the bottom band.
        const double x = rng.Range(10, kW - 10), y = rng.Range(6, 352);
        const double pick = rng.Unit();
        if (Calm(x, y) > 0.3) continue;
        draw(x, y, pick, rng);
    }
}

void Crack(cairo_t* cr, Rng& rng, double x, double y, double len, Rgb c, double width) {
    // A random walk of six steps, each len / 6 long. The heading turns by up to ±0.6 rad per step,
    // so the crack bends but never reverses sharply.
    double a = rng.Range(0, 2 * kPi);
    cairo_move_to(cr, x, y);
    for (int k = 0; k < 6; ++k) {
        a += rng.Range(-0.6, 0.6);
        x += std::cos(a) * len / 6;
        y += std::sin(a) * len / 6;
        cairo_line_to(cr, x, y);
    }
    SetColor(cr, c, 0.7);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Vector details go over the pixel ground. One case per style, then a shared dimming of the lower
// band.
void Decorate(Canvas& c, FieldStyle style, std::uint32_t seed) {
    cairo_t* cr = c.cr();
    switch (style) {
        case FieldStyle::Grass:
            // A worn path winding across, then tufts and flowers.
            for (int pass = 0; pass < 2; ++pass) {
                // The same curve is stroked twice: a 34 px darker verge first, then a 20 px
                // lighter centre over it.
                cairo_move_to(cr, -10, 250);
                cairo_curve_to(cr, 200, 180, 330, 330, 520, 230);
                cairo_curve_to(cr, 640, 170, 720, 220, 810, 190);
                SetColor(cr, pass == 0 ? Hex(0x6E7A3A) : Hex(0x9A9658), pass == 0 ? 0.35 : 0.35);
                cairo_set_line_width(cr, pass == 0 ? 34 : 20);
                cairo_stroke(cr);
            }
            // Of the attempts that pass the mask, about 75% become tufts, 18% five-petal flowers
            // and 7% pebbles.
            Scatter(seed, 260, [&](double x, double y, double pick, Rng& rng) {
                if (pick < 0.75) {
                    GrassTuft(cr, x, y, rng.Range(0.8, 1.3), Hex(0x86B04A));
                } else if (pick < 0.93) {
                    const Rgb petal = rng.Chance(0.5) ? Hex(0xF4F0D8) : Hex(0xF2D04A);
                    for (int k = 0; k < 5; ++k) {
                        const double a = k * 2 * kPi / 5;
                        // Petals sit 1.6 px from the centre at 72° steps. Each fill clears the
                        // path, so every arc starts on its own.
                        cairo_arc(cr, x + std::cos(a) * 1.6, y + std::sin(a) * 1.6, 1.2, 0,
                                  2 * kPi);
                        SetColor(cr, petal);
                        cairo_fill(cr);
                    }
                    cairo_arc(cr, x, y, 0.9, 0, 2 * kPi);
                    SetColor(cr, Hex(0xD08A2A));
                    cairo_fill(cr);
                } else {
                    Pebble(cr, x, y, rng.Range(2, 3.5), Hex(0x9A948A));
                }
            });
            break;
        case FieldStyle::Forest:
            // Dappled light through the canopy, fallen leaves, roots and ferns.
            Scatter(seed + 1, 40, [&](double x, double y, double, Rng& rng) {
                // This pass uses seed + 1 so the light patches don't land on the same spots as the
                // details drawn with seed below.
                Glow(cr, x, y, rng.Range(25, 50), Hex(0xC8D878), 0.12);
            });
            // About 55% of these become leaves, 35% tufts and 10% pebbles.
            Scatter(seed, 420, [&](double x, double y, double pick, Rng& rng) {
                if (pick < 0.55) {
                    const Rgb leaf = Mix(Hex(0x8A6A2A), Hex(0xB0802E), rng.Unit());
                    cairo_save(cr);
                    cairo_translate(cr, x, y);
                    // A half turn is enough, because the leaf ellipse looks the same after a 180°
                    // rotation. The save and restore keep this rotation from reaching later
                    // details.
                    cairo_rotate(cr, rng.Range(0, kPi));
                    Ellipse(cr, 0, 0, 2.6, 1.2);
                    SetColor(cr, leaf, 0.85);
                    cairo_fill(cr);
                    cairo_restore(cr);
                } else if (pick < 0.9) {
                    GrassTuft(cr, x, y, rng.Range(0.9, 1.4), Hex(0x5E8A3A));
                } else {
                    Pebble(cr, x, y, rng.Range(2, 4), Hex(0x6E6A5E));
                }
            });
            break;
        case FieldStyle::Waste:
            Scatter(seed, 70, [&](double x, double y, double, Rng& rng) {
                Crack(cr, rng, x, y, rng.Range(20, 50), Hex(0x5A3E26), rng.Range(0.8, 1.6));
            });
            // About 70% become pebbles and 30% sparse tufts.
            Scatter(seed + 1, 170, [&](double x, double y, double pick, Rng& rng) {
                if (pick < 0.7)
                    Pebble(cr, x, y, rng.Range(1.5, 4), Hex(0xA08A6E));
                else
                    GrassTuft(cr, x, y, rng.Range(0.7, 1.0), Hex(0x9A8A4A));
            });
            break;
        case FieldStyle::Snow:
            // Drifts: a soft blue shadow under a bright wind-packed crest.
            Scatter(seed, 45, [&](double x, double y, double, Rng& rng) {
                // The drift width w sets both the shadow radius and the crest span, which runs
                // from x − 0.8w to x + 0.8w.
                const double w = rng.Range(30, 70);
                cairo_save(cr);
                cairo_translate(cr, x, y + 3);
                // Squashing the y axis to 0.22 turns the round glow into a flat ellipse w wide and
                // 0.22w tall. Restoring before the crest keeps the crest's line width from being
                // squashed.
                cairo_scale(cr, 1, 0.22);
                Glow(cr, 0, 0, w, Hex(0x7088B8), 0.45);
                cairo_restore(cr);
                cairo_move_to(cr, x - w * 0.8, y + 1);
                // The control points sit 6 px above the ends, so the crest peaks at y − 3.5: (1 +
                // 3·(−5) + 3·(−5) + 1) / 8.
                cairo_curve_to(cr, x - w * 0.3, y - 5, x + w * 0.3, y - 5, x + w * 0.8, y + 1);
                SetColor(cr, Hex(0xFFFFFF), 0.55);
                cairo_set_line_width(cr, 1.7);
                cairo_stroke(cr);
            });
            Scatter(seed + 1, 90, [&](double x, double y, double pick, Rng& rng) {
                if (pick < 0.35) {
                    Pebble(cr, x, y, rng.Range(1.5, 3), Hex(0x8A92A0));
                } else if (pick < 0.6) {
                    GrassTuft(cr, x, y, rng.Range(0.8, 1.1), Hex(0xA89A70));  // dry stalks
                } else {
                    Sparkle(cr, x, y, rng.Range(1.5, 2.6), Hex(0xFFFFFF), 0.8);
                }
            });
            break;
        case FieldStyle::Cave:
            Scatter(seed, 80, [&](double x, double y, double, Rng& rng) {
                Crack(cr, rng, x, y, rng.Range(15, 40), Hex(0x161210), rng.Range(0.8, 1.4));
            });
            Scatter(seed + 1, 220, [&](double x, double y, double pick, Rng& rng) {
                // About 85% become pebbles and 15% small glows.
                if (pick < 0.85)
                    Pebble(cr, x, y, rng.Range(1.5, 4.5), Hex(0x6A5E52));
                else
                    Glow(cr, x, y, rng.Range(3, 6), Hex(0x7AD8E8), 0.5);  // glowing moss
            });
            break;
        case FieldStyle::Castle: {
            // Flagstones: rows of cut stones, each with its own tone.
            Rng rng(seed);
            // There are 20 rows of 30 px, while r × 30 < 600. Unlike Scatter, these rows cover the
            // panel areas as well.
            const double row_h = 30;
            for (int r = 0; r * row_h < kH; ++r) {
                // Each row starts up to 40 px left of the canvas, so the joints are staggered from
                // row to row and the left edge never shows a gap.
                double x = -rng.Range(0, 40);
                while (x < kW) {
                    const double w = rng.Range(38, 62);
                    const double y = r * row_h;
                    // Insetting by 1 px on every side leaves a 2 px joint between neighbouring
                    // stones.
                    RoundRect(cr, x + 1, y + 1, w - 2, row_h - 2, 2.5);
                    const double tone = rng.Range(-0.08, 0.08);
                    // A positive tone lightens the stone with white at that alpha, and a negative
                    // tone darkens it with black. Either way the change is at most 8%.
                    SetColor(cr, tone > 0 ? Hex(0xFFFFFF) : Hex(0x000000), std::abs(tone));
                    cairo_fill_preserve(cr);
                    // Joint lines fade to half strength under the panels. The mask is read at the
                    // stone's top-left corner.
                    SetColor(cr, Hex(0x2A2620), 0.55 * (1 - 0.5 * Calm(x, y)));
                    cairo_set_line_width(cr, 1.6);
                    cairo_stroke(cr);
                    x += w;
                }
            }
            // A worn red carpet down the middle of the hall.
            cairo_rectangle(cr, 345, 0, 110, kH);
            // The carpet runs from x = 345 to 455, centred on x = 400, which is half of kW.
            SetColor(cr, Hex(0x7A1A22), 0.55);
            cairo_fill(cr);
            // The gold trims sit 4 px inside each carpet edge: 349 to 353 and 447 to 451.
            for (double edge : {349.0, 447.0}) {
                cairo_rectangle(cr, edge, 0, 4, kH);
                SetColor(cr, Hex(0xC8A040), 0.5);
                cairo_fill(cr);
            }
            break;
        }
    }
    // The panels' areas are dimmed a little so the field reads as the stage.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 330, 0, 380);
    // The gradient goes from clear at y = 330 to 25% black at y = 380. Below 380, cairo's default
    // pad extend for linear gradients holds 25% down to the bottom. Only this bottom band is
    // dimmed, not the top corners.
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.25);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 0, 330, kW, kH - 330);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void DrawField(const Studio& s, const FieldKind& field) {
    // The style and the seed both come from the field name. DrawObstacle gets its style the same
    // way, so a field's ground and its obstacle always match.
    const FieldStyle style = FieldStyleOf(field.name);
    const std::uint32_t seed = SeedOf(field.name);
    Canvas c(kW, kH, true);
    // Order matters. The pixel pass must finish before the cairo decorations go over it, and the
    // vignette is applied last, over both.
    PaintGround(c, style, seed);
    Decorate(c, style, seed);
    Vignette(c, 0.25);
    c.SavePng(s.Out("map/" + field.name + ".png"));
}

// ---- Obstacles ------------------------------------------------------------------------

constexpr double kBase = 58;  // where the obstacle meets the ground

// The shadow is centred at x = 16, the middle of the 32 px obstacle canvas, on the base line. Its
// height is 0.32 of its width.
void GroundShadow(cairo_t* cr, double w) {
    Ellipse(cr, 16, kBase, w, w * 0.32);
    SetColor(cr, Hex(0x000000), 0.35);
    cairo_fill(cr);
}

// Consumes the current path. It is stroked before it is filled, so the fill covers the inner half
// of the 1.6 px line and only a 0.8 px rim shows outside the shape.
void Outline(cairo_t* cr, Rgb fill_top, Rgb fill_bottom, double y0, double y1) {
    SetColor(cr, kInk);
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    VerticalGradient(cr, y0, y1, fill_top, fill_bottom);
    cairo_fill(cr);
}

void Tree(cairo_t* cr) {
    GroundShadow(cr, 12);
    cairo_move_to(cr, 13, kBase + 1);
    // The trunk narrows from 6 px at the base to 4 px where it meets the canopy at y = 36.
    cairo_line_to(cr, 14, 36);
    cairo_line_to(cr, 18, 36);
    cairo_line_to(cr, 19, kBase + 1);
    cairo_curve_to(cr, 17, kBase - 1, 15, kBase - 1, 13, kBase + 1);
    Outline(cr, Hex(0x8A5A30), Hex(0x5A3A20), 36, kBase);
    // Canopy: clustered blobs, lit from the upper left.
    const std::array<std::array<double, 3>, 6> blobs{
        {{16, 24, 11}, {9, 30, 7.5}, {23, 30, 7.5}, {11, 17, 7.5}, {21, 16, 7.5}, {16, 10, 6.5}}};
    // The six circles are separate sub-paths of one path. After the wide stroke, the fill covers
    // the strokes inside the overlaps, so only the outer silhouette keeps its line.
    for (const auto& b : blobs) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, b[0], b[1], b[2], 0, 2 * kPi);
    }
    SetColor(cr, kInk);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke_preserve(cr);
    VerticalGradient(cr, 4, 38, Hex(0x6EAA3A), Hex(0x2E6A26));
    cairo_fill(cr);
    for (const auto& b : blobs) {
        // Each highlight is shifted up and left by a fraction of its blob's radius, which matches
        // light from the upper left.
        Ellipse(cr, b[0] - b[2] * 0.3, b[1] - b[2] * 0.35, b[2] * 0.5, b[2] * 0.35);
        SetColor(cr, Hex(0xA8D860), 0.5);
        cairo_fill(cr);
    }
}

void MossyRock(cairo_t* cr) {
    GroundShadow(cr, 14);
    // Eight x, y pairs give the rock outline. The count of 8 passed to SmoothClosed is the number
    // of points, not of doubles.
    const std::array<double, 16> pts{3, 57, 4, 44, 9, 33, 17, 29, 25, 33, 29, 43, 30, 56, 16, 59};
    SmoothClosed(cr, pts.data(), 8);
    Outline(cr, Hex(0x9A968C), Hex(0x58544C), 29, 59);
    // Moss on the top and a fern at the foot.
    cairo_save(cr);
    // Outline consumed the path, so the outline is built again here to serve as the clip for the
    // moss and the crack line.
    SmoothClosed(cr, pts.data(), 8);
    cairo_clip(cr);
    Ellipse(cr, 15, 31, 13, 6.5);
    SetColor(cr, Hex(0x5E8A32));
    cairo_fill(cr);
    Ellipse(cr, 12, 30, 6, 2.5);
    SetColor(cr, Hex(0x9AC05A), 0.8);
    cairo_fill(cr);
    cairo_move_to(cr, 20, 40);
    cairo_line_to(cr, 24, 47);
    cairo_line_to(cr, 22, 52);
    SetColor(cr, Hex(0x3A3630), 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The fronds are drawn after the restore, so the rock's clip no longer applies and they can
    // spread left past its edge.
    for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, 5 + k * 2.5, kBase);
        cairo_curve_to(cr, 2 + k * 2, 52, -1 + k * 3, 49, -1 + k * 4, 46);
        SetColor(cr, Hex(0x2E5A22));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke_preserve(cr);
        SetColor(cr, Hex(0x6AA040));
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
    }
}

void DeadTree(cairo_t* cr) {
    GroundShadow(cr, 11);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    struct Limb {
        double x0, y0, x1, y1, w;
    };
    const std::array<Limb, 9> limbs{{{16, kBase, 15, 30, 5.5},
                                     {15, 34, 7, 20, 3.2},
                                     {7, 20, 4, 12, 2},
                                     {15, 30, 19, 12, 3.4},
                                     {19, 12, 17, 4, 2},
                                     {19, 17, 26, 10, 2},
                                     {16, 42, 25, 30, 2.6},
                                     {25, 30, 28, 24, 1.6},
                                     {9, 25, 3, 26, 1.5}}};
    // Every limb gets its dark, wider stroke before any limb gets its light one. Otherwise a later
    // limb's dark rim would cut across an earlier limb's body where they join.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Limb& l : limbs) {
            cairo_move_to(cr, l.x0, l.y0);
            cairo_line_to(cr, l.x1, l.y1);
            SetColor(cr, pass == 0 ? kInk : Hex(0x8A7864));
            cairo_set_line_width(cr, pass == 0 ? l.w + 1.8 : l.w);
            cairo_stroke(cr);
        }
    }
    // Root flare.
    cairo_move_to(cr, 10, kBase + 1);
    // The flare is drawn after the limbs, so it covers the trunk's base and its round cap.
    cairo_curve_to(cr, 13, kBase - 2, 13, kBase - 8, 14, kBase - 10);
    cairo_line_to(cr, 18, kBase - 10);
    cairo_curve_to(cr, 19, kBase - 8, 19, kBase - 2, 22, kBase + 1);
    cairo_close_path(cr);
    Outline(cr, Hex(0x8A7864), Hex(0x5A4A3A), kBase - 10, kBase);
    cairo_move_to(cr, 15, 50);
    cairo_line_to(cr, 15.5, 36);
    SetColor(cr, Hex(0xB0A08A), 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void IceRock(cairo_t* cr) {
    GroundShadow(cr, 14);
    const std::array<double, 14> pts{3, 58, 5, 40, 11, 22, 18, 14, 25, 30, 30, 44, 28, 58};
    cairo_move_to(cr, pts[0], pts[1]);
    // The seven pairs are joined with straight edges, not smoothed, which gives the ice its
    // angular look.
    for (size_t i = 2; i < pts.size(); i += 2) cairo_line_to(cr, pts[i], pts[i + 1]);
    cairo_close_path(cr);
    Outline(cr, Hex(0xE8F6FF), Hex(0x6A9ACC), 14, 58);
    // Facets.
    const std::array<std::array<double, 6>, 3> facets{
        {{11, 22, 18, 14, 15, 40}, {18, 14, 25, 30, 15, 40}, {25, 30, 30, 44, 20, 50}}};
    // The sign of each entry chooses white or dark blue, and its size sets the alpha. The first
    // facet is lit at 50%, the other two are shaded at 10% and 25%.
    const std::array<double, 3> light{0.5, -0.1, -0.25};
    for (size_t i = 0; i < facets.size(); ++i) {
        const auto& f = facets[i];
        cairo_move_to(cr, f[0], f[1]);
        cairo_line_to(cr, f[2], f[3]);
        cairo_line_to(cr, f[4], f[5]);
        cairo_close_path(cr);
        SetColor(cr, light[i] > 0 ? Hex(0xFFFFFF) : Hex(0x1A3A6A), std::abs(light[i]));
        cairo_fill(cr);
    }
    // Snow cap.
    cairo_move_to(cr, 10, 24);
    // The cap is filled without an outline, over the upper facets.
    cairo_line_to(cr, 18, 13);
    cairo_line_to(cr, 24, 27);
    cairo_curve_to(cr, 20, 25, 15, 29, 10, 24);
    SetColor(cr, Hex(0xFFFFFF), 0.95);
    cairo_fill(cr);
    Sparkle(cr, 13, 34, 3, Hex(0xFFFFFF), 0.9);
}

void Stalagmite(cairo_t* cr) {
    GroundShadow(cr, 12);
    for (int k = 0; k < 2; ++k) {
        // The first spire is tall, 6 to 58 with a half width of 10. The second is short, 34 to 58
        // with a half width of 5.5, and is drawn later so it stands in front.
        const double cx = k == 0 ? 17 : 8, top = k == 0 ? 6 : 34, w = k == 0 ? 10 : 5.5;
        cairo_move_to(cr, cx - w, kBase + 1);
        cairo_curve_to(cr, cx - w * 0.6, kBase - 15, cx - 2, top + 14, cx - 0.8, top + 1);
        cairo_curve_to(cr, cx, top - 0.5, cx + 0.5, top - 0.5, cx + 1.2, top + 1);
        cairo_curve_to(cr, cx + 2.5, top + 14, cx + w * 0.7, kBase - 15, cx + w, kBase + 1);
        cairo_close_path(cr);
        Outline(cr, Hex(0xB09A80), Hex(0x5A4A3A), top, kBase);
        // Ring ridges of the dripping stone.
        for (int i = 1; i < 5; ++i) {
            // Four ridges sit at the fifths between top and base. The half width grows as (i /
            // 5)^0.7 × 0.9w. For the tall spire at i = 1, that is y = 16.4 with a half width of
            // about 2.9. All four are then stroked together as one path.
            const double y = top + (kBase - top) * i / 5.0;
            const double half = w * std::pow(static_cast<double>(i) / 5.0, 0.7) * 0.9;
            cairo_move_to(cr, cx - half, y);
            cairo_curve_to(cr, cx - half / 2, y + 2, cx + half / 2, y + 2, cx + half, y);
        }
        SetColor(cr, Hex(0x3A2E24), 0.5);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, 15, 14);
    cairo_line_to(cr, 12, 50);
    SetColor(cr, Hex(0xE0D0B8), 0.5);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void Pillar(cairo_t* cr) {
    GroundShadow(cr, 14);
    // Plinth, shaft with flutes, capital.
    RoundRect(cr, 4, 51, 24, 8, 1.5);
    // The plinth spans 51 to 59, so its bottom edge lies 1 px below kBase.
    Outline(cr, Hex(0xD8D0C0), Hex(0x8A8272), 51, 59);
    cairo_rectangle(cr, 8, 12, 16, 39);
    SetColor(cr, kInk);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke_preserve(cr);
    // A horizontal gradient across the shaft, from x = 8 to 24. It is brightest at 35%, near x =
    // 13.6, which places the light on the left as on the other obstacles.
    cairo_pattern_t* p = cairo_pattern_create_linear(8, 0, 24, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.62, 0.6, 0.55);
    cairo_pattern_add_color_stop_rgb(p, 0.35, 0.92, 0.9, 0.84);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.5, 0.47, 0.42);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    for (double fx : {11.5, 15.0, 18.5, 21.5}) {
        cairo_move_to(cr, fx, 14);
        cairo_line_to(cr, fx, 49);
    }
    SetColor(cr, Hex(0x5A5448), 0.45);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // The capital is drawn after the shaft and covers the shaft's top edge at y = 12.
    RoundRect(cr, 5, 4, 22, 8, 1.5);
    Outline(cr, Hex(0xE4DCCC), Hex(0x948C7C), 4, 12);
    cairo_move_to(cr, 5.5, 8);
    cairo_line_to(cr, 26.5, 8);
    SetColor(cr, Hex(0xC0A050), 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void DrawObstacle(const Studio& s, const FieldKind& field) {
    Canvas c(32, 64);
    cairo_t* cr = c.cr();
    switch (FieldStyleOf(field.name)) {
        case FieldStyle::Grass:
            Tree(cr);
            break;
        case FieldStyle::Forest:
            MossyRock(cr);
            break;
        case FieldStyle::Waste:
            DeadTree(cr);
            break;
        case FieldStyle::Snow:
            IceRock(cr);
            break;
        case FieldStyle::Cave:
            Stalagmite(cr);
            break;
        case FieldStyle::Castle:
            Pillar(cr);
            break;
    }
    c.SavePng(s.Out("ob/" + field.name + ".png"));
}

}  // namespace

void AddFieldTasks(const Studio& studio, TaskList& tasks) {
    for (const FieldKind& field : studio.sources.fields) {
        // The lambda holds studio and field by reference. Field is an element of
        // studio.sources.fields, so the studio and its list must stay alive and unchanged until
        // every task has run. Each task draws the field ground and then its obstacle.
        tasks.Add("field " + field.name, 20, [&studio, &field] {
            DrawField(studio, field);
            DrawObstacle(studio, field);
        });
    }
}

}  // namespace art
