// The world map (two stages of the story) and the animated place markers.
//
// The continent is a height field: an oval land mass roughened by noise, mountain chains
// from ridged noise, a strait cut around the northern city, and a rise under every place
// so that each one stands on land. Painted pixel by pixel with hill shading, then drawn
// over with map symbols: forests, mountains, rivers, roads and the place glyphs.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "canvas.h"
#include "glyphs.h"
#include "noise.h"
#include "studio.h"

namespace art {

namespace {

// Builds a height field for an 800 by 600 map from the place list, paints it as sea and
// hill-shaded land, then draws rivers, forest and mountain symbols, roads with bridges and place
// glyphs over it. Two pictures come out: one with the northern region hidden under mist and one
// with it open. Terrain computes every height and forest value once in its constructor, and all
// later drawers read them through Height, Forest, Land and InNorth, so both stages share one
// geography. Terrain pixels go first and mist and vignette last; the four marker sprite sheets are
// drawn on their own.
constexpr int kW = 800, kH = 600;
// Each noise layer and random stream below uses this seed plus its own offset, so every layer gets
// an independent but repeatable pattern.
constexpr std::uint32_t kSeed = 0x5EA1A7D;
// Any place whose name contains this substring sets the centre of the strait.
constexpr const char* kNorthCity = "ノルテイン";

struct Point {
    double x, y;
};

double Dist(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The map's geography, shared by both stages of the story.
class Terrain {
  public:
    // Keeps a reference to the place list, not a copy, so that vector must outlive the Terrain.
    explicit Terrain(const std::vector<Place>& places) : places_(places) {
        // Fallback centre, used when no place name matches; when several match, the last one in
        // the list wins.
        north_ = {720, 45};
        for (const Place& p : places)
            if (p.name.find(kNorthCity) != std::string::npos) north_ = {p.x, p.y};
        // north_ must be final before this loop, because ComputeHeight reads it through the strait
        // terms.
        height_.resize(static_cast<size_t>(kW) * kH);
        forest_.resize(height_.size());
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                height_[Index(x, y)] = ComputeHeight(x, y);
                forest_[Index(x, y)] = Fbm(x / 70.0, y / 70.0, kSeed + 40, 4);
            }
    }

    // Coordinates are truncated and clamped to the grid, so off-map queries return the nearest
    // edge value: Height(-3.7, 900) reads cell (0, 599). PaintTerrain's neighbour lookups at the
    // border rely on this.
    double Height(double x, double y) const {
        const int ix = std::clamp(static_cast<int>(x), 0, kW - 1);
        const int iy = std::clamp(static_cast<int>(y), 0, kH - 1);
        return height_[Index(ix, iy)];
    }
    // No clamping here, unlike Height; callers must pass in-range integer coordinates.
    double Forest(int x, int y) const { return forest_[Index(x, y)]; }
    // Strictly positive counts as land, so a height of exactly zero is sea, matching
    // PaintTerrain's h <= 0 test.
    bool Land(double x, double y) const { return Height(x, y) > 0; }
    Point North() const { return north_; }
    // Inside the region beyond the strait.
    bool InNorth(double x, double y) const { return Dist({x, y}, north_) < StraitRadius(x, y) - 6; }

  private:
    // Row-major layout: one row of kW cells after another.
    static size_t Index(int x, int y) { return static_cast<size_t>(y) * kW + x; }

    // The angle -π..π is mapped onto 0..6, the same 6 passed as the wrap width, so the radius
    // joins up where the angle jumps from π to -π. The noise term swings the base radius of 74 by
    // up to 34 across its range.
    double StraitRadius(double x, double y) const {
        const double a = std::atan2(y - north_.y, x - north_.x);
        return 74 + 34 * (ValueNoiseWrapX(a / (2 * kPi) * 6 + 3, 0.5, 6, kSeed + 50) - 0.5);
    }
    // The strait only runs on the side facing the rest of the continent.
    bool FacesContinent(double x, double y) const {
        // Direction from the northern city towards the point (480, 185), the same point DrawRivers
        // treats as the continent's centre.
        const double toward = std::atan2(185 - north_.y, 480 - north_.x);
        double rel = std::atan2(y - north_.y, x - north_.x) - toward;
        while (rel > kPi) rel -= 2 * kPi;
        while (rel < -kPi) rel += 2 * kPi;
        // rel has been wrapped into -π..π, so this accepts 2.2 radians either side of that
        // direction, about 252 degrees of the circle.
        return std::abs(rel) < 2.2;
    }

    // Positive results are land elevation and results at or below zero are sea depth. At (500,
    // 170) the oval term is 0.9 before noise; at (920, 170) ox is 1, so it is -0.1 and the point
    // is sea unless noise or a place lifts it.
    double ComputeHeight(double x, double y) const {
        // The coast: an oval continent reaching past the top and right edges, roughened.
        const double ox = (x - 500) / 420, oy = (y - 170) / 245;
        double base = 0.9 - (ox * ox + oy * oy);
        base += (Fbm(x / 160.0, y / 160.0, kSeed, 5) - 0.5) * 0.8;
        base += (Fbm(x / 40.0, y / 40.0, kSeed + 1, 3) - 0.5) * 0.15;
        // The strait around the northern city, with land on both of its shores.
        const double d = Dist({x, y}, north_);
        const double radius = StraitRadius(x, y);
        // Within 45 px outside the strait ring the height is raised to at least about 0.12, which
        // makes land on both shores. This comes before the carve, so the carve wins on the channel
        // itself.
        if (d < radius + 45)
            base = std::max(base, 0.12 + 0.1 * ValueNoise(x / 30.0, y / 30.0, kSeed + 5));
        const double band = std::abs(d - radius);
        // On the continent-facing side, within 12 px of the ring, the height is capped below zero:
        // -0.17 on the ring itself, easing to -0.05 at 12 px off it.
        if (band < 12 && FacesContinent(x, y))
            base = std::min(base, -0.05 - 0.12 * (1 - band / 12));
        // Every place stands on land, on a gentle rise.
        double rise = 0;
        for (const Place& p : places_) {
            // Cheap box test that skips the exponential for places more than 90 px away on either
            // axis.
            if (std::abs(x - p.x) > 90 || std::abs(y - p.y) > 90) continue;  // too far to matter
            const double dp = std::hypot(x - p.x, y - p.y);
            // Gaussian bump with a width of 22 px: 1 at the place, about 0.61 at 22 px, about
            // 0.0002 at 90 px. The nearest place wins through max.
            rise = std::max(rise, std::exp(-dp * dp / (2 * 22.0 * 22.0)));
        }
        // At a place's centre this forces a base of at least 0.12, and it lifts sea into land
        // wherever rise exceeds 1/7.
        base = std::max(base, 0.14 * rise - 0.02);
        // Sea returns before the land shaping, so depths are not touched by the mountain terms.
        if (base <= 0) return base;  // sea: the depth
        // Land: rolling lowlands with mountain chains in a few regions.
        const double inland = SmoothStep(0.0, 0.3, base);
        // Folding the noise around 0.5 gives 1 along the lines where it crosses 0.5; the cube
        // below narrows these into thin chains.
        const double ridge = 1.0 - std::abs(2 * Fbm(x / 150.0, y / 150.0, kSeed + 2, 4) - 1);
        // Gates the chains to the patches where low-frequency noise exceeds about 0.5 to 0.66.
        const double region = SmoothStep(0.5, 0.66, Fbm(x / 260.0, y / 260.0, kSeed + 3, 2));
        double e = 0.04 + 0.32 * inland * Fbm(x / 60.0, y / 60.0, kSeed + 4, 3);
        e += std::pow(ridge, 3) * 0.85 * region * inland;
        // Near a place the land is flattened, scaled by 0.3 at its centre. The 0.01 floor keeps
        // every land pixel positive, so flattening can never turn land into sea.
        return std::max(0.01, e * (1 - 0.7 * rise));
    }

    const std::vector<Place>& places_;
    Point north_;
    std::vector<double> height_;
    std::vector<double> forest_;
};

// Colour by height: beach below 0.02 and grass darkening up to 0.35. Forest tint applies only
// above 0.56, blended in at most 70 percent. Rock blends in from 0.42 and grey from 0.6, the same
// height where DrawSymbols starts placing mountains.
Rgb LandColor(double h, double forest) {
    if (h < 0.02) return Hex(0xE2D29A);  // beach
    Rgb c = Mix(Hex(0x9CC066), Hex(0x74A04E), SmoothStep(0.05, 0.35, h));
    if (forest > 0.56) c = Mix(c, Hex(0x4E8A42), SmoothStep(0.56, 0.62, forest) * 0.7);
    c = Mix(c, Hex(0xB4A474), SmoothStep(0.42, 0.6, h));
    c = Mix(c, Hex(0x9A8E7E), SmoothStep(0.6, 0.8, h));
    return c;
}

// Writes every pixel at full opacity, so it must run before any cairo drawing on the canvas.
void PaintTerrain(Canvas& c, const Terrain& t) {
    c.BeginPixels();
    for (int y = 0; y < kH; ++y) {
        std::uint32_t* row = c.Row(y);
        for (int x = 0; x < kW; ++x) {
            const double h = t.Height(x, y);
            Rgb col;
            if (h <= 0) {
                // Depth saturates at h = -0.45; the 0.6 power brightens shallow water relative to
                // a straight ramp.
                const double depth = std::min(1.0, -h * 2.2);
                col = Mix(Hex(0x6EB4CE), Hex(0x24527E), std::pow(depth, 0.6));
                // Surf along the shore.
                col = Mix(col, Hex(0xD8F0F4), 0.55 * (1 - SmoothStep(0.0, 0.035, -h)));
                // Horizontally stretched noise (x/6 against y/3) gives a faint streaked texture of
                // up to ±0.03 shade.
                col = Shade(col, (ValueNoise(x / 6.0, y / 3.0, kSeed + 60) - 0.5) * 0.06);
            } else {
                col = LandColor(h, t.Forest(x, y));
                // Hill shading with the light from the upper left.
                const double dx = t.Height(x + 1, y) - t.Height(x - 1, y);
                const double dy = t.Height(x, y + 1) - t.Height(x, y - 1);
                // The slope sum is scaled by 18 and clamped: a sum of 0.01 gives -0.18, so the
                // shade below is -0.108. The clamp caps the final shade at ±0.27.
                const double light = std::clamp(-(dx + dy) * 18, -0.45, 0.45);
                col = Shade(col, light * 0.6);
                // Per-pixel lattice noise adds grain of up to ±0.025.
                col = Shade(col, (Lattice(x, y, kSeed + 61) - 0.5) * 0.05);
            }
            row[x] = PackPixel(col, 1);
        }
    }
    c.EndPixels();
}

// Trunk first, then a crown that is outlined and filled, then a lighter highlight. The crown
// outline width stays 0.8 whatever the scale s.
void TreeSymbol(cairo_t* cr, double x, double y, double s) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y + 2.2 * s);
    SetColor(cr, Hex(0x4A3220), 0.9);
    cairo_set_line_width(cr, 0.9 * s);
    cairo_stroke(cr);
    cairo_arc(cr, x, y - 1.2 * s, 2.6 * s, 0, 2 * kPi);
    SetColor(cr, Hex(0x1E3E1E), 0.9);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke_preserve(cr);
    SetColor(cr, Hex(0x3C7A36));
    cairo_fill(cr);
    cairo_arc(cr, x - 0.8 * s, y - 2.0 * s, 1.1 * s, 0, 2 * kPi);
    SetColor(cr, Hex(0x7AB85A), 0.8);
    cairo_fill(cr);
}

