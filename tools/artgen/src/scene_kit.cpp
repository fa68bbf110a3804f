/*
 * Draws the pieces that backgrounds are built from onto a cairo context of kW × kH: sky gradients
 * and lights, noise-driven ridges with matching snow and tree lines, trees, houses, a castle,
 * banners, fire, and the parts of a one-point-perspective room. Each function builds and then
 * fills or strokes its own paths, so later calls paint over earlier ones. Ridge, RidgeSnow and
 * TreeLine all take heights from RidgeY, so they line up only when given the same seed, base and
 * amplitude (TreeLine fixes roughness at 0.2). Room's depth helpers map a depth d in 0..1 to
 * screen edges and a scale, and RoomShell, FloorGrid and Column build on them. Finish works on
 * Canvas pixels rather than the cairo context.
 */
#include "scene_kit.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "glyphs.h"

namespace art::scene {

// TimeOfDay values other than Evening and Night fall through to the day palette; each entry lists
// top, horizon, haze and light in SkyColors order.
SkyColors SkyOf(TimeOfDay time) {
    switch (time) {
        case TimeOfDay::Evening:
            return {Hex(0x2E3468), Hex(0xF0A05A), Hex(0xC87A6A), Hex(0xFFD08A)};
        case TimeOfDay::Night:
            return {Hex(0x070C24), Hex(0x23335E), Hex(0x26345A), Hex(0xE8ECF8)};
        case TimeOfDay::Day:
        default:
            return {Hex(0x4A8AD0), Hex(0xCFE6F0), Hex(0xB4CCDC), Hex(0xFFF8E0)};
    }
}

void Sky(cairo_t* cr, const SkyColors& sky, double horizon_y) {
    // The gradient runs from y = 0 to horizon_y; cairo pads linear gradients by default, so when
    // cairo_paint covers the whole surface everything below the horizon keeps the horizon colour.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, horizon_y);
    cairo_pattern_add_color_stop_rgb(p, 0, sky.top.r, sky.top.g, sky.top.b);
    // An intermediate stop at 60% of the height holds Mix(top, horizon, 0.55) between the two end
    // colours.
    const Rgb mid = Mix(sky.top, sky.horizon, 0.55);
    cairo_pattern_add_color_stop_rgb(p, 0.6, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(p, 1, sky.horizon.r, sky.horizon.g, sky.horizon.b);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

void Sun(cairo_t* cr, double x, double y, double r, Rgb c) {
    // The glow, passed 5r, is painted first so the disc sits over it.
    Glow(cr, x, y, r * 5, c, 0.45);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    SetColor(cr, Shade(c, 0.6));
    cairo_fill(cr);
}

void Moon(cairo_t* cr, double x, double y, double r) {
    Glow(cr, x, y, r * 4, Hex(0xB8C8F0), 0.35);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    RadialGradient(cr, x - r * 0.3, y - r * 0.3, 0, r * 1.3, Hex(0xFFFFF4), Hex(0xD8DCE8));
    cairo_fill(cr);
    // A few soft maria.
    const std::array<std::array<double, 3>, 3> spots{
        {{-0.3, 0.1, 0.25}, {0.25, -0.2, 0.18}, {0.15, 0.35, 0.15}}};
    // Each spot is {x offset, y offset, radius} as fractions of r, filled one at a time at alpha
    // 0.35.
    for (const auto& s : spots) {
        cairo_arc(cr, x + s[0] * r, y + s[1] * r, s[2] * r, 0, 2 * kPi);
        SetColor(cr, Hex(0xA8B0C4), 0.35);
        cairo_fill(cr);
    }
}

void Stars(cairo_t* cr, std::uint32_t seed, int count, double max_y) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // Stars cover the full width and the band from 0 down to max_y.
        const double x = rng.Range(0, kW), y = rng.Range(0, max_y);
        const double b = rng.Unit();
        // fade falls linearly from 1 at the top to 0.3 at y = max_y, dimming stars toward the
        // horizon.
        const double fade = 1.0 - y / max_y * 0.7;
        // Draws with b above 0.97 become sparkles of size 3.5; the rest are dots of radius 0.5 to
        // 1.4 and alpha 0.35 to 0.95, both scaled by fade.
        if (b > 0.97) {
            Sparkle(cr, x, y, 3.5, Hex(0xFFFFFF), 0.9 * fade);
        } else {
            cairo_arc(cr, x, y, 0.5 + b * 0.9, 0, 2 * kPi);
            SetColor(cr, Hex(0xFFFFFF), (0.35 + 0.6 * b) * fade);
            cairo_fill(cr);
        }
    }
}

void Clouds(cairo_t* cr, std::uint32_t seed, int count, double y0, double y1, Rgb c, double alpha) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // Centres range 60 px past each side, so clouds can run off the edges.
        const double cx = rng.Range(-60, kW + 60), cy = rng.Range(y0, y1);
        // Height is 18–30% of the width; w = 200 gives h between 36 and 60.
        const double w = rng.Range(90, 220), h = w * rng.Range(0.18, 0.3);
        // One shape of puffs on a flat base, lit from above.
        cairo_save(cr);
        // The clip ends at cy, so puffs that bulge below it are cut flat there; it reaches 4h
        // above and 1.5w to either side, which leaves room for every puff.
        cairo_rectangle(cr, cx - w * 1.5, cy - h * 4, w * 3, h * 4);
        cairo_clip(cr);
        cairo_new_path(cr);
        const int puffs = 5 + rng.Below(4);
        for (int k = 0; k < puffs; ++k) {
            const double px = cx + rng.Range(-0.55, 0.55) * w;
            // The radius shrinks with distance from the centre: at the widest offset of 0.55w the
            // factor is 1 − 0.8·0.55 = 0.56, giving a domed outline. Puffs of radius 1 px or less
            // are skipped.
            const double pr = h * rng.Range(0.7, 1.25) * (1 - 0.8 * std::abs(px - cx) / w);
            if (pr <= 1) continue;
            // A new sub-path keeps cairo from joining each arc to the previous one with a straight
            // segment.
            cairo_new_sub_path(cr);
            // Centring each puff 0.35pr above cy puts most of it above the base.
            cairo_arc(cr, px, cy - pr * 0.35, pr, 0, 2 * kPi);
        }
        // With the winding rule overlapping circles merge into one solid shape; even-odd would
        // leave holes where two overlap.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        // The gradient spans from 1.6h above the base down to it, Shade(c, 0.35) at the top and
        // Shade(c, −0.1) at the base, with the same alpha at both ends.
        VerticalGradient(cr, cy - h * 1.6, cy, Shade(c, 0.35), Shade(c, -0.1), alpha, alpha);
        cairo_fill(cr);
        // Restoring drops this cloud's clip so the next cloud is not cut by it.
        cairo_restore(cr);
    }
}

