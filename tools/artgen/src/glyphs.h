// Small emblem shapes shared by the icons, the sprites and the scenes: sword, shield,
// boot, hourglass, arrows, stars.
#pragma once

#include <cairo.h>

#include "canvas.h"

namespace art {

inline constexpr Rgb kInk = Hex(0x141020);  // the outline colour of all small art

// A heater shield outline as the current path: top edge at `top`, `w` wide, `h` high.
void ShieldPath(cairo_t* cr, double cx, double top, double w, double h);
// A solid shield with rim and a cross emblem.
void DrawShield(cairo_t* cr, double cx, double top, double w, double h, Rgb body, Rgb rim,
                Rgb emblem, double outline);
// A sword from the pommel (x0, y0) to the tip (x1, y1); `width` is the blade width.
void DrawSword(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb blade,
               Rgb hilt, double outline);
// A boot seen from the side, toe to the right, inside the box.
void DrawBoot(cairo_t* cr, double x, double y, double w, double h, Rgb leather, double outline);
// An hourglass inside the box.
void DrawHourglass(cairo_t* cr, double x, double y, double w, double h, Rgb frame, Rgb sand,
                   double outline);
// A circular arrow around (cx, cy), turning clockwise.
void DrawTurnArrow(cairo_t* cr, double cx, double cy, double r, double width, Rgb fill,
                   double outline);
// A star path with `points` points.
void StarPath(cairo_t* cr, double cx, double cy, double r_out, double r_in, int points,
              double rotation);
// A four-pointed sparkle.
void Sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha);

}  // namespace art