// (x, y) is the base centre. The whole triangle is outlined and filled dark first, then the part
// left of x + 0.08w is refilled lighter.
void MountainSymbol(cairo_t* cr, double x, double y, double w, double h, bool snow) {
    // Lit left face and shaded right face, with an outline.
    cairo_move_to(cr, x - w / 2, y);
    cairo_line_to(cr, x, y - h);
    cairo_line_to(cr, x + w / 2, y);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x3A3026), 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    SetColor(cr, Hex(0x7A6E5E));
    cairo_fill(cr);
    cairo_move_to(cr, x - w / 2, y);
    cairo_line_to(cr, x, y - h);
    cairo_line_to(cr, x + w * 0.08, y);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xB4A890));
    cairo_fill(cr);
    // The snow cap covers the top 40 percent, with a notched lower edge.
    if (snow) {
        cairo_move_to(cr, x - w * 0.2, y - h * 0.6);
        cairo_line_to(cr, x, y - h);
        cairo_line_to(cr, x + w * 0.2, y - h * 0.6);
        cairo_line_to(cr, x + w * 0.05, y - h * 0.66);
        cairo_line_to(cr, x - w * 0.06, y - h * 0.55);
        cairo_close_path(cr);
        SetColor(cr, Hex(0xF8F8FF));
        cairo_fill(cr);
    }
}