double RidgeY(std::uint32_t seed, double x, double base_y, double amplitude, double roughness) {
    // Roughness sets both the noise period and the octave count: 0 gives a period of 260 px and 2
    // octaves, 0.5 gives 175 px and 4, and 1 gives 90 px and 6.
    const double period = 260 - 170 * roughness;
    const int octaves = 2 + static_cast<int>(roughness * 4);
    // The last Fbm argument rises from 0.4 at roughness 0 to 0.6 at roughness 1.
    const double n = Fbm(x / period, 7.3, seed, octaves, 0.4 + 0.2 * roughness);
    // Larger noise values rise on screen: n = 0.3 gives exactly base_y, and n = 0.8 gives base_y −
    // 1.2·amplitude.
    return base_y - amplitude * (n - 0.3) * 2.4;
}

void Ridge(cairo_t* cr, std::uint32_t seed, double base_y, double amplitude, double roughness,
           Rgb top, Rgb bottom) {
    // The outline starts and ends 10 px outside the canvas, below its bottom corners, so the
    // filled shape shows no edge at the sides or bottom.
    cairo_move_to(cr, -10, kH + 10);
    // Sampled every 4 px; RidgeSnow repeats this same walk, so the two outlines match only while
    // the step and bounds stay equal.
    for (double x = -10; x <= kW + 10; x += 4)
        cairo_line_to(cr, x, RidgeY(seed, x, base_y, amplitude, roughness));
    cairo_line_to(cr, kW + 10, kH + 10);
    cairo_close_path(cr);
    // The gradient starts amplitude above base_y and ends at the canvas bottom.
    VerticalGradient(cr, base_y - amplitude, kH, top, bottom);
    cairo_fill(cr);
}

