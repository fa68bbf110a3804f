/*
 * Draws the small emblem shapes as ink-outlined cairo paths. Most draw calls stroke a wide ink
 * line first and then fill or stroke the colour on top, so a band of ink of width `outline` stays
 * visible round each part. The shield and the star have path-only builders (ShieldPath, StarPath)
 * that DrawShield and Sparkle reuse and that callers can also fill themselves. The sword and the
 * boot change the transform only between cairo_save and cairo_restore, so the caller's transform
 * is left unchanged.
 */
#include "glyphs.h"

#include <algorithm>
#include <cmath>

#include "noise.h"

namespace art {

// new_sub_path lets the outline be added to a path already in progress without a joining line. The
// top edge dips by 0.06h toward the middle, and the sides bow out and meet at the point (cx, top +
// h).
void ShieldPath(cairo_t* cr, double cx, double top, double w, double h) {
    const double l = cx - w / 2, r = cx + w / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, l, top);
    cairo_curve_to(cr, cx - w * 0.2, top + h * 0.06, cx + w * 0.2, top + h * 0.06, r, top);
    cairo_curve_to(cr, r, top + h * 0.55, cx + w * 0.25, top + h * 0.85, cx, top + h);
    cairo_curve_to(cr, cx - w * 0.25, top + h * 0.85, l, top + h * 0.55, l, top);
    cairo_close_path(cr);
}

void DrawShield(cairo_t* cr, double cx, double top, double w, double h, Rgb body, Rgb rim,
                Rgb emblem, double outline) {
    cairo_save(cr);
    cairo_new_path(cr);
    ShieldPath(cr, cx, top, w, h);
    SetColor(cr, kInk);
    // The ink stroke is 2*outline wider than the rim stroke, and the fill below covers the inner
    // half of both. With w = 20 and outline = 1 the ink is 4.8 wide and the rim 2.8, leaving 1.4
    // of rim and 1 of ink outside the body.
    cairo_set_line_width(cr, outline * 2 + w * 0.14);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    SetColor(cr, rim);
    cairo_set_line_width(cr, w * 0.14);
    cairo_stroke_preserve(cr);
    VerticalGradient(cr, top, top + h, Shade(body, 0.25), Shade(body, -0.3));
    cairo_fill(cr);
    // The cross emblem.
    const double t = w * 0.11;
    SetColor(cr, emblem);
    // Both bars are added to one path and filled once. The vertical bar runs from 0.16h to 0.78h,
    // and the horizontal bar is 0.52w wide at 0.32h.
    cairo_rectangle(cr, cx - t / 2, top + h * 0.16, t, h * 0.62);
    cairo_rectangle(cr, cx - w * 0.26, top + h * 0.32, w * 0.52, t);
    cairo_fill(cr);
    // A gloss on the upper left.
    cairo_new_path(cr);
    ShieldPath(cr, cx, top, w, h);
    // The clip keeps the gloss ellipse inside the shield, and cairo_restore below removes it
    // again.
    cairo_clip(cr);
    SetColor(cr, Hex(0xFFFFFF), 0.18);
    Ellipse(cr, cx - w * 0.25, top + h * 0.18, w * 0.35, h * 0.22);
    cairo_fill(cr);
    cairo_restore(cr);
}