// Strict distance test: a point exactly r away is not near.
bool NearPlace(const std::vector<Place>& places, double x, double y, double r) {
    return std::any_of(places.begin(), places.end(),
                       [&](const Place& p) { return std::hypot(p.x - x, p.y - y) < r; });
}

// Scatters symbols on a staggered grid and draws them back to front. Only the seeded Rng and the
// terrain decide placement, so every run gives the same map.
void DrawSymbols(cairo_t* cr, const Terrain& t, const std::vector<Place>& places) {
    struct Symbol {
        double x, y, size;
        bool mountain;
        bool snow;
    };
    std::vector<Symbol> symbols;
    Rng rng(kSeed + 70);
    // The grid runs 10 px past the right and bottom edges so the jitter and odd-row offset still
    // fill the border. Out-of-map points are dropped below.
    for (int gy = 0; gy < kH + 10; gy += 7) {
        for (int gx = 0; gx < kW + 10; gx += 8) {
            const double x = gx + rng.Range(-2.5, 2.5) + (gy / 7 % 2) * 4;
            const double y = gy + rng.Range(-2, 2);
            // All three draws happen before any skip, so skipped cells keep the random stream in
            // step; only an added symbol takes a fourth draw.
            const double jitter = rng.Unit();
            if (x < 0 || y < 0 || x >= kW || y >= kH) continue;
            const double h = t.Height(x, y);
            // Symbols are kept off shallow land and out of a 16 px circle around each place, so
            // they never cover a glyph.
            if (h <= 0.04 || NearPlace(places, x, y, 16)) continue;
            if (h > 0.6) {
                // A checkerboard on grid cells plus an 80 percent chance thins the mountains. They
                // are shifted 4 px down, and snow-capped above height 0.82.
                if ((gx / 8 + gy / 7) % 2 == 0 && jitter < 0.8)
                    symbols.push_back({x, y + 4, rng.Range(0.9, 1.25), true, h > 0.82});
            } else if (t.Forest(static_cast<int>(x), static_cast<int>(y)) > 0.6 && h < 0.45 &&
                       jitter < 0.85) {
                symbols.push_back({x, y, rng.Range(0.9, 1.15), false, false});
            }
        }
    }
    // Painting in order of y lets lower symbols overlap the ones behind them; stable sort keeps
    // grid order for equal y.
    std::stable_sort(symbols.begin(), symbols.end(),
                     [](const Symbol& a, const Symbol& b) { return a.y < b.y; });
    for (const Symbol& s : symbols) {
        if (s.mountain)
            MountainSymbol(cr, s.x, s.y, 15 * s.size, 11 * s.size, s.snow);
        else
            TreeSymbol(cr, s.x, s.y, s.size);
    }
}