void RidgeSnow(cairo_t* cr, std::uint32_t seed, double base_y, double amplitude, double roughness,
               double line_y) {
    cairo_save(cr);
    // Rebuilding the ridge path and clipping to it keeps the snow inside the silhouette; the call
    // must pass the same seed, base_y, amplitude and roughness as the matching Ridge call.
    cairo_move_to(cr, -10, kH + 10);
    for (double x = -10; x <= kW + 10; x += 4)
        cairo_line_to(cr, x, RidgeY(seed, x, base_y, amplitude, roughness));
    cairo_line_to(cr, kW + 10, kH + 10);
    cairo_close_path(cr);
    cairo_clip(cr);
    // The snow line wavers.
    cairo_move_to(cr, -10, 0);
    for (double x = -10; x <= kW + 10; x += 6)
        cairo_line_to(cr, x, line_y + (ValueNoise(x / 18, 3.1, seed + 5) - 0.5) * 26);
    // The polygon closes along y = 0, so it covers everything from the canvas top down to the wavy
    // line, and the clip keeps only the part inside the ridge.
    cairo_line_to(cr, kW + 10, 0);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xF4F8FF), 0.92);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Haze(cairo_t* cr, Rgb c, double y0, double y1, double alpha) {
    // Alpha falls from the given alpha at y0 to 0 at y1.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    // min and abs let y1 lie above y0, so the haze can fade upward; only the band between the two
    // is painted.
    cairo_rectangle(cr, 0, std::min(y0, y1), kW, std::abs(y1 - y0));
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Pine(cairo_t* cr, double x, double base_y, double h, Rgb c, bool snow) {
    // The canopy is 0.42h wide.
    const double w = h * 0.42;
    // The trunk is 0.14 of the canopy width and runs from 0.01h below base_y to 0.15h above it,
    // into the lowest tier.
    cairo_rectangle(cr, x - w * 0.07, base_y - h * 0.15, w * 0.14, h * 0.16);
    SetColor(cr, Shade(c, -0.5));
    cairo_fill(cr);
    // Tiers go bottom first so each higher one overlaps the one below; their bottoms sit 0.12h,
    // 0.39h and 0.66h above base_y with widths w, 0.74w and 0.48w, each 0.42h tall, so the tip is
    // 1.08h above base_y.
    for (int tier = 0; tier < 3; ++tier) {
        const double tb = base_y - h * (0.12 + tier * 0.27);
        const double tw = w * (1.0 - tier * 0.26);
        const double tt = tb - h * 0.42;
        cairo_move_to(cr, x - tw / 2, tb);
        cairo_line_to(cr, x, tt);
        cairo_line_to(cr, x + tw / 2, tb);
        cairo_close_path(cr);
        SetColor(cr, c);
        cairo_fill(cr);
        // The lit left half.
        cairo_move_to(cr, x - tw / 2, tb);
        cairo_line_to(cr, x, tt);
        cairo_line_to(cr, x, tb);
        cairo_close_path(cr);
        SetColor(cr, Shade(c, 0.12));
        cairo_fill(cr);
        if (snow) {
            // The snow cap hangs from the tier's tip, dipping to 55% of the tier height on the
            // left and 60% on the right, notched up to 45% on the centre line.
            cairo_move_to(cr, x - tw * 0.28, tt + (tb - tt) * 0.55);
            cairo_line_to(cr, x, tt);
            cairo_line_to(cr, x + tw * 0.3, tt + (tb - tt) * 0.6);
            cairo_line_to(cr, x, tt + (tb - tt) * 0.45);
            cairo_close_path(cr);
            SetColor(cr, Hex(0xF4F8FF));
            cairo_fill(cr);
        }
    }
}

void RoundTree(cairo_t* cr, double x, double base_y, double h, Rgb leaves, Rgb trunk) {
    // A tapered trunk, 0.1h wide at the ground and 0.06h at half height, where the lowest blobs
    // cover its top.
    cairo_move_to(cr, x - h * 0.05, base_y);
    cairo_line_to(cr, x - h * 0.03, base_y - h * 0.5);
    cairo_line_to(cr, x + h * 0.03, base_y - h * 0.5);
    cairo_line_to(cr, x + h * 0.05, base_y);
    cairo_close_path(cr);
    SetColor(cr, trunk);
    cairo_fill(cr);
    // Each blob is {x offset, height above base, radius} as fractions of h; the crown tops out at
    // 0.98h.
    const std::array<std::array<double, 3>, 5> blobs{{{0, 0.62, 0.3},
                                                      {-0.2, 0.5, 0.22},
                                                      {0.2, 0.52, 0.22},
                                                      {-0.1, 0.78, 0.2},
                                                      {0.12, 0.8, 0.18}}};
    // All blobs go into one path and are filled once, so overlaps show no seams.
    for (const auto& b : blobs) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + b[0] * h, base_y - b[1] * h, b[2] * h, 0, 2 * kPi);
    }
    SetColor(cr, leaves);
    cairo_fill(cr);
    // Each highlight sits 0.3 of its blob's radius up and left of that blob's centre, with 0.55 of
    // its radius, filled one by one at alpha 0.8.
    for (const auto& b : blobs) {
        cairo_arc(cr, x + (b[0] - b[2] * 0.3) * h, base_y - (b[1] + b[2] * 0.3) * h,
                  b[2] * h * 0.55, 0, 2 * kPi);
        SetColor(cr, Shade(leaves, 0.18), 0.8);
        cairo_fill(cr);
    }
}

