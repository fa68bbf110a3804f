// Where the 800 x 600 screen lies in a window of any shape, and which screen pixel a point
// of the window is over. The SDL backend draws the screen into this box and maps the
// pointer through it, so the picture and the pointer always agree.
#pragma once

namespace kit {

struct ScreenBox {
    int x = 0, y = 0, w = 0, h = 0;
};

// The largest 4:3 box centred in a drawable area of width x height pixels; black bars fill
// the rest (left and right in a wide window, top and bottom in a tall one).
ScreenBox Letterbox(int width, int height);

struct ScreenPoint {
    int x = 0, y = 0;
};

// The screen pixel under the window point (wx, wy). Window points are in the window's own
// coordinates (those of mouse events); the drawable is measured in pixels, which differ on
// high-density displays. Points over the bars map outside 0..799 x 0..599, where nothing
// on the screen is hit.
ScreenPoint WindowToScreen(int wx, int wy, int window_w, int window_h, int drawable_w,
                           int drawable_h);

}  // namespace kit
