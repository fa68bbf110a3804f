// The interface icons: badges for weapon kinds, attributes and levels, the table header
// icons, shields, the mouse hints, the list highlight, the battle command icons, the
// pointer and the strength gauges.
#include <array>
#include <cmath>
#include <string>

#include "canvas.h"
#include "glyphs.h"
#include "noise.h"
#include "studio.h"

namespace art {

namespace {

enum class BadgeShape { Rounded, Round };

// A glossy badge over the whole 24 x 24 icon.
void Badge(cairo_t* cr, BadgeShape shape, Rgb color) {
    // cairo_stroke and cairo_clip each use up the path, so the shape is built three times: for the
    // fill and outer stroke, for the inner rim, and for the clip.
    cairo_new_path(cr);
    if (shape == BadgeShape::Rounded)
        RoundRect(cr, 1.5, 1.5, 21, 21, 5);
    else
        cairo_arc(cr, 12, 12, 10.6, 0, 2 * kPi);
    // Runs from 28% lighter at the top to 32% darker at the bottom.
    VerticalGradient(cr, 1.5, 22.5, Shade(color, 0.28), Shade(color, -0.32));
    cairo_fill_preserve(cr);
    SetColor(cr, Shade(color, -0.72));
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    // A thin light rim inside and a gloss over the top half.
    if (shape == BadgeShape::Rounded)
        RoundRect(cr, 2.7, 2.7, 18.6, 18.6, 4);
    else
        cairo_arc(cr, 12, 12, 9.3, 0, 2 * kPi);
    // The inner rim is inset 1.2 pixels from the outline.
    SetColor(cr, Shade(color, 0.55), 0.55);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // Save and restore drop the clip again afterwards, so later drawing on the canvas is not
    // confined to the badge.
    cairo_save(cr);
    if (shape == BadgeShape::Rounded)
        RoundRect(cr, 2.7, 2.7, 18.6, 18.6, 4);
    else
        cairo_arc(cr, 12, 12, 9.3, 0, 2 * kPi);
    cairo_clip(cr);
    SetColor(cr, Hex(0xFFFFFF), 0.16);
    // The gloss is an ellipse high on the badge, cut to the inner shape by the clip.
    Ellipse(cr, 12, 4.5, 12, 6.5);
    cairo_fill(cr);
    cairo_restore(cr);
}

void KanjiBadge(const Studio& s, const std::string& file, BadgeShape shape, Rgb color,
                const char* text, double size) {
    Canvas c(24, 24);
    Badge(c.cr(), shape, color);
    // Light lettering, outlined in a very dark shade of the badge colour.
    s.letters.Label(c.cr(), text, 12, 12.2, size, Hex(0xFFFBEA), Shade(color, -0.8), 2.4);
    c.SavePng(s.Out("ic/" + file));
}

// Weapon kinds 剣 槍 槌 杖 本 原.
constexpr std::array<const char*, 6> kWeaponKanji{"剣", "槍", "槌", "杖", "本", "原"};
// The six entries of each kanji and colour table line up by kind: icon_wp_k and icon_ar_k both use
// entry k.
constexpr std::array<std::uint32_t, 6> kWeaponColor{0x3A6CC0, 0x1F8A78, 0xB0642A,
                                                    0x7A48B8, 0xB83448, 0x5E8A26};
// Attributes 斬 貫 衝 陽 月 星.
constexpr std::array<const char*, 6> kAttributeKanji{"斬", "貫", "衝", "陽", "月", "星"};
constexpr std::array<std::uint32_t, 6> kAttributeColor{0x6F8296, 0x8C7448, 0x9A4A3A,
                                                       0xE0901C, 0x4A5CC0, 0x6A2E9A};
// Colours of the level badges 1 to 4, indexed by level minus one.
constexpr std::array<std::uint32_t, 4> kLevelColor{0xA86A38, 0x8896A8, 0xC89A1C, 0x2F8AC8};
constexpr Rgb kHeaderBadge = Hex(0x3C4A6A);

void HeaderIcons(const Studio& s) {
    {  // 追加ダメージ: a sword with a plus.
        Canvas c(24, 24);
        Badge(c.cr(), BadgeShape::Rounded, kHeaderBadge);
        DrawSword(c.cr(), 4.5, 19.5, 18.5, 5.5, 3.2, Hex(0xE4ECF4), Hex(0xE0B040), 0.7);
        cairo_t* cr = c.cr();
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // A wide dark stroke is drawn first and a narrow gold one over it. The plus is centred at
        // 17.5, 17.25 with arms reaching 3.75 each way.
        for (int pass = 0; pass < 2; ++pass) {
            SetColor(cr, pass == 0 ? kInk : Hex(0xFFD23C));
            cairo_set_line_width(cr, pass == 0 ? 4.4 : 2.2);
            cairo_move_to(cr, 17.5, 13.5);
            cairo_line_to(cr, 17.5, 21);
            cairo_move_to(cr, 13.75, 17.25);
            cairo_line_to(cr, 21.25, 17.25);
            cairo_stroke(cr);
        }
        c.SavePng(s.Out("ic/icon_at.png"));
    }
    {  // 装備レベル.
        Canvas c(24, 24);
        Badge(c.cr(), BadgeShape::Rounded, kHeaderBadge);
        s.letters.Label(c.cr(), "Lv", 12, 12.5, 14.5, Hex(0xFFE89A), kInk, 2.4);
        c.SavePng(s.Out("ic/icon_lv.png"));
    }
    {  // 軽減: a shield.
        Canvas c(24, 24);
        Badge(c.cr(), BadgeShape::Rounded, kHeaderBadge);
        DrawShield(c.cr(), 12, 5, 12.5, 14.5, Hex(0x3A78C8), Hex(0xD8DEE8), Hex(0xF2D060), 0.6);
        c.SavePng(s.Out("ic/icon_rs.png"));
    }
    {  // No weapon kind: the empty frame.
        // Drawn without a badge: a dark translucent fill, a grey outline and a faint inner line.
        Canvas c(24, 24);
        cairo_t* cr = c.cr();
        RoundRect(cr, 1.5, 1.5, 21, 21, 5);
        SetColor(cr, Hex(0x0C1430), 0.55);
        cairo_fill_preserve(cr);
        SetColor(cr, Hex(0x8C96AA), 0.9);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        RoundRect(cr, 3, 3, 18, 18, 3.8);
        SetColor(cr, Hex(0x000000), 0.35);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        c.SavePng(s.Out("ic/back.png"));
    }
}

void Shields(const Studio& s) {
    {  // Defend preview: a translucent outline.
        Canvas c(24, 24);
        cairo_t* cr = c.cr();
        // The fill is only 28% opaque. A wide dark stroke goes down first and a narrow light
        // stroke on top of it.
        ShieldPath(cr, 12, 3, 16, 18.5);
        SetColor(cr, Hex(0x8FD8FF), 0.28);
        cairo_fill_preserve(cr);
        SetColor(cr, kInk, 0.45);
        cairo_set_line_width(cr, 3.2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        SetColor(cr, Hex(0xBFEAFF), 0.85);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        c.SavePng(s.Out("ic/shield_0.png"));
    }
    {  // Defending: solid.
        Canvas c(24, 24);
        DrawShield(c.cr(), 12, 3, 16, 18.5, Hex(0x2F64B8), Hex(0xE2E8F0), Hex(0xF4CC48), 0.8);
        c.SavePng(s.Out("ic/shield_1.png"));
    }
}

// The mouse with its middle button lit.
void MouseIcon(const Studio& s) {
    Canvas c(24, 24);
    cairo_t* cr = c.cr();
    // The body outline is kept in a lambda so the path can be rebuilt after a stroke consumes it.
    auto body = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 12, 2);
        cairo_curve_to(cr, 17.5, 2, 19.5, 5.5, 19.5, 10);
        cairo_line_to(cr, 19.5, 15);
        cairo_curve_to(cr, 19.5, 19.5, 16.5, 22.5, 12, 22.5);
        cairo_curve_to(cr, 7.5, 22.5, 4.5, 19.5, 4.5, 15);
        cairo_line_to(cr, 4.5, 10);
        cairo_curve_to(cr, 4.5, 5.5, 6.5, 2, 12, 2);
        cairo_close_path(cr);
    };
    body();
    VerticalGradient(cr, 2, 22.5, Hex(0xF4F6FA), Hex(0xA4ACBC));
    cairo_fill_preserve(cr);
    SetColor(cr, kInk);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Button split.
    cairo_move_to(cr, 4.8, 10.5);
    // The horizontal line at 10.5 splits the buttons from the body, and the vertical line at 12
    // separates the left and right buttons.
    cairo_line_to(cr, 19.2, 10.5);
    cairo_move_to(cr, 12, 2.5);
    cairo_line_to(cr, 12, 10.5);
    SetColor(cr, Hex(0x5A6070));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    // The lit middle button.
    Glow(cr, 12, 6.5, 7, Hex(0xFFD23C), 0.8);
    // A glow sits behind a 4 x 7 button centred on x 12.
    RoundRect(cr, 10, 3.2, 4, 7, 1.8);
    VerticalGradient(cr, 3.2, 10.2, Hex(0xFFF6B0), Hex(0xF0A818));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0x6A4000));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    c.SavePng(s.Out("ic/middle.png"));
}

