// The portraits' hair: the mass behind the head and the fringe and side locks in front,
// by style and colour.
#include <array>
#include <cmath>

#include "face_parts.h"
#include "noise.h"

namespace art::portrait {

// ---- Hair -----------------------------------------------------------------------------

// The part of the hair behind the head and shoulders.
void HairBack(cairo_t* cr, const Person& p, const Shape& s) {
    // Six styles share one rounded volume, Long and Wild share a mass that falls to the bottom
    // edge, Ponytail and Twintail each have their own tails, and Bald draws nothing behind the
    // head.
    const Rgb h = p.hair_color;
    switch (p.hair) {
        case HairStyle::Long:
        case HairStyle::Wild: {
            // Wild hangs 10 wider on each side than Long. Both run from 8 above s.top down to y
            // 196.
            const double w = p.hair == HairStyle::Wild ? 70 : 60;
            cairo_move_to(cr, kCx, s.top - 8);
            cairo_curve_to(cr, kCx - w, s.top - 6, kCx - w - 6, 110, kCx - w + 2, 196);
            cairo_line_to(cr, kCx + w - 2, 196);
            cairo_curve_to(cr, kCx + w + 6, 110, kCx + w, s.top - 6, kCx, s.top - 8);
            cairo_close_path(cr);
            Outline(cr, Shade(h, -0.15));
            break;
        }
        case HairStyle::Ponytail: {
            // The single tail is on the viewer's right only. It leaves the head at kCx+30 and ends
            // in a flick at (kCx+90, 186).
            cairo_move_to(cr, kCx + 30, s.top + 6);
            cairo_curve_to(cr, kCx + 70, s.top - 2, kCx + 86, 80, kCx + 78, 150);
            cairo_curve_to(cr, kCx + 74, 170, kCx + 82, 180, kCx + 90, 186);
            cairo_curve_to(cr, kCx + 66, 182, kCx + 56, 150, kCx + 60, 110);
            cairo_curve_to(cr, kCx + 62, 80, kCx + 50, 56, kCx + 30, s.top + 20);
            cairo_close_path(cr);
            Outline(cr, Shade(h, -0.1));
            break;
        }
        case HairStyle::Twintail:
            // The two tails mirror on side. Each starts 40 out from the centre, 14 below s.top,
            // and ends at kCx±92, y 190.
            for (int side : {-1, 1}) {
                cairo_move_to(cr, kCx + side * 40, s.top + 14);
                cairo_curve_to(cr, kCx + side * 80, s.top + 10, kCx + side * 88, 100,
                               kCx + side * 82, 150);
                cairo_curve_to(cr, kCx + side * 80, 170, kCx + side * 86, 182, kCx + side * 92,
                               190);
                cairo_curve_to(cr, kCx + side * 62, 178, kCx + side * 60, 140, kCx + side * 62,
                               110);
                cairo_curve_to(cr, kCx + side * 64, 80, kCx + side * 56, 50, kCx + side * 40,
                               s.top + 30);
                cairo_close_path(cr);
                Outline(cr, Shade(h, -0.1));
            }
            break;
        case HairStyle::Bob:
        case HairStyle::Braid:
        case HairStyle::Bun:
        case HairStyle::Short:
        case HairStyle::Swept:
        case HairStyle::Spiky: {
            // Volume behind the ears down to the nape.
            const double w = s.cheek + (p.hair == HairStyle::Bob ? 12 : 7);
            const double bottom = p.hair == HairStyle::Bob ? s.chin - 6 : s.eye_y + 26;
            cairo_move_to(cr, kCx, s.top - 6);
            cairo_curve_to(cr, kCx - w - 4, s.top - 4, kCx - w, bottom - 20, kCx - w + 6, bottom);
            cairo_line_to(cr, kCx + w - 6, bottom);
            cairo_curve_to(cr, kCx + w, bottom - 20, kCx + w + 4, s.top - 4, kCx, s.top - 6);
            cairo_close_path(cr);
            Outline(cr, Shade(h, -0.15));
            // The bun is drawn after the volume so it overlaps the crown. Its highlight arc runs
            // from angle π to 1.6π, which is its upper left in cairo's y-down angles.
            if (p.hair == HairStyle::Bun) {
                cairo_arc(cr, kCx, s.top - 6, 22, 0, 2 * kPi);
                Outline(cr, h);
                cairo_arc(cr, kCx - 6, s.top - 12, 8, kPi, 1.6 * kPi);
                Line(cr, Shade(h, 0.45), 3);
            }
            break;
        }
        case HairStyle::Bald:
            break;
    }
}

// The hair over the forehead and at the sides of the face.
void HairFront(cairo_t* cr, const Person& p, const Shape& s) {
    const Rgb h = p.hair_color;
    const double t = s.top;
    // Bald gets only two tufts beside the head and a scalp shine. It returns before the fringe,
    // spikes, side locks and crown sheen are drawn.
    if (p.hair == HairStyle::Bald) {
        // A fringe around the back of the head above the ears.
        for (int side : {-1, 1}) {
            cairo_move_to(cr, kCx + side * (s.cheek - 2), s.eye_y - 22);
            cairo_curve_to(cr, kCx + side * (s.cheek + 8), s.eye_y - 18, kCx + side * (s.cheek + 8),
                           s.eye_y + 6, kCx + side * (s.cheek + 1), s.eye_y + 12);
            cairo_curve_to(cr, kCx + side * (s.cheek + 2), s.eye_y, kCx + side * (s.cheek),
                           s.eye_y - 12, kCx + side * (s.cheek - 2), s.eye_y - 22);
            cairo_close_path(cr);
            Outline(cr, h, 2.2);
        }
        // The shine is a white ellipse at 0.3 alpha, placed 14 left of centre and 16 below s.top.
        Ellipse(cr, kCx - 14, t + 16, 16, 7);
        SetColor(cr, Hex(0xFFFFFF), 0.3);
        cairo_fill(cr);
        return;
    }
    // Locks over the forehead: (x of the tip, y of the tip) from left to right; between
    // two tips the fringe rises to a notch.
    struct Tip {
        double x, y;
    };
    // The loops below read only the first n entries, and each case fills six.
    std::array<Tip, 7> tips{};
    size_t n = 0;
    const double fy = s.eye_y - 14;  // how far the fringe comes down
    switch (p.hair) {
        case HairStyle::Swept:  // swept across to the viewer's left
            tips = {{{-46, fy + 6},
                     {-30, fy + 2},
                     {-12, fy - 6},
                     {8, fy - 14},
                     {28, fy - 10},
                     {44, fy - 2}}};
            n = 6;
            break;
        case HairStyle::Bob:  // a straight-cut fringe
            tips = {{{-40, fy}, {-24, fy + 2}, {-8, fy + 3}, {8, fy + 3}, {24, fy + 2}, {40, fy}}};
            n = 6;
            break;
        case HairStyle::Spiky:
        case HairStyle::Wild:
            tips = {
                {{-44, fy - 2}, {-24, fy + 6}, {-4, fy}, {16, fy + 7}, {34, fy - 2}, {46, fy - 8}}};
            n = 6;
            break;
        default:
            tips = {
                {{-44, fy}, {-26, fy + 5}, {-8, fy - 2}, {10, fy + 6}, {28, fy + 1}, {44, fy - 4}}};
            n = 6;
            break;
    }
    // Each spike row holds an x offset, a base y that is shifted down 12, an angle in radians and
    // a length. Negative angles point upward in cairo's y-down space, running from -2.5 (up and
    // left) to -0.1 (almost level, to the right).
    if (p.hair == HairStyle::Spiky || p.hair == HairStyle::Wild) {
        // Spikes standing out of the crown, behind the cap that hides their roots.
        // Swept up and to the right, unevenly, so they read as hair and not a crown.
        const std::array<std::array<double, 4>, 7> spikes{{{-52, t + 18, -2.5, 18},
                                                           {-36, t, -2.0, 22},
                                                           {-16, t - 10, -1.45, 30},
                                                           {6, t - 12, -1.05, 36},
                                                           {28, t - 6, -0.75, 30},
                                                           {46, t + 6, -0.45, 26},
                                                           {56, t + 24, -0.1, 18}}};
        for (const auto& sp : spikes) {
            const double a = sp[2], len = sp[3];
            const double bx = kCx + sp[0], by = sp[1] + 12;
            // Example: row {6, t-12, -1.05, 36} has its base at (kCx+6, t). Since cos(-1.05)≈0.50
            // and sin(-1.05)≈-0.87, its tip lands at about (kCx+23.9, t-31.2).
            const double tx = bx + std::cos(a) * len, ty = by + std::sin(a) * len;
            // The root is 22 wide, 11 either side of the base at right angles to the spike. The
            // tip gets a 3-unit hook turned 0.6 radians from the spike's direction.
            cairo_move_to(cr, bx - std::sin(a) * 11, by + std::cos(a) * 11);
            cairo_curve_to(cr, bx + std::cos(a) * len * 0.5 - std::sin(a) * 6,
                           by + std::sin(a) * len * 0.5 + std::cos(a) * 6, tx - std::sin(a) * 2,
                           ty + std::cos(a) * 2, tx + std::cos(a + 0.6) * 3,
                           ty + std::sin(a + 0.6) * 3);
            cairo_curve_to(cr, tx, ty, bx + std::cos(a) * len * 0.4 + std::sin(a) * 5,
                           by + std::sin(a) * len * 0.4 - std::cos(a) * 5, bx + std::sin(a) * 11,
                           by - std::cos(a) * 11);
            cairo_close_path(cr);
            Outline(cr, h, 2.2);
        }
    }
    // The cap reaches 6 past the cheek on each side. Bob's notch is 6 deep against 16 for other
    // styles, which makes its fringe nearly straight.
    const double w = s.cheek + 6;
    const double notch = p.hair == HairStyle::Bob ? 6 : 16;
    auto cap = [&] {
        // cairo_new_path starts the cap with an empty path, so no earlier point joins it.
        cairo_new_path(cr);
        // The outline runs over the dome from the left side at eye_y-4 to the right side. The
        // fringe loop then brings it back from right to left, and close_path returns it to the
        // start.
        cairo_move_to(cr, kCx - w, s.eye_y - 4);
        cairo_curve_to(cr, kCx - w - 8, t - 6, kCx - 24, t - 14, kCx, t - 14);
        cairo_curve_to(cr, kCx + 24, t - 14, kCx + w + 8, t - 6, kCx + w, s.eye_y - 4);
        // The fringe, right to left: down to each tip, up to the notch before the next.
        for (size_t i = n; i-- > 0;) {
            const Tip& tp = tips[i];
            // prev_x is the tip to the right, or the cap edge w for the rightmost tip. next_x is
            // the tip to the left, or -w. Each notch sits halfway between a tip and its left
            // neighbour.
            const double prev_x = i + 1 < n ? tips[i + 1].x : w;
            const double next_x = i > 0 ? tips[i - 1].x : -w;
            const double nx = (tp.x + next_x) / 2;
            cairo_curve_to(cr, kCx + Lerp(prev_x, tp.x, 0.6), tp.y - 8, kCx + tp.x + 1, tp.y - 4,
                           kCx + tp.x, tp.y);
            // Each notch rises to fy - notch, except the last one, left of the leftmost tip, which
            // sits 12 lower. For Bob, the notches sit at eye_y-20 and the last one at eye_y-8.
            cairo_curve_to(cr, kCx + tp.x - 2, tp.y - 8, kCx + Lerp(tp.x, nx, 0.7), fy - notch + 4,
                           kCx + nx, fy - notch + (i == 0 ? 12 : 0));
        }
        cairo_close_path(cr);
    };
    cap();
    Outline(cr, h);
    // Strand lines from the crown towards each tip.
    for (size_t i = 0; i < n; ++i) {
        // Each strand starts at 35% of its tip's x offset, 6 below s.top, and stops 4 short of the
        // tip.
        cairo_move_to(cr, kCx + tips[i].x * 0.35, t + 6);
        cairo_curve_to(cr, kCx + tips[i].x * 0.7, t + 20, kCx + tips[i].x * 0.95, tips[i].y - 20,
                       kCx + tips[i].x, tips[i].y - 4);
        Line(cr, Shade(h, -0.35), 1.6, 0.7);
    }
    // Side locks in front of the ears.
    const double side_len = p.hair == HairStyle::Short || p.hair == HairStyle::Spiky  ? 16
                            : p.hair == HairStyle::Long || p.hair == HairStyle::Braid ? 52
                                                                                      : 34;
    // The lock's tip hangs side_len below eye_y: 16 for Short and Spiky, 52 for Long and Braid,
    // and 34 for every other style that reaches here.
    for (int side : {-1, 1}) {
        const double x = kCx + side * (s.cheek + 2);
        cairo_move_to(cr, x - side * 10, s.eye_y - 34);
        cairo_curve_to(cr, x + side * 4, s.eye_y - 20, x + side * 4, s.eye_y + side_len * 0.5,
                       x - side * 2, s.eye_y + side_len);
        cairo_curve_to(cr, x - side * 8, s.eye_y + side_len * 0.5, x - side * 10, s.eye_y - 10,
                       x - side * 14, s.eye_y - 30);
        cairo_close_path(cr);
        Outline(cr, h, 2.2);
    }
    if (p.hair == HairStyle::Braid) {
        // Six links step down the viewer's left, each 12 lower, 1.5 further in and 0.6 narrower,
        // from 9 down to 6. The trim tie sits below the last link at eye_y+112.
        for (int i = 0; i < 6; ++i) {
            Ellipse(cr, kCx - s.cheek + 2 + i * 1.5, s.eye_y + 40 + i * 12, 9 - i * 0.6, 8);
            Outline(cr, h, 2);
        }
        cairo_arc(cr, kCx - s.cheek + 12, s.eye_y + 112, 5, 0, 2 * kPi);
        Outline(cr, p.trim, 2);
    }
    if (p.hair == HairStyle::Ponytail || p.hair == HairStyle::Twintail) {
        // Ties where the tails start.
        for (int side : {-1, 1}) {
            // The ponytail gets one tie on the right, matching its single tail in HairBack.
            // Twintails get a tie on each side at kCx±40, where HairBack starts them.
            if (p.hair == HairStyle::Ponytail && side < 0) continue;
            cairo_arc(cr, kCx + side * 40, t + 16, 6, 0, 2 * kPi);
            Outline(cr, p.trim, 2);
        }
    }
    // A ring of sheen on the crown.
    cairo_arc(cr, kCx, t + 32, 40, kPi * 1.18, kPi * 1.5);
    Line(cr, Shade(h, 0.5), 5, 0.75);
    // Both sheen arcs lie on the circle of radius 40 centred 32 below s.top, which tops out at
    // t-8. This second arc starts 0.08π after the first one ends and spans 0.14π.
    cairo_arc(cr, kCx, t + 32, 40, kPi * 1.58, kPi * 1.72);
    Line(cr, Shade(h, 0.5), 5, 0.75);
}

}  // namespace art::portrait