void DeadTree(cairo_t* cr, double x, double base_y, double h, Rgb c, std::uint32_t seed) {
    Rng rng(seed);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Colour and cap are set once for all segments; cairo_stroke keeps both.
    SetColor(cr, c);
    // Trunk and forked branches, thinner at each level.
    struct Branch {
        double x, y, a, len, w;
    };
    // A depth-first walk over a fixed-size stack instead of recursion.
    std::array<Branch, 32> stack{};
    int n = 0;
    // The trunk points straight up (−π/2, as y grows downward), 0.45h long and 0.06h wide.
    stack[static_cast<size_t>(n++)] = {x, base_y, -kPi / 2, h * 0.45, h * 0.06};
    while (n > 0) {
        const Branch b = stack[static_cast<size_t>(--n)];
        const double ex = b.x + std::cos(b.a) * b.len, ey = b.y + std::sin(b.a) * b.len;
        cairo_move_to(cr, b.x, b.y);
        cairo_line_to(cr, ex, ey);
        cairo_set_line_width(cr, b.w);
        cairo_stroke(cr);
        // Width shrinks by 0.62 per level (0.06h, 0.037h, 0.023h, 0.014h, 0.009h), so four levels
        // fork and the fifth, under 0.012h, ends, giving 31 segments. With n at most 28 before two
        // pushes, the 32-slot stack never holds more than 30.
        if (b.w < h * 0.012 || n > 28) continue;
        for (int k = 0; k < 2; ++k) {
            // One child turns by −0.3 to −0.7 rad and the other by +0.3 to +0.7, so every fork
            // splits to both sides; each child is 55–75% as long and 0.62 as wide.
            const double spread = rng.Range(0.3, 0.7) * (k == 0 ? -1 : 1);
            stack[static_cast<size_t>(n++)] = {ex, ey, b.a + spread, b.len * rng.Range(0.55, 0.75),
                                               b.w * 0.62};
        }
    }
}

void TreeLine(cairo_t* cr, std::uint32_t seed, double base_y, double amplitude, double h, Rgb c,
              int count, bool pines) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // x is jittered inside equal slots of kW / count; with count 10, tree i lands between 80i
        // and 80(i + 1).
        const double x = (i + rng.Range(0, 1)) * kW / count;
        // Heights come from RidgeY with this seed and roughness 0.2, so trees sit on a Ridge drawn
        // with the same seed, base_y, amplitude and roughness 0.2; adding 0.1h sinks each base
        // into the hill.
        const double y = RidgeY(seed, x, base_y, amplitude, 0.2) + h * 0.1;
        // Sizes vary from 0.7 to 1.2 of h and colours by ±0.08 through Shade; round trees get a
        // trunk of Shade(c, −0.5).
        const double th = h * rng.Range(0.7, 1.2);
        if (pines)
            Pine(cr, x, y, th, Shade(c, rng.Range(-0.08, 0.08)));
        else
            RoundTree(cr, x, y, th, Shade(c, rng.Range(-0.08, 0.08)), Shade(c, -0.5));
    }
}

void House(cairo_t* cr, double x, double base_y, double w, double h, const HouseStyle& st) {
    // l is the wall's left edge and top the top of the wall, below the roof.
    const double l = x - w / 2, top = base_y - h;
    // Wall.
    cairo_rectangle(cr, l, top, w, h);
    VerticalGradient(cr, top, base_y, Shade(st.wall, 0.08), Shade(st.wall, -0.18));
    cairo_fill(cr);
    // Half-timbering: a frame, a beam at 0.45h, and braces from the top corners inward to 0.3w and
    // 0.7w along that beam; the line is 3.5% of w but never thinner than 1.5 px.
    if (st.timber) {
        SetColor(cr, st.trim);
        cairo_set_line_width(cr, std::max(1.5, w * 0.035));
        cairo_rectangle(cr, l, top, w, h);
        cairo_move_to(cr, l, top + h * 0.45);
        cairo_line_to(cr, l + w, top + h * 0.45);
        cairo_move_to(cr, l, top);
        cairo_line_to(cr, l + w * 0.3, top + h * 0.45);
        cairo_move_to(cr, l + w, top);
        cairo_line_to(cr, l + w * 0.7, top + h * 0.45);
        cairo_stroke(cr);
    }
    // Roof: a gable with an overhang.
    const double oh = w * 0.08;
    // The eaves start 2 px below the wall top so the roof overlaps the wall with no gap; the ridge
    // is 0.55h above top and the overhang 8% of w on each side.
    cairo_move_to(cr, l - oh, top + 2);
    cairo_line_to(cr, x, top - h * 0.55);
    cairo_line_to(cr, l + w + oh, top + 2);
    cairo_close_path(cr);
    VerticalGradient(cr, top - h * 0.55, top, Shade(st.roof, 0.12), Shade(st.roof, -0.2));
    cairo_fill(cr);
    // A dark stroke along the eave line.
    cairo_move_to(cr, l - oh, top + 2);
    cairo_line_to(cr, l + w + oh, top + 2);
    SetColor(cr, Shade(st.roof, -0.45));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Windows and door.
    const Rgb glass = st.lit_windows ? Hex(0xFFD27A) : Hex(0x34404E);
    const double ww = w * 0.16, wh = h * 0.22;
    // Two windows centred at 22% and 78% of the width, 0.16w by 0.22h, their tops 0.55h below the
    // wall top.
    for (double fx : {0.22, 0.78}) {
        const double wx = l + w * fx - ww / 2, wy = top + h * 0.55;
        // The glow is painted before the glass so it surrounds the pane rather than covering it.
        if (st.lit_windows) Glow(cr, wx + ww / 2, wy + wh / 2, ww * 1.8, Hex(0xFFB040), 0.35);
        cairo_rectangle(cr, wx, wy, ww, wh);
        SetColor(cr, glass);
        // fill_preserve keeps the rectangle so the same path is then stroked as the frame.
        cairo_fill_preserve(cr);
        SetColor(cr, st.trim);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        // A centre mullion down each pane.
        cairo_move_to(cr, wx + ww / 2, wy);
        cairo_line_to(cr, wx + ww / 2, wy + wh);
        cairo_stroke(cr);
    }
    // The door is 0.2w wide and 0.42h tall, centred and standing on base_y.
    cairo_rectangle(cr, x - w * 0.1, base_y - h * 0.42, w * 0.2, h * 0.42);
    SetColor(cr, Shade(st.trim, -0.1));
    cairo_fill(cr);
}