// The wheel: a ridged roller between up and down arrows (shown at double size).
void WheelIcon(const Studio& s) {
    Canvas c(16, 24);
    cairo_t* cr = c.cr();
    // A triangle with its tip at tip_y: a tip of 0.9 above a base of 4.6 points up, and 23.1 below
    // 19.4 points down. It is stroked before it is filled, so the fill covers the inner half of
    // the dark outline.
    auto arrow = [&](double tip_y, double base_y) {
        cairo_move_to(cr, 8, tip_y);
        cairo_line_to(cr, 12.5, base_y);
        cairo_line_to(cr, 3.5, base_y);
        cairo_close_path(cr);
        SetColor(cr, kInk);
        cairo_set_line_width(cr, 1.6);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        SetColor(cr, Hex(0x9FE8FF));
        cairo_fill(cr);
    };
    arrow(0.9, 4.6);
    arrow(23.1, 19.4);
    RoundRect(cr, 4, 6, 8, 12, 3.5);
    SetColor(cr, kInk);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke_preserve(cr);
    // A horizontal gradient across the roller's width from x 4 to 12, brightest just left of the
    // middle, so the roller looks round.
    cairo_pattern_t* p = cairo_pattern_create_linear(4, 0, 12, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.45, 0.5, 0.58);
    cairo_pattern_add_color_stop_rgb(p, 0.45, 0.93, 0.95, 0.98);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.4, 0.44, 0.52);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    SetColor(cr, Hex(0x3A4050), 0.85);
    cairo_set_line_width(cr, 1);
    // Four ridges at y 8, 10.7, 13.4 and 16.1, all inside the roller's 6 to 18 height, stroked
    // together.
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, 5, 8 + i * 2.7);
        cairo_line_to(cr, 11, 8 + i * 2.7);
    }
    cairo_stroke(cr);
    c.SavePng(s.Out("ic/wheel.png"));
}

