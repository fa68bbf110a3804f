// Building blocks of the 800 x 600 story backgrounds: skies, layered land, trees,
// buildings, and the pieces of a room seen in one-point perspective.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "canvas.h"
#include "noise.h"
#include "themes.h"

namespace art::scene {

constexpr double kW = 800, kH = 600;

struct SkyColors {
    Rgb top, horizon, haze;  // haze tints the far layers
    Rgb light;               // sun or moon
};
SkyColors SkyOf(TimeOfDay time);

void Sky(cairo_t* cr, const SkyColors& sky, double horizon_y);
void Sun(cairo_t* cr, double x, double y, double r, Rgb c);
void Moon(cairo_t* cr, double x, double y, double r);
void Stars(cairo_t* cr, std::uint32_t seed, int count, double max_y);
// Soft cloud banks between y0 and y1.
void Clouds(cairo_t* cr, std::uint32_t seed, int count, double y0, double y1, Rgb c, double alpha);

// A land silhouette along the whole width: heights around `base_y` varying by
// `amplitude`, with `roughness` 0 (rolling) .. 1 (jagged). Filled to the bottom with a
// gradient from `top` to `bottom`.
void Ridge(cairo_t* cr, std::uint32_t seed, double base_y, double amplitude, double roughness,
           Rgb top, Rgb bottom);
// The ridge's height at x, as Ridge draws it.
double RidgeY(std::uint32_t seed, double x, double base_y, double amplitude, double roughness);
// Snow on the peaks of a ridge above `line_y`.
void RidgeSnow(cairo_t* cr, std::uint32_t seed, double base_y, double amplitude, double roughness,
               double line_y);
// A translucent band of the haze colour over everything below y0 fading out at y1.
void Haze(cairo_t* cr, Rgb c, double y0, double y1, double alpha);

void Pine(cairo_t* cr, double x, double base_y, double h, Rgb c, bool snow = false);
void RoundTree(cairo_t* cr, double x, double base_y, double h, Rgb leaves, Rgb trunk);
void DeadTree(cairo_t* cr, double x, double base_y, double h, Rgb c, std::uint32_t seed);
// A row of trees along a ridge line.
void TreeLine(cairo_t* cr, std::uint32_t seed, double base_y, double amplitude, double h, Rgb c,
              int count, bool pines);

struct HouseStyle {
    Rgb wall, roof, trim;
    bool lit_windows = false;
    bool timber = false;  // half-timbered facade
};
// A house facade standing on base_y, w wide; the roof adds about h/2 on top.
void House(cairo_t* cr, double x, double base_y, double w, double h, const HouseStyle& style);
// A castle silhouette with towers, centred on x, `scale` 1 = about 260 px wide.
void Castle(cairo_t* cr, double x, double base_y, double scale, Rgb stone, Rgb roof, Rgb shade,
            bool lit_windows);
void Banner(cairo_t* cr, double x, double top, double w, double h, Rgb cloth, Rgb emblem);
// A torch or lamp with its glow.
void Torch(cairo_t* cr, double x, double y, double glow_radius);
void Fire(cairo_t* cr, double x, double base_y, double size);

// One-point perspective room: the back wall rectangle and the vanishing point.
struct Room {
    double left, top, right, floor;  // back wall
    // The screen x of the left or right wall at depth d (0 front .. 1 back wall) and the
    // scale of things at that depth.
    double LeftAt(double d) const;
    double RightAt(double d) const;
    double FloorAt(double d) const;
    double CeilingAt(double d) const;
    double ScaleAt(double d) const;
};
void RoomShell(cairo_t* cr, const Room& room, Rgb wall, Rgb side, Rgb floor, Rgb ceiling);
// Stone blocks or planks over a region.
void StoneCourses(cairo_t* cr, double x0, double y0, double x1, double y1, double course,
                  Rgb mortar, double alpha, std::uint32_t seed);
void Planks(cairo_t* cr, double x0, double y0, double x1, double y1, double plank, Rgb line,
            double alpha, bool vertical);
// Floor tiles converging on the vanishing point.
void FloorGrid(cairo_t* cr, const Room& room, int rows, int columns, Rgb line, double alpha);
// A round column standing at depth d on the left (side -1) or right (+1).
void Column(cairo_t* cr, const Room& room, double d, int side, Rgb stone);
// An arched window with light falling through it.
void ArchWindow(cairo_t* cr, double x, double y, double w, double h, Rgb glass, bool beam);

// Final touches every background gets: grain and a vignette.
void Finish(Canvas& canvas, std::uint32_t seed);

}  // namespace art::scene