void Castle(cairo_t* cr, double x, double base_y, double s, Rgb stone, Rgb roof, Rgb shade,
            bool lit) {
    // Draws a rectangle standing on base_y, centred on cx, shaded left to right from stone to
    // shade.
    auto block = [&](double cx, double w, double h, bool crenel) {
        const double l = cx - w / 2, t = base_y - h;
        cairo_rectangle(cr, l, t, w, h);
        cairo_pattern_t* p = cairo_pattern_create_linear(l, 0, l + w, 0);
        cairo_pattern_add_color_stop_rgb(p, 0, stone.r, stone.g, stone.b);
        cairo_pattern_add_color_stop_rgb(p, 1, shade.r, shade.g, shade.b);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        // Merlons are m = 7s wide and 0.9m tall, spaced 2m apart from the left edge; the last is
        // trimmed to the remaining width, and the −1 in the bound skips a start within 1 px of the
        // right edge. All merlons fill as one path.
        if (crenel) {
            const double m = 7 * s;
            for (double bx = l; bx < l + w - 1; bx += m * 2) {
                cairo_rectangle(cr, bx, t - m * 0.9, std::min(m, l + w - bx), m * 0.9);
            }
            SetColor(cr, Mix(stone, shade, 0.4));
            cairo_fill(cr);
        }
    };
    // A roof cone whose base overhangs the tower by 3s on each side and whose height is 1.3w,
    // topped by a 12s pole and a flag triangle reaching 10s to the right.
    auto cone = [&](double cx, double w, double top) {
        cairo_move_to(cr, cx - w / 2 - 3 * s, top);
        cairo_line_to(cr, cx, top - w * 1.3);
        cairo_line_to(cr, cx + w / 2 + 3 * s, top);
        cairo_close_path(cr);
        VerticalGradient(cr, top - w * 1.3, top, Shade(roof, 0.15), Shade(roof, -0.25));
        cairo_fill(cr);
        cairo_move_to(cr, cx, top - w * 1.3);
        cairo_line_to(cr, cx, top - w * 1.3 - 12 * s);
        SetColor(cr, shade);
        cairo_set_line_width(cr, 1.5 * s);
        cairo_stroke(cr);
        cairo_move_to(cr, cx, top - w * 1.3 - 12 * s);
        cairo_line_to(cr, cx + 10 * s, top - w * 1.3 - 9 * s);
        cairo_line_to(cr, cx, top - w * 1.3 - 6 * s);
        SetColor(cr, Hex(0xC83030));
        cairo_fill(cr);
    };
    // Rows of 6s × 10s windows centred on cx, the first 20s below top and then every 26s.
    auto windows = [&](double cx, double top, int rows) {
        for (int r = 0; r < rows; ++r) {
            const double wy = top + (20 + r * 26) * s;
            if (lit) Glow(cr, cx, wy + 5 * s, 10 * s, Hex(0xFFB040), 0.4);
            cairo_rectangle(cr, cx - 3 * s, wy, 6 * s, 10 * s);
            SetColor(cr, lit ? Hex(0xFFD27A) : Mix(shade, Hex(0x000000), 0.5));
            cairo_fill(cr);
        }
    };
    // Curtain walls, side towers, keep.
    block(x, 250 * s, 70 * s, true);
    // Outer towers (38s wide, 125s tall, two window rows) stand at ±125s, the curtain wall's ends,
    // so their walls reach ±144s; inner towers (30s wide, 150s tall, three rows) stand at ±60s.
    for (int side = -1; side <= 1; side += 2) {
        const double tx = x + side * 125 * s;
        block(tx, 38 * s, 125 * s, false);
        cone(tx, 38 * s, base_y - 125 * s);
        windows(tx, base_y - 125 * s, 2);
        const double ix = x + side * 60 * s;
        block(ix, 30 * s, 150 * s, false);
        cone(ix, 30 * s, base_y - 150 * s);
        windows(ix, base_y - 150 * s, 3);
    }
    block(x, 70 * s, 200 * s, true);
    // The keep's cone starts 6s above its top, about the 6.3s height of its merlons, and its 50s
    // base with overhang is narrower than the 70s keep.
    cone(x, 44 * s, base_y - 200 * s - 6 * s);
    windows(x - 16 * s, base_y - 200 * s, 4);
    windows(x + 16 * s, base_y - 200 * s, 4);
    // Gate.
    cairo_move_to(cr, x - 16 * s, base_y);
    cairo_line_to(cr, x - 16 * s, base_y - 26 * s);
    cairo_arc(cr, x, base_y - 26 * s, 16 * s, kPi, 2 * kPi);
    cairo_line_to(cr, x + 16 * s, base_y);
    cairo_close_path(cr);
    SetColor(cr, Mix(shade, Hex(0x000000), 0.55));
    cairo_fill(cr);
}

