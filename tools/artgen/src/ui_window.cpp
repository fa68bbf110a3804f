// The 25 tiles of the scalable window frame.
//
// Every tile samples one shading function of the position relative to a large window
// rectangle, so neighbouring tiles agree along their common edges at any window size.
// The stretched tiles lie where that function changes only across the stretch direction.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "canvas.h"
#include "noise.h"
#include "studio.h"

namespace art {

namespace {

constexpr double kBorder = 8;   // thickness of the ring outside the rectangle
constexpr double kBody = 16;    // size of the body tiles
constexpr double kSpan = 1000;  // the virtual window the tiles are cut from

struct Sample {
    Rgb color;
    double alpha;
};

// The frame's look as a function of the distance outside the rectangle (`outside` > 0)
// or inside it (`inside`), with the outward normal for the light from the upper left.
Sample Outside(double d, double nx, double ny) {
    if (d < 1.0) return {Hex(0x0A0F24), 0.95};
    if (d < 3.3) {
        const double t = (d - 1.0) / 2.3;
        const double ridge = 1.0 - std::pow(std::abs(2 * t - 1), 1.6);
        Rgb metal = Mix(Hex(0x9C824E), Hex(0xFFF4D6), ridge);
        const double light = -(nx * 0.6 + ny * 0.8);  // 1 on the top edge, -1 at the bottom
        metal = Shade(metal, light * 0.18);
        return {metal, 1.0};
    }
    if (d < 4.3) return {Hex(0x1A1206), 0.85};
    const double fade = 1.0 - Clamp01((d - 4.3) / (kBorder - 4.3));
    return {Hex(0x000000), 0.5 * fade * fade};
}

Sample Inside(double e) {
    // Nearly opaque: a dialog over a crowded field or a panel full of text keeps its own
    // text readable, while a trace of what lies behind still shows it is a window on top.
    constexpr double kBodyAlpha = 248.0 / 255.0;
    if (e < 1.4) return {Hex(0x33478A), 0.97};
    const double t = SmoothStep(1.4, 11.0, e);
    return {Mix(Hex(0x1C2C64), Hex(0x101C48), t), Lerp(0.97, kBodyAlpha, t)};
}

Sample FrameAt(double x, double y) {
    const double qx = std::max({-x, x - kSpan, 0.0});
    const double qy = std::max({-y, y - kSpan, 0.0});
    if (qx > 0 || qy > 0) {
        const double d = std::hypot(qx, qy);
        const double nx = (x < 0 ? -qx : qx) / d, ny = (y < 0 ? -qy : qy) / d;
        return Outside(d, nx, ny);
    }
    return Inside(std::min({x, kSpan - x, y, kSpan - y}));
}

// The left edge and width of column c (the same numbers serve rows).
void Span(int c, double& start, double& size) {
    switch (c) {
        case -1:
            start = -kBorder;
            size = kBorder;
            break;
        case 0:
            start = 0;
            size = kBody;
            break;
        case 1:
            start = kBody;
            size = kBody;
            break;  // stretched: uniform along the edge
        case 2:
            start = kSpan - kBody;
            size = kBody;
            break;
        default:
            start = kSpan;
            size = kBorder;
            break;
    }
}

void DrawTile(const Studio& studio, int r, int c) {
    double x0 = 0, w = 0, y0 = 0, h = 0;
    Span(c, x0, w);
    Span(r, y0, h);
    Canvas canvas(static_cast<int>(w), static_cast<int>(h));
    canvas.BeginPixels();
    constexpr int kSub = 4;  // 4 x 4 samples per pixel
    for (int py = 0; py < canvas.height(); ++py) {
        std::uint32_t* row = canvas.Row(py);
        for (int px = 0; px < canvas.width(); ++px) {
            double pr = 0, pg = 0, pb = 0, pa = 0;
            for (int sy = 0; sy < kSub; ++sy) {
                for (int sx = 0; sx < kSub; ++sx) {
                    const Sample s =
                        FrameAt(x0 + px + (sx + 0.5) / kSub, y0 + py + (sy + 0.5) / kSub);
                    pr += s.color.r * s.alpha;
                    pg += s.color.g * s.alpha;
                    pb += s.color.b * s.alpha;
                    pa += s.alpha;
                }
            }
            const double n = kSub * kSub;
            pa /= n;
            const Rgb c2 = pa > 0 ? Rgb{pr / n / pa, pg / n / pa, pb / n / pa} : Rgb{};
            row[px] = PackPixel(c2, pa);
        }
    }
    canvas.EndPixels();
    // Named as the game's picture list names them: nothing between r and c. A tree drawn
    // by an earlier version also holds the tile under its old name ("_" between them),
    // which nothing reads any more.
    canvas.SavePng(studio.Out("wn/window_" + std::to_string(r) + std::to_string(c) + ".png"));
    std::error_code ignored;
    std::filesystem::remove(
        studio.Out("wn/window_" + std::to_string(r) + "_" + std::to_string(c) + ".png"), ignored);
}

}  // namespace

void AddWindowTasks(const Studio& studio, TaskList& tasks) {
    tasks.Add("window tiles", 1, [&studio] {
        for (int r = -1; r <= 3; ++r)
            for (int c = -1; c <= 3; ++c) DrawTile(studio, r, c);
    });
}

}  // namespace art