// Rivers run downhill from springs in the mountains to the sea.
void DrawRivers(cairo_t* cr, const Terrain& t) {
    std::vector<Point> springs;
    Rng rng(kSeed + 80);
    // Up to 6 springs within 4000 tries. Each must be on high ground (height at least 0.5),
    // outside the northern region and at least 110 px from every other spring.
    for (int tries = 0; tries < 4000 && springs.size() < 6; ++tries) {
        const Point p{rng.Range(150, 790), rng.Range(10, 380)};
        if (t.Height(p.x, p.y) < 0.5 || t.InNorth(p.x, p.y)) continue;
        if (std::any_of(springs.begin(), springs.end(), [&](Point q) { return Dist(p, q) < 110; }))
            continue;
        springs.push_back(p);
    }
    for (const Point& s : springs) {
        std::vector<Point> path{s};
        Point p = s;
        // A trace ends after 400 steps, once it is slightly below sea level (height -0.01), or
        // when it leaves the map.
        for (int step = 0; step < 400 && t.Height(p.x, p.y) > -0.01; ++step) {
            // The lowest neighbour a few pixels away, with a little wander.
            double best = 1e9;
            Point next = p;
            // Sixteen directions, 22.5 degrees apart, each probed 5 px out; off-map probes are
            // skipped.
            for (int k = 0; k < 16; ++k) {
                const double a = k * kPi / 8;
                const Point q{p.x + std::cos(a) * 5, p.y + std::sin(a) * 5};
                if (q.x < 0 || q.y < 0 || q.x >= kW || q.y >= kH) continue;
                const double h =
                    t.Height(q.x, q.y) + ValueNoise(q.x / 25, q.y / 25, kSeed + 81) * 0.02;
                // Rejects a probe within 6 px of the point two steps back, which stops the path
                // stepping back and forth between two cells.
                const bool back = path.size() > 2 && Dist(q, path[path.size() - 3]) < 6;
                if (h < best && !back) {
                    best = h;
                    next = q;
                }
            }
            // A pit: push on downhill of the continent's centre instead of stopping.
            if (best >= t.Height(p.x, p.y)) {
                const double a = std::atan2(p.y - 185, p.x - 480);
                next = {p.x + std::cos(a) * 5, p.y + std::sin(a) * 5};
            }
            p = next;
            path.push_back(p);
            // The point that left the map is kept, so the drawn line runs off the edge.
            if (p.x < 0 || p.y < 0 || p.x >= kW || p.y >= kH) break;
        }
        // Paths with fewer than 8 points (about 35 px) are not drawn.
        if (path.size() < 8) continue;
        // Drawn widening towards the mouth.
        for (int pass = 0; pass < 2; ++pass) {
            for (size_t i = 1; i < path.size(); ++i) {
                // k grows from near 0 at the spring to near 1 at the mouth, widening the dark pass
                // from 2.0 to about 4.2 px.
                const double k = static_cast<double>(i) / path.size();
                cairo_move_to(cr, path[i - 1].x, path[i - 1].y);
                cairo_line_to(cr, path[i].x, path[i].y);
                SetColor(cr, pass == 0 ? Hex(0x2E5A7A) : Hex(0x5AA4D0), pass == 0 ? 0.8 : 1.0);
                cairo_set_line_width(cr, (pass == 0 ? 2.0 : 0.9) + 2.2 * k);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_stroke(cr);
            }
        }
    }
}