void Banner(cairo_t* cr, double x, double top, double w, double h, Rgb cloth, Rgb emblem) {
    // A rod 8 px wider than the banner and 4 px tall sits just above top.
    cairo_rectangle(cr, x - w / 2 - 4, top - 3, w + 8, 4);
    SetColor(cr, Hex(0xB89040));
    cairo_fill(cr);
    cairo_move_to(cr, x - w / 2, top);
    cairo_line_to(cr, x + w / 2, top);
    cairo_line_to(cr, x + w / 2, top + h);
    // The lower edge notches up by 0.35w at the centre, leaving a tail at each bottom corner.
    cairo_line_to(cr, x, top + h - w * 0.35);
    cairo_line_to(cr, x - w / 2, top + h);
    cairo_close_path(cr);
    // Dark, light, dark across the width, lightest at 40%, to suggest a fold.
    cairo_pattern_t* p = cairo_pattern_create_linear(x - w / 2, 0, x + w / 2, 0);
    const Rgb a = Shade(cloth, -0.25), b = Shade(cloth, 0.1);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 0.4, b.r, b.g, b.b);
    cairo_pattern_add_color_stop_rgb(p, 1, a.r, a.g, a.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Gold edging and an emblem.
    cairo_rectangle(cr, x - w / 2 + 3, top, 2, h - 6);
    cairo_rectangle(cr, x + w / 2 - 5, top, 2, h - 6);
    SetColor(cr, Hex(0xD8B050), 0.9);
    cairo_fill(cr);
    StarPath(cr, x, top + h * 0.38, w * 0.26, w * 0.11, 6, 0);
    SetColor(cr, emblem);
    cairo_fill(cr);
}

void Torch(cairo_t* cr, double x, double y, double glow_radius) {
    // The glow is painted first so handle and flame lie over it; glow_radius affects only the
    // glow.
    Glow(cr, x, y, glow_radius, Hex(0xFF9A30), 0.45);
    // The handle tapers from 8 px wide at y + 4 to 4 px at y + 22.
    cairo_move_to(cr, x - 4, y + 4);
    cairo_line_to(cr, x + 4, y + 4);
    cairo_line_to(cr, x + 2, y + 22);
    cairo_line_to(cr, x - 2, y + 22);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x3A2A1A));
    cairo_fill(cr);
    // The flame's base at y + 5 overlaps the handle's top by 1 px.
    Fire(cr, x, y + 5, 12);
}

void Fire(cairo_t* cr, double x, double base_y, double size) {
    // Layers go from largest to smallest so the smaller cores paint over the outer flame.
    const std::array<std::pair<double, Rgb>, 3> layers{
        {{1.0, Hex(0xE8501A)}, {0.7, Hex(0xFFA030)}, {0.42, Hex(0xFFF0B0)}}};
    for (const auto& [k, c] : layers) {
        // Half-width 0.55·size·k and height 1.3·size·k; for the torch (size 12) the outer layer is
        // 13.2 px wide and 15.6 px tall.
        const double w = size * 0.55 * k, h = size * 1.3 * k;
        cairo_move_to(cr, x - w, base_y);
        // Two Bézier curves meet at the tip (x, base_y − h); their control points differ on each
        // side, so the flame is not mirror-symmetric.
        cairo_curve_to(cr, x - w, base_y - h * 0.5, x - w * 0.2, base_y - h * 0.6, x, base_y - h);
        cairo_curve_to(cr, x + w * 0.3, base_y - h * 0.55, x + w, base_y - h * 0.45, x + w, base_y);
        cairo_close_path(cr);
        SetColor(cr, c);
        cairo_fill(cr);
    }
}

// With a back wall 400 px wide depth is 2: d = 0 gives 1, d = 0.5 gives 1/1.5 ≈ 0.667, and d = 1
// gives 0.5, the back wall's size relative to the canvas.
double Room::ScaleAt(double d) const {
    const double depth = kW / (right - left);  // how many times smaller the back wall is
    return 1.0 / (1.0 + d * (depth - 1.0));
}

