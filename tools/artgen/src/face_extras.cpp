// The portraits' headgear and extras: helmet, hood, hat, crown, circlet, bandana, horns,
// glasses, eyepatch and earrings, drawn over the finished face.
#include <array>
#include <cmath>

#include "face_parts.h"
#include "noise.h"

namespace art::portrait {

// ---- Headgear and extras -------------------------------------------------------------------

namespace {

// Goggles pushed up on the forehead: a leather strap round the head and two round brass
// lenses over the fringe.
void Goggles(cairo_t* cr, const Shape& s) {
    // The strap sits 22 below s.top, and its ends drop 14 further at 8 past each cheek, so it bows
    // up over the middle of the forehead.
    const Rgb leather = Hex(0x4A3424), brass = Hex(0xC8963A);
    const double y = s.top + 22;
    cairo_move_to(cr, kCx - s.cheek - 8, y + 14);
    cairo_curve_to(cr, kCx - 24, y - 6, kCx + 24, y - 6, kCx + s.cheek + 8, y + 14);
    // The same curve is laid twice, first 11 wide in kLine and then 7 wide in leather, which
    // leaves a dark edge about 2 wide along each side of the strap.
    Line(cr, kLine, 11);
    cairo_move_to(cr, kCx - s.cheek - 8, y + 14);
    cairo_curve_to(cr, kCx - 24, y - 6, kCx + 24, y - 6, kCx + s.cheek + 8, y + 14);
    Line(cr, leather, 7);
    for (int side : {-1, 1}) {
        const double lx = kCx + side * 19;
        // Lens centres sit 19 either side of kCx. With an outer radius of 15, their brass rims
        // come within 4 of the centre, and the bridge below closes that gap.
        cairo_arc(cr, lx, y + 1, 15, 0, 2 * kPi);
        Outline(cr, brass, 2.6);
        // The glass, radius 10.5, is stroked dark with cairo_stroke_preserve, so the same circle
        // can then take the gradient fill.
        cairo_arc(cr, lx, y + 1, 10.5, 0, 2 * kPi);
        SetColor(cr, kLine);
        cairo_set_line_width(cr, 2);
        cairo_stroke_preserve(cr);
        RadialGradient(cr, lx - 3, y - 2, 1, 11, Hex(0xD8F4FF), Hex(0x4A9AC8));
        cairo_fill(cr);
        // A small white glint sits up and to the left of each lens centre. cairo_fill clears the
        // path, so the next lens arc starts without a line joining it to this one.
        cairo_arc(cr, lx - 4, y - 3, 2.6, 0, 2 * kPi);
        SetColor(cr, Hex(0xFFFFFF), 0.9);
        cairo_fill(cr);
    }
    // The bridge runs from kCx-5 to kCx+5, overlapping each brass rim, which ends at kCx±4, by 1.
    cairo_move_to(cr, kCx - 5, y + 1);
    cairo_line_to(cr, kCx + 5, y + 1);
    Line(cr, brass, 3);
}

}  // namespace

// Every colour in the halo and the flames is derived from p.trim alone, either directly or through
// Shade.
void Aura(cairo_t* cr, const Person& p) {
    // A halo in the trim colour behind head and shoulders, with a dark rim so it stands
    // off the frame, and flames of it rising past the shoulders.
    cairo_rectangle(cr, 0, 0, 192, 192);
    // The halo gradient is centred at (kCx, 104) and runs from radius 30 to 100, over a rectangle
    // covering 192 by 192 from the origin.
    RadialGradient(cr, kCx, 104, 30, 100, p.trim, Shade(p.trim, -0.8), 0.75, 0.0);
    cairo_fill(cr);
    // Each row holds the x offset from kCx, the y of the tip and the half-width at the base. Rows
    // pair up left and right, but with slightly different heights, so the two sides are not exact
    // mirrors.
    constexpr std::array<std::array<double, 3>, 6> kFlames{
        {{-84, 96, 16}, {-62, 60, 14}, {-40, 30, 11}, {40, 34, 11}, {62, 58, 14}, {84, 92, 16}}};
    for (const auto& fl : kFlames) {
        const double x = kCx + fl[0], top = fl[1], w = fl[2];
        // Each flame leans 10 away from the centre. Example: row {-84, 96, 16} gives a base from
        // kCx-100 to kCx-68 at y 196 and a tip at (kCx-94, 96).
        const double lean = fl[0] > 0 ? 10 : -10;
        cairo_move_to(cr, x - w, 196);
        cairo_curve_to(cr, x - w * 1.2, 150, x + lean * 0.2, top + 40, x + lean, top);
        cairo_curve_to(cr, x + lean * 0.1, top + 46, x + w * 1.2, 150, x + w, 196);
        cairo_close_path(cr);
        // Each flame is shaded along its own height, from its tip down to 196.
        VerticalGradient(cr, top, 196, Shade(p.trim, 0.4), p.trim, 0.0, 0.6);
        cairo_fill(cr);
    }
}

// Each extra is keyed by name through p.Has and drawn in a fixed order, so a later one paints over
// an earlier one: horns over a crown, glasses over goggles, an eyepatch over glasses. The tests
// are independent, so any combination can be drawn together.
void Extras(cairo_t* cr, const Person& p, const Shape& s) {
    const double t = s.top;
    if (p.Has("helmet")) {
        // A plume rising from the crown, drawn first so the dome hides its root.
        cairo_move_to(cr, kCx - 10, t - 6);
        cairo_curve_to(cr, kCx - 14, t - 40, kCx + 30, t - 48, kCx + 64, t - 26);
        cairo_curve_to(cr, kCx + 40, t - 30, kCx + 24, t - 24, kCx + 12, t - 4);
        cairo_close_path(cr);
        Outline(cr, p.trim, 2.2);
        // The helmet is one closed path. It runs up the outer edge from eye_y+20, over the dome
        // and down the far side, then steps 12 inward and returns round the face opening to the
        // start, so the fill leaves the face uncovered.
        cairo_move_to(cr, kCx - s.cheek - 8, s.eye_y + 20);
        cairo_line_to(cr, kCx - s.cheek - 10, s.eye_y - 30);
        cairo_curve_to(cr, kCx - s.cheek - 10, t - 18, kCx + s.cheek + 10, t - 18,
                       kCx + s.cheek + 10, s.eye_y - 30);
        cairo_line_to(cr, kCx + s.cheek + 8, s.eye_y + 20);
        cairo_line_to(cr, kCx + s.cheek - 4, s.eye_y + 20);
        cairo_line_to(cr, kCx + s.cheek - 6, s.eye_y - 22);
        cairo_curve_to(cr, kCx + 20, s.eye_y - 30, kCx - 20, s.eye_y - 30, kCx - s.cheek + 6,
                       s.eye_y - 22);
        cairo_line_to(cr, kCx - s.cheek + 4, s.eye_y + 20);
        cairo_close_path(cr);
        SetColor(cr, kLine);
        cairo_set_line_width(cr, 2.6);
        cairo_stroke_preserve(cr);
        VerticalGradient(cr, t - 18, s.eye_y + 20, Hex(0xEEF2F6), Hex(0x7A8494));
        cairo_fill(cr);
        // A trim-coloured brow band crosses the front edge of the helmet and bows up between the
        // sides at eye_y-30.
        cairo_move_to(cr, kCx - s.cheek, s.eye_y - 30);
        cairo_curve_to(cr, kCx - 20, s.eye_y - 40, kCx + 20, s.eye_y - 40, kCx + s.cheek,
                       s.eye_y - 30);
        Line(cr, p.trim, 4);
    }
    if (p.Has("hood")) {
        // The hood takes the outfit colour lightened slightly, so it reads as part of the
        // clothing.
        const Rgb cloth = Shade(p.outfit, 0.05);
        // The hood is a single loop, like the helmet. It goes up from kCx-70 at the bottom, over
        // the head at t-24 and down to kCx+70, then back along the face opening from kCx+40, so
        // the face stays clear without a second subpath.
        cairo_move_to(cr, kCx - 70, 196);
        cairo_curve_to(cr, kCx - 80, 120, kCx - 74, t - 20, kCx, t - 24);
        cairo_curve_to(cr, kCx + 74, t - 20, kCx + 80, 120, kCx + 70, 196);
        cairo_line_to(cr, kCx + 40, 196);
        cairo_curve_to(cr, kCx + s.cheek + 12, 150, kCx + s.cheek + 10, s.eye_y - 30, kCx + 20,
                       t - 2);
        cairo_curve_to(cr, kCx + 8, t - 6, kCx - 8, t - 6, kCx - 20, t - 2);
        cairo_curve_to(cr, kCx - s.cheek - 10, s.eye_y - 30, kCx - s.cheek - 12, 150, kCx - 40,
                       196);
        cairo_close_path(cr);
        SetColor(cr, kLine);
        cairo_set_line_width(cr, 2.6);
        cairo_stroke_preserve(cr);
        VerticalGradient(cr, t - 24, 196, Shade(cloth, 0.1), Shade(cloth, -0.35));
        cairo_fill(cr);
        // A trim line follows the rim of the face opening, from y 160 on one side to y 160 on the
        // other.
        cairo_move_to(cr, kCx - s.cheek - 6, 160);
        cairo_curve_to(cr, kCx - s.cheek - 8, s.eye_y - 30, kCx - 20, t - 2, kCx, t - 4);
        cairo_curve_to(cr, kCx + 20, t - 2, kCx + s.cheek + 8, s.eye_y - 30, kCx + s.cheek + 6,
                       160);
        Line(cr, p.trim, 3);
    }
    if (p.Has("hat")) {
        // The crown of the hat leans to the viewer's right, with its tip at (kCx+80, t-34), while
        // its base spans kCx-44 to kCx+44 at t+18.
        const Rgb hat = Shade(p.outfit, -0.05);
        cairo_move_to(cr, kCx - 44, t + 18);
        cairo_curve_to(cr, kCx - 36, t - 20, kCx - 30, t - 40, kCx + 10, t - 52);
        cairo_curve_to(cr, kCx + 30, t - 58, kCx + 60, t - 50, kCx + 80, t - 34);
        cairo_curve_to(cr, kCx + 50, t - 40, kCx + 32, t - 32, kCx + 30, t - 12);
        cairo_curve_to(cr, kCx + 34, t, kCx + 40, t + 10, kCx + 44, t + 18);
        cairo_close_path(cr);
        Outline(cr, hat);
        // The brim is drawn after the crown so that it covers the crown's base, and the trim band
        // goes over both.
        Ellipse(cr, kCx, t + 20, 84, 14);
        Outline(cr, Shade(hat, 0.1));
        cairo_move_to(cr, kCx - 42, t + 10);
        cairo_curve_to(cr, kCx - 10, t + 16, kCx + 20, t + 16, kCx + 43, t + 10);
        Line(cr, p.trim, 7);
    }
    if (p.Has("crown")) {
        const double base = t + 10;
        cairo_move_to(cr, kCx - 36, base);
        // Nine x positions are set 9 apart. Even indices rise 30 above the base and odd ones rise
        // 14, giving five points with four notches between them.
        const std::array<double, 9> tips{-36, -27, -18, -9, 0, 9, 18, 27, 36};
        for (size_t i = 0; i < tips.size(); ++i)
            cairo_line_to(cr, kCx + tips[i], base - (i % 2 == 0 ? 30 : 14));
        cairo_line_to(cr, kCx + 36, base);
        cairo_close_path(cr);
        SetColor(cr, kLine);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke_preserve(cr);
        VerticalGradient(cr, base - 30, base, Hex(0xFFF0A0), Hex(0xC89020));
        cairo_fill(cr);
        // Jewels sit under the points at -18, 0 and 18, 8 above the base, with red in the middle
        // and blue on either side.
        for (double x : {-18.0, 0.0, 18.0}) {
            cairo_arc(cr, kCx + x, base - 8, 4, 0, 2 * kPi);
            Outline(cr, x == 0 ? Hex(0xE03050) : Hex(0x3A8AE0), 1.4);
        }
    }
    // The tiara shares the circlet's band and centre gem and only adds the raised triangle behind
    // the gem.
    if (p.Has("circlet") || p.Has("tiara")) {
        const double y = s.eye_y - 40;
        cairo_move_to(cr, kCx - s.cheek - 2, y + 6);
        cairo_curve_to(cr, kCx - 20, y - 6, kCx + 20, y - 6, kCx + s.cheek + 2, y + 6);
        // The band is laid twice, 6 wide in kLine and then 3.4 wide in gold, leaving a dark edge
        // of 1.3 on each side.
        Line(cr, kLine, 6);
        cairo_move_to(cr, kCx - s.cheek - 2, y + 6);
        cairo_curve_to(cr, kCx - 20, y - 6, kCx + 20, y - 6, kCx + s.cheek + 2, y + 6);
        Line(cr, Hex(0xF0C848), 3.4);
        if (p.Has("tiara")) {
            cairo_move_to(cr, kCx - 12, y - 2);
            cairo_line_to(cr, kCx, y - 18);
            cairo_line_to(cr, kCx + 12, y - 2);
            cairo_close_path(cr);
            Outline(cr, Hex(0xF0C848), 2);
        }
        // The gem is a diamond 12 tall centred at y-2, drawn last so that it sits over the tiara's
        // triangle.
        cairo_move_to(cr, kCx, y - 8);
        cairo_line_to(cr, kCx + 5, y - 2);
        cairo_line_to(cr, kCx, y + 4);
        cairo_line_to(cr, kCx - 5, y - 2);
        cairo_close_path(cr);
        Outline(cr, Hex(0x4AD0F0), 1.6);
    }
    if (p.Has("bandana")) {
        // The band is 12 deep at its ends (y+10 to y+22) and also 12 deep at its centre, where
        // both edges bow up so that the top edge reaches about y-2.
        const double y = s.eye_y - 42;
        cairo_move_to(cr, kCx - s.cheek - 6, y + 10);
        cairo_curve_to(cr, kCx - 20, y - 6, kCx + 20, y - 6, kCx + s.cheek + 6, y + 10);
        cairo_line_to(cr, kCx + s.cheek + 6, y + 22);
        cairo_curve_to(cr, kCx + 20, y + 6, kCx - 20, y + 6, kCx - s.cheek - 6, y + 22);
        cairo_close_path(cr);
        Outline(cr, p.trim, 2.4);
        // Two loose ends hang from a knot on the viewer's right. The second one (k = 1) ends 14
        // lower, at y+54 instead of y+40.
        for (int k = 0; k < 2; ++k) {
            cairo_move_to(cr, kCx + s.cheek + 4, y + 14);
            cairo_curve_to(cr, kCx + s.cheek + 20, y + 14 + k * 10, kCx + s.cheek + 26,
                           y + 30 + k * 12, kCx + s.cheek + 30, y + 40 + k * 14);
            cairo_line_to(cr, kCx + s.cheek + 22, y + 40 + k * 14);
            cairo_curve_to(cr, kCx + s.cheek + 18, y + 30, kCx + s.cheek + 12, y + 22,
                           kCx + s.cheek + 4, y + 20);
            cairo_close_path(cr);
            Outline(cr, Shade(p.trim, -0.1), 2);
        }
    }
    if (p.Has("horns")) {
        // The horns mirror on side. Each rises from kCx±26 at t+14 to a tip at kCx±80, t-34.
        for (int side : {-1, 1}) {
            const double bx = kCx + side * 34;
            cairo_move_to(cr, bx - side * 8, t + 14);
            cairo_curve_to(cr, bx + side * 10, t - 6, bx + side * 34, t - 10, bx + side * 46,
                           t - 34);
            cairo_curve_to(cr, bx + side * 40, t - 2, bx + side * 22, t + 14, bx + side * 10,
                           t + 24);
            cairo_close_path(cr);
            SetColor(cr, kLine);
            cairo_set_line_width(cr, 2.4);
            cairo_stroke_preserve(cr);
            // Each horn is light at the tip and darkens toward the root at t+24.
            VerticalGradient(cr, t - 34, t + 24, Hex(0xF0E8D0), Hex(0x8A7A60));
            cairo_fill(cr);
        }
    }
    if (p.Has("goggles")) Goggles(cr, s);
    if (p.Has("glasses")) {
        for (int side : {-1, 1}) {
            // Each lens is 32 by 24, centred across on its eye at kCx±eye_dx, and runs from 13
            // above eye_y to 11 below it.
            RoundRect(cr, kCx + side * s.eye_dx - 16, s.eye_y - 13, 32, 24, 8);
            SetColor(cr, Hex(0xD8F0FF), 0.18);
            // cairo_fill_preserve keeps the lens outline after the faint tint, so the frame can be
            // stroked on the same path.
            cairo_fill_preserve(cr);
            Line(cr, Hex(0x5A3A2A), 2.6);
        }
        // The bridge joins the inner edges of the two lenses, eye_dx-16 from the centre, and
        // arches toward eye_y-9 between them.
        cairo_move_to(cr, kCx - s.eye_dx + 16, s.eye_y - 4);
        cairo_curve_to(cr, kCx - 4, s.eye_y - 9, kCx + 4, s.eye_y - 9, kCx + s.eye_dx - 16,
                       s.eye_y - 4);
        Line(cr, Hex(0x5A3A2A), 2.4);
    }
    if (p.Has("eyepatch")) {
        // The patch covers the eye on the viewer's left.
        const double x = kCx - s.eye_dx;
        // The strap is drawn first so the patch hides it where they cross. It runs from 30 left of
        // the eye and 34 above it to 50 right of the eye and 8 above it.
        cairo_move_to(cr, x - 30, s.eye_y - 34);
        cairo_line_to(cr, x + 50, s.eye_y - 8);
        Line(cr, Hex(0x1A1A1A), 3);
        Ellipse(cr, x, s.eye_y, 15, 12);
        Outline(cr, Hex(0x2A2622), 2.2);
    }
    if (p.Has("earring")) {
        for (int side : {-1, 1}) {
            // Each ring hangs 2 outside the cheek line and 22 below the eyes.
            cairo_arc(cr, kCx + side * (s.cheek + 2), s.eye_y + 22, 4, 0, 2 * kPi);
            SetColor(cr, kLine);
            cairo_set_line_width(cr, 3.4);
            // The ring is stroked twice on the same path, 3.4 wide in kLine and then 2 wide in
            // gold. The final cairo_stroke clears the path, so the second side's arc starts
            // without a joining line.
            cairo_stroke_preserve(cr);
            SetColor(cr, Hex(0xF0C848));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    }
}

}  // namespace art::portrait
