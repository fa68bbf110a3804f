// The things in a battle figure's hands: the six weapon kinds in the main hand, and a
// shield, a book or a spirit flame in the other.
#include <cmath>

#include "figure_parts.h"
#include "glyphs.h"
#include "noise.h"

namespace art::figure {

namespace {

// A two-handed hammer raised beside the head: a long haft and a heavy head with a band
// in the trim colour, big enough to read on the field.
void GreatHammer(cairo_t* cr, const FigureLook& f, double hx, double hy, double out, double lean) {
    const double a = -kPi / 2 + out * 0.3 + lean * 0.6;
    const double dx = std::cos(a), dy = std::sin(a);
    const double ex = hx + dx * 14.5, ey = hy + dy * 14.5;
    Limb(cr, hx - dx * 4, hy - dy * 4, ex, ey, 1.9, Hex(0x6A4428));
    cairo_save(cr);
    cairo_translate(cr, ex, ey);
    cairo_rotate(cr, a + kPi / 2);
    RoundRect(cr, -5.2, -3.6, 10.4, 7.2, 1.4);
    Ink(cr, Hex(0x7A808C), 1.4);
    cairo_rectangle(cr, -5.2, -3.6, 10.4, 2.0);
    SetColor(cr, Hex(0xC8D0DA));
    cairo_fill(cr);
    cairo_rectangle(cr, -1.1, -3.6, 2.2, 7.2);
    SetColor(cr, f.trim);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

void HandItem(cairo_t* cr, const FigureLook& f, int kind, double hx, double hy, double out,
              const View& v, bool off_hand) {
    const double lean = v.Sin() * 0.35;
    if (off_hand) {
        switch (kind) {
            case 0:
                DrawShield(cr, hx, hy - 5, 7.5, 9, f.outfit, f.metal, f.trim, 0.7);
                return;
            case 4:
                break;  // a book, as below
            case 5:
                break;  // a spirit flame, as below
            default:
                return;
        }
    }
    switch (kind) {
        case 0: {  // sword held up and outwards; a great sword is longer and broader
            const double a = -kPi / 2 + out * (f.huge ? 0.38 : 0.45) + lean;
            const double dx = std::cos(a), dy = std::sin(a), len = f.huge ? 19 : 14;
            const Rgb blade = f.huge ? Hex(0xC8CEDC) : Hex(0xE4EAF2);
            DrawSword(cr, hx - dx * len * 0.12, hy - dy * len * 0.12, hx + dx * len * 0.88,
                      hy + dy * len * 0.88, f.huge ? 3.2 : 2.2, blade,
                      f.ornate ? Hex(0xF4D050) : f.trim, 0.6);
            break;
        }
        case 1: {  // spear standing taller than its bearer
            const double tx = hx + lean * 6, ty = hy - 21;
            Limb(cr, hx - lean * 2, hy + 7, tx, ty, 1.4, Hex(0x8A5A30));
            cairo_move_to(cr, tx, ty - 6);
            cairo_line_to(cr, tx + 1.8, ty);
            cairo_line_to(cr, tx, ty + 1.6);
            cairo_line_to(cr, tx - 1.8, ty);
            cairo_close_path(cr);
            Ink(cr, Hex(0xE4EAF2), 1.2);
            cairo_move_to(cr, tx - 2.2, ty + 1.8);
            cairo_line_to(cr, tx + 2.2, ty + 1.8);
            SetColor(cr, f.trim);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            break;
        }
        case 2: {  // hammer held out to the side
            if (f.huge) {
                GreatHammer(cr, f, hx, hy, out, lean);
                break;
            }
            const double a = -kPi / 2 + out * 0.75 + lean;
            const double dx = std::cos(a), dy = std::sin(a);
            const double ex = hx + dx * 9, ey = hy + dy * 9;
            Limb(cr, hx - dx * 2, hy - dy * 2, ex, ey, 1.6, Hex(0x7A5030));
            cairo_save(cr);
            cairo_translate(cr, ex, ey);
            cairo_rotate(cr, a + kPi / 2);
            RoundRect(cr, -4.2, -2.6, 8.4, 5.2, 1);
            Ink(cr, Hex(0x9AA0AA), 1.3);
            cairo_rectangle(cr, -4.2, -2.6, 8.4, 1.4);
            SetColor(cr, Hex(0xD8DEE6));
            cairo_fill(cr);
            cairo_restore(cr);
            break;
        }
        case 3: {  // staff with a glowing gem
            const double tx = hx + lean * 5, ty = hy - 18;
            Limb(cr, hx - lean * 2, hy + 8, tx, ty, 1.4, Hex(0x8A6A40));
            const Rgb gem = f.ornate ? Hex(0xFF7AD0) : Hex(0x6AE0FF);
            Glow(cr, tx, ty - 1.5, 5.5, gem, 0.6);
            cairo_arc(cr, tx, ty - 1.5, 2.1, 0, 2 * kPi);
            Ink(cr, Shade(gem, 0.3), 1.1);
            break;
        }
        case 4: {  // an open book with a spark
            const double bx = hx + out * 0.8, by = hy - 1.5;
            cairo_move_to(cr, bx - 3.4, by - 2.2);
            cairo_line_to(cr, bx, by - 1.4);
            cairo_line_to(cr, bx + 3.4, by - 2.2);
            cairo_line_to(cr, bx + 3.4, by + 2.2);
            cairo_line_to(cr, bx, by + 2.8);
            cairo_line_to(cr, bx - 3.4, by + 2.2);
            cairo_close_path(cr);
            Ink(cr, Hex(0xF4ECD8), 1.3);
            cairo_move_to(cr, bx, by - 1.4);
            cairo_line_to(cr, bx, by + 2.8);
            SetColor(cr, Hex(0x8A2A2A));
            cairo_set_line_width(cr, 0.9);
            cairo_stroke(cr);
            Sparkle(cr, bx + out * 2.5, by - 5, 2.4, Hex(0xB8F0FF), 0.9);
            break;
        }
        case 5: {  // primitive magic: a spirit flame above the palm
            const double fx = hx + out * 0.5, fy = hy - 5;
            Glow(cr, fx, fy, 6.5, Hex(0xFF8A30), 0.55);
            cairo_move_to(cr, fx - 2.4, fy + 2);
            cairo_curve_to(cr, fx - 2.6, fy - 0.5, fx - 0.8, fy - 2, fx, fy - 4.2);
            cairo_curve_to(cr, fx + 0.9, fy - 2, fx + 2.6, fy - 0.5, fx + 2.4, fy + 2);
            cairo_close_path(cr);
            Ink(cr, Hex(0xFFB040), 1.0);
            cairo_arc(cr, fx, fy + 0.6, 1.1, 0, 2 * kPi);
            SetColor(cr, Hex(0xFFF4C0));
            cairo_fill(cr);
            break;
        }
        default:
            break;
    }
}

}  // namespace art::figure