namespace {
// Converts depth d into the fraction of the way on screen from the canvas border to the back wall,
// 0 at d = 0 and 1 at d = 1; for depth 2, d = 0.5 gives (1 − 0.667)/0.5 ≈ 0.667. The back wall
// must be narrower than kW for the denominator to be non-zero.
double Toward(const Room& r, double d) {
    const double depth = kW / (r.right - r.left);
    return (1.0 - r.ScaleAt(d)) / (1.0 - 1.0 / depth);
}
}  // namespace

// Each edge interpolates from the canvas border, the front plane, to the matching back-wall edge.
double Room::LeftAt(double d) const { return Lerp(0, left, Toward(*this, d)); }
double Room::RightAt(double d) const { return Lerp(kW, right, Toward(*this, d)); }
double Room::FloorAt(double d) const { return Lerp(kH, floor, Toward(*this, d)); }
double Room::CeilingAt(double d) const { return Lerp(0, top, Toward(*this, d)); }

void RoomShell(cairo_t* cr, const Room& r, Rgb wall, Rgb side, Rgb floor, Rgb ceiling) {
    // The back wall comes first; the side walls, floor and ceiling then join its corners to the
    // canvas corners.
    cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.floor - r.top);
    VerticalGradient(cr, r.top, r.floor, Shade(wall, -0.1), wall);
    cairo_fill(cr);
    for (int s = -1; s <= 1; s += 2) {
        // s = −1 draws the left wall from x = 0 and s = 1 the right one from kW; each darkens
        // toward the canvas edge.
        const double edge = s < 0 ? 0 : kW, inner = s < 0 ? r.left : r.right;
        cairo_move_to(cr, edge, 0);
        cairo_line_to(cr, inner, r.top);
        cairo_line_to(cr, inner, r.floor);
        cairo_line_to(cr, edge, kH);
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(edge, 0, inner, 0);
        const Rgb a = Shade(side, -0.35);
        cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
        cairo_pattern_add_color_stop_rgb(p, 1, side.r, side.g, side.b);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    // The floor shades from Shade(floor, −0.2) at the back wall to floor at the canvas bottom; the
    // ceiling runs from Shade(ceiling, −0.4) at the canvas top to ceiling at the back wall.
    cairo_move_to(cr, 0, kH);
    cairo_line_to(cr, r.left, r.floor);
    cairo_line_to(cr, r.right, r.floor);
    cairo_line_to(cr, kW, kH);
    cairo_close_path(cr);
    VerticalGradient(cr, r.floor, kH, Shade(floor, -0.2), floor);
    cairo_fill(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, kW, 0);
    cairo_line_to(cr, r.right, r.top);
    cairo_line_to(cr, r.left, r.top);
    cairo_close_path(cr);
    VerticalGradient(cr, 0, r.top, Shade(ceiling, -0.4), ceiling);
    cairo_fill(cr);
}