// Indices into the place list, not into the node list.
struct Road {
    size_t a, b;
};

// A minimum spanning tree over the places plus short extra links, so the network has a
// few loops. Links to the northern city exist only once its region is open.
std::vector<Road> RoadNetwork(const std::vector<Place>& places, const Terrain& t, bool north_open) {
    std::vector<size_t> nodes;
    for (size_t i = 0; i < places.size(); ++i) {
        const bool north = t.InNorth(places[i].x, places[i].y);
        // While the north is closed, its places take no part, so no road leads into the mist.
        if (!north || north_open) nodes.push_back(i);
    }
    std::vector<Road> roads;
    if (nodes.size() < 2) return roads;
    auto d = [&](size_t a, size_t b) {
        return std::hypot(places[a].x - places[b].x, places[a].y - places[b].y);
    };
    // Prim's algorithm from nodes[0]: each round scans every tree-to-outside pair and adds the
    // shortest, giving nodes.size() - 1 roads. pick holds positions in nodes, which become place
    // indices when pushed.
    std::vector<bool> in(nodes.size(), false);
    in[0] = true;
    for (size_t n = 1; n < nodes.size(); ++n) {
        double best = 1e18;
        Road pick{0, 0};
        for (size_t i = 0; i < nodes.size(); ++i) {
            if (!in[i]) continue;
            for (size_t j = 0; j < nodes.size(); ++j) {
                if (in[j]) continue;
                const double dd = d(nodes[i], nodes[j]);
                if (dd < best) {
                    best = dd;
                    pick = {i, j};
                }
            }
        }
        in[pick.b] = true;
        roads.push_back({nodes[pick.a], nodes[pick.b]});
    }
    // Extra links between pairs not already joined and under 150 px apart, chosen by the hash
    // rather than the Rng, so the choice for a pair depends only on its two indices.
    for (size_t i = 0; i < nodes.size(); ++i)
        for (size_t j = i + 1; j < nodes.size(); ++j) {
            const size_t a = nodes[i], b = nodes[j];
            const bool present = std::any_of(roads.begin(), roads.end(), [&](const Road& r) {
                return (r.a == a && r.b == b) || (r.a == b && r.b == a);
            });
            if (!present && d(a, b) < 150 &&
                (Hash3(static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b), kSeed) % 3 ==
                 0))
                roads.push_back({a, b});
        }
    return roads;
}

// The points of a gently curving road between two places.
std::vector<Point> RoadPath(const Place& a, const Place& b) {
    // (nx, ny) is the unit normal of the straight line; points are pushed along it to bend the
    // road.
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    const double nx = -(b.y - a.y) / len, ny = (b.x - a.x) / len;
    // XOR does not depend on argument order, so both directions of a pair get the same seed.
    const std::uint32_t seed = SeedOf(a.name) ^ SeedOf(b.name);
    std::vector<Point> pts;
    // About one point every 6 px, with at least 4 segments: a road of 120 px gets 20 segments and
    // 21 points.
    const int n = std::max(4, static_cast<int>(len / 6));
    for (int i = 0; i <= n; ++i) {
        const double k = static_cast<double>(i) / n;
        // sin(πk) is zero at both ends, so the road meets each place exactly and bends most in the
        // middle.
        const double bend = std::sin(kPi * k) * (ValueNoise(k * 3, 0.5, seed) - 0.5) * len * 0.25;
        pts.push_back({Lerp(a.x, b.x, k) + nx * bend, Lerp(a.y, b.y, k) + ny * bend});
    }
    return pts;
}