// The list highlight bar: a soft cyan-white band with faded ends.
void SelectBar(const Studio& s) {
    Canvas c(102, 15);
    cairo_t* cr = c.cr();
    // v gives the colour from top to bottom; only the alpha of h matters.
    cairo_pattern_t* v = cairo_pattern_create_linear(0, 0, 0, 15);
    cairo_pattern_add_color_stop_rgba(v, 0.0, 0.9, 0.99, 1.0, 0.6);
    cairo_pattern_add_color_stop_rgba(v, 0.45, 0.5, 0.88, 1.0, 0.42);
    cairo_pattern_add_color_stop_rgba(v, 1.0, 0.2, 0.68, 0.95, 0.3);
    cairo_pattern_t* h = cairo_pattern_create_linear(0, 0, 102, 0);
    cairo_pattern_add_color_stop_rgba(h, 0.0, 0, 0, 0, 0.1);
    cairo_pattern_add_color_stop_rgba(h, 0.1, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(h, 0.9, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(h, 1.0, 0, 0, 0, 0.1);
    cairo_set_source(cr, v);
    // cairo_mask paints v through h's alpha. The band is at 10% at both ends and full from 10% to
    // 90% of the width, which is about 10 pixels of fade on each side.
    cairo_mask(cr, h);
    // A bright hairline along the top.
    cairo_save(cr);
    // Clipped to the top 1.5 rows, the same mask gives a white hairline that fades at the ends
    // like the band.
    cairo_rectangle(cr, 0, 0, 102, 1.5);
    cairo_clip(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_mask(cr, h);
    cairo_restore(cr);
    cairo_pattern_destroy(v);
    cairo_pattern_destroy(h);
    c.SavePng(s.Out("ic/sel.png"));
}

// Battle command icons, 20 x 20: turn, move, attack, defend, end turn.
void CommandIcons(const Studio& s) {
    for (int k = 0; k < 5; ++k) {
        Canvas c(20, 20);
        cairo_t* cr = c.cr();
        // A dark disc keeps the small glyphs readable over any ground.
        Glow(cr, 10, 10, 10, Hex(0x081028), 0.75);
        // k is also the file number, icon_co_0 to icon_co_4, in the order turn, move, attack,
        // defend, end turn.
        switch (k) {
            case 0:
                DrawTurnArrow(cr, 10, 10.5, 5.6, 2.4, Hex(0x8FE6FF), 0.9);
                break;
            case 1:
                DrawBoot(cr, 2.5, 1.5, 15.5, 17, Hex(0xB0743A), 0.9);
                break;
            case 2:
                DrawSword(cr, 3.5, 16.5, 17, 3, 3.0, Hex(0xE8EEF6), Hex(0xE0B040), 0.8);
                break;
            case 3:
                DrawShield(cr, 10, 2.5, 13.5, 15.5, Hex(0x2F64B8), Hex(0xE2E8F0), Hex(0xF4CC48),
                           0.8);
                break;
            default:
                DrawHourglass(cr, 4, 1.5, 12, 17, Hex(0xD8A838), Hex(0xF0D070), 0.8);
                break;
        }
        c.SavePng(s.Out("ic/icon_co_" + std::to_string(k) + ".png"));
    }
}

// The battle pointer; its hotspot is the top-left pixel.
void Pointer(const Studio& s) {
    Canvas c(24, 24);
    cairo_t* cr = c.cr();
    // The tip of the path is at 1.2, 1.2, on the top-left pixel.
    auto arrow = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 1.2, 1.2);
        cairo_line_to(cr, 1.2, 18.5);
        cairo_line_to(cr, 5.6, 14.4);
        cairo_line_to(cr, 8.8, 21.6);
        cairo_line_to(cr, 12.2, 20.1);
        cairo_line_to(cr, 9.0, 13.1);
        cairo_line_to(cr, 15.0, 13.1);
        cairo_close_path(cr);
    };
    // A soft shadow to the lower right.
    cairo_save(cr);
    // The shadow is the same path shifted 1.3 pixels; save and restore keep the shift off the
    // arrow drawn next.
    cairo_translate(cr, 1.3, 1.3);
    arrow();
    SetColor(cr, Hex(0x000000), 0.35);
    cairo_fill(cr);
    cairo_restore(cr);
    arrow();
    VerticalGradient(cr, 1, 21, Hex(0xFFFFFF), Hex(0xF0D890));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0x10183A));
    cairo_set_line_width(cr, 1.2);
    // Miter joins keep the tip and corners sharp.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_stroke(cr);
    c.SavePng(s.Out("ic/icon_pointer.png"));
}