void DrawSword(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb blade,
               Rgb hilt, double outline) {
    // After the translate and rotate, the sword lies along +x from the pommel, so every part below
    // is laid out in lengths along the sword.
    const double len = std::hypot(x1 - x0, y1 - y0);
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    cairo_rotate(cr, std::atan2(y1 - y0, x1 - x0));
    // Along +x: pommel at 0, grip to 0.2, guard at 0.24, blade to the tip at len.
    const double g = len * 0.24, hw = width / 2;
    // Ink is stroked at twice `outline` and then filled, so `outline` of ink shows outside each
    // part. Parts drawn later cover earlier ones: the guard goes over the grip and the blade base.
    auto outline_fill = [&](Rgb fill) {
        SetColor(cr, kInk);
        cairo_set_line_width(cr, outline * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        SetColor(cr, fill);
        cairo_fill(cr);
    };
    // Blade.
    cairo_move_to(cr, g, -hw);
    // The straight edges stop 1.2 blade widths before the tip. With len = 30 and width = 4, g =
    // 7.2, the edges run to 25.2 and the point is at 30.
    cairo_line_to(cr, len - width * 1.2, -hw);
    cairo_line_to(cr, len, 0);
    cairo_line_to(cr, len - width * 1.2, hw);
    cairo_line_to(cr, g, hw);
    cairo_close_path(cr);
    outline_fill(blade);
    SetColor(cr, Shade(blade, 0.6));
    // The highlight runs a quarter of the half width above the centre line and is never thinner
    // than 0.6.
    cairo_set_line_width(cr, std::max(0.6, width * 0.22));
    cairo_move_to(cr, g + width * 0.3, -hw * 0.25);
    cairo_line_to(cr, len - width * 1.4, -hw * 0.25);
    cairo_stroke(cr);
    // Grip and pommel.
    cairo_rectangle(cr, len * 0.05, -hw * 0.55, g - len * 0.05, hw * 1.1);
    outline_fill(Shade(hilt, -0.35));
    cairo_arc(cr, len * 0.04, 0, hw * 0.9, 0, 2 * kPi);
    outline_fill(hilt);
    // Guard.
    cairo_rectangle(cr, g - width * 0.35, -width * 1.25, width * 0.7, width * 2.5);
    outline_fill(hilt);
    cairo_restore(cr);
}

void DrawBoot(cairo_t* cr, double x, double y, double w, double h, Rgb leather, double outline) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The outline is laid out in a 20 by 20 unit box and scaled to w by h. The restore comes
    // before the stroke so that the line width is in the caller's units and stays even when w and
    // h differ.
    cairo_scale(cr, w / 20, h / 20);
    cairo_move_to(cr, 4, 1);
    cairo_line_to(cr, 11, 1);
    cairo_line_to(cr, 11.5, 11);
    cairo_curve_to(cr, 14, 12, 18.5, 12.5, 19, 15.5);
    cairo_line_to(cr, 19, 18.5);
    cairo_line_to(cr, 3, 18.5);
    cairo_line_to(cr, 3.5, 9);
    cairo_close_path(cr);
    cairo_restore(cr);
    SetColor(cr, kInk);
    cairo_set_line_width(cr, outline * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    VerticalGradient(cr, y, y + h, Shade(leather, 0.2), Shade(leather, -0.2));
    cairo_fill(cr);
    // Sole and cuff.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / 20, h / 20);
    // The sole and the cuff use the same 20-unit box and one darker fill.
    cairo_rectangle(cr, 3, 16.3, 16, 2.2);
    cairo_rectangle(cr, 3.6, 1, 7.6, 2.6);
    cairo_restore(cr);
    SetColor(cr, Shade(leather, -0.45));
    cairo_fill(cr);
}

void DrawHourglass(cairo_t* cr, double x, double y, double w, double h, Rgb frame, Rgb sand,
                   double outline) {
    // The plates take 0.13h at the top and at the bottom. The glass narrows to 0.12w at mid; with
    // h = 30 the glass spans y + 3.9 to y + 26.1.
    const double cx = x + w / 2, plate = h * 0.13;
    const double top = y + plate, bottom = y + h - plate, mid = y + h / 2;
    const double gw = w * 0.36;
    // Glass.
    cairo_move_to(cr, cx - gw, top);
    cairo_line_to(cr, cx + gw, top);
    cairo_curve_to(cr, cx + gw, mid - h * 0.1, cx + w * 0.06, mid - h * 0.04, cx + w * 0.06, mid);
    cairo_curve_to(cr, cx + w * 0.06, mid + h * 0.04, cx + gw, mid + h * 0.1, cx + gw, bottom);
    cairo_line_to(cr, cx - gw, bottom);
    cairo_curve_to(cr, cx - gw, mid + h * 0.1, cx - w * 0.06, mid + h * 0.04, cx - w * 0.06, mid);
    cairo_curve_to(cr, cx - w * 0.06, mid - h * 0.04, cx - gw, mid - h * 0.1, cx - gw, top);
    cairo_close_path(cr);
    SetColor(cr, kInk);
    cairo_set_line_width(cr, outline * 2);
    cairo_stroke_preserve(cr);
    SetColor(cr, Hex(0xDDF4FF));
    cairo_fill(cr);
    // Sand: a little left above, a heap below.
    SetColor(cr, sand);
    cairo_move_to(cr, cx - gw * 0.55, mid - h * 0.16);
    cairo_line_to(cr, cx + gw * 0.55, mid - h * 0.16);
    cairo_line_to(cr, cx, mid);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_move_to(cr, cx - gw * 0.9, bottom);
    cairo_curve_to(cr, cx - gw * 0.5, bottom - h * 0.2, cx + gw * 0.5, bottom - h * 0.2,
                   cx + gw * 0.9, bottom);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The falling stream is 0.06w wide, from the waist down to the bottom of the glass.
    cairo_rectangle(cr, cx - w * 0.03, mid, w * 0.06, bottom - mid);
    cairo_fill(cr);
    // Plates.
    for (double py : {y, y + h - plate}) {
        RoundRect(cr, x + w * 0.08, py, w * 0.84, plate, plate * 0.3);
        SetColor(cr, kInk);
        cairo_set_line_width(cr, outline * 2);
        cairo_stroke_preserve(cr);
        SetColor(cr, frame);
        cairo_fill(cr);
    }
}

void DrawTurnArrow(cairo_t* cr, double cx, double cy, double r, double width, Rgb fill,
                   double outline) {
    // The arc covers 1.4π, ending at 0.45π. Because cairo's y axis points down, a growing angle
    // turns clockwise on screen. (tx, ty) is the tangent at the end of the arc and (nx, ny) the
    // outward normal.
    const double a0 = -kPi * 0.95, a1 = kPi * 0.45;
    const double head = width * 1.9;
    const double ex = cx + r * std::cos(a1), ey = cy + r * std::sin(a1);
    const double tx = -std::sin(a1), ty = std::cos(a1);  // direction of travel
    const double nx = std::cos(a1), ny = std::sin(a1);
    auto head_path = [&] {
        // The tip lies 1.1 head lengths ahead of the arc's end, and the base lies 0.2 behind it,
        // spreading one head length to each side.
        cairo_move_to(cr, ex + tx * head * 1.1, ey + ty * head * 1.1);
        cairo_line_to(cr, ex + nx * head - tx * head * 0.2, ey + ny * head - ty * head * 0.2);
        cairo_line_to(cr, ex - nx * head - tx * head * 0.2, ey - ny * head - ty * head * 0.2);
        cairo_close_path(cr);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColor(cr, kInk);
    // The ink pass is wider by 2*outline and its head is both stroked and filled. The colour pass
    // that follows is narrower and its head is only filled, so an ink rim stays visible round the
    // arc and the head.
    cairo_set_line_width(cr, width + outline * 2);
    cairo_arc(cr, cx, cy, r, a0, a1);
    cairo_stroke(cr);
    head_path();
    cairo_set_line_width(cr, outline * 2);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    SetColor(cr, fill);
    cairo_set_line_width(cr, width);
    cairo_arc(cr, cx, cy, r, a0, a1);
    cairo_stroke(cr);
    head_path();
    cairo_fill(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double r_out, double r_in, int points,
              double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // There are 2*points vertices 180/points degrees apart, alternating between the outer and
        // inner radius; the first vertex is straight up, turned by `rotation`. With points = 4 the
        // step is 45 degrees.
        const double a = rotation - kPi / 2 + i * kPi / points;
        const double r = (i % 2 == 0) ? r_out : r_in;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void Sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    // Nothing is drawn for a zero or negative radius or alpha. Otherwise a glow of 1.2r at half
    // alpha goes under a four-pointed star with an inner radius of 0.22r.
    if (r <= 0 || alpha <= 0) return;
    Glow(cr, cx, cy, r * 1.2, c, alpha * 0.5);
    // StarPath only opens a sub-path, so the path is cleared first to keep the star from joining
    // anything left on the context.
    cairo_new_path(cr);
    StarPath(cr, cx, cy, r, r * 0.22, 4, 0);
    SetColor(cr, Shade(c, 0.6), alpha);
    cairo_fill(cr);
}

}  // namespace art