void DrawRoads(cairo_t* cr, const Terrain& t, const std::vector<Place>& places, bool north_open) {
    const std::vector<Road> roads = RoadNetwork(places, t, north_open);
    std::vector<std::vector<Point>> paths;
    for (const Road& r : roads) paths.push_back(RoadPath(places[r.a], places[r.b]));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Dark casing for every road first, then the light fill for every road, so crossings and
    // junctions merge instead of showing casing over fill.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& path : paths) {
            for (size_t i = 0; i < path.size(); ++i)
                (i == 0 ? cairo_move_to : cairo_line_to)(cr, path[i].x, path[i].y);
            SetColor(cr, pass == 0 ? Hex(0x5A4026) : Hex(0xEEDDAA), pass == 0 ? 0.85 : 1.0);
            cairo_set_line_width(cr, pass == 0 ? 3.6 : 1.8);
            cairo_stroke(cr);
        }
    }
    // Bridges wherever a road crosses water.
    for (const auto& path : paths) {
        // A bridge is drawn for each segment whose end point is water, so a crossing several
        // points long gets several overlapping bridges.
        for (size_t i = 1; i < path.size(); ++i) {
            const Point p = path[i];
            if (t.Land(p.x, p.y)) continue;
            const Point q = path[i - 1];
            const double a = std::atan2(p.y - q.y, p.x - q.x);
            cairo_save(cr);
            // Each bridge sits at the midpoint of its segment, turned to the road's direction, and
            // cairo_save/restore undo the transform.
            cairo_translate(cr, (p.x + q.x) / 2, (p.y + q.y) / 2);
            cairo_rotate(cr, a);
            cairo_rectangle(cr, -4.5, -3.2, 9, 6.4);
            SetColor(cr, Hex(0x3A2616));
            cairo_fill(cr);
            cairo_rectangle(cr, -4, -2.2, 8, 4.4);
            SetColor(cr, Hex(0xB88A50));
            cairo_fill(cr);
            // Plank lines at -3, -1, 1 and 3.
            for (double x = -3; x <= 3; x += 2) {
                cairo_move_to(cr, x, -2.2);
                cairo_line_to(cr, x, 2.2);
            }
            SetColor(cr, Hex(0x6A4A2A));
            cairo_set_line_width(cr, 0.6);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
    }
}

enum class Glyph { Town, Castle, Ruin };

// The castle list is checked first, so a name that contains words from both lists draws as a
// castle. Names matching neither list draw as a town.
Glyph GlyphOf(const std::string& name) {
    for (const char* w : {"城", "砦", "都", "要塞"})
        if (name.find(w) != std::string::npos) return Glyph::Castle;
    for (const char* w : {"遺跡", "跡", "廃", "塔", "神殿", "洞", "坑", "祠"})
        if (name.find(w) != std::string::npos) return Glyph::Ruin;
    return Glyph::Town;
}

void House(cairo_t* cr, double x, double y, double w, double h, Rgb roof) {
    cairo_rectangle(cr, x - w / 2, y - h, w, h);
    SetColor(cr, kInk);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke_preserve(cr);
    SetColor(cr, Hex(0xF0E4C8));
    cairo_fill(cr);
    cairo_move_to(cr, x - w / 2 - 1.2, y - h);
    cairo_line_to(cr, x, y - h - h * 0.8);
    cairo_line_to(cr, x + w / 2 + 1.2, y - h);
    cairo_close_path(cr);
    SetColor(cr, kInk);
    cairo_stroke_preserve(cr);
    SetColor(cr, roof);
    cairo_fill(cr);
    cairo_rectangle(cr, x - 0.8, y - h * 0.55, 1.6, h * 0.55);
    SetColor(cr, Hex(0x5A3A20));
    cairo_fill(cr);
}

void Tower(cairo_t* cr, double x, double y, double w, double h, bool flag) {
    cairo_rectangle(cr, x - w / 2, y - h, w, h);
    SetColor(cr, kInk);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke_preserve(cr);
    VerticalGradient(cr, y - h, y, Hex(0xE4E0D8), Hex(0x9A968E));
    cairo_fill(cr);
    cairo_move_to(cr, x - w / 2 - 1, y - h);
    cairo_line_to(cr, x, y - h - w * 0.9);
    cairo_line_to(cr, x + w / 2 + 1, y - h);
    cairo_close_path(cr);
    SetColor(cr, kInk);
    cairo_stroke_preserve(cr);
    SetColor(cr, Hex(0x3A5AA8));
    cairo_fill(cr);
    if (flag) {
        const double top = y - h - w * 0.9;
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x, top - 4);
        SetColor(cr, kInk);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        cairo_move_to(cr, x, top - 4);
        cairo_line_to(cr, x + 4, top - 3);
        cairo_line_to(cr, x, top - 2);
        SetColor(cr, Hex(0xD83030));
        cairo_fill(cr);
    }
}