// 90 x 90 discs for the strength gauge: blue, green, gold, pink-red.
void RatioGauges(const Studio& s) {
    struct Gauge {
        const char* name;
        std::uint32_t color;
    };
    constexpr std::array<Gauge, 4> kGauges{
        {{"max", 0x2F7CF0}, {"mid", 0x2EB85A}, {"hlf", 0xE8AE20}, {"qtr", 0xF0466E}}};
    for (const Gauge& g : kGauges) {
        Canvas c(90, 90);
        cairo_t* cr = c.cr();
        const Rgb main = Hex(g.color);
        // The gradient runs from a small circle up and left at 34, 30 out to the full disc, so the
        // light spot is off-centre.
        cairo_pattern_t* p = cairo_pattern_create_radial(34, 30, 2, 45, 45, 44);
        // The highlight is 60% lighter than the gauge colour and the rim 45% darker.
        const Rgb light = Shade(main, 0.6), dark = Shade(main, -0.45);
        cairo_pattern_add_color_stop_rgba(p, 0, light.r, light.g, light.b, 0.95);
        cairo_pattern_add_color_stop_rgba(p, 0.55, main.r, main.g, main.b, 0.9);
        cairo_pattern_add_color_stop_rgba(p, 1, dark.r, dark.g, dark.b, 0.9);
        cairo_arc(cr, 45, 45, 43.5, 0, 2 * kPi);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        SetColor(cr, Shade(main, -0.7), 0.8);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        // Gloss.
        cairo_save(cr);
        // The gloss is clipped to radius 41, inside the 43.5 disc and its outline.
        cairo_arc(cr, 45, 45, 41, 0, 2 * kPi);
        cairo_clip(cr);
        // Fades from 45% white at y 6 to clear at y 44, over the top half of the disc.
        cairo_pattern_t* gloss = cairo_pattern_create_linear(0, 6, 0, 44);
        cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.45);
        cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0);
        cairo_set_source(cr, gloss);
        Ellipse(cr, 45, 24, 30, 19);
        cairo_fill(cr);
        cairo_pattern_destroy(gloss);
        cairo_restore(cr);
        c.SavePng(s.Out(std::string("ratio/ratio_") + g.name + ".png"));
    }
}

}  // namespace

void AddIconTasks(const Studio& studio, TaskList& tasks) {
    // One task draws every icon in sequence. Each file goes under ic/ except the gauges, which go
    // under ratio/.
    tasks.Add("icons", 2, [&studio] {
        for (int k = 0; k < 6; ++k) {
            KanjiBadge(studio, "icon_wp_" + std::to_string(k) + ".png", BadgeShape::Rounded,
                       Hex(kWeaponColor[k]), kWeaponKanji[k], 16);
            KanjiBadge(studio, "icon_ar_" + std::to_string(k) + ".png", BadgeShape::Round,
                       Hex(kAttributeColor[k]), kAttributeKanji[k], 15.5);
        }
        // The level badges carry plain digits and are written as ic/1.png to ic/4.png.
        for (int n = 1; n <= 4; ++n)
            KanjiBadge(studio, std::to_string(n) + ".png", BadgeShape::Rounded,
                       Hex(kLevelColor[n - 1]), std::to_string(n).c_str(), 17);
        HeaderIcons(studio);
        Shields(studio);
        MouseIcon(studio);
        WheelIcon(studio);
        SelectBar(studio);
        CommandIcons(studio);
        Pointer(studio);
        RatioGauges(studio);
    });
}

}  // namespace art
