/*
 * Draws a battle figure (a person, a wolf or a slime) into one 32 by 32 cell, and six headings of
 * it side by side into a sheet. DrawFigureSheet clips and places each cell, mirroring the last
 * two, then calls DrawFigure. DrawFigure turns the heading in degrees into a View, shrinks a small
 * person about the ground point, lays a shadow and hands off to Wolf, Slime or Humanoid. Humanoid
 * sets the painter's order: it uses View depths so arms, cape and hanging hair behind the body are
 * drawn before the legs and torso, and those in front after. Each drawing step here builds a cairo
 * path and ends it with Ink, a fill, a stroke or a clip, except BackRegion, which leaves its path
 * for its caller; Ink and Limb also leave their colour, width, cap and join set on the context.
 */
#include "figure.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "figure_parts.h"
#include "glyphs.h"
#include "noise.h"

namespace art::figure {

// Outlines and fills the current path in one call. cairo_stroke_preserve keeps the path so the
// fill uses the same shape, and the fill is painted after the stroke, so it covers the inner half
// of the ink line: only about width / 2 of ink shows outside the shape. The path is consumed, and
// the round join and cap stay set on the context afterwards.
void Ink(cairo_t* cr, Rgb fill, double width) {
    SetColor(cr, kInk);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    SetColor(cr, fill);
    cairo_fill(cr);
}

// A thick rounded stroke with an ink edge (arms, shafts).
void Limb(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c) {
    // cairo_stroke clears the path, so the segment is traced twice: first in ink 1.4 wider, then
    // in the colour at the given width, leaving a 0.7 edge on each side. For example, width 2.6
    // gives a 4.0 ink stroke under a 2.6 colour stroke.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    SetColor(cr, kInk);
    cairo_set_line_width(cr, width + 1.4);
    cairo_stroke(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    SetColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

namespace {

// Converts the heading in degrees to radians for the View built in DrawFigure.
constexpr double kDeg = kPi / 180;
// A child: the whole figure shrinks towards its feet and the head grows back a little
// round the neck, so a child stands a head shorter with a larger head.
constexpr double kChildScale = 0.76;
// Applied after kChildScale, so a child's head ends up about 0.76 * 1.18 = 0.90 of an adult's,
// while the body is 0.76.
constexpr double kChildHead = 1.18;
// The bottom of the head disk; head_space in Humanoid scales about this point so an enlarged head
// stays on the neck.
constexpr double kNeckY = kHeadY + kHeadR;

// Half the shoulder width for each build, used by Arm, Torso and Cape; the default covers any
// build not listed.
double ShoulderHalf(const FigureLook& f) {
    switch (f.build) {
        case Build::Slim:
            return 4.4;
        case Build::Big:
            return 6.2;
        case Build::Small:
            return 4.6;
        default:
            return 5.1;
    }
}

// The visible part of the back half of a sphere of radius r at (cx, cy), as a path.
void BackRegion(cairo_t* cr, const View& v, double cx, double cy, double r) {
    // Builds, without filling, a closed path that runs down one half of the circle's outline from
    // top to bottom, then back up along a half ellipse of the same height. s chooses which outline
    // half is used, and the sign of Cos chooses which way the ellipse bulges. The ellipse's
    // horizontal radius is r * |Cos|, for example 3 for r = 6 and Cos = 0.5. It is clamped to at
    // least 0.01 so cairo_scale never gets zero, which would leave cairo with a non-invertible
    // matrix.
    const double s = v.Side();
    const double a = std::max(0.01, r * std::abs(v.Cos()));
    // Starts a separate sub-path so the arc is not joined by a line to any current point the
    // caller left.
    cairo_new_sub_path(cr);
    if (s > 0)
        cairo_arc_negative(cr, cx, cy, r, -kPi / 2, kPi / 2);  // left half
    else
        cairo_arc(cr, cx, cy, r, -kPi / 2, kPi / 2);  // right half
    // The scale is saved and restored so it applies only to the unit arc that becomes the ellipse.
    // Path points are kept in device space, so restoring does not move them, and close_path then
    // joins the ellipse's end back to the outline's start.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, a, r);
    const bool same_side = v.Cos() >= 0;  // the ellipse bulges into the back half
    const bool via_left = same_side ? s > 0 : s < 0;
    if (via_left)
        cairo_arc(cr, 0, 0, 1, kPi / 2, 3 * kPi / 2);
    else
        cairo_arc_negative(cr, 0, 0, 1, kPi / 2, -kPi / 2);
    cairo_restore(cr);
    cairo_close_path(cr);
}

// One arm; the weapon hand carries the main item, the other hand the off-hand item.
void Arm(cairo_t* cr, const FigureLook& f, const View& v, bool right, double half) {
    // The weapon arm sits at angle -kPi/2 and the other arm at kPi/2. The shoulder height 16.8 is
    // fixed, and only its x follows the heading.
    const double theta = right ? -kPi / 2 : kPi / 2;
    const double sx = kCx + v.X(theta, half * 0.95), sy = 16.8;
    // out is +1 when the shoulder lands right of centre and -1 otherwise; hand offsets and
    // HandItem use it to push things away from the body.
    const double out = sx >= kCx ? 1 : -1;
    const bool holds = right ? f.weapon >= 0 : f.off_hand >= 0;
    // A holding hand is raised to 21.2 instead of 22.2 and moves with Sin by up to 1.4, so the
    // item swings with the turn.
    const double hx = sx + out * 0.5 + (holds ? v.Sin() * 1.4 : 0);
    const double hy = holds ? 21.2 : 22.2;
    const Rgb sleeve = f.armor == Armor::Heavy ? f.metal : f.outfit;
    Limb(cr, sx, sy, hx, hy, f.build == Build::Big ? 3.2 : 2.6, sleeve);
    // The hand is drawn after the sleeve so it covers the stroke's end; under heavy armour it
    // becomes a darkened metal gauntlet.
    cairo_arc(cr, hx, hy, 1.5, 0, 2 * kPi);
    Ink(cr, f.armor == Armor::Heavy ? Shade(f.metal, -0.2) : f.skin, 1.1);
    // The item is drawn after the hand and over it; the last argument tells HandItem which hand it
    // is in.
    if (right && f.weapon >= 0) HandItem(cr, f, f.weapon, hx, hy, out, v, false);
    if (!right && f.off_hand >= 0) HandItem(cr, f, f.off_hand, hx, hy, out, v, true);
    if (f.armor == Armor::Heavy) {
        // The arc from kPi to 2 kPi passes over the top, so closing it gives a dome over the
        // shoulder: a pauldron in gold trim when ornate, else lightened metal.
        cairo_arc(cr, sx, sy - 0.3, 2.5, kPi, 2 * kPi);
        cairo_close_path(cr);
        Ink(cr, f.ornate ? f.trim : Shade(f.metal, 0.1), 1.2);
    }
}

void Legs(cairo_t* cr, const FigureLook& f, const View& v) {
    // Legs never draw for a robe or a spectre; the robe's boot tips come from Torso, and a
    // spectre's skirt from SpectralSkirt.
    if (f.armor == Armor::Robe) return;  // hidden by the robe, only the boot tips show
    if (f.spectral) return;              // a spectre has none
    // Feet sit 2.5 apart each side face-on and 1.2 in profile. For example, with Sin = 1 (so Cos =
    // 0), step is 0.8: the +1 leg lands at kCx + 2.0 and the -1 leg at kCx - 0.88, because the -1
    // leg gets only 0.4 of the step.
    const double spread = 1.2 + 1.3 * std::abs(v.Cos());
    const double step = v.Sin() * 0.8;
    // The far leg first.
    const std::array<double, 2> order =
        v.Sin() >= 0 ? std::array<double, 2>{-1, 1} : std::array<double, 2>{1, -1};
    for (double sgn : order) {
        const double x = kCx + sgn * spread + step * (sgn > 0 ? 1 : 0.4);
        cairo_rectangle(cr, x - 1.6, 23, 3.2, 4.2);
        Ink(cr, f.legs, 1.3);
        // The boot is offset a further 0.6 step and lengthened by 0.8 |step|, so in profile the
        // foot points along the turn.
        RoundRect(cr, x - 1.8 + step * 0.6, 26.4, 3.6 + std::abs(step) * 0.8, 3.2, 1.1);
        Ink(cr, f.boots, 1.3);
    }
}

void Torso(cairo_t* cr, const FigureLook& f, const View& v, double half) {
    // The torso narrows from 1.0 face-on to 0.82 in profile. With a Normal build (half 5.1) in
    // profile, sh is 4.18 and the waist wa is 3.60.
    const double k = 0.82 + 0.18 * std::abs(v.Cos());
    const double sh = half * k, wa = half * 0.86 * k;
    const double top = 15.2, waist = 23.4;
    // Robe skirt first, reaching the ankles.
    if (f.spectral) {
        SpectralSkirt(cr, f, v, wa);
    } else if (f.armor == Armor::Robe) {
        // The robe flares from the waist to 1.35 wa at the hem (28.8), whose bottom edge dips to
        // about 29.1.
        cairo_move_to(cr, kCx - wa, waist - 1);
        cairo_line_to(cr, kCx - wa * 1.35, 28.8);
        cairo_curve_to(cr, kCx - 2, 29.6, kCx + 2, 29.6, kCx + wa * 1.35, 28.8);
        cairo_line_to(cr, kCx + wa, waist - 1);
        cairo_close_path(cr);
        Ink(cr, f.outfit, 1.4);
        // A trim line traces the hem's shape 1 unit higher.
        cairo_move_to(cr, kCx - wa * 1.3, 27.8);
        cairo_curve_to(cr, kCx - 2, 28.6, kCx + 2, 28.6, kCx + wa * 1.3, 27.8);
        SetColor(cr, f.trim);
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
        // Boot tips.
        for (double sgn : {-1.0, 1.0}) {
            // Two boot tips peek out below the hem and shift with Sin.
            Ellipse(cr, kCx + sgn * 1.8 + v.Sin() * 1.2, 29.3, 1.7, 0.9);
            SetColor(cr, f.boots);
            cairo_fill(cr);
        }
    }
    // The bodice top curves up between the shoulders, and straight sides run in to the narrower
    // waist.
    cairo_move_to(cr, kCx - sh, top + 1.2);
    cairo_curve_to(cr, kCx - sh, top - 0.3, kCx + sh, top - 0.3, kCx + sh, top + 1.2);
    cairo_line_to(cr, kCx + wa, waist);
    cairo_line_to(cr, kCx - wa, waist);
    cairo_close_path(cr);
    Ink(cr, f.armor == Armor::Heavy ? f.metal : f.outfit, 1.4);
    // Front details where the chest is visible.
    const double front = v.Depth(0);
    const double fx = kCx + v.X(0, sh * 0.9);
    // The tabard's width follows |front|: 4.4 face-on and 1.76 at front = 0, so it thins as the
    // chest turns away.
    if (f.armor == Armor::Heavy && front > -0.2) {
        // A tabard in the outfit colour over the breastplate.
        cairo_rectangle(cr, fx - 2.2 * (0.4 + 0.6 * std::abs(front)), top + 1,
                        4.4 * (0.4 + 0.6 * std::abs(front)), waist - top);
        SetColor(cr, f.outfit);
        cairo_fill(cr);
    }
    if (front > 0.25) {
        cairo_move_to(cr, fx - 1.8, top + 0.4);
        cairo_line_to(cr, fx, top + 3);
        cairo_line_to(cr, fx + 1.8, top + 0.4);
        SetColor(cr, f.trim);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
    // Light armour gets a semi-transparent leather band across the chest, 3.5 below the top.
    if (f.armor == Armor::Light) {
        cairo_rectangle(cr, kCx - wa, top + 3.5, wa * 2, 2);
        SetColor(cr, Hex(0x6A4A2A), 0.8);
        cairo_fill(cr);
    }
    // Belt.
    cairo_rectangle(cr, kCx - wa - 0.2, waist - 1.8, 2 * wa + 0.4, 1.6);
    // A robe belts in the trim colour; everything else uses a darkened legs colour.
    SetColor(cr, f.armor == Armor::Robe ? f.trim : Shade(f.legs, -0.3));
    cairo_fill(cr);
    if (front > 0.3) {
        cairo_rectangle(cr, fx - 0.8, waist - 2, 1.6, 2);
        SetColor(cr, f.trim);
        cairo_fill(cr);
    }
    // Retraces the bodice's shoulder curve in gold.
    if (f.ornate) {
        cairo_move_to(cr, kCx - sh, top + 1.2);
        cairo_curve_to(cr, kCx - sh, top - 0.3, kCx + sh, top - 0.3, kCx + sh, top + 1.2);
        SetColor(cr, Hex(0xF4D050));
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
}

void Cape(cairo_t* cr, const FigureLook& f, const View& v, double half) {
    // Humanoid calls this before the body when facing the viewer and after it in a back view, so
    // the same shape reads as behind or over the body.
    const double back_x = kCx + v.X(kPi, 1.5);
    // The cape widens from 0.9 of the shoulder half in profile to 1.2 face-on or from behind.
    const double w = half * (0.9 + 0.3 * std::abs(v.Cos()));
    // The outline runs from the shoulder line at 15.6 down the left edge, flaring 2 to 2.5 out,
    // across the curved hem at 28.2 and back up the right edge.
    cairo_move_to(cr, back_x - w, 15.6);
    cairo_curve_to(cr, back_x - w - 1.5, 21, back_x - w - 2.5, 25, back_x - w - 2, 28.2);
    cairo_curve_to(cr, back_x - 2, 29, back_x + 2, 29, back_x + w + 2, 28.2);
    cairo_curve_to(cr, back_x + w + 2.5, 25, back_x + w + 1.5, 21, back_x + w, 15.6);
    cairo_close_path(cr);
    Ink(cr, f.cape_color, 1.4);
    if (v.Depth(kPi) > 0.3) {  // seen from behind: a fold down the middle
        cairo_move_to(cr, back_x, 17);
        cairo_line_to(cr, back_x, 27.5);
        SetColor(cr, Shade(f.cape_color, -0.35));
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
    if (f.ornate) {
        // Retraces only the hem curve in gold.
        cairo_move_to(cr, back_x - w - 2, 28.2);
        cairo_curve_to(cr, back_x - 2, 29, back_x + 2, 29, back_x + w + 2, 28.2);
        SetColor(cr, Hex(0xF4D050));
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
}

// Long hair, tails and buns: the parts of the hair that hang behind the head.
void HairBehind(cairo_t* cr, const FigureLook& f, const View& v) {
    const Rgb h = f.hair;
    // Styles without a case here, such as Bald or any not listed, hang nothing behind the head.
    const double bx = kCx + v.X(kPi, kHeadR * 0.55);  // the back of the head
    switch (f.hair_style) {
        case HairStyle::Long:
        case HairStyle::Wild: {
            // Long and wild hair hang as one sheet to 22.5, below the top of the torso; wild hair
            // is 7.8 to each side against 6.6.
            const double w = f.hair_style == HairStyle::Wild ? 7.8 : 6.6;
            cairo_move_to(cr, bx - w, kHeadY);
            cairo_curve_to(cr, bx - w - 0.5, 16, bx - w + 0.5, 20, bx - w + 1.5, 22.5);
            cairo_line_to(cr, bx + w - 1.5, 22.5);
            cairo_curve_to(cr, bx + w - 0.5, 20, bx + w + 0.5, 16, bx + w, kHeadY);
            cairo_close_path(cr);
            Ink(cr, h, 1.4);
            break;
        }
        case HairStyle::Ponytail: {
            const double tx = kCx + v.X(kPi, kHeadR + 1.0), ty = 6.5;
            // The tail swings against Side, by 2.5 in profile and not at all face-on, and its tip
            // swings 1.5 times as far.
            const double swing = -v.Side() * 2.5 * std::abs(v.Sin());
            cairo_move_to(cr, tx - 2, ty);
            cairo_curve_to(cr, tx - 3 + swing, ty + 5, tx - 2 + swing, ty + 9, tx + swing * 1.5,
                           ty + 12.5);
            cairo_curve_to(cr, tx + 2 + swing, ty + 9, tx + 3 + swing * 0.5, ty + 5, tx + 2, ty);
            cairo_close_path(cr);
            Ink(cr, h, 1.3);
            break;
        }
        case HairStyle::Twintail:
            for (double side : {-1.0, 1.0}) {
                // The two tails sit 1.05 radians either side of the back of the head.
                const double theta = kPi + side * 1.05;
                const double tx = kCx + v.X(theta, kHeadR + 1.2), ty = 7;
                cairo_move_to(cr, tx - 1.6, ty);
                cairo_curve_to(cr, tx - 3, ty + 5, tx - 2, ty + 9, tx + side * 0.5, ty + 12);
                cairo_curve_to(cr, tx + 2, ty + 9, tx + 3, ty + 5, tx + 1.6, ty);
                cairo_close_path(cr);
                Ink(cr, h, 1.3);
            }
            break;
        case HairStyle::Braid: {
            const double tx = kCx + v.X(kPi, kHeadR * 0.8);
            // Four links from y 14 down to 21.2, each 2.4 lower and narrowing from 1.8 to 1.2
            // across.
            for (int i = 0; i < 4; ++i) {
                Ellipse(cr, tx, 14 + i * 2.4, 1.8 - i * 0.2, 1.5);
                Ink(cr, h, 1.1);
            }
            break;
        }
        case HairStyle::Bun: {
            const double tx = kCx + v.X(kPi, kHeadR * 0.8);
            cairo_arc(cr, tx, 4.6, 2.6, 0, 2 * kPi);
            Ink(cr, h, 1.3);
            break;
        }
        default:
            break;
    }
}

void Face(cairo_t* cr, const FigureLook& f, const View& v) {
    // Eyes on the front of the sphere, foreshortened as they turn away.
    if (f.spectral) GlowingEyes(cr, f, v);
    for (double theta : {-0.52, 0.52}) {
        const double d = v.Depth(theta);
        // An eye turned too far away (depth below 0.2) is not drawn at all, so in profile only one
        // eye shows.
        if (d < 0.2 || f.spectral) continue;
        const double ex = kCx + v.X(theta, kHeadR * 0.92), ey = kHeadY + 1.2;
        // The eye narrows as it turns: 0.95 across at depth 1, about 0.52 at depth 0.2; the height
        // stays 1.25.
        Ellipse(cr, ex, ey, 0.75 * (0.45 + 0.55 * d) + 0.2, 1.25);
        SetColor(cr, Shade(f.eyes, -0.55));
        cairo_fill(cr);
        // A small white highlight in the eye's upper left.
        cairo_rectangle(cr, ex - 0.2, ey - 1.0, 0.6, 0.7);
        SetColor(cr, Hex(0xFFFFFF), 0.85);
        cairo_fill(cr);
    }
    const double front = v.Depth(0);
    // The mouth shows only near face-on, and never under a beard.
    if (front > 0.35 && !f.beard) {
        const double mx = kCx + v.X(0, kHeadR * 0.95);
        cairo_move_to(cr, mx - 0.8, kHeadY + 4);
        cairo_line_to(cr, mx + 0.8, kHeadY + 4);
        SetColor(cr, Hex(0x8A3A3A), 0.8);
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
    }
    if (f.beard && front > -0.1) {
        const double mx = kCx + v.X(0, kHeadR * 0.6);
        // The beard's half width is 4 face-on and 2 at front = 0. The path runs along the lower
        // curve and returns along a shallow upper curve, giving a crescent under the mouth.
        cairo_move_to(cr, mx - 4 * (0.5 + 0.5 * front), kHeadY + 1.8);
        cairo_curve_to(cr, mx - 3.5, kHeadY + 6.5, mx + 3.5, kHeadY + 6.5,
                       mx + 4 * (0.5 + 0.5 * front), kHeadY + 1.8);
        cairo_curve_to(cr, mx + 2, kHeadY + 3.6, mx - 2, kHeadY + 3.6, mx - 4 * (0.5 + 0.5 * front),
                       kHeadY + 1.8);
        cairo_close_path(cr);
        Ink(cr, f.hair, 1.0);
    }
}

// The hair over the skull: the crown above a hairline, and all of the back half.
void HairCap(cairo_t* cr, const FigureLook& f, const View& v) {
    if (f.hair_style == HairStyle::Bald) return;
    // Wild and spiky hair stand 1.3 off the skull, others 0.8.
    const double vol =
        f.hair_style == HairStyle::Wild || f.hair_style == HairStyle::Spiky ? 1.3 : 0.8;
    const double r = kHeadR + vol;
    const double hairline = kHeadY - 1.6;
    // A bob reaches 4.6 below the head centre, others 3.2; this is the clip's lower edge.
    const double nape = f.hair_style == HairStyle::Bob ? kHeadY + 4.6 : kHeadY + 3.2;
    cairo_save(cr);
    // Outline first: the cap shape inside the enlarged head disk, stroked in ink.
    cairo_arc(cr, kCx, kHeadY, r, 0, 2 * kPi);
    // Two clips intersect: the enlarged head disk, and everything above the nape. Every fill until
    // the restore stays inside both.
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, 32, nape);
    cairo_clip(cr);
    // The crown and the back half are filled one after the other: their outlines run in
    // opposite directions and would cancel where they overlap.
    SetColor(cr, f.hair);
    cairo_rectangle(cr, 0, 0, 32, hairline);
    cairo_fill(cr);
    // The back region is built with radius 0.5 larger and then trimmed by the clip, so no skin rim
    // is left at the disk's edge.
    BackRegion(cr, v, kCx, kHeadY, r + 0.5);
    cairo_fill(cr);
    // Bangs: a few locks over the forehead on the visible face side.
    if (v.Depth(0) > -0.3) {
        // Five locks at -0.76 to 0.76 radians; those on the far side are skipped. All are added to
        // one path and filled once.
        for (int i = -2; i <= 2; ++i) {
            const double theta = i * 0.38;
            if (v.Depth(theta) < 0) continue;
            const double lx = kCx + v.X(theta, kHeadR);
            // Spiky bangs are all 1.8 long; other bangs run from 2.6 in the centre to 2.0 at the
            // ends.
            const double len = f.hair_style == HairStyle::Spiky ? 1.8 : 2.6 - std::abs(i) * 0.3;
            cairo_move_to(cr, lx - 1.5, hairline - 0.5);
            cairo_line_to(cr, lx + 0.2, hairline + len);
            cairo_line_to(cr, lx + 1.5, hairline - 0.5);
            cairo_close_path(cr);
        }
        SetColor(cr, f.hair);
        cairo_fill(cr);
    }
    // A sheen on the crown.
    Ellipse(cr, kCx - 1.5, kHeadY - 4.8, 2.6, 1.0);
    SetColor(cr, Shade(f.hair, 0.45), 0.7);
    cairo_fill(cr);
    // Restoring drops the clip, so the silhouette and spikes below can reach outside the head
    // disk.
    cairo_restore(cr);
    // Silhouette edge of the hair where it stands out of the head.
    cairo_arc(cr, kCx, kHeadY, r, kPi * 1.02, kPi * 1.98);
    SetColor(cr, kInk);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    if (f.hair_style == HairStyle::Spiky || f.hair_style == HairStyle::Wild) {
        for (int i = 0; i < 5; ++i) {
            // Five spikes at kPi * 1.1 to 1.9 round the top. Each triangle has a base 1.5 to each
            // side of the rim point, across the radius, and a tip 2.4 outward.
            const double a = kPi * (1.1 + i * 0.2);
            const double bx = kCx + r * std::cos(a), by = kHeadY + r * std::sin(a);
            cairo_move_to(cr, bx - std::sin(a) * 1.5, by + std::cos(a) * 1.5);
            cairo_line_to(cr, bx + std::cos(a) * 2.4, by + std::sin(a) * 2.4);
            cairo_line_to(cr, bx + std::sin(a) * 1.5, by - std::cos(a) * 1.5);
            cairo_close_path(cr);
            Ink(cr, f.hair, 1.0);
        }
    }
}

void Headgear(cairo_t* cr, const FigureLook& f, const View& v) {
    const double front = v.Depth(0);
    const double fx = kCx + v.X(0, kHeadR);
    switch (f.headgear) {
        case Headgear::Helmet: {
            // The dome is the top half of a disk 0.9 larger than the head, closed 0.6 below the
            // centre.
            cairo_arc(cr, kCx, kHeadY, kHeadR + 0.9, kPi, 2 * kPi);
            cairo_line_to(cr, kCx + kHeadR + 0.9, kHeadY + 0.6);
            cairo_line_to(cr, kCx - kHeadR - 0.9, kHeadY + 0.6);
            cairo_close_path(cr);
            Ink(cr, f.metal, 1.4);
            cairo_save(cr);
            // Clipped to the dome, the back region is filled darker, shading the part of the
            // helmet that faces away.
            cairo_arc(cr, kCx, kHeadY, kHeadR + 0.9, kPi, 2 * kPi);
            cairo_clip(cr);
            BackRegion(cr, v, kCx, kHeadY, kHeadR + 1);
            SetColor(cr, Shade(f.metal, -0.2));
            cairo_fill(cr);
            cairo_restore(cr);
            if (front > 0.2) {  // nose guard
                cairo_rectangle(cr, fx - 0.7, kHeadY - 1, 1.4, 3.5);
                Ink(cr, f.metal, 0.9);
            }
            // Crest.
            const double cx = kCx + v.X(0, 0.5);
            cairo_move_to(cr, cx - 1.2, kHeadY - kHeadR - 0.6);
            cairo_curve_to(cr, cx - 1.5, kHeadY - kHeadR - 4, cx + 2, kHeadY - kHeadR - 4.5,
                           cx + 2.5 - v.Side() * 4, kHeadY - kHeadR - 2);
            cairo_line_to(cr, cx + 1.2, kHeadY - kHeadR - 0.6);
            cairo_close_path(cr);
            // The crest is gold when ornate, else the cape colour if there is a cape, else red.
            // Its tip sweeps 4 against Side.
            Ink(cr, f.ornate ? Hex(0xF4D050) : f.cape ? f.cape_color : Hex(0xC83030), 1.1);
            break;
        }
        case Headgear::Hood: {
            // Over the whole head except the face opening.
            const Rgb cloth = f.cape ? f.cape_color : f.outfit;
            // The full disk and the face opening are separate sub-paths. The even-odd rule makes
            // the opening a hole, and Ink also strokes its rim.
            cairo_arc(cr, kCx, kHeadY - 0.3, kHeadR + 1.3, 0, 2 * kPi);
            cairo_new_sub_path(cr);
            // The opening appears past 0.05 front, the same test Humanoid uses before drawing the
            // face after the hood, and narrows to 0.35 of its width edge-on.
            if (front > 0.05) {
                const double ox = kCx + v.X(0, kHeadR * 0.45);
                Ellipse(cr, ox, kHeadY + 1.4, kHeadR * 0.75 * (0.35 + 0.65 * front), kHeadR * 0.72);
            }
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            Ink(cr, cloth, 1.4);
            // The fill rule is put back to cairo's default so later fills on the context are not
            // affected.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            break;
        }
        case Headgear::WizardHat: {
            const Rgb hat = Shade(f.outfit, -0.1);
            // Face-on the tip leans 2.5 left; in profile it trails 3.5 against Side.
            const double tipx =
                kCx - v.Side() * 3.5 * std::abs(v.Sin()) - 2.5 * (1 - std::abs(v.Sin()));
            cairo_move_to(cr, kCx - 5.2, kHeadY - 3.8);
            cairo_curve_to(cr, kCx - 3, kHeadY - 8, tipx - 1, kHeadY - 9, tipx, kHeadY - 10.6);
            cairo_curve_to(cr, tipx + 2, kHeadY - 8.5, kCx + 3, kHeadY - 7, kCx + 5.2,
                           kHeadY - 3.8);
            cairo_close_path(cr);
            Ink(cr, hat, 1.3);
            // The brim and band are drawn over the cone's base.
            Ellipse(cr, kCx, kHeadY - 3.6, 9.2, 2.0);
            Ink(cr, hat, 1.3);
            cairo_rectangle(cr, kCx - 4.8, kHeadY - 5.2, 9.6, 1.3);
            SetColor(cr, f.trim);
            cairo_fill(cr);
            break;
        }
        case Headgear::Circlet:
        case Headgear::Bandana: {
            const bool band = f.headgear == Headgear::Bandana;
            cairo_save(cr);
            cairo_arc(cr, kCx, kHeadY, kHeadR + 0.8, 0, 2 * kPi);
            cairo_clip(cr);
            // The band is cut to a disk 0.8 larger than the head, so a full-width rectangle
            // becomes a strip across it: 2.2 tall in trim for a bandana, 1.2 in gold for a
            // circlet.
            cairo_rectangle(cr, 0, kHeadY - 4.3, 32, band ? 2.2 : 1.2);
            SetColor(cr, band ? f.trim : Hex(0xF0C848));
            cairo_fill(cr);
            cairo_restore(cr);
            if (!band && front > 0.2) {
                cairo_arc(cr, fx, kHeadY - 3.7, 1.0, 0, 2 * kPi);
                SetColor(cr, Hex(0x4AD0F0));
                cairo_fill(cr);
            }
            // Knot tails show unless the back is well turned away, and trail against Side.
            if (band && v.Depth(kPi) > -0.5) {  // knot tails at the back
                const double kx = kCx + v.X(kPi, kHeadR + 0.8);
                cairo_move_to(cr, kx, kHeadY - 3.5);
                cairo_line_to(cr, kx - v.Side() * 2.5, kHeadY + 0.5);
                cairo_move_to(cr, kx, kHeadY - 3.5);
                cairo_line_to(cr, kx - v.Side() * 3.5, kHeadY - 1.5);
                SetColor(cr, f.trim);
                cairo_set_line_width(cr, 1.3);
                cairo_stroke(cr);
            }
            break;
        }
        case Headgear::Crown: {
            const double base = kHeadY - kHeadR + 1.8;
            cairo_move_to(cr, kCx - 4.2, base);
            // Five points 2.1 apart from kCx - 4.2 to kCx + 4.2, alternating 3.6 and 1.8 tall.
            for (int i = 0; i <= 4; ++i) {
                const double x = kCx - 4.2 + i * 2.1;
                cairo_line_to(cr, x, base - (i % 2 == 0 ? 3.6 : 1.8));
            }
            cairo_line_to(cr, kCx + 4.2, base);
            cairo_close_path(cr);
            Ink(cr, Hex(0xF0C848), 1.1);
            if (front > 0) {
                cairo_arc(cr, kCx + v.X(0, 2), base - 1, 0.8, 0, 2 * kPi);
                SetColor(cr, Hex(0xE03050));
                cairo_fill(cr);
            }
            break;
        }
        case Headgear::Horns:
            for (double side : {-1.0, 1.0}) {
                // Each horn's offset from centre is scaled by 0.9, then curves outward on its own
                // side.
                const double hx = kCx + v.X(side * 1.2, kHeadR * 0.9) * 0.9;
                cairo_move_to(cr, hx - 1.2, kHeadY - kHeadR + 2.5);
                cairo_curve_to(cr, hx + side * 0.5, kHeadY - kHeadR - 1, hx + side * 2.5,
                               kHeadY - kHeadR - 2.5, hx + side * 3.5, kHeadY - kHeadR - 3.5);
                cairo_curve_to(cr, hx + side * 2.5, kHeadY - kHeadR - 1, hx + 1.5,
                               kHeadY - kHeadR + 1, hx + 1.2, kHeadY - kHeadR + 2.5);
                cairo_close_path(cr);
                Ink(cr, Hex(0xE8E0C8), 1.1);
            }
            break;
        case Headgear::None:
            break;
    }
}

void Humanoid(cairo_t* cr, const FigureLook& f, const View& v) {
    const double half = ShoulderHalf(f);
    const bool back_view = v.Cos() < 0;
    // A child's head is drawn larger round the neck.
    const bool child = f.build == Build::Small;
    // For an adult this only calls draw. For a child it scales draw's output by kChildHead about
    // (kCx, kNeckY) and restores the matrix afterwards.
    auto head_space = [&](auto draw) {
        if (!child) return draw();
        cairo_save(cr);
        cairo_translate(cr, kCx, kNeckY);
        cairo_scale(cr, kChildHead, kChildHead);
        cairo_translate(cr, -kCx, -kNeckY);
        draw();
        cairo_restore(cr);
    };
    if (f.aura) Aura(cr, f);
    if (f.ornate) Glow(cr, kCx, 17, 15, Hex(0xFFE8A0), 0.28);
    // Behind the body.
    if (v.Depth(kPi / 2) < -0.05) Arm(cr, f, v, false, half);
    if (v.Depth(-kPi / 2) < -0.05) Arm(cr, f, v, true, half);
    // Facing the viewer, cape and hanging hair go under the body; in a back view they are drawn
    // after it, over it.
    if (!back_view) {
        if (f.cape) Cape(cr, f, v, half);
        head_space([&] { HairBehind(cr, f, v); });
    }
    Legs(cr, f, v);
    Torso(cr, f, v, half);
    if (back_view) {
        if (f.cape) Cape(cr, f, v, half);
        head_space([&] { HairBehind(cr, f, v); });
    }
    head_space([&] {
        cairo_arc(cr, kCx, kHeadY, kHeadR, 0, 2 * kPi);
        Ink(cr, f.skin, 1.5);
        // Under a hood the face is drawn only through the opening, by the later test, which
        // matches the hood's own front > 0.05.
        if (f.headgear != Headgear::Hood) Face(cr, f, v);
        // Helmet and hood hide the hair cap, and Headgear is drawn last so it overlays face and
        // hair.
        if (f.headgear != Headgear::Helmet && f.headgear != Headgear::Hood) HairCap(cr, f, v);
        if (f.headgear == Headgear::Hood && v.Depth(0) > 0.05) Face(cr, f, v);
        if (f.goggles && f.headgear != Headgear::Hood && f.headgear != Headgear::Helmet)
            Goggles(cr, v);
        Headgear(cr, f, v);
    });
    // The arms in front.
    if (v.Depth(kPi / 2) >= -0.05) Arm(cr, f, v, false, half);
    if (v.Depth(-kPi / 2) >= -0.05) Arm(cr, f, v, true, half);
}

void Wolf(cairo_t* cr, const FigureLook& f, const View& v) {
    const Rgb fur = f.hair, belly = Shade(f.hair, 0.35);
    // Tail, legs, body and head all place themselves from side and dir. In profile (side 1) len is
    // 11 and the head sits 9.9 from centre toward dir; face-on, len is 5 and everything centres.
    const double side = std::abs(v.Sin());  // 1 in profile
    const double dir = v.Side();
    const double len = 5 + 6 * side;  // half length of the body on screen
    const double head_x = kCx + dir * len * 0.9 * side;
    const bool back_view = v.Cos() < 0;
    auto tail = [&] {
        const double tx = kCx - dir * len * side;
        cairo_move_to(cr, tx, 17);
        cairo_curve_to(cr, tx - dir * 4, 15, tx - dir * 6, 12, tx - dir * 5, 9);
        cairo_curve_to(cr, tx - dir * 3, 12, tx - dir * 1, 15, tx + dir * 1, 18.5);
        cairo_close_path(cr);
        Ink(cr, fur, 1.3);
    };
    // The tail is drawn under the body facing the viewer and over it in a back view.
    if (!back_view) tail();
    // Legs.
    for (double k : {-0.8, -0.35, 0.35, 0.8}) {
        // Legs spread over the full body length once side passes 0.3, else over 0.55 of it.
        const double lx = kCx + k * len * (side > 0.3 ? 1 : 0.55);
        cairo_rectangle(cr, lx - 1.3, 20, 2.6, 8.4);
        Ink(cr, Shade(fur, -0.15), 1.2);
    }
    // Body.
    Ellipse(cr, kCx, 18.5, len + 1.5, 5.2);
    Ink(cr, fur, 1.4);
    Ellipse(cr, kCx + dir * side, 20.5, len * 0.7, 2.2);
    SetColor(cr, belly, 0.8);
    cairo_fill(cr);
    if (back_view) tail();
    // Head with ears and snout.
    const double hy = back_view ? 12.5 : 13.5;
    for (double e : {-1.0, 1.0}) {
        // The ears are 3.2 apart face-on and 1.6 in profile, and move 1.5 back from the snout.
        const double ex = head_x + e * 3.2 * (0.5 + 0.5 * (1 - side)) - dir * side * 1.5;
        cairo_move_to(cr, ex - 1.8, hy - 2.5);
        cairo_line_to(cr, ex, hy - 8);
        cairo_line_to(cr, ex + 1.8, hy - 2.5);
        cairo_close_path(cr);
        Ink(cr, fur, 1.2);
    }
    cairo_arc(cr, head_x, hy, 4.6, 0, 2 * kPi);
    Ink(cr, fur, 1.4);
    if (!back_view) {
        const double sx = head_x + dir * side * 3.5;
        Ellipse(cr, sx, hy + 1.8, 2.4 + side, 1.9);
        Ink(cr, belly, 1.1);
        cairo_arc(cr, sx + dir * side * (1.8 + side), hy + 1.2, 0.8, 0, 2 * kPi);
        SetColor(cr, kInk);
        cairo_fill(cr);
        for (double e : {-1.0, 1.0}) {
            // Well into profile (side above 0.5), only the eye on the dir side is drawn.
            if (side > 0.5 && e * dir < 0) continue;
            const double ex = head_x + e * 1.8 * (1 - side * 0.6) + dir * side * 1.2;
            Ellipse(cr, ex, hy - 1, 0.8, 0.9);
            SetColor(cr, Hex(0xF0C030));
            cairo_fill(cr);
        }
    }
}

void Slime(cairo_t* cr, const FigureLook& f, const View& v) {
    const Rgb body = f.outfit;
    // The blob's shape does not depend on the heading; only the eyes turn.
    cairo_move_to(cr, 5, 28.5);
    cairo_curve_to(cr, 4, 20, 10, 11, 16, 11);
    cairo_curve_to(cr, 22, 11, 28, 20, 27, 28.5);
    cairo_curve_to(cr, 20, 30, 12, 30, 5, 28.5);
    cairo_close_path(cr);
    // A radial gradient from a lightened body colour near (13, 16) to the body colour at radius 13
    // around (16, 21).
    cairo_pattern_t* p = cairo_pattern_create_radial(13, 16, 1, 16, 21, 13);
    const Rgb light = Shade(body, 0.5);
    cairo_pattern_add_color_stop_rgba(p, 0, light.r, light.g, light.b, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 1, body.r, body.g, body.b, 0.92);
    SetColor(cr, kInk);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke_preserve(cr);
    // The ink stroke keeps the path so the gradient fills the same shape. The pattern is destroyed
    // after the fill, since cairo_set_source holds its own reference.
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    Ellipse(cr, 12, 16, 2.5, 1.5);
    SetColor(cr, Hex(0xFFFFFF), 0.7);
    cairo_fill(cr);
    // Eyes appear only facing the viewer, and each only when its depth is at least 0.15.
    if (v.Cos() >= 0) {
        for (double theta : {-0.45, 0.45}) {
            if (v.Depth(theta) < 0.15) continue;
            Ellipse(cr, kCx + v.X(theta, 9), 21, 1.1, 1.8);
            SetColor(cr, kInk);
            cairo_fill(cr);
        }
    }
}

}  // namespace

}  // namespace art::figure

namespace art {

void DrawFigure(cairo_t* cr, const FigureLook& look, double heading) {
    using namespace figure;
    const View v{heading * kDeg};
    cairo_save(cr);
    // A small person is scaled about (kCx, kGround), so the feet stay on the ground line; the
    // shadow is drawn inside the scale and shrinks with it.
    if (look.creature == Creature::Person && look.build == Build::Small) {
        cairo_translate(cr, kCx, kGround);
        cairo_scale(cr, kChildScale, kChildScale);
        cairo_translate(cr, -kCx, -kGround);
    }
    Ellipse(cr, kCx, kGround, 8, 2.3);
    SetColor(cr, Hex(0x000000), 0.3);
    cairo_fill(cr);
    // The switch names all three Creature values.
    switch (look.creature) {
        case Creature::Wolf:
            Wolf(cr, look, v);
            break;
        case Creature::Slime:
            Slime(cr, look, v);
            break;
        case Creature::Person:
            Humanoid(cr, look, v);
            break;
    }
    cairo_restore(cr);
}

void DrawFigureSheet(Canvas& sheet, const FigureLook& look) {
    // Frame n faces direction 2n; the two left-facing frames mirror the right-facing ones.
    constexpr std::array<double, 6> kHeading{180, 120, 60, 0, 60, 120};
    cairo_t* cr = sheet.cr();
    for (int n = 0; n < 6; ++n) {
        cairo_save(cr);
        // The clip keeps long weapons and glows inside their own 32-wide cell.
        cairo_rectangle(cr, n * 32, 0, 32, 32);
        cairo_clip(cr);
        cairo_translate(cr, n * 32, 0);
        // Moving 32 right and flipping x maps cell x to 32n + 32 - x, so the mirrored figure stays
        // inside the same cell.
        if (n >= 4) {
            cairo_translate(cr, 32, 0);
            cairo_scale(cr, -1, 1);
        }
        DrawFigure(cr, look, kHeading[static_cast<size_t>(n)]);
        cairo_restore(cr);
    }
}

}  // namespace art