void PlaceGlyph(cairo_t* cr, const Place& p) {
    // Glyphs stand 5 px below the place point, on a shadow ellipse drawn first.
    const double x = p.x, y = p.y + 5;
    Ellipse(cr, x, y, 11, 3.5);
    SetColor(cr, Hex(0x000000), 0.3);
    cairo_fill(cr);
    switch (GlyphOf(p.name)) {
        case Glyph::Castle:
            cairo_rectangle(cr, x - 8, y - 7, 16, 7);
            SetColor(cr, kInk);
            cairo_set_line_width(cr, 1.6);
            cairo_stroke_preserve(cr);
            SetColor(cr, Hex(0xC8C4BA));
            cairo_fill(cr);
            // Battlements at offsets -7, -4, -1, 2 and 5.
            for (double bx = -7; bx <= 5; bx += 3) {
                cairo_rectangle(cr, x + bx, y - 9, 1.8, 2);
            }
            SetColor(cr, Hex(0xC8C4BA));
            cairo_fill(cr);
            Tower(cr, x - 7, y, 5, 12, false);
            Tower(cr, x + 7, y, 5, 12, false);
            // The centre tower stands 2 px higher than the side towers and alone carries the flag;
            // the gate arch comes after it so it sits on top.
            Tower(cr, x, y - 2, 6, 14, true);
            cairo_arc(cr, x, y - 1.5, 2, kPi, 2 * kPi);
            cairo_line_to(cr, x + 2, y);
            cairo_line_to(cr, x - 2, y);
            SetColor(cr, Hex(0x3A2A1A));
            cairo_fill(cr);
            break;
        case Glyph::Ruin:
            for (int i = 0; i < 3; ++i) {
                // Three pillars of heights 8, 12 and 5, left to right.
                const double cx = x - 6 + i * 6, h = i == 1 ? 12 : (i == 0 ? 8 : 5);
                cairo_rectangle(cr, cx - 1.8, y - h, 3.6, h);
                SetColor(cr, kInk);
                cairo_set_line_width(cr, 1.4);
                cairo_stroke_preserve(cr);
                SetColor(cr, Hex(0xC8BCA4));
                cairo_fill(cr);
            }
            cairo_rectangle(cr, x - 8, y - 1.5, 16, 2.5);
            SetColor(cr, kInk);
            cairo_stroke_preserve(cr);
            SetColor(cr, Hex(0xA89C84));
            cairo_fill(cr);
            cairo_move_to(cr, x - 7.5, y - 13);
            cairo_line_to(cr, x + 1, y - 14);
            SetColor(cr, Hex(0xC8BCA4));
            cairo_set_line_width(cr, 2.6);
            cairo_stroke(cr);
            break;
        case Glyph::Town:
            House(cr, x - 5, y, 6, 5, Hex(0xC8482E));
            House(cr, x + 5, y - 1, 6, 6, Hex(0x3A6AB0));
            House(cr, x, y + 2, 6, 5, Hex(0xC87A2E));
            break;
    }
}

// Drifting clouds over the northern region before it is reached.
void NorthMist(Canvas& c, const Terrain& t) {
    c.BeginPixels();
    const Point n = t.North();
    for (int y = 0; y < kH; ++y) {
        std::uint32_t* row = c.Row(y);
        for (int x = 0; x < kW; ++x) {
            const double d = Dist({static_cast<double>(x), static_cast<double>(y)}, n);
            // Pixels more than 130 px from the city are left untouched.
            if (d > 130) continue;  // beyond the reach of the mist
            const double cover =
                1.0 - SmoothStep(48, 92, d + (Fbm(x / 30.0, y / 30.0, kSeed + 90, 3) - 0.5) * 40);
            if (cover <= 0) continue;
            Rgb col;
            double a = 0;
            UnpackPixel(row[x], col, a);
            const double cloud = Fbm(x / 45.0, y / 25.0, kSeed + 91, 4);
            const Rgb mist = Mix(Hex(0xC8D0DC), Hex(0xF4F6FA), cloud);
            row[x] = PackPixel(Mix(col, mist, cover * (0.75 + 0.25 * cloud)), 1);
        }
    }
    c.EndPixels();
}

