// The story-scene backgrounds (800 x 600 JPEG): one per name in the background table,
// plus the tavern. Each kind of place is a layered composition of the scene kit.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "canvas.h"
#include "glyphs.h"
#include "scene_kit.h"
#include "studio.h"
#include "themes.h"

namespace art {

namespace {

using namespace scene;

// Day, evening or night colours for the open-air scenes.
struct Outdoor {
    // Sky palette for the scene. SkyAndLight reads its light colour for the sun and the haze
    // layers read its haze colour. Wasteland, Snowfield and Camp replace it on a copy, so the
    // caller's value is never altered.
    SkyColors sky;
    // Picks the branch in Tint and SkyAndLight, so a single scene routine draws all three times of
    // day. Cave, Temple and Throne read only the seed and ignore it.
    TimeOfDay time;
    // Base seed for every random layer. Each call adds a small offset (seed + 1, + 2 and so on),
    // so the layers get different random draws while the same seed redraws the same scene.
    std::uint32_t seed;
    bool night() const { return time == TimeOfDay::Night; }
    // Darkens land colours at night and warms them at dusk.
    Rgb Tint(Rgb c) const {
        // Night first darkens the colour by 0.55, then mixes it with a deep blue at 0.35, so every
        // tinted colour drifts toward one cool tone.
        if (time == TimeOfDay::Night) return Mix(Shade(c, -0.55), Hex(0x1A2850), 0.35);
        // Evening darkens only slightly (0.15) and mixes with a warm orange at 0.2. Day falls
        // through and returns the colour unchanged.
        if (time == TimeOfDay::Evening) return Mix(Shade(c, -0.15), Hex(0xD07050), 0.2);
        return c;
    }
};

// Draws sky, light source and cloud band for the open-air scenes. The horizon value bounds the
// stars and clouds, and light_x and light_y place the sun or moon.
void SkyAndLight(cairo_t* cr, const Outdoor& o, double horizon, double light_x, double light_y) {
    Sky(cr, o.sky, horizon);
    if (o.night()) {
        // 220 stars above the horizon, using seed + 1 so they do not repeat the cloud draw at seed
        // + 2.
        Stars(cr, o.seed + 1, 220, horizon);
        Moon(cr, light_x, light_y, 26);
    } else {
        // The evening sun is drawn larger (34 against 24) to read as a low, swollen sun. Its
        // colour comes from the palette's light entry.
        Sun(cr, light_x, light_y, o.time == TimeOfDay::Evening ? 34 : 24, o.sky.light);
    }
    // Seven clouds at seed + 2, kept 80 px above the horizon. At night they are dim blue-grey at
    // 0.5 alpha, by day near white at 0.85.
    Clouds(cr, o.seed + 2, 7, 50, horizon - 80, o.night() ? Hex(0x3A4A70) : Hex(0xF4F4F8),
           o.night() ? 0.5 : 0.85);
}

// Painted strictly back to front: sky, far ridge, haze, tree line, fields, houses, path, fence,
// then the two foreground trees. Each later layer covers the ones before it, so reordering calls
// changes what hides what.
void Village(cairo_t* cr, const Outdoor& o) {
    SkyAndLight(cr, o, 330, 620, 110);
    // Distant ridge tinted toward blue-grey; the haze drawn after it pushes it further back.
    Ridge(cr, o.seed + 3, 300, 90, 0.6, o.Tint(Hex(0x8AA0C0)), o.Tint(Hex(0x9AB0C8)));
    Haze(cr, o.sky.haze, 330, 220, 0.4);
    TreeLine(cr, o.seed + 4, 360, 40, 40, o.Tint(Hex(0x3E7038)), 22, false);
    // Uses the same seed + 4 as the tree line just above.
    Ridge(cr, o.seed + 4, 360, 40, 0.2, o.Tint(Hex(0x7AA858)), o.Tint(Hex(0x5A8A40)));
    // Fields in strips.
    for (int i = 0; i < 5; ++i) {
        // Each strip is a parallelogram sloping up 30 px from left to right. For i = 0 it spans y
        // 400 to 416 at the left edge and 370 to 388 at the right. Each next strip starts 18 px
        // lower.
        const double y = 400 + i * 18;
        // x runs from -10 to 810, past both canvas edges, so the strip ends never show inside the
        // 800 px frame.
        cairo_move_to(cr, -10, y);
        cairo_line_to(cr, 810, y - 30);
        cairo_line_to(cr, 810, y - 12);
        cairo_line_to(cr, -10, y + 16);
        cairo_close_path(cr);
        // Even and odd strips alternate between a yellow and a green field colour, both at 0.6
        // alpha so the ridge shows through.
        SetColor(cr, o.Tint(i % 2 ? Hex(0xB8B050) : Hex(0x8AB050)), 0.6);
        cairo_fill(cr);
    }
    Ridge(cr, o.seed + 6, 480, 20, 0.1, o.Tint(Hex(0x6E9A48)), o.Tint(Hex(0x4E7A34)));
    // The two house styles differ in wall, roof and trim colour and in the final flag. Both light
    // up at night through o.night().
    HouseStyle a{o.Tint(Hex(0xE8DCC0)), o.Tint(Hex(0xB0502E)), o.Tint(Hex(0x5A3A24)), o.night(),
                 true};
    HouseStyle b{o.Tint(Hex(0xD8C8A8)), o.Tint(Hex(0x8A6A3A)), o.Tint(Hex(0x4A3020)), o.night(),
                 false};
    // The houses are placed along the 440 to 480 band, after the far ridge at 480, so that ridge
    // runs behind them.
    House(cr, 170, 470, 110, 80, a);
    House(cr, 300, 450, 80, 60, b);
    House(cr, 560, 455, 90, 64, a);
    House(cr, 680, 480, 120, 86, b);
    // The path through the village.
    cairo_move_to(cr, 360, 600);
    // The path is one closed shape: wide at the bottom edge (360 to 560) and narrowing to 20 px
    // (450 to 470) at y 440, which suggests distance.
    cairo_curve_to(cr, 380, 540, 430, 500, 450, 440);
    cairo_line_to(cr, 470, 440);
    cairo_curve_to(cr, 470, 510, 520, 560, 560, 600);
    cairo_close_path(cr);
    SetColor(cr, o.Tint(Hex(0xC8B080)));
    cairo_fill(cr);
    // Fence.
    for (double x = 20; x < 330; x += 22) {
        // Posts every 22 px from x 20 to 328 (15 posts). They stay in the current path together
        // with the two rails below, so one fill paints the whole fence in one colour.
        cairo_rectangle(cr, x, 505, 5, 36);
    }
    cairo_rectangle(cr, 15, 512, 320, 5);
    cairo_rectangle(cr, 15, 526, 320, 5);
    SetColor(cr, o.Tint(Hex(0x7A5A3A)));
    cairo_fill(cr);
    // Foreground trees are rooted at or below the bottom edge (y 600 and 610), so their trunks run
    // off the frame.
    RoundTree(cr, 60, 600, 210, o.Tint(Hex(0x4A803A)), o.Tint(Hex(0x5A3A24)));
    RoundTree(cr, 760, 610, 180, o.Tint(Hex(0x3E7434)), o.Tint(Hex(0x5A3A24)));
}

// Builds depth with alternating tree lines and haze. Far trees get the strongest haze (0.5) and
// nearer ones less (0.25). Light shafts, path, trunks, canopy shadow and ferns follow in that
// order.
void Forest(cairo_t* cr, const Outdoor& o) {
    Sky(cr, o.sky, 300);
    // Only 120 stars, and they stop at 250, because the tree lines soon cover the lower sky.
    if (o.night()) Stars(cr, o.seed, 120, 250);
    // Layers of trees, hazier with distance.
    const Rgb far = o.Tint(Hex(0x6A9A8A)), mid = o.Tint(Hex(0x3E6E4A)),
              nearc = o.Tint(Hex(0x1E3E26));
    TreeLine(cr, o.seed + 1, 270, 20, 120, far, 26, true);
    Haze(cr, o.sky.haze, 300, 160, 0.5);
    // The ridge colours are blends of the far and mid tree colours, so the ground strip sits
    // tonally between the two tree lines.
    Ridge(cr, o.seed + 2, 330, 10, 0.1, Mix(far, mid, 0.5), Mix(far, mid, 0.6));
    TreeLine(cr, o.seed + 3, 340, 20, 190, mid, 18, true);
    Haze(cr, o.sky.haze, 360, 200, 0.25);
    Ridge(cr, o.seed + 4, 420, 14, 0.1, o.Tint(Hex(0x4A6A30)), o.Tint(Hex(0x2E4A22)));
    // Light shafts through the canopy.
    if (!o.night()) {
        for (int i = 0; i < 4; ++i) {
            // Four shafts at x 180, 330, 480 and 630. Each is 40 px wide at the top and 80 px wide
            // at the bottom, leaning right by 70 to 110 px over the full height.
            const double x = 180 + i * 150;
            cairo_move_to(cr, x, 0);
            cairo_line_to(cr, x + 40, 0);
            cairo_line_to(cr, x + 150, 600);
            cairo_line_to(cr, x + 70, 600);
            cairo_close_path(cr);
            // The gradient runs top to bottom from pale yellow at 0.2 alpha to fully transparent,
            // so each shaft fades out toward the ground.
            cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 600);
            cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.97, 0.8, 0.2);
            cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.97, 0.8, 0.0);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            // cairo_set_source holds its own reference to the pattern, so releasing ours right
            // after the fill is enough to free it.
            cairo_pattern_destroy(p);
        }
    }
    // A path into the wood.
    cairo_move_to(cr, 300, 600);
    // Like the village path: wide at the bottom edge, narrowing to 15 px at y 425 where it meets
    // the ridge.
    cairo_curve_to(cr, 360, 520, 380, 470, 395, 425);
    cairo_line_to(cr, 410, 425);
    cairo_curve_to(cr, 430, 480, 480, 540, 560, 600);
    cairo_close_path(cr);
    SetColor(cr, o.Tint(Hex(0x8A7450)));
    cairo_fill(cr);
    // Big trunks in front.
    Rng rng(o.seed + 5);
    for (double x : {40.0, 150.0, 640.0, 760.0}) {
        // Each trunk is 36 to 60 px wide. Its base flares 12 px out on each side, and it narrows 4
        // px per side at the top edge.
        const double w = rng.Range(36, 60);
        cairo_move_to(cr, x - w / 2 - 12, 600);
        cairo_curve_to(cr, x - w / 2, 560, x - w / 2, 400, x - w / 2 + 4, 0);
        cairo_line_to(cr, x + w / 2 - 4, 0);
        cairo_curve_to(cr, x + w / 2, 400, x + w / 2, 560, x + w / 2 + 12, 600);
        cairo_close_path(cr);
        // A horizontal gradient across the trunk's own width, light on the left and dark on the
        // right, gives it a rounded look.
        cairo_pattern_t* p = cairo_pattern_create_linear(x - w / 2, 0, x + w / 2, 0);
        const Rgb t1 = o.Tint(Hex(0x4A3626)), t2 = o.Tint(Hex(0x2A1E14));
        cairo_pattern_add_color_stop_rgb(p, 0, t1.r, t1.g, t1.b);
        cairo_pattern_add_color_stop_rgb(p, 1, t2.r, t2.g, t2.b);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    // Canopy shadow at the top and ferns at the bottom.
    Haze(cr, nearc, 0, 90, 0.9);
    for (int i = 0; i < 40; ++i) {
        // Fern clumps are rooted between y 540 and 610, so some start below the frame and show
        // only their tips.
        const double x = rng.Range(0, 800), y = rng.Range(540, 610);
        // Seven fronds per clump (k = -3 to 3), all stroked together. The tip height is y - 28 +
        // |k| * 5, so the centre frond rises 28 px and the outermost only 13 px.
        for (int k = -3; k <= 3; ++k) {
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + k * 6, y - 20, x + k * 12, y - 30, x + k * 16,
                           y - 28 + std::abs(k) * 5);
        }
        SetColor(cr, o.Tint(Hex(0x3A6A30)));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

// Open country with a road narrowing toward the horizon. The sun sits high on the left at (180,
// 120).
void RoadScene(cairo_t* cr, const Outdoor& o) {
    SkyAndLight(cr, o, 320, 180, 120);
    Ridge(cr, o.seed + 1, 290, 70, 0.55, o.Tint(Hex(0x8498BC)), o.Tint(Hex(0x98AEC8)));
    Haze(cr, o.sky.haze, 320, 230, 0.45);
    TreeLine(cr, o.seed + 2, 335, 25, 30, o.Tint(Hex(0x4A7A3A)), 16, false);
    Ridge(cr, o.seed + 2, 335, 25, 0.2, o.Tint(Hex(0x8AB060)), o.Tint(Hex(0x6A9A48)));
    // The ground is a plain gradient rectangle from the horizon at 345 to the bottom. The ridge
    // and tree line above only need to cover the band above it.
    cairo_rectangle(cr, 0, 345, 800, 255);
    VerticalGradient(cr, 345, 600, o.Tint(Hex(0x88B058)), o.Tint(Hex(0x5A8A3A)));
    cairo_fill(cr);
    // The road runs to the horizon.
    cairo_move_to(cr, 220, 600);
    // The road is 480 px wide at the bottom (220 to 700) and narrows to 15 px (395 to 410) at the
    // horizon.
    cairo_curve_to(cr, 330, 480, 420, 400, 395, 345);
    cairo_line_to(cr, 410, 345);
    cairo_curve_to(cr, 470, 400, 560, 480, 700, 600);
    cairo_close_path(cr);
    VerticalGradient(cr, 345, 600, o.Tint(Hex(0xC8B48A)), o.Tint(Hex(0xB09468)));
    cairo_fill(cr);
    // Wheel ruts.
    for (int k = -1; k <= 1; k += 2) {
        // k = -1 and 1 give two ruts. They start at x 370 and 550 on the bottom edge and meet the
        // horizon at x 399 and 405, inside the road's narrow end.
        cairo_move_to(cr, 460 + k * 90, 600);
        cairo_curve_to(cr, 480 + k * 40, 480, 430 + k * 10, 400, 402 + k * 3, 345);
        SetColor(cr, o.Tint(Hex(0x8A7050)), 0.5);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    // A milestone and a signpost.
    RoundRect(cr, 150, 470, 30, 50, 10);
    SetColor(cr, o.Tint(Hex(0x9A9890)));
    cairo_fill(cr);
    cairo_rectangle(cr, 620, 400, 8, 110);
    cairo_rectangle(cr, 580, 410, 90, 18);
    SetColor(cr, o.Tint(Hex(0x6A4A2E)));
    cairo_fill(cr);
    RoundTree(cr, 80, 560, 230, o.Tint(Hex(0x4A7E38)), o.Tint(Hex(0x5A3A24)));
    RoundTree(cr, 740, 520, 170, o.Tint(Hex(0x427634)), o.Tint(Hex(0x5A3A24)));
}

// The hill is one curved shape with a flat top at y 400. The castle stands on it at scale 1.2, and
// a tree line and ridge at the bottom cover the hill's foot.
void CastleScene(cairo_t* cr, const Outdoor& o) {
    SkyAndLight(cr, o, 380, 660, 90);
    Ridge(cr, o.seed + 1, 330, 60, 0.5, o.Tint(Hex(0x8A9CC0)), o.Tint(Hex(0x9AAEC8)));
    Haze(cr, o.sky.haze, 380, 260, 0.45);
    // The castle on its hill.
    cairo_move_to(cr, 120, 600);
    cairo_curve_to(cr, 200, 420, 320, 400, 400, 400);
    cairo_curve_to(cr, 480, 400, 600, 420, 690, 600);
    cairo_close_path(cr);
    VerticalGradient(cr, 400, 600, o.Tint(Hex(0x7AA050)), o.Tint(Hex(0x4E7A34)));
    cairo_fill(cr);
    // The castle's last argument is the night flag, as for the houses.
    Castle(cr, 400, 410, 1.2, o.Tint(Hex(0xD8D4CC)), o.Tint(Hex(0x3A5AA0)), o.Tint(Hex(0x8A8680)),
           o.night());
    TreeLine(cr, o.seed + 2, 570, 30, 90, o.Tint(Hex(0x2E5A2E)), 14, true);
    Ridge(cr, o.seed + 2, 560, 30, 0.2, o.Tint(Hex(0x5A8A3A)), o.Tint(Hex(0x3A6A2A)));
}

// A street seen in perspective, leading to a small castle at the far end. House facades line both
// sides and are drawn from the far end forward.
void TownScene(cairo_t* cr, const Outdoor& o) {
    SkyAndLight(cr, o, 300, 140, 80);
    // The castle at the end of the street.
    Castle(cr, 400, 330, 0.6, o.Tint(Hex(0xC8C8D0)), o.Tint(Hex(0x3A5AA0)), o.Tint(Hex(0x8A8A94)),
           o.night());
    Haze(cr, o.sky.haze, 330, 200, 0.35);
    // The street converging on the castle gate, with houses on both sides.
    cairo_move_to(cr, 0, 600);
    // The street shape runs from the full bottom width to the 360 to 440 gap at y 330, matching
    // the left and right edges of the street Room below.
    cairo_line_to(cr, 360, 330);
    cairo_line_to(cr, 440, 330);
    cairo_line_to(cr, 800, 600);
    cairo_close_path(cr);
    SetColor(cr, o.Tint(Hex(0xA89C88)));
    cairo_fill(cr);
    // Room whose LeftAt, RightAt, FloorAt and ScaleAt map a depth d to the street's edges, ground
    // line and size factor. All facades and windows below are placed through it.
    Room street{360, 120, 440, 330};
    FloorGrid(cr, street, 12, 16, o.Tint(Hex(0x6A6054)), 0.5);
    // Continuous rows of houses along both sides, each a facade seen at an angle.
    const std::array<Rgb, 4> walls{Hex(0xE8DCC0), Hex(0xD8C8A8), Hex(0xE0D0B8), Hex(0xC8B8A0)};
    const std::array<Rgb, 3> roofs{Hex(0xB0502E), Hex(0x3A5A8A), Hex(0x8A5A3A)};
    // The generator is drawn once per house for its height: all seven left houses first (i from 6
    // down), then the right ones.
    Rng rng(o.seed + 7);
    constexpr int kHouses = 7;
    for (int side = -1; side <= 1; side += 2) {
        // Houses are drawn from the highest depth value down to 0. As in Temple, higher d is
        // further back, so nearer facades cover farther ones.
        for (int i = kHouses - 1; i >= 0; --i) {
            // House i covers the depth slice [i/7, (i+1)/7]. Neighbouring slices share an edge, so
            // the rows are unbroken.
            const double d0 = static_cast<double>(i) / kHouses,
                         d1 = static_cast<double>(i + 1) / kHouses;
            // Height is in unscaled units, from 300 to 420. It is multiplied by ScaleAt at each
            // end, so the wall top follows the perspective.
            const double height = rng.Range(300, 420);
            auto x_at = [&](double d) { return side < 0 ? street.LeftAt(d) : street.RightAt(d); };
            auto top_at = [&](double d) { return street.FloorAt(d) - height * street.ScaleAt(d); };
            const double xa = x_at(d0), xb = x_at(d1);
            // Adding 1 on the right side offsets the colour cycles. For i = 1 the left house gets
            // wall 1 and roof 2, and the right house gets wall 2 and roof 0, so facing houses
            // differ.
            const Rgb wall = o.Tint(walls[static_cast<size_t>((i + (side > 0)) % 4)]);
            const Rgb roof = o.Tint(roofs[static_cast<size_t>((i * 2 + (side > 0)) % 3)]);
            // Wall.
            cairo_move_to(cr, xa, street.FloorAt(d0));
            cairo_line_to(cr, xa, top_at(d0));
            cairo_line_to(cr, xb, top_at(d1));
            cairo_line_to(cr, xb, street.FloorAt(d1));
            cairo_close_path(cr);
            // Darkening grows with depth: -0.05 for i = 0 down to about -0.12 for i = 6, so far
            // facades look dimmer.
            SetColor(cr, Shade(wall, -0.08 * i / kHouses - 0.05));
            cairo_fill(cr);
            // Eaves: a dark band under a roof strip.
            const double ra = 46 * street.ScaleAt(d0), rb = 46 * street.ScaleAt(d1);
            cairo_move_to(cr, xa, top_at(d0));
            cairo_line_to(cr, xa, top_at(d0) - ra);
            cairo_line_to(cr, xb, top_at(d1) - rb);
            cairo_line_to(cr, xb, top_at(d1));
            cairo_close_path(cr);
            SetColor(cr, roof);
            cairo_fill(cr);
            // Windows in two storeys, a door, and the seam to the next house.
            auto quad = [&](double f0, double f1, double h0, double h1) {
                const double dd0 = Lerp(d0, d1, f0), dd1 = Lerp(d0, d1, f1);
                const double xa2 = x_at(dd0), xb2 = x_at(dd1);
                const double s0 = street.ScaleAt(dd0), s1 = street.ScaleAt(dd1);
                cairo_move_to(cr, xa2, street.FloorAt(dd0) - h0 * s0);
                cairo_line_to(cr, xa2, street.FloorAt(dd0) - h1 * s0);
                cairo_line_to(cr, xb2, street.FloorAt(dd1) - h1 * s1);
                cairo_line_to(cr, xb2, street.FloorAt(dd1) - h0 * s1);
                cairo_close_path(cr);
            };
            // At night the windows glow a warm yellow, untinted so they stay bright. By day they
            // are dark tinted glass.
            const Rgb glass = o.night() ? Hex(0xFFD27A) : o.Tint(Hex(0x34404E));
            for (double f : {0.15, 0.6})
                for (double h : {140.0, 250.0}) {
                    // A window row needs 70 units of clearance under the roof. The 140 row always
                    // fits, since height is at least 300. The 250 row is dropped when height is
                    // below 320.
                    if (h + 70 > height) continue;
                    quad(f, f + 0.2, h, h + 60);
                    SetColor(cr, glass);
                    cairo_fill(cr);
                }
            // Door in the middle of the facade, from fraction 0.42 to 0.56, 110 units tall.
            quad(0.42, 0.56, 0, 110);
            SetColor(cr, o.Tint(Hex(0x4A3020)));
            cairo_fill(cr);
            // A dark vertical line at the near edge marks the seam between houses. Its width is
            // scaled so the seams get thinner with distance.
            cairo_move_to(cr, xa, street.FloorAt(d0));
            cairo_line_to(cr, xa, top_at(d0));
            SetColor(cr, o.Tint(Hex(0x4A3020)), 0.8);
            cairo_set_line_width(cr, 3 * street.ScaleAt(d0));
            cairo_stroke(cr);
        }
    }
    // Torches flank the street only at night.
    if (o.night()) {
        Torch(cr, 150, 330, 90);
        Torch(cr, 650, 330, 90);
    }
}

// Desert variant. On a copy of the settings, only the day sky is replaced with a dusty palette;
// evening and night keep the sky they were given.
void Wasteland(cairo_t* cr, const Outdoor& o) {
    Outdoor dusty = o;
    if (o.time == TimeOfDay::Day)
        dusty.sky = {Hex(0x7A9AC0), Hex(0xF0D4A0), Hex(0xE0B888), Hex(0xFFF0C0)};
    SkyAndLight(cr, dusty, 350, 560, 140);
    // Mesas on the horizon.
    for (int i = 0; i < 3; ++i) {
        // Three mesas: centres at x 120, 380 and 640, widths 140, 170 and 200, heights 70, 110 and
        // 70. Each is a trapezoid with 30 px slopes and an 8 px lighter cap at the top.
        const double x = 120 + i * 260, w = 140 + i * 30, h = 70 + (i % 2) * 40;
        cairo_move_to(cr, x - w / 2 - 30, 352);
        cairo_line_to(cr, x - w / 2, 352 - h);
        cairo_line_to(cr, x + w / 2, 352 - h);
        cairo_line_to(cr, x + w / 2 + 30, 352);
        cairo_close_path(cr);
        VerticalGradient(cr, 352 - h, 352, o.Tint(Hex(0xB87A50)), o.Tint(Hex(0x9A6040)));
        cairo_fill(cr);
        cairo_rectangle(cr, x - w / 2, 352 - h, w, 8);
        SetColor(cr, o.Tint(Hex(0xD8A070)));
        cairo_fill(cr);
    }
    // The haze uses the dusty palette so it matches the replaced sky.
    Haze(cr, dusty.sky.haze, 352, 250, 0.5);
    Ridge(cr, o.seed + 1, 370, 15, 0.3, o.Tint(Hex(0xC89A68)), o.Tint(Hex(0xA87A50)));
    // Cracked ground.
    Rng rng(o.seed + 2);
    for (int i = 0; i < 60; ++i) {
        // Each crack is a 5-step random walk. The angle wanders up to ±0.7 rad per step, and the
        // vertical step is 5 px against 14 px across, which flattens the cracks like ground seen
        // from low.
        double x = rng.Range(0, 800), y = rng.Range(400, 600);
        double a = rng.Range(0, kPi);
        cairo_move_to(cr, x, y);
        for (int k = 0; k < 5; ++k) {
            a += rng.Range(-0.7, 0.7);
            x += std::cos(a) * 14;
            y += std::sin(a) * 5;
            cairo_line_to(cr, x, y);
        }
        SetColor(cr, o.Tint(Hex(0x6A4A30)), 0.5);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // Rocks and dead trees.
    for (int i = 0; i < 6; ++i) {
        // Rocks are ellipses 1.4 times wider than tall. They continue the same generator after the
        // cracks, so the crack count fixes where the rocks land.
        const double x = rng.Range(50, 750), y = rng.Range(420, 580), r = rng.Range(10, 30);
        Ellipse(cr, x, y, r * 1.4, r);
        VerticalGradient(cr, y - r, y + r, o.Tint(Hex(0xA08870)), o.Tint(Hex(0x6A5440)));
        cairo_fill(cr);
    }
    DeadTree(cr, 120, 560, 260, o.Tint(Hex(0x4A3626)), o.seed + 3);
    DeadTree(cr, 690, 470, 140, o.Tint(Hex(0x5A4230)), o.seed + 4);
}

// Snow variant, using a copy of the settings with a pale day sky as in Wasteland. The mountains
// get a snow layer, and falling snow is drawn last, over everything.
void Snowfield(cairo_t* cr, const Outdoor& o) {
    Outdoor cold = o;
    if (o.time == TimeOfDay::Day)
        cold.sky = {Hex(0x7A9AC8), Hex(0xE4ECF4), Hex(0xD0DCEA), Hex(0xFFFFFF)};
    SkyAndLight(cr, cold, 330, 600, 120);
    Ridge(cr, o.seed + 1, 290, 110, 0.7, o.Tint(Hex(0x8A9CC0)), o.Tint(Hex(0xA8B8D4)));
    // Called with the same seed and shape values as the ridge just above.
    RidgeSnow(cr, o.seed + 1, 290, 110, 0.7, 250);
    Haze(cr, cold.sky.haze, 330, 200, 0.4);
    TreeLine(cr, o.seed + 2, 385, 30, 60, o.Tint(Hex(0x3A5A50)), 14, true);
    Ridge(cr, o.seed + 2, 380, 30, 0.2, o.Tint(Hex(0xE8EEF8)), o.Tint(Hex(0xD0DAEA)));
    Ridge(cr, o.seed + 4, 470, 25, 0.15, o.Tint(Hex(0xF4F8FF)), o.Tint(Hex(0xC8D4E8)));
    Rng rng(o.seed + 5);
    for (double x : {90.0, 170.0, 700.0}) {
        // Pine heights from 240 to 300 px, rooted on the bottom edge.
        Pine(cr, x, 600, rng.Range(240, 300), o.Tint(Hex(0x2A4A40)), true);
    }
    // Falling snow.
    for (int i = 0; i < 260; ++i) {
        const double r = rng.Range(0.8, 2.6);
        cairo_arc(cr, rng.Range(0, 800), rng.Range(0, 600), r, 0, 2 * kPi);
        SetColor(cr, Hex(0xFFFFFF), rng.Range(0.5, 0.9));
        cairo_fill(cr);
    }
}

// Interior scene drawn without Tint, so time of day has no effect; only the seed varies it. The
// painting runs back to front: bright opening, rock walls, spikes, crystals.
void Cave(cairo_t* cr, const Outdoor& o) {
    // Near-black base, so any gap between the rock masses reads as deep shadow.
    cairo_set_source_rgb(cr, 0.08, 0.07, 0.07);
    cairo_paint(cr);
    // The opening at the back, with daylight.
    Glow(cr, 420, 300, 260, Hex(0x8AA8C0), 0.5);
    // The oval opening uses a radial gradient from near white at its centre, so it looks like
    // daylight beyond.
    Ellipse(cr, 420, 300, 120, 90);
    RadialGradient(cr, 420, 300, 10, 130, Hex(0xF0F4F0), Hex(0x6A8AA0));
    cairo_fill(cr);
    Ridge(cr, o.seed + 1, 360, 30, 0.4, Hex(0x4A4A40), Hex(0x3A3630));
    // Rock walls framing the view: uneven masses from every edge.
    Rng rng(o.seed + 2);
    auto rock_mass = [&](double cx, double cy, double rx, double ry, Rgb c) {
        // Twelve (x, y) pairs in one flat array: 24 doubles, in the layout SmoothClosed is given
        // with a count of 12.
        double pts[24];
        for (int i = 0; i < 12; ++i) {
            const double a = i * 2 * kPi / 12;
            // Each point's radius is scaled by 0.75 to 1.15, so every mass is an irregular oval
            // rather than a true ellipse.
            const double r = rng.Range(0.75, 1.15);
            pts[i * 2] = cx + std::cos(a) * rx * r;
            pts[i * 2 + 1] = cy + std::sin(a) * ry * r;
        }
        SmoothClosed(cr, pts, 12);
        // The gradient centre is shifted up-left by 30% of the radii, so every rock is lit from
        // the top left.
        RadialGradient(cr, cx - rx * 0.3, cy - ry * 0.3, 0, std::max(rx, ry) * 1.2, Shade(c, 0.12),
                       Shade(c, -0.35));
        cairo_fill(cr);
    };
    // Four masses from left, right, top and bottom. The top and bottom centres (y -60 and 680) lie
    // off the canvas, so only their inner edges show.
    rock_mass(60, 300, 220, 380, Hex(0x4A4038));
    rock_mass(760, 300, 220, 380, Hex(0x463C34));
    rock_mass(400, -60, 480, 150, Hex(0x3E3630));
    rock_mass(400, 680, 520, 170, Hex(0x3A322C));
    // Stalactites and stalagmites.
    for (int i = 0; i < 14; ++i) {
        const double x = rng.Range(120, 680), len = rng.Range(30, 110), w = len * 0.22;
        // Odd i gives a stalagmite rising from a base between y 510 and 560. Even i gives a
        // stalactite hanging from a base between 70 and 110. Both have a half-width of 0.22 of
        // their length.
        const bool up = i % 2 == 1;
        const double base = up ? 560 - rng.Range(0, 50) : 70 + rng.Range(0, 40);
        const double tip = up ? base - len : base + len;
        cairo_move_to(cr, x - w, base);
        cairo_line_to(cr, x, tip);
        cairo_line_to(cr, x + w, base);
        cairo_close_path(cr);
        // min and max keep the gradient running top to bottom whichever way the spike points.
        VerticalGradient(cr, std::min(base, tip), std::max(base, tip), Hex(0x6A5E50),
                         Hex(0x3A322A));
        cairo_fill(cr);
    }
    // Glowing crystals.
    for (int i = 0; i < 5; ++i) {
        const double x = rng.Range(160, 640), y = rng.Range(470, 540);
        Glow(cr, x, y - 14, 40, Hex(0x5AD8F0), 0.35);
        // Each cluster has three shards. The side shards turn ±0.35 rad and are shorter: the
        // centre tip is 30 px high, the side tips 20 px.
        for (int k = -1; k <= 1; ++k) {
            // save and restore undo the translate and rotate, so each shard starts from the
            // cluster's own origin rather than the previous shard's.
            cairo_save(cr);
            cairo_translate(cr, x + k * 7, y);
            cairo_rotate(cr, k * 0.35);
            cairo_move_to(cr, -5, 0);
            cairo_line_to(cr, -4, -22 + std::abs(k) * 8);
            cairo_line_to(cr, 0, -30 + std::abs(k) * 10);
            cairo_line_to(cr, 4, -22 + std::abs(k) * 8);
            cairo_line_to(cr, 5, 0);
            cairo_close_path(cr);
            // The gradient coordinates are local (-30 to 0) because they are set after the
            // translate.
            VerticalGradient(cr, -30, 0, Hex(0xD8FAFF), Hex(0x3AA8D0));
            cairo_fill(cr);
            cairo_restore(cr);
        }
    }
}

// Indoor hall: walls, floor, altar and glow, then side windows and columns from the back forwards.
// It uses only the seed and draws the same at any time of day.
void Temple(cairo_t* cr, const Outdoor& o) {
    const Room room{250, 110, 550, 380};
    RoomShell(cr, room, Hex(0xD8D0C0), Hex(0xC8C0B0), Hex(0xE8E4DC), Hex(0xB8B0A0));
    StoneCourses(cr, room.left, room.top, room.right, room.floor, 24, Hex(0x8A8070), 0.5, o.seed);
    FloorGrid(cr, room, 10, 12, Hex(0x9A9488), 0.6);
    // The altar window and the altar with a shining crystal.
    ArchWindow(cr, 400, 140, 90, 170, Hex(0x9ACCF0), false);
    Glow(cr, 400, 300, 140, Hex(0xFFF4C8), 0.45);
    cairo_rectangle(cr, 340, 320, 120, 60);
    VerticalGradient(cr, 320, 380, Hex(0xF0ECE4), Hex(0xA8A090));
    cairo_fill(cr);
    cairo_rectangle(cr, 330, 312, 140, 10);
    SetColor(cr, Hex(0xC8A848));
    cairo_fill(cr);
    cairo_move_to(cr, 400, 255);
    cairo_line_to(cr, 414, 285);
    cairo_line_to(cr, 400, 310);
    cairo_line_to(cr, 386, 285);
    cairo_close_path(cr);
    VerticalGradient(cr, 255, 310, Hex(0xFFFFFF), Hex(0x8AD0FF));
    cairo_fill(cr);
    Sparkle(cr, 400, 270, 24, Hex(0xFFFFFF), 0.9);
    // Side windows with falling light, then columns from the back forwards.
    for (double d : {0.85, 0.55, 0.25}) {
        const double s = room.ScaleAt(d);
        // Windows are placed only on the left wall. Offsets and sizes are multiplied by the depth
        // scale, so nearer windows come out larger.
        ArchWindow(cr, room.LeftAt(d) + 10 * s, room.CeilingAt(d) + 120 * s, 30 * s, 150 * s,
                   Hex(0xF0E0A0), true);
    }
    // Columns go from the highest depth to the lowest, so nearer columns cover farther ones and
    // the windows behind them.
    for (double d : {0.9, 0.65, 0.4, 0.15}) {
        Column(cr, room, d, -1, Hex(0xE0D8C8));
        Column(cr, room, d, 1, Hex(0xE0D8C8));
    }
    // A runner carpet down the middle.
    cairo_move_to(cr, 320, 600);
    cairo_line_to(cr, 380, 380);
    cairo_line_to(cr, 420, 380);
    cairo_line_to(cr, 480, 600);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x3A5AA8), 0.85);
    cairo_fill(cr);
}

// A day camp is forced to evening and given the evening sky, so the fire reads as firelight. Night
// is left as it is.
void Camp(cairo_t* cr, const Outdoor& o_in) {
    Outdoor o = o_in;
    if (o.time == TimeOfDay::Day) {  // a camp is shown at dusk
        o.time = TimeOfDay::Evening;
        o.sky = SkyOf(TimeOfDay::Evening);
    }
    // The light source sits low at y 250, a setting sun or a low moon just above the tree line.
    SkyAndLight(cr, o, 340, 620, 250);
    TreeLine(cr, o.seed + 1, 345, 20, 110, o.Tint(Hex(0x3A5A48)), 24, true);
    Ridge(cr, o.seed + 1, 340, 20, 0.2, o.Tint(Hex(0x5A7A40)), o.Tint(Hex(0x3A5A2A)));
    // Tents.
    auto tent = [&](double x, double base, double w, double h, Rgb c) {
        cairo_move_to(cr, x - w / 2, base);
        cairo_line_to(cr, x, base - h);
        cairo_line_to(cr, x + w / 2, base);
        cairo_close_path(cr);
        VerticalGradient(cr, base - h, base, Shade(c, 0.1), Shade(c, -0.3));
        cairo_fill(cr);
        cairo_move_to(cr, x - w * 0.12, base);
        cairo_line_to(cr, x, base - h * 0.7);
        cairo_line_to(cr, x + w * 0.12, base);
        cairo_close_path(cr);
        SetColor(cr, Hex(0x1A140E));
        cairo_fill(cr);
        cairo_move_to(cr, x, base - h);
        cairo_line_to(cr, x, base - h - 16);
        SetColor(cr, Hex(0x3A2A1A));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    };
    tent(170, 450, 200, 130, o.Tint(Hex(0xC8B890)));
    tent(620, 440, 180, 120, o.Tint(Hex(0xB0A080)));
    tent(420, 400, 120, 80, o.Tint(Hex(0x9A8A6A)));
    // The campfire lights the ground around it.
    Glow(cr, 400, 500, 260, Hex(0xFF8A30), 0.35);
    // Two logs crossed at ±0.35 rad. save and restore keep each rotation local to its log.
    for (int k = -1; k <= 1; k += 2) {
        cairo_save(cr);
        cairo_translate(cr, 400, 520);
        cairo_rotate(cr, k * 0.35);
        RoundRect(cr, -40, -6, 80, 12, 5);
        SetColor(cr, Hex(0x4A3020));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    Fire(cr, 400, 516, 60);
    // Stones round the fire and a log to sit on.
    Rng rng(o.seed + 3);
    // Ten stones on an ellipse 55 by 16 px around the fire. Their colour is a fixed firelit mix,
    // not tinted, so they stay warm at night.
    for (int i = 0; i < 10; ++i) {
        const double a = i * 2 * kPi / 10;
        Ellipse(cr, 400 + std::cos(a) * 55, 522 + std::sin(a) * 16, 9, 6);
        SetColor(cr, Mix(Hex(0x8A7A6A), Hex(0xD08050), 0.3));
        cairo_fill(cr);
    }
    RoundRect(cr, 520, 540, 160, 26, 12);
    SetColor(cr, o.Tint(Hex(0x6A4A30)));
    cairo_fill(cr);
}

// Sea view: sky, far ridge, water with glints, ships, then the quay, houses and lighthouse on the
// left, and gulls last.
void Harbour(cairo_t* cr, const Outdoor& o) {
    SkyAndLight(cr, o, 300, 560, 100);
    Ridge(cr, o.seed + 1, 280, 40, 0.4, o.Tint(Hex(0x8A9CC0)), o.Tint(Hex(0x9AAEC8)));
    // The sea with light on the water.
    cairo_rectangle(cr, 0, 300, 800, 300);
    VerticalGradient(cr, 300, 600, o.Tint(Hex(0x5A9AC8)), o.Tint(Hex(0x1E4A7A)));
    cairo_fill(cr);
    Rng rng(o.seed + 2);
    for (int i = 0; i < 90; ++i) {
        // Glint length grows with distance below the horizon: w = 6 + (y - 300) * 0.12. That gives
        // a 13 px stroke near y 305 and 84 px at the bottom.
        const double y = rng.Range(305, 600), x = rng.Range(0, 800), w = 6 + (y - 300) * 0.12;
        cairo_move_to(cr, x - w, y);
        cairo_line_to(cr, x + w, y);
        SetColor(cr, Hex(0xFFFFFF), 0.25);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // Ships.
    auto ship = [&](double x, double y, double s) {
        cairo_move_to(cr, x - 70 * s, y - 20 * s);
        cairo_line_to(cr, x + 80 * s, y - 20 * s);
        cairo_line_to(cr, x + 55 * s, y + 10 * s);
        cairo_line_to(cr, x - 55 * s, y + 10 * s);
        cairo_close_path(cr);
        SetColor(cr, o.Tint(Hex(0x5A3A22)));
        cairo_fill(cr);
        for (int m = -1; m <= 1; m += 2) {
            const double mx = x + m * 25 * s;
            cairo_rectangle(cr, mx - 2 * s, y - 130 * s, 4 * s, 112 * s);
            SetColor(cr, o.Tint(Hex(0x4A3020)));
            cairo_fill(cr);
            cairo_move_to(cr, mx - 30 * s, y - 120 * s);
            cairo_curve_to(cr, mx - 20 * s, y - 100 * s, mx - 20 * s, y - 60 * s, mx - 30 * s,
                           y - 40 * s);
            cairo_line_to(cr, mx + 30 * s, y - 40 * s);
            cairo_curve_to(cr, mx + 40 * s, y - 60 * s, mx + 40 * s, y - 100 * s, mx + 30 * s,
                           y - 120 * s);
            cairo_close_path(cr);
            SetColor(cr, o.Tint(Hex(0xF0EADC)));
            cairo_fill(cr);
        }
    };
    ship(560, 380, 0.8);
    // The second ship is higher and at 0.45 scale, so it reads as farther out.
    ship(720, 340, 0.45);
    // Quay and warehouses on the left.
    cairo_move_to(cr, 0, 420);
    cairo_line_to(cr, 360, 470);
    cairo_line_to(cr, 380, 600);
    cairo_line_to(cr, 0, 600);
    cairo_close_path(cr);
    SetColor(cr, o.Tint(Hex(0x9A8E7E)));
    cairo_fill(cr);
    // Stone courses across the quay area, at seed + 3 so they differ from the waves and gulls.
    StoneCourses(cr, 0, 440, 380, 600, 20, o.Tint(Hex(0x6A6054)), 0.5, o.seed + 3);
    HouseStyle a{o.Tint(Hex(0xE8DCC8)), o.Tint(Hex(0x3A6A9A)), o.Tint(Hex(0x4A3020)), o.night(),
                 false};
    HouseStyle b{o.Tint(Hex(0xD8C0A0)), o.Tint(Hex(0xB0502E)), o.Tint(Hex(0x4A3020)), o.night(),
                 true};
    House(cr, 70, 430, 130, 150, b);
    House(cr, 200, 440, 110, 110, a);
    House(cr, 300, 455, 90, 80, b);
    // Lighthouse on a rocky point.
    Ellipse(cr, 140, 304, 70, 14);
    SetColor(cr, o.Tint(Hex(0x6A6A5A)));
    cairo_fill(cr);
    cairo_move_to(cr, 120, 300);
    cairo_line_to(cr, 130, 210);
    cairo_line_to(cr, 146, 210);
    cairo_line_to(cr, 156, 300);
    cairo_close_path(cr);
    SetColor(cr, o.Tint(Hex(0xF0ECE4)));
    cairo_fill(cr);
    cairo_rectangle(cr, 128, 196, 20, 14);
    SetColor(cr, Hex(0xFFE08A));
    cairo_fill(cr);
    // The lamp is always yellow, but its halo is added only at night.
    if (o.night()) Glow(cr, 138, 203, 60, Hex(0xFFE08A), 0.6);
    // Gulls.
    for (int i = 0; i < 4; ++i) {
        // The gulls continue the generator after the 90 wave glints.
        const double x = rng.Range(300, 700), y = rng.Range(120, 240);
        cairo_move_to(cr, x - 10, y);
        cairo_curve_to(cr, x - 6, y - 6, x - 2, y - 4, x, y);
        cairo_curve_to(cr, x + 2, y - 4, x + 6, y - 6, x + 10, y);
        SetColor(cr, Hex(0x2A2A3A));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
}

// Stone throne hall using only the seed: walls, windows and banner, dais, throne, then columns and
// side banners from back to front, then carpet and torches.
void Throne(cairo_t* cr, const Outdoor& o) {
    const Room room{230, 90, 570, 360};
    RoomShell(cr, room, Hex(0x8A7A6A), Hex(0x7A6A5A), Hex(0x9A8C7C), Hex(0x5A4A3A));
    StoneCourses(cr, room.left, room.top, room.right, room.floor, 22, Hex(0x4A3E32), 0.5, o.seed);
    FloorGrid(cr, room, 10, 10, Hex(0x5A4E42), 0.5);
    // Tall windows behind the throne.
    ArchWindow(cr, 300, 120, 40, 150, Hex(0xA8C8F0), false);
    ArchWindow(cr, 500, 120, 40, 150, Hex(0xA8C8F0), false);
    Banner(cr, 400, 100, 70, 150, Hex(0xA01E2A), Hex(0xF0C850));
    // Dais with steps and the throne.
    for (int step = 0; step < 3; ++step) {
        // Three steps, each 50 px narrower and 12 px higher: widths 260, 210 and 160, tops at 348,
        // 336 and 324. The throne's base at 326 sits on the top step.
        const double w = 260 - step * 50, y = 360 - step * 12;
        cairo_rectangle(cr, 400 - w / 2, y - 12, w, 12);
        VerticalGradient(cr, y - 12, y, Hex(0xC8BCA8), Hex(0x8A7E6C));
        cairo_fill(cr);
    }
    cairo_move_to(cr, 360, 326);
    cairo_line_to(cr, 360, 230);
    cairo_curve_to(cr, 360, 200, 380, 185, 400, 180);
    cairo_curve_to(cr, 420, 185, 440, 200, 440, 230);
    cairo_line_to(cr, 440, 326);
    cairo_close_path(cr);
    VerticalGradient(cr, 180, 326, Hex(0xF0C850), Hex(0xA87A20));
    cairo_fill(cr);
    RoundRect(cr, 372, 215, 56, 90, 8);
    SetColor(cr, Hex(0x8A1A2A));
    cairo_fill(cr);
    // Round gem at the top of the throne back.
    cairo_arc(cr, 400, 198, 7, 0, 2 * kPi);
    SetColor(cr, Hex(0x5ACCF0));
    cairo_fill(cr);
    for (double d : {0.85, 0.55, 0.2}) {
        Column(cr, room, d, -1, Hex(0xB8A890));
        Column(cr, room, d, 1, Hex(0xB8A890));
    }
    // Side banners at depths 0.7 and 0.35, 140 scaled units in from each side wall, mirrored left
    // and right.
    for (double d : {0.7, 0.35}) {
        const double s = room.ScaleAt(d);
        Banner(cr, room.LeftAt(d) + 140 * s, room.CeilingAt(d) + 60 * s, 60 * s, 180 * s,
               Hex(0x2A3A8A), Hex(0xF0C850));
        Banner(cr, room.RightAt(d) - 140 * s, room.CeilingAt(d) + 60 * s, 60 * s, 180 * s,
               Hex(0x2A3A8A), Hex(0xF0C850));
    }
    // The red carpet to the throne, edged with gold.
    cairo_move_to(cr, 290, 600);
    cairo_line_to(cr, 370, 360);
    cairo_line_to(cr, 430, 360);
    cairo_line_to(cr, 510, 600);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xA01E2A));
    // fill_preserve keeps the carpet path, so the gold stroke that follows edges exactly the same
    // shape.
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0xE0B848));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    Torch(cr, 160, 250, 120);
    Torch(cr, 640, 250, 120);
}