void StoneCourses(cairo_t* cr, double x0, double y0, double x1, double y1, double course,
                  Rgb mortar, double alpha, std::uint32_t seed) {
    Rng rng(seed);
    // The clip keeps the stones inside the rectangle; restore removes it.
    cairo_save(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_clip(cr);
    int row = 0;
    for (double y = y0; y < y1; y += course, ++row) {
        cairo_move_to(cr, x0, y);
        cairo_line_to(cr, x1, y);
        // Odd rows start one course further left so the joints stagger.
        double x = x0 - (row % 2) * course;
        while (x < x1) {
            // Stones are 1.4 to 2.4 courses wide.
            const double w = course * rng.Range(1.4, 2.4);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, y + course);
            // A faint tone per stone.
            const double tone = rng.Range(-0.06, 0.06);
            cairo_rectangle(cr, x, y, w, course);
            SetColor(cr, tone > 0 ? Hex(0xFFFFFF) : Hex(0x000000), std::abs(tone));
            cairo_fill(cr);
            x += w;
        }
    }
    SetColor(cr, mortar, alpha);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Planks(cairo_t* cr, double x0, double y0, double x1, double y1, double plank, Rgb line,
            double alpha, bool vertical) {
    cairo_save(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_clip(cr);
    // Lines fall every plank pixels starting at x0 or y0; one exactly at x1 or y1 is not drawn.
    if (vertical) {
        for (double x = x0; x < x1; x += plank) {
            cairo_move_to(cr, x, y0);
            cairo_line_to(cr, x, y1);
        }
    } else {
        for (double y = y0; y < y1; y += plank) {
            cairo_move_to(cr, x0, y);
            cairo_line_to(cr, x1, y);
        }
    }
    SetColor(cr, line, alpha);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void FloorGrid(cairo_t* cr, const Room& r, int rows, int columns, Rgb line, double alpha) {
    // Clipping to the floor trapezoid trims every grid line to the floor.
    cairo_save(cr);
    cairo_move_to(cr, 0, kH);
    cairo_line_to(cr, r.left, r.floor);
    cairo_line_to(cr, r.right, r.floor);
    cairo_line_to(cr, kW, kH);
    cairo_close_path(cr);
    cairo_clip(cr);
    for (int i = 0; i <= columns; ++i) {
        const double k = static_cast<double>(i) / columns;
        // Lines run from a bottom span three canvas widths wide (−kW to 2kW) to a back span three
        // back-wall widths wide, so lines off the floor's sides are drawn and clipped too. At k =
        // 1/3 a line runs from (0, kH) to (left, floor), exactly the floor's left edge, so with
        // columns a multiple of 3 two lines fall on the floor's edges.
        cairo_move_to(cr, Lerp(-kW, 2 * kW, k), kH);
        cairo_line_to(cr, Lerp(r.left - (r.right - r.left), r.right + (r.right - r.left), k),
                      r.floor);
    }
    for (int j = 0; j < rows; ++j) {
        // Cross lines at FloorAt(j / rows) follow the room's foreshortening; j = 0 is the canvas
        // bottom, and the back edge (j = rows) is not drawn.
        const double y = r.FloorAt(static_cast<double>(j) / rows);
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kW, y);
    }
    SetColor(cr, line, alpha);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Column(cairo_t* cr, const Room& r, double d, int side, Rgb stone) {
    // Everything scales by ScaleAt(d): the column is 70 px wide at the front and 35 px at the back
    // of a room whose back wall is half the canvas width.
    const double s = r.ScaleAt(d);
    const double w = 70 * s;
    // The column's outer face sits 40s in from the side wall at that depth.
    const double x = side < 0 ? r.LeftAt(d) + 40 * s + w / 2 : r.RightAt(d) - 40 * s - w / 2;
    const double bottom = r.FloorAt(d), top = r.CeilingAt(d);
    cairo_rectangle(cr, x - w / 2, top, w, bottom - top);
    cairo_pattern_t* p = cairo_pattern_create_linear(x - w / 2, 0, x + w / 2, 0);
    const Rgb dark = Shade(stone, -0.45), light = Shade(stone, 0.25);
    cairo_pattern_add_color_stop_rgb(p, 0, dark.r, dark.g, dark.b);
    // Dark, light, dark across the width, lightest at 35%, so the column looks round and lit from
    // the left.
    cairo_pattern_add_color_stop_rgb(p, 0.35, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Base and capital blocks.
    for (double y : {bottom - 22 * s, top + 4 * s}) {
        cairo_rectangle(cr, x - w * 0.65, y, w * 1.3, 18 * s);
        SetColor(cr, Shade(stone, -0.1));
        cairo_fill(cr);
        cairo_rectangle(cr, x - w * 0.65, y, w * 1.3, 4 * s);
        SetColor(cr, Shade(stone, 0.2));
        cairo_fill(cr);
    }
}

void ArchWindow(cairo_t* cr, double x, double y, double w, double h, Rgb glass, bool beam) {
    // The outline is rebuilt each time because stroke and fill both clear the path.
    auto shape = [&] {
        cairo_move_to(cr, x - w / 2, y + h);
        cairo_line_to(cr, x - w / 2, y + w / 2);
        cairo_arc(cr, x, y + w / 2, w / 2, kPi, 2 * kPi);
        cairo_line_to(cr, x + w / 2, y + h);
        cairo_close_path(cr);
    };
    shape();
    SetColor(cr, Hex(0x1A1410), 0.8);
    cairo_set_line_width(cr, w * 0.16);
    // The frame is stroked before the glass fill, which then paints over the inner half of the
    // stroke, so 0.08w of frame shows around the opening.
    cairo_stroke(cr);
    shape();
    VerticalGradient(cr, y, y + h, Shade(glass, 0.5), glass);
    cairo_fill(cr);
    // Cross bars: a vertical one at x and a horizontal one at 0.55h.
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y + h);
    cairo_move_to(cr, x - w / 2, y + h * 0.55);
    cairo_line_to(cr, x + w / 2, y + h * 0.55);
    SetColor(cr, Hex(0x2A2018), 0.8);
    cairo_set_line_width(cr, std::max(1.5, w * 0.06));
    cairo_stroke(cr);
    if (beam) {
        // The beam starts at the arch's spring line and spreads to the canvas bottom, from x −
        // 0.2w to x + 1.6w there, slanting right; its alpha fades from 0.22 at the window top to 0
        // at the bottom.
        cairo_move_to(cr, x - w / 2, y + w / 2);
        cairo_line_to(cr, x + w / 2, y + w / 2);
        cairo_line_to(cr, x + w * 1.6, kH);
        cairo_line_to(cr, x - w * 0.2, kH);
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, kH);
        cairo_pattern_add_color_stop_rgba(p, 0, glass.r, glass.g, glass.b, 0.22);
        cairo_pattern_add_color_stop_rgba(p, 1, glass.r, glass.g, glass.b, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
}

// Works on the Canvas rather than a cairo context, so it belongs after all drawing; the grain goes
// on before the vignette.
void Finish(Canvas& canvas, std::uint32_t seed) {
    AddGrain(canvas, 0.025, seed);
    Vignette(canvas, 0.4);
}

}  // namespace art::scene
