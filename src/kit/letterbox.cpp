#include "kit/letterbox.h"

#include <cstdint>

#include "kit/kit.h"

namespace kit {
namespace {

// Division rounding toward minus infinity, so a point one pixel into the left or top bar
// is -1, not 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// One axis: the window coordinate w of a window `window` long, whose drawable is
// `drawable` pixels long and shows the screen's `screen` pixels in [box_at, box_at + box_len).
int MapAxis(int w, int window, int drawable, int box_at, int box_len, int screen) {
    // drawable pixel = w * drawable / window; screen = (pixel - box_at) * screen / box_len
    const std::int64_t numerator =
        (static_cast<std::int64_t>(w) * drawable - static_cast<std::int64_t>(box_at) * window) *
        screen;
    return static_cast<int>(FloorDiv(numerator, static_cast<std::int64_t>(window) * box_len));
}

}  // namespace

ScreenBox Letterbox(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    ScreenBox box;
    if (static_cast<std::int64_t>(width) * kScreenHeight <=
        static_cast<std::int64_t>(height) * kScreenWidth) {
        box.w = width;  // as wide as the window, bars above and below
        box.h = static_cast<int>(static_cast<std::int64_t>(width) * kScreenHeight / kScreenWidth);
    } else {
        box.h = height;  // as tall as the window, bars left and right
        box.w = static_cast<int>(static_cast<std::int64_t>(height) * kScreenWidth / kScreenHeight);
    }
    box.x = (width - box.w) / 2;
    box.y = (height - box.h) / 2;
    return box;
}

ScreenPoint WindowToScreen(int wx, int wy, int window_w, int window_h, int drawable_w,
                           int drawable_h) {
    const ScreenBox box = Letterbox(drawable_w, drawable_h);
    if (window_w <= 0 || window_h <= 0 || box.w <= 0 || box.h <= 0) return {-1, -1};
    return {MapAxis(wx, window_w, drawable_w, box.x, box.w, kScreenWidth),
            MapAxis(wy, window_h, drawable_h, box.y, box.h, kScreenHeight)};
}

}  // namespace kit