void DrawWorld(const Studio& s, const Terrain& t, bool north_open) {
    // The order below decides what covers what: terrain, then rivers, symbols, roads and glyphs,
    // and mist and vignette last.
    Canvas c(kW, kH, true);
    cairo_t* cr = c.cr();
    PaintTerrain(c, t);
    DrawRivers(cr, t);
    DrawSymbols(cr, t, s.sources.places);
    DrawRoads(cr, t, s.sources.places, north_open);
    for (const Place& p : s.sources.places) {
        // Before the north opens its glyphs are skipped as well as covered by mist.
        if (!north_open && t.InNorth(p.x, p.y)) continue;
        PlaceGlyph(cr, p);
    }
    if (!north_open) NorthMist(c, t);
    Vignette(c, 0.3);
    // world_0 is the stage with the north closed, world_1 the stage with it open.
    c.SavePng(s.Out(north_open ? "wr/world_1.png" : "wr/world_0.png"));
}

// 20 frames of a pulsing gem with a ring of four sparks turning a quarter turn.
void Markers(const Studio& s) {
    constexpr std::array<std::uint32_t, 4> kColors{0x3F3FFF, 0xDF3F3F, 0xFFD700, 0x8A2BE2};
    for (size_t m = 0; m < kColors.size(); ++m) {
        const Rgb c = Hex(kColors[m]);
        Canvas sheet(160, 128);
        cairo_t* cr = sheet.cr();
        for (int f = 0; f < 20; ++f) {
            const double phase = f / 20.0;
            // One full sine cycle over the 20 frames, so the last frame leads smoothly back into
            // the first.
            const double pulse = 0.5 + 0.5 * std::sin(2 * kPi * phase);
            cairo_save(cr);
            cairo_translate(cr, (f % 5) * 32 + 16, (f / 5) * 32 + 16);
            Glow(cr, 0, 0, 11 + 4 * pulse, c, 0.55 + 0.35 * pulse);
            // Ring.
            cairo_arc(cr, 0, 0, 10.5, 0, 2 * kPi);
            SetColor(cr, kInk, 0.6);
            cairo_set_line_width(cr, 2.6);
            cairo_stroke_preserve(cr);
            SetColor(cr, Shade(c, 0.2), 1.0);
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
            // Four sparks turning around the ring.
            for (int k = 0; k < 4; ++k) {
                // The sparks advance a quarter turn over the loop; because they are 90 degrees
                // apart, the pattern matches up again at frame 0.
                const double a = 2 * kPi * (phase / 4 + k / 4.0);
                Sparkle(cr, 10.5 * std::cos(a), 10.5 * std::sin(a), 3.2, Shade(c, 0.6), 1.0);
            }
            // The gem: a diamond with a light facet.
            const double g = 6.2 + 0.8 * pulse;
            cairo_move_to(cr, 0, -g);
            cairo_line_to(cr, g * 0.75, 0);
            cairo_line_to(cr, 0, g);
            cairo_line_to(cr, -g * 0.75, 0);
            cairo_close_path(cr);
            SetColor(cr, kInk);
            cairo_set_line_width(cr, 1.4);
            cairo_stroke_preserve(cr);
            VerticalGradient(cr, -g, g, Shade(c, 0.3), Shade(c, -0.3));
            cairo_fill(cr);
            cairo_move_to(cr, 0, -g);
            cairo_line_to(cr, -g * 0.75, 0);
            cairo_line_to(cr, 0, 0);
            cairo_close_path(cr);
            // The facet brightens with the pulse, from alpha 0.35 to 0.65.
            SetColor(cr, Hex(0xFFFFFF), 0.35 + 0.3 * pulse);
            cairo_fill(cr);
            cairo_restore(cr);
        }
        sheet.SavePng(s.Out("wr/ic_" + std::to_string(m) + ".png"));
    }
}

}  // namespace

// Both lambdas hold studio by reference, so it must outlive the task list's run. The Terrain is
// built once inside the task and shared by both stages.
void AddWorldTasks(const Studio& studio, TaskList& tasks) {
    tasks.Add("world map", 60, [&studio] {
        const Terrain terrain(studio.sources.places);
        DrawWorld(studio, terrain, false);
        DrawWorld(studio, terrain, true);
    });
    tasks.Add("world markers", 2, [&studio] { Markers(studio); });
}

}  // namespace art
