// The otherworldly parts of a battle figure: the halo and wisps of an aura, the tattered
// lower body of a spectre and its glowing eyes, and the goggles of a tinkerer. Each is
// drawn only when the descriptor asks for it.
#include <array>
#include <cmath>

#include "figure_parts.h"
#include "glyphs.h"
#include "noise.h"

namespace art::figure {

void Aura(cairo_t* cr, const FigureLook& f) {
    // A dark ring first, so the halo reads on a light ground as well as on a dark one.
    Glow(cr, kCx, 17, 16, Shade(f.trim, -0.7), 0.45);
    Glow(cr, kCx, 16, 13, f.trim, 0.55);
    // Tongues of light rising from the ground round the body.
    constexpr std::array<std::array<double, 3>, 4> kWisps{
        {{-9.5, 12.5, 1.0}, {-6.0, 7.5, 0.8}, {6.5, 9.0, 0.85}, {10.0, 14.0, 1.0}}};
    for (const auto& w : kWisps) {
        const double x = kCx + w[0], top = w[1], lean = w[0] > 0 ? 1.2 : -1.2;
        cairo_move_to(cr, x - 1.6 * w[2], 29);
        cairo_curve_to(cr, x - 2.2 * w[2], 23, x + lean, top + 5, x + lean * 1.6, top);
        cairo_curve_to(cr, x + lean * 0.4, top + 6, x + 2.0 * w[2], 23, x + 1.6 * w[2], 29);
        cairo_close_path(cr);
        SetColor(cr, f.trim, 0.55);
        cairo_fill(cr);
    }
}

void SpectralSkirt(cairo_t* cr, const FigureLook& f, const View& v, double wa) {
    // From the waist the robe frays into ragged points that fade before the ground.
    const double waist = 22.4, hem = 29.2;
    const double w = wa * 1.5;
    const double sway = v.Sin() * 1.2;
    cairo_move_to(cr, kCx - wa, waist);
    cairo_line_to(cr, kCx - w + sway, hem - 2.2);
    constexpr int kPoints = 5;
    for (int i = 0; i < kPoints; ++i) {
        const double x0 = kCx - w + sway + (2 * w) * (i + 0.5) / kPoints;
        const double x1 = kCx - w + sway + (2 * w) * (i + 1.0) / kPoints;
        const double depth = (i % 2 == 0) ? hem : hem - 1.4;
        cairo_line_to(cr, x0 + sway * 0.5, depth);
        cairo_line_to(cr, x1, hem - 2.6);
    }
    cairo_line_to(cr, kCx + wa, waist);
    cairo_close_path(cr);
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, waist, 0, hem);
    const Rgb top = f.outfit, low = Mix(f.outfit, f.trim, 0.45);
    cairo_pattern_add_color_stop_rgba(fade, 0, top.r, top.g, top.b, 1.0);
    cairo_pattern_add_color_stop_rgba(fade, 0.55, low.r, low.g, low.b, 0.8);
    cairo_pattern_add_color_stop_rgba(fade, 1, low.r, low.g, low.b, 0.0);
    cairo_set_source(cr, fade);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fade);
    // The ink edge fades with the cloth.
    cairo_pattern_t* edge = cairo_pattern_create_linear(0, waist, 0, hem);
    cairo_pattern_add_color_stop_rgba(edge, 0, kInk.r, kInk.g, kInk.b, 1.0);
    cairo_pattern_add_color_stop_rgba(edge, 1, kInk.r, kInk.g, kInk.b, 0.0);
    cairo_set_source(cr, edge);
    cairo_set_line_width(cr, 1.3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_pattern_destroy(edge);
}

void GlowingEyes(cairo_t* cr, const FigureLook& f, const View& v) {
    for (double theta : {-0.52, 0.52}) {
        const double d = v.Depth(theta);
        if (d < 0.2) continue;
        const double ex = kCx + v.X(theta, kHeadR * 0.92), ey = kHeadY + 1.2;
        Glow(cr, ex, ey, 2.8, f.eyes, 0.9);
        Ellipse(cr, ex, ey, 0.7 * (0.45 + 0.55 * d) + 0.3, 0.9);
        SetColor(cr, Shade(f.eyes, 0.6));
        cairo_fill(cr);
    }
}

void Goggles(cairo_t* cr, const View& v) {
    const Rgb brass = Hex(0xC8963A);
    const double y = kHeadY - 3.4;
    // The strap round the head.
    cairo_save(cr);
    cairo_arc(cr, kCx, kHeadY, kHeadR + 0.9, 0, 2 * kPi);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, y - 1.0, 32, 1.8);
    SetColor(cr, Hex(0x4A3424));
    cairo_fill(cr);
    cairo_restore(cr);
    // The two lenses where the forehead faces the viewer.
    for (double theta : {-0.5, 0.5}) {
        const double d = v.Depth(theta);
        if (d < 0.15) continue;
        const double lx = kCx + v.X(theta, kHeadR * 0.95);
        Ellipse(cr, lx, y, 1.9 * (0.45 + 0.55 * d), 1.9);
        Ink(cr, brass, 0.9);
        Ellipse(cr, lx, y, 1.1 * (0.45 + 0.55 * d), 1.1);
        SetColor(cr, Hex(0x8ADCF4));
        cairo_fill(cr);
        cairo_rectangle(cr, lx - 0.6, y - 0.9, 0.6, 0.6);
        SetColor(cr, Hex(0xFFFFFF), 0.9);
        cairo_fill(cr);
    }
}

}  // namespace art::figure