// Takes only a seed, never a time of day. The seed drives only the bottle sizes, spacing and
// colours on the shelves.
void Tavern(cairo_t* cr, std::uint32_t seed) {
    const Room room{180, 120, 620, 400};
    RoomShell(cr, room, Hex(0x7A5434), Hex(0x6A4A2E), Hex(0x5A3E28), Hex(0x3A2818));
    Planks(cr, room.left, room.top, room.right, room.floor, 26, Hex(0x3A2616), 0.7, true);
    FloorGrid(cr, room, 14, 18, Hex(0x2E1E12), 0.6);
    // Ceiling beams.
    for (double d : {0.1, 0.4, 0.7, 0.95}) {
        // Each beam spans the room's width at its depth, 26 units thick, scaled for perspective.
        const double y = room.CeilingAt(d), s = room.ScaleAt(d);
        cairo_rectangle(cr, room.LeftAt(d), y, room.RightAt(d) - room.LeftAt(d), 26 * s);
        SetColor(cr, Hex(0x2E1E12));
        cairo_fill(cr);
    }
    // Shelves with bottles behind the bar.
    Rng rng(seed);
    for (int shelf = 0; shelf < 3; ++shelf) {
        const double y = 170 + shelf * 55;
        cairo_rectangle(cr, 220, y, 360, 7);
        SetColor(cr, Hex(0x3A2616));
        cairo_fill(cr);
        // The step between bottles is random (16 to 26 px), so the number of bottles per shelf
        // varies with the seed.
        for (double x = 232; x < 570; x += rng.Range(16, 26)) {
            const double h = rng.Range(22, 36);
            // rng.Unit() picks a bottle colour between green and red.
            const Rgb c = Mix(Hex(0x2A6A3A), Hex(0x8A2A2A), rng.Unit());
            RoundRect(cr, x, y - h, 10, h, 3);
            SetColor(cr, c);
            cairo_fill(cr);
            // A narrow white strip at 0.3 alpha is the glass highlight.
            cairo_rectangle(cr, x + 2, y - h + 3, 2, h - 8);
            SetColor(cr, Hex(0xFFFFFF), 0.3);
            cairo_fill(cr);
        }
    }
    // Fireplace on the right wall.
    cairo_move_to(cr, 700, 250);
    cairo_line_to(cr, 780, 230);
    cairo_line_to(cr, 780, 470);
    cairo_line_to(cr, 700, 430);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x6A5E54));
    cairo_fill(cr);
    Glow(cr, 740, 410, 160, Hex(0xFF8A30), 0.45);
    Fire(cr, 740, 430, 46);
    // The bar counter.
    cairo_rectangle(cr, 160, 330, 480, 90);
    VerticalGradient(cr, 330, 420, Hex(0x8A5A34), Hex(0x4A2E1A));
    cairo_fill(cr);
    cairo_rectangle(cr, 150, 322, 500, 14);
    SetColor(cr, Hex(0xA8744A));
    cairo_fill(cr);
    // Vertical-grain planks over the counter front only, from y 336 to 420.
    Planks(cr, 160, 336, 640, 420, 40, Hex(0x2E1E12), 0.6, true);
    // Mugs on the bar.
    for (double x : {250.0, 420.0, 540.0}) {
        RoundRect(cr, x, 300, 20, 24, 3);
        SetColor(cr, Hex(0xC8A060));
        cairo_fill(cr);
        cairo_rectangle(cr, x + 1, 298, 18, 6);
        SetColor(cr, Hex(0xFFF8E8));
        cairo_fill(cr);
    }
    // Round tables and stools in front.
    for (double x : {150.0, 620.0}) {
        // A darker ellipse with a lighter one 6 px higher on top gives each table top a visible
        // edge.
        Ellipse(cr, x, 500, 110, 32);
        SetColor(cr, Hex(0x6A4428));
        cairo_fill(cr);
        Ellipse(cr, x, 494, 110, 30);
        SetColor(cr, Hex(0x9A6A40));
        cairo_fill(cr);
        cairo_rectangle(cr, x - 10, 520, 20, 80);
        SetColor(cr, Hex(0x4A2E1A));
        cairo_fill(cr);
    }
    // Barrels by the left wall and lanterns over everything.
    for (int i = 0; i < 2; ++i) {
        const double x = 50 + i * 50, y = 420;
        RoundRect(cr, x - 24, y - 70, 48, 70, 12);
        VerticalGradient(cr, y - 70, y, Hex(0x8A5A30), Hex(0x5A3A1E));
        cairo_fill(cr);
        cairo_rectangle(cr, x - 24, y - 56, 48, 5);
        cairo_rectangle(cr, x - 24, y - 18, 48, 5);
        SetColor(cr, Hex(0x3A3A3A));
        cairo_fill(cr);
    }
    for (double x : {280.0, 520.0}) {
        // The glow is drawn before the cord and lamp, so it lights the scene without covering the
        // lantern itself.
        Glow(cr, x, 110, 150, Hex(0xFFB050), 0.45);
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, 96);
        SetColor(cr, Hex(0x2A2A2A));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        RoundRect(cr, x - 10, 96, 20, 26, 4);
        SetColor(cr, Hex(0xFFE0A0));
        cairo_fill(cr);
    }
}

