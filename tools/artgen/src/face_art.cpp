// Bust portraits (192 x 192) in three expressions, and the frame background they are
// shown on. Every person is built from the portrait descriptor: face shape by gender,
// age and build; hair by style and colour; eyes, brows and mouth by expression; and the
// accessories on top.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "canvas.h"
#include "face_parts.h"
#include "glyphs.h"
#include "noise.h"
#include "studio.h"

namespace art::portrait {

// Starts from the male proportions, applies the female changes, then age, then build. Child sets
// its values outright, overriding the female chin, jaw and mouth; Adult and Old adjust whatever
// gender gave; other ages keep them. For an old, big woman: eye_h 17 - 4 = 13, jaw 22 + 3 + 6 =
// 31, cheek 40 + 4 = 44.
Shape ShapeOf(const Person& p) {
    Shape s{};
    s.top = 38;
    s.eye_y = 100;
    s.eye_dx = 21;
    s.eye_w = 13;
    s.cheek = 42;
    s.jaw = 26;
    s.chin = 146;
    s.mouth_y = 130;
    s.big_eyes = p.female;
    s.eye_h = p.female ? 17 : 13;
    if (p.female) {
        s.cheek = 40;
        s.jaw = 22;
        s.chin = 142;
        s.mouth_y = 128;
    }
    switch (p.age) {
        case Age::Child:
            s.big_eyes = true;
            s.eye_h = 18;
            s.eye_y = 102;
            s.chin = 138;
            s.jaw = 22;
            s.mouth_y = 126;
            break;
        case Age::Adult:
            s.eye_h -= 2;
            s.chin += 2;
            break;
        case Age::Old:
            s.eye_h -= 4;
            s.eye_w = 12;
            s.chin += 3;
            s.jaw += 3;
            break;
        default:
            break;
    }
    if (p.build == Build::Big) {
        s.cheek += 4;
        s.jaw += 6;
    }
    if (p.build == Build::Slim) s.jaw -= 2;
    return s;
}

// Strokes the current path in the line colour and then fills over it, so the fill covers the inner
// half of the stroke and the outline shows at half its width; the path is used up.
void Outline(cairo_t* cr, Rgb fill, double width) {
    SetColor(cr, kLine);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    SetColor(cr, fill);
    cairo_fill(cr);
}

// Strokes and consumes the current path with round caps and joins, at the given alpha.
void Line(cairo_t* cr, Rgb c, double width, double alpha) {
    SetColor(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void FacePath(cairo_t* cr, const Shape& s) {
    // Twelve (x, y) pairs go clockwise on screen from the crown, mirrored about kCx: temple,
    // cheek, eye level, below the eye, jaw, then the chin and back up. The same path draws the
    // head and clips the face shading and the hood fringe.
    const double pts[] = {
        kCx,           s.top,   kCx + 34,          s.top + 9,    kCx + s.cheek,     s.top + 34,
        kCx + s.cheek, s.eye_y, kCx + s.cheek - 5, s.eye_y + 18, kCx + s.jaw,       s.chin - 12,
        kCx,           s.chin,  kCx - s.jaw,       s.chin - 12,  kCx - s.cheek + 5, s.eye_y + 18,
        kCx - s.cheek, s.eye_y, kCx - s.cheek,     s.top + 34,   kCx - 34,          s.top + 9};
    SmoothClosed(cr, pts, 12);
}

namespace {

// ---- Body -------------------------------------------------------------------------------

void Body(cairo_t* cr, const Person& p, const Shape& s) {
    const Rgb outfit = p.outfit, trim = p.trim;
    // The shoulder offset depends on build and is applied mirrored to the torso, whose shoulder
    // points lie at 44 - wide and 148 + wide.
    const double wide = p.build == Build::Big     ? 12
                        : p.build == Build::Slim  ? -8
                        : p.build == Build::Small ? -16
                                                  : 0;
    // Children's shoulders sit 6 px lower, at 170.
    const double shoulder_y = 164 - (p.age == Age::Child ? -6 : 0);
    // Neck.
    cairo_move_to(cr, kCx - 15, s.chin - 20);
    cairo_line_to(cr, kCx - 16, 172);
    cairo_line_to(cr, kCx + 16, 172);
    cairo_line_to(cr, kCx + 15, s.chin - 20);
    cairo_close_path(cr);
    // The neck runs from 20 px above the chin down to y = 172; the torso drawn next covers it
    // below y = 160.
    Outline(cr, p.skin);
    // The head, drawn after Body, covers the top of this band, leaving a shadow just below the
    // chin.
    cairo_move_to(cr, kCx - 15, s.chin - 8);
    cairo_curve_to(cr, kCx - 5, s.chin + 6, kCx + 5, s.chin + 6, kCx + 15, s.chin - 8);
    cairo_line_to(cr, kCx + 15, s.chin + 2);
    cairo_line_to(cr, kCx - 15, s.chin + 2);
    cairo_close_path(cr);
    SetColor(cr, Shade(p.skin, -0.25), 0.8);
    cairo_fill(cr);
    // Shoulders and chest.
    auto torso = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, -4, 196);
        cairo_curve_to(cr, 0, 178, 14 - wide, shoulder_y, 44 - wide, shoulder_y - 4);
        cairo_curve_to(cr, 62, shoulder_y - 8, 74, 158, kCx - 14, 160);
        cairo_line_to(cr, kCx + 14, 160);
        cairo_curve_to(cr, 118, 158, 130, shoulder_y - 8, 148 + wide, shoulder_y - 4);
        cairo_curve_to(cr, 178 + wide, shoulder_y, 192, 178, 196, 196);
        cairo_close_path(cr);
    };
    // The torso overhangs the canvas at both sides and the bottom so no edge shows, and its top
    // meets the neck at y = 160.
    torso();
    SetColor(cr, kLine);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke_preserve(cr);
    // The outfit is lighter at the shoulders and darker downward.
    VerticalGradient(cr, 150, 192, Shade(outfit, 0.12), Shade(outfit, -0.25));
    cairo_fill(cr);
    const bool armor = p.Has("armor");
    const bool robe = p.Has("robe");
    // Armour adds a breastplate over the chest and two pauldrons, placed outward by `wide`.
    if (armor) {
        // Breastplate and pauldrons.
        cairo_move_to(cr, kCx - 34, 196);
        cairo_curve_to(cr, kCx - 36, 178, kCx - 26, 166, kCx - 14, 164);
        cairo_line_to(cr, kCx + 14, 164);
        cairo_curve_to(cr, kCx + 26, 166, kCx + 36, 178, kCx + 34, 196);
        cairo_close_path(cr);
        SetColor(cr, kLine);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke_preserve(cr);
        VerticalGradient(cr, 164, 192, Hex(0xE0E6EE), Hex(0x8A94A4));
        cairo_fill(cr);
        for (int side : {-1, 1}) {
            cairo_save(cr);
            cairo_translate(cr, kCx + side * (58 + wide * 0.6), shoulder_y + 4);
            cairo_rotate(cr, side * 0.35);
            Ellipse(cr, 0, 0, 26, 15);
            // The ellipse was built in the rotated space; cairo_restore keeps the path, so it is
            // stroked with an unrotated pen of even width.
            cairo_restore(cr);
            SetColor(cr, kLine);
            cairo_set_line_width(cr, 2.4);
            cairo_stroke_preserve(cr);
            VerticalGradient(cr, shoulder_y - 12, shoulder_y + 20, Hex(0xEEF2F6), Hex(0x7A8494));
            cairo_fill(cr);
            cairo_save(cr);
            cairo_translate(cr, kCx + side * (58 + wide * 0.6), shoulder_y + 4);
            cairo_rotate(cr, side * 0.35);
            Ellipse(cr, 0, 3, 22, 9);
            cairo_restore(cr);
            SetColor(cr, trim, 0.9);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    }
    // Collar.
    if (robe) {
        // Robes get a raised collar and a centre stripe, other outfits without armour a V
        // neckline, and armour neither.
        cairo_move_to(cr, kCx - 24, 158);
        cairo_curve_to(cr, kCx - 26, 166, kCx - 20, 176, kCx, 178);
        cairo_curve_to(cr, kCx + 20, 176, kCx + 26, 166, kCx + 24, 158);
        cairo_line_to(cr, kCx + 14, 158);
        cairo_curve_to(cr, kCx + 12, 168, kCx - 12, 168, kCx - 14, 158);
        cairo_close_path(cr);
        Outline(cr, trim, 2.2);
        cairo_move_to(cr, kCx, 178);
        cairo_line_to(cr, kCx, 196);
        Line(cr, trim, 5);
    } else if (!armor) {
        cairo_move_to(cr, kCx - 18, 159);
        cairo_line_to(cr, kCx, 182);
        cairo_line_to(cr, kCx + 18, 159);
        Line(cr, trim, 4);
    }
    // A diagonal strap, drawn dark and wide and then lighter and narrower on top.
    if (p.Has("light")) {
        cairo_move_to(cr, kCx - 50, 168);
        cairo_line_to(cr, kCx + 40, 196);
        Line(cr, Hex(0x6A4A2A), 7);
        cairo_move_to(cr, kCx - 50, 168);
        cairo_line_to(cr, kCx + 40, 196);
        Line(cr, Hex(0x9A7048), 4);
    }
    // Cape panels fall from the shoulders on both sides, with a gold clasp at each.
    if (p.Has("cape")) {
        const Rgb cape = Shade(outfit, -0.35);
        for (int side : {-1, 1}) {
            cairo_move_to(cr, kCx + side * 22, 160);
            cairo_curve_to(cr, kCx + side * 50, 156, kCx + side * 80, 164, kCx + side * 100, 196);
            cairo_line_to(cr, kCx + side * 70, 196);
            cairo_curve_to(cr, kCx + side * 60, 178, kCx + side * 40, 170, kCx + side * 22, 172);
            cairo_close_path(cr);
            Outline(cr, cape, 2.2);
        }
        cairo_arc(cr, kCx - 24, 166, 6, 0, 2 * kPi);
        Outline(cr, Hex(0xF0C848), 2);
        cairo_arc(cr, kCx + 24, 166, 6, 0, 2 * kPi);
        Outline(cr, Hex(0xF0C848), 2);
    }
}

// ---- Features -----------------------------------------------------------------------------

// The iris with its pupil and highlights, and the shadow of the upper lid, inside the
// eye's white (the caller clips to it).
void Iris(cairo_t* cr, const Person& p, const Shape& s, double x, double iy, double ir,
          double inner, double outer, double top) {
    // The iris is filled with a vertical gradient, darker at the top, then outlined; the pupil and
    // highlights go on top of it.
    const double h = s.eye_h;
    Ellipse(cr, x, iy, ir, h * 0.62);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, iy - h * 0.6, 0, iy + h * 0.6);
    const Rgb dark = Shade(p.eye_color, -0.65), light = Shade(p.eye_color, 0.3);
    cairo_pattern_add_color_stop_rgb(g, 0, dark.r, dark.g, dark.b);
    cairo_pattern_add_color_stop_rgb(g, 0.55, p.eye_color.r, p.eye_color.g, p.eye_color.b);
    cairo_pattern_add_color_stop_rgb(g, 1, light.r, light.g, light.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetColor(cr, Shade(p.eye_color, -0.7));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    Ellipse(cr, x, iy + 1, ir * 0.42, h * 0.3);
    SetColor(cr, Shade(p.eye_color, -0.8));
    cairo_fill(cr);
    // Two highlights, upper right and lower left, have minimum radii so they stay visible on small
    // irises.
    cairo_arc(cr, x + ir * 0.35, iy - h * 0.25, std::max(1.6, ir * 0.32), 0, 2 * kPi);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
    cairo_arc(cr, x - ir * 0.35, iy + h * 0.25, std::max(0.9, ir * 0.15), 0, 2 * kPi);
    SetColor(cr, Hex(0xFFFFFF), 0.8);
    cairo_fill(cr);
    // The shadow of the upper lid.
    cairo_move_to(cr, inner - 2, top);
    cairo_line_to(cr, outer + 2, top);
    cairo_line_to(cr, outer + 2, top + h * 0.25);
    cairo_line_to(cr, inner - 2, top + h * 0.25);
    cairo_close_path(cr);
    SetColor(cr, Shade(p.skin, -0.5), 0.35);
    cairo_fill(cr);
}

void Eye(cairo_t* cr, const Person& p, const Shape& s, double x, Mood mood, double side) {
    const double y = s.eye_y;
    const double w = s.eye_w, h = s.eye_h;
    // Smiling children and young people get closed arches; no white, iris or lids are drawn for
    // them.
    const bool arch = mood == Mood::Smile && (p.age == Age::Child || p.age == Age::Young);
    if (arch) {  // happy closed eyes
        cairo_move_to(cr, x - w, y + 3);
        cairo_curve_to(cr, x - w * 0.5, y - h * 0.6, x + w * 0.5, y - h * 0.6, x + w, y + 3);
        Line(cr, kLine, 3.6);
        return;
    }
    // Lids: the upper lid drops and tilts inwards when angry; the lower lid rises in a
    // smile.
    const double inner = x - side * w, outer = x + side * w;
    const double upper_in = mood == Mood::Angry ? y - h * 0.15 : y - h * 0.35;
    const double upper_out = mood == Mood::Angry ? y - h * 0.45 : y - h * 0.3;
    const double lift = mood == Mood::Smile ? h * 0.3 : 0;
    // Anger lowers the top of the lid from 0.78 h to 0.55 h above the eye line, and a smile raises
    // the bottom by 0.3 h.
    const double top = mood == Mood::Angry ? y - h * 0.55 : y - h * 0.78;
    const double bottom = y + h * 0.5 - lift;
    // Rebuilds the eye outline because both fill and clip use up the path: once to paint it and
    // once to clip the iris or glow inside it.
    auto white = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, inner, upper_in + h * 0.3);
        cairo_curve_to(cr, inner, top, outer, top, outer, upper_out + h * 0.25);
        cairo_curve_to(cr, outer, bottom, inner, bottom, inner, upper_in + h * 0.3);
        cairo_close_path(cr);
    };
    // Women and children get larger irises, 0.6 w against 0.5 w, for example 7.8 px instead of 6.5
    // for w = 13.
    const double ir = p.female || p.age == Age::Child ? w * 0.6 : w * 0.5;
    const double iy = y + h * 0.05;
    if (p.Has("spectral")) {
        // A dark socket with a cold light in it: no white, no pupil, no highlights.
        white();
        SetColor(cr, Shade(p.skin, -0.82));
        cairo_fill(cr);
        cairo_save(cr);
        white();
        cairo_clip(cr);
        Ellipse(cr, x, iy, ir * 1.25, h * 0.7);
        RadialGradient(cr, x, iy, 0, ir * 1.25, Shade(p.eye_color, 0.8), p.eye_color, 1.0, 0.0);
        cairo_fill(cr);
        cairo_restore(cr);
    } else {
        white();
        SetColor(cr, Hex(0xFFFFFF));
        cairo_fill(cr);
        cairo_save(cr);
        white();
        cairo_clip(cr);
        Iris(cr, p, s, x, iy, ir, inner, outer, top);
        cairo_restore(cr);
    }
    // Upper lash line, thicker with a flick for big eyes.
    cairo_move_to(cr, inner, upper_in + h * 0.3);
    cairo_curve_to(cr, inner, top, outer, top, outer, upper_out + h * 0.25);
    Line(cr, kLine, s.big_eyes ? 4.2 : 3.2);
    if (s.big_eyes) {
        cairo_move_to(cr, outer - side * 2, upper_out + h * 0.1);
        cairo_line_to(cr, outer + side * 5, upper_out - h * 0.12);
        Line(cr, kLine, 2.6);
    }
    // Lower lid.
    cairo_move_to(cr, x - w * 0.5, bottom - 0.5);
    cairo_curve_to(cr, x - w * 0.1, bottom + 1, x + w * 0.3, bottom + 1, outer - side * 1,
                   bottom - h * 0.12);
    Line(cr, kLine, 1.4, 0.7);
    if (p.age == Age::Old) {
        cairo_move_to(cr, x - w * 0.6, bottom + 4);
        cairo_curve_to(cr, x - w * 0.2, bottom + 7, x + w * 0.3, bottom + 7, x + w * 0.7,
                       bottom + 3);
        Line(cr, Shade(p.skin, -0.35), 1.4);
    }
    // This glow is drawn after the clip is restored, so it spills beyond the eye.
    if (p.Has("spectral")) Glow(cr, x, iy, w * 1.5, p.eye_color, 0.4);
}

void Brow(cairo_t* cr, const Person& p, const Shape& s, double x, Mood mood, double side) {
    // The brow sits 9 px above the top of the eye; eye_y 100 with eye_h 17 puts it at about 77.7.
    const double y = s.eye_y - s.eye_h * 0.78 - 9;
    const double inner = x - side * s.eye_w * 1.0, outer = x + side * s.eye_w * 1.15;
    // `mid` is the height of the arch. A smile lifts the whole brow and raises the arch, while
    // anger drops the `inner` end by 7 and lifts the other end by 5.
    double in_y = y, out_y = y, mid = y - 4;
    switch (mood) {
        case Mood::Smile:
            in_y = y - 4;
            out_y = y - 2;
            mid = y - 9;
            break;
        case Mood::Angry:
            in_y = y + 7;
            out_y = y - 5;
            mid = y - 1;
            break;
        default:
            break;
    }
    cairo_move_to(cr, inner, in_y);
    cairo_curve_to(cr, Lerp(inner, outer, 0.35), mid, Lerp(inner, outer, 0.7), mid, outer,
                   out_y + 2);
    const bool thick = !p.female;
    // Brows use a darkened hair colour and are thicker for men.
    Line(cr, Shade(p.hair_color, -0.45), thick ? 5.2 : 3.2);
}

void Mouth(cairo_t* cr, const Person& p, const Shape& s, Mood mood) {
    const double y = s.mouth_y;
    // The lip shade is darkened skin mixed with a red at 0.35.
    const Rgb lip = Mix(Shade(p.skin, -0.45), Hex(0xB03040), 0.35);
    switch (mood) {
        // A smile is an open mouth, outlined and filled dark, with a tongue ellipse inside.
        case Mood::Smile: {
            const double w = p.female ? 9 : 11;
            cairo_move_to(cr, kCx - w, y - 1);
            cairo_curve_to(cr, kCx - w * 0.4, y + 1, kCx + w * 0.4, y + 1, kCx + w, y - 1);
            cairo_curve_to(cr, kCx + w * 0.7, y + 10, kCx - w * 0.7, y + 10, kCx - w, y - 1);
            cairo_close_path(cr);
            SetColor(cr, kLine);
            cairo_set_line_width(cr, 2.2);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(cr);
            SetColor(cr, Hex(0x8A2A30));
            cairo_fill(cr);
            Ellipse(cr, kCx, y + 6, w * 0.45, 2.4);
            SetColor(cr, Hex(0xE07070));
            cairo_fill(cr);
            break;
        }
        case Mood::Angry: {
            const double w = 10;
            // Children and men show gritted teeth; everyone else gets a tight frown line.
            if (p.age == Age::Child || !p.female) {
                // Gritted teeth.
                cairo_move_to(cr, kCx - w, y + 2);
                cairo_curve_to(cr, kCx - 4, y - 2, kCx + 4, y - 2, kCx + w, y + 2);
                cairo_curve_to(cr, kCx + 4, y + 7, kCx - 4, y + 7, kCx - w, y + 2);
                cairo_close_path(cr);
                SetColor(cr, kLine);
                cairo_set_line_width(cr, 2.2);
                cairo_stroke_preserve(cr);
                SetColor(cr, Hex(0xF8F4F0));
                cairo_fill(cr);
                cairo_move_to(cr, kCx - w + 2, y + 2.2);
                cairo_line_to(cr, kCx + w - 2, y + 2.2);
                Line(cr, Hex(0x8A7070), 1);
            } else {
                cairo_move_to(cr, kCx - w, y + 3);
                cairo_curve_to(cr, kCx - 4, y - 2, kCx + 4, y - 2, kCx + w, y + 3);
                Line(cr, kLine, 2.4);
            }
            break;
        }
        default: {
            // The neutral mouth is a short line with a faint lip line below it.
            const double w = p.female ? 6 : 8;
            cairo_move_to(cr, kCx - w, y);
            cairo_curve_to(cr, kCx - 2, y + 2, kCx + 2, y + 2, kCx + w, y);
            Line(cr, kLine, 2.2);
            cairo_move_to(cr, kCx - w * 0.5, y + 5);
            cairo_line_to(cr, kCx + w * 0.5, y + 5);
            Line(cr, lip, 1.6, 0.6);
        }
    }
}

void Features(cairo_t* cr, const Person& p, const Shape& s, Mood mood) {
    // Shade on the viewer's right of the face and under the fringe.
    cairo_save(cr);
    // Both shadings are clipped to the face shape, so they cannot spill onto the hair or the
    // background.
    FacePath(cr, s);
    cairo_clip(cr);
    cairo_move_to(cr, kCx + s.cheek * 0.55, s.top);
    cairo_curve_to(cr, kCx + s.cheek * 0.75, s.eye_y, kCx + s.cheek * 0.6, s.chin - 20, kCx + 6,
                   s.chin + 2);
    cairo_line_to(cr, kCx + 60, s.chin + 10);
    cairo_line_to(cr, kCx + 60, s.top);
    cairo_close_path(cr);
    SetColor(cr, Shade(p.skin, -0.35), 0.25);
    cairo_fill(cr);
    // A band from the top of the face down to 18 px above the eye line.
    cairo_rectangle(cr, 0, s.top, 192, s.eye_y - s.top - 18);
    SetColor(cr, Shade(p.skin, -0.4), 0.25);
    cairo_fill(cr);
    cairo_restore(cr);
    // Cheeks.
    if ((mood == Mood::Smile || p.female || p.age == Age::Child) && !p.Has("spectral")) {
        // Blush appears for a smile, for women or for children, but never on spectral faces, and
        // it is stronger when smiling.
        const double a = mood == Mood::Smile ? 0.35 : 0.18;
        for (int side : {-1, 1}) {
            Ellipse(cr, kCx + side * 26, s.eye_y + 20, 10, 5);
            SetColor(cr, Hex(0xF07878), a);
            cairo_fill(cr);
        }
    }
    for (int side : {-1, 1}) {
        const double x = kCx + side * s.eye_dx;
        // With an eyepatch, the eye and brow at kCx - eye_dx are left out.
        if (side < 0 && p.Has("eyepatch")) continue;
        // The eye and brow get -side, which mirrors their corner offsets.
        Eye(cr, p, s, x, mood, -side);
        Brow(cr, p, s, x, mood, -side);
    }
    // Nose.
    cairo_move_to(cr, kCx + 2, s.eye_y + 12);
    cairo_curve_to(cr, kCx + 4, s.eye_y + 17, kCx + 3, s.eye_y + 20, kCx - 1, s.eye_y + 21);
    Line(cr, Shade(p.skin, -0.45), p.female ? 1.8 : 2.4, 0.9);
    // Lines from nose to mouth are drawn for old people and grown men, fainter on the men.
    if (p.age == Age::Old || (p.age == Age::Adult && !p.female)) {
        for (int side : {-1, 1}) {
            cairo_move_to(cr, kCx + side * 12, s.eye_y + 20);
            cairo_curve_to(cr, kCx + side * 17, s.eye_y + 26, kCx + side * 17, s.eye_y + 30,
                           kCx + side * 15, s.mouth_y + 4);
            Line(cr, Shade(p.skin, -0.35), 1.6, p.age == Age::Old ? 0.9 : 0.5);
        }
    }
    // Two forehead lines for the old.
    if (p.age == Age::Old) {
        for (int i = 0; i < 2; ++i) {
            cairo_move_to(cr, kCx - 14, s.top + 22 + i * 6);
            cairo_curve_to(cr, kCx - 5, s.top + 19 + i * 6, kCx + 5, s.top + 19 + i * 6, kCx + 14,
                           s.top + 22 + i * 6);
            Line(cr, Shade(p.skin, -0.3), 1.4, 0.7);
        }
    }
    if (p.Has("beard")) {
        // Full beard round the jaw, with a moustache; the mouth shows through.
        const Rgb b = Shade(p.hair_color, -0.05);
        cairo_move_to(cr, kCx - s.cheek + 3, s.eye_y + 10);
        cairo_curve_to(cr, kCx - s.cheek + 4, s.chin - 4, kCx - 22, s.chin + 12, kCx, s.chin + 14);
        cairo_curve_to(cr, kCx + 22, s.chin + 12, kCx + s.cheek - 4, s.chin - 4, kCx + s.cheek - 3,
                       s.eye_y + 10);
        cairo_curve_to(cr, kCx + s.cheek - 12, s.eye_y + 30, kCx + 20, s.mouth_y - 10, kCx,
                       s.mouth_y - 8);
        cairo_curve_to(cr, kCx - 20, s.mouth_y - 10, kCx - s.cheek + 12, s.eye_y + 30,
                       kCx - s.cheek + 3, s.eye_y + 10);
        cairo_close_path(cr);
        Outline(cr, b, 2.2);
        // The beard covers the mouth area, and a skin-coloured ellipse reopens it so the mouth
        // drawn next shows.
        Ellipse(cr, kCx, s.mouth_y + 1, 12, 6);
        SetColor(cr, Shade(p.skin, -0.1));
        cairo_fill(cr);
        // Two moustache halves meet under the nose.
        for (int side : {-1, 1}) {
            cairo_move_to(cr, kCx, s.mouth_y - 8);
            cairo_curve_to(cr, kCx + side * 8, s.mouth_y - 11, kCx + side * 18, s.mouth_y - 6,
                           kCx + side * 20, s.mouth_y + 2);
            cairo_curve_to(cr, kCx + side * 12, s.mouth_y - 3, kCx + side * 6, s.mouth_y - 3, kCx,
                           s.mouth_y - 3);
            cairo_close_path(cr);
            Outline(cr, b, 1.8);
        }
    }
    // The mouth comes after the beard so it sits on top.
    Mouth(cr, p, s, mood);
    if (p.Has("scar")) {
        // The scar crosses the eye at kCx + eye_dx diagonally, with stitches at a quarter, a half
        // and three quarters along it.
        cairo_move_to(cr, kCx + s.eye_dx + 6, s.eye_y - 24);
        cairo_line_to(cr, kCx + s.eye_dx - 8, s.eye_y + 22);
        Line(cr, Hex(0xC06060), 2.4, 0.9);
        for (int i = 0; i < 3; ++i) {
            const double k = 0.25 + i * 0.25;
            const double x = Lerp(kCx + s.eye_dx + 6, kCx + s.eye_dx - 8, k);
            const double y = Lerp(s.eye_y - 24, s.eye_y + 22, k);
            cairo_move_to(cr, x - 4, y - 1);
            cairo_line_to(cr, x + 4, y + 1);
            Line(cr, Hex(0xC06060), 1.6, 0.8);
        }
    }
}

void DrawFace(const Studio& st, const Person& p, Mood mood) {
    Canvas c(192, 192);
    cairo_t* cr = c.cr();
    // Layers go back to front: aura, back hair, body, ears, head, features, front hair or hood
    // fringe, then extras. A hood or helmet suppresses both hair layers.
    const Shape s = ShapeOf(p);
    const bool hooded = p.Has("hood");
    const bool helmeted = p.Has("helmet");
    if (p.Has("aura")) Aura(cr, p);
    if (!hooded && !helmeted) HairBack(cr, p, s);
    Body(cr, p, s);
    // Ears, head, features, then the hair over them.
    for (int side : {-1, 1}) {
        // The ears come first, so the head drawn over them hides their inner half.
        Ellipse(cr, kCx + side * (s.cheek + 1), s.eye_y + 6, 7, 12);
        Outline(cr, p.skin, 2.4);
    }
    FacePath(cr, s);
    Outline(cr, p.skin, 2.8);
    Features(cr, p, s, mood);
    if (!hooded && !helmeted) HairFront(cr, p, s);
    if (hooded) {
        // Only the fringe shows under a hood.
        Shape inner = s;
        // Under a hood only a short fringe shows, fitted to a face 14 px narrower at the cheeks
        // and clipped to the real face shape.
        inner.cheek -= 14;
        Person fringe = p;
        fringe.hair = HairStyle::Short;
        cairo_save(cr);
        FacePath(cr, s);
        cairo_clip(cr);
        HairFront(cr, fringe, inner);
        cairo_restore(cr);
    }
    Extras(cr, p, s);
    // One file per person and mood, named by the person's number and the mood's integer value.
    c.SavePng(st.Out("fc/face_" + std::to_string(p.number) + "_" +
                     std::to_string(static_cast<int>(mood)) + ".png"));
}

// The frame faces are shown in: a soft blue glow with a fine metal edge, matching the
// windows.
void FaceBack(const Studio& st) {
    Canvas c(192, 192);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, 192, 192);
    // The blue radial fill is lit from above the centre.
    RadialGradient(cr, 96, 70, 10, 150, Hex(0x3A5A9A), Hex(0x0E1838), 0.95, 0.95);
    cairo_fill(cr);
    // Faint diagonal light.
    cairo_move_to(cr, 0, 40);
    cairo_line_to(cr, 40, 0);
    cairo_line_to(cr, 110, 0);
    cairo_line_to(cr, 0, 110);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xFFFFFF), 0.05);
    cairo_fill(cr);
    // Three nested edges: a dark 2 px rim, a metallic gradient line, and a faint dark line inside
    // it.
    cairo_rectangle(cr, 1, 1, 190, 190);
    SetColor(cr, Hex(0x0A0F24));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_rectangle(cr, 2.5, 2.5, 187, 187);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 192, 192);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.96, 0.84);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 0.72, 0.6, 0.36);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.96, 0.9, 0.72);
    cairo_set_source(cr, p);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_pattern_destroy(p);
    cairo_rectangle(cr, 4, 4, 184, 184);
    SetColor(cr, Hex(0x000000), 0.45);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    c.SavePng(st.Out("fc/back.png"));
}

}  // namespace

}  // namespace art::portrait

namespace art {

void AddFaceTasks(const Studio& studio, TaskList& tasks) {
    // One task draws the frame background, then three expressions for every person in the sources.
    tasks.Add("faces", 8, [&studio] {
        portrait::FaceBack(studio);
        using portrait::Mood;
        for (const Person& p : studio.sources.people)
            for (Mood m : {Mood::Neutral, Mood::Smile, Mood::Angry})
                portrait::DrawFace(studio, p, m);
    });
}

}  // namespace art
