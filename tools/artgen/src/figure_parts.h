// What the parts of a battle figure share: its proportions, the view of a heading, and
// the ink helpers. The body is drawn in figure.cpp, the things in its hands in
// figure_items.cpp.
#pragma once

#include <cairo.h>

#include <cmath>

#include "canvas.h"
#include "figure.h"

namespace art::figure {

inline constexpr double kCx = 16;
inline constexpr double kHeadY = 10.4;
inline constexpr double kHeadR = 6.5;
inline constexpr double kGround = 29.6;

// Where a point at body angle `theta` (0 forward, +90 degrees the figure's left) lands
// for the heading: its screen offset from the axis and how much it faces the viewer.
struct View {
    double phi;
    double Sin() const { return std::sin(phi); }
    double Cos() const { return std::cos(phi); }
    double X(double theta, double r) const { return r * std::sin(theta + phi); }
    double Depth(double theta) const { return std::cos(theta + phi); }
    // +1 when the figure looks to the right half of the screen.
    double Side() const { return Sin() >= 0 ? 1 : -1; }
};

void Ink(cairo_t* cr, Rgb fill, double width = 1.5);

// A thick rounded stroke with an ink edge (arms, shafts).
void Limb(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c);

// The item `kind` (a weapon kind 0..5) in the hand at (hx, hy); `out` is +1 when the hand
// is on the right half of the figure. The off hand holds a shield, a book or a flame.
void HandItem(cairo_t* cr, const FigureLook& f, int kind, double hx, double hy, double out,
              const View& v, bool off_hand);

// The halo and wisps of an aura in the trim colour, behind the whole figure.
void Aura(cairo_t* cr, const FigureLook& f);
// A spectre's lower body: the outfit from the waist frays into points that fade out.
// `wa` is the half width of the waist.
void SpectralSkirt(cairo_t* cr, const FigureLook& f, const View& v, double wa);
// Eyes that shine in the eye colour instead of the painted ones.
void GlowingEyes(cairo_t* cr, const FigureLook& f, const View& v);
// Goggles pushed up on the forehead: a strap round the head and two lenses in front.
void Goggles(cairo_t* cr, const View& v);

}  // namespace art::figure