// Renders one named background: the time of day and seed are derived from the name, the routine
// for its scene kind is run, Finish is called with the same seed, and the result is saved as
// sn/<name>.jpg.
void DrawScene(const Studio& s, const std::string& name) {
    Canvas c(800, 600, true);
    cairo_t* cr = c.cr();
    const TimeOfDay time = TimeOfDayOf(name);
    // One Outdoor value carries sky, time and seed to every scene routine, indoor ones included.
    const Outdoor o{SkyOf(time), time, SeedOf(name)};
    switch (SceneKindOf(name)) {
        case SceneKind::Village:
            Village(cr, o);
            break;
        case SceneKind::Forest:
            Forest(cr, o);
            break;
        case SceneKind::Road:
            RoadScene(cr, o);
            break;
        case SceneKind::Castle:
            CastleScene(cr, o);
            break;
        case SceneKind::Town:
            TownScene(cr, o);
            break;
        case SceneKind::Wasteland:
            Wasteland(cr, o);
            break;
        case SceneKind::Snowfield:
            Snowfield(cr, o);
            break;
        case SceneKind::Cave:
            Cave(cr, o);
            break;
        case SceneKind::Temple:
            Temple(cr, o);
            break;
        case SceneKind::Camp:
            Camp(cr, o);
            break;
        case SceneKind::Harbour:
            Harbour(cr, o);
            break;
        case SceneKind::Throne:
            Throne(cr, o);
            break;
        case SceneKind::Tavern:
            // The tavern receives only the seed.
            Tavern(cr, o.seed);
            break;
    }
    // The same seed goes into Finish, so the finishing pass matches the scene.
    Finish(c, o.seed);
    c.SaveJpeg(s.Out("sn/" + name + ".jpg"));
}

}  // namespace

// Queues one task per name in studio.sources.scenes, then the fixed tavern scene, then the title
// tasks.
void AddSceneTasks(const Studio& studio, TaskList& tasks) {
    for (const std::string& name : studio.sources.scenes)
        tasks.Add("background " + name, 10, [&studio, &name] { DrawScene(studio, name); });
    // The tavern is drawn under the fixed name 酒場, saved as sn/酒場.jpg. DrawScene must map that
    // name to SceneKind::Tavern.
    tasks.Add("tavern", 10, [&studio] { DrawScene(studio, "酒場"); });
    AddTitleTasks(studio, tasks);
}

}  // namespace art
