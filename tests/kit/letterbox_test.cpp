// The letterbox of the 800 x 600 screen in windows of other shapes, and the pointer mapped
// through it.
#include <gtest/gtest.h>

#include "kit/letterbox.h"

namespace {

// w and h are logical window units and dw and dh are drawable pixels; they differ on high-density
// displays, as in the 2000 x 1200 case.
struct Window {
    int w, h;     // window coordinates, as mouse events give them
    int dw, dh;   // drawable pixels
};

// The expected box is in drawable pixels, with five window points and the 800 x 600 screen point
// each must map to.
struct Case {
    const char* name;
    Window window;
    kit::ScreenBox box;
    // Points just outside the box must map just outside 0..799 and 0..599, so a click on a bar
    // hits nothing.
    struct Point {
        int wx, wy, sx, sy;
    } points[5];
};

// The box keeps 4:3 and is centred. 1000 x 600 is limited by height, so the box is 800 wide at x =
// (1000 - 800) / 2 = 100. 640 x 720 is limited by width, so it is 640 x 480 at y = 120. Window
// points are scaled to pixels, moved by the box origin and scaled to the screen, rounding toward
// negative. So window y 119 in the tall case is -1 pixel times 600/480 = -1.25, which gives -2,
// and x 49 in the 1700 case gives -0.5, which becomes -1, not 0.
TEST(Letterbox, MapsWindowPointsThroughThePicturesBox) {
    const Case cases[] = {
        {"the screen's own size",
         {800, 600, 800, 600},
         {0, 0, 800, 600},
         {{0, 0, 0, 0}, {799, 599, 799, 599}, {400, 300, 400, 300}, {1, 598, 1, 598}, {0, 0, 0, 0}}},
        {"wide 1000 x 600: bars left and right",
         {1000, 600, 1000, 600},
         {100, 0, 800, 600},
         {{99, 300, -1, 300}, {100, 300, 0, 300}, {500, 300, 400, 300}, {899, 599, 799, 599},
          {900, 0, 800, 0}}},
        {"tall 640 x 720: bars above and below, scaled down",
         {640, 720, 640, 720},
         {0, 120, 640, 480},
         {{320, 119, 400, -2}, {320, 120, 400, 0}, {639, 599, 798, 598}, {320, 600, 400, 600},
          {0, 360, 0, 300}}},
        {"800 x 760: bars above and below, unscaled",
         {800, 760, 800, 760},
         {0, 80, 800, 600},
         {{400, 79, 400, -1}, {400, 80, 400, 0}, {400, 679, 400, 599}, {400, 680, 400, 600},
          {0, 380, 0, 300}}},
        {"1000 x 750: the same shape, scaled up",
         {1000, 750, 1000, 750},
         {0, 0, 1000, 750},
         {{0, 0, 0, 0}, {999, 749, 799, 599}, {500, 375, 400, 300}, {125, 125, 100, 100},
          {4, 4, 3, 3}}},
        {"high density: 1000 x 600 window of 2000 x 1200 pixels",
         {1000, 600, 2000, 1200},
         {200, 0, 1600, 1200},
         {{99, 300, -1, 300}, {100, 300, 0, 300}, {500, 300, 400, 300}, {899, 599, 799, 599},
          {900, 300, 800, 300}}},
        {"fullscreen 1920 x 1080",
         {1920, 1080, 1920, 1080},
         {240, 0, 1440, 1080},
         {{239, 540, -1, 300}, {240, 540, 0, 300}, {1679, 1079, 799, 599}, {1680, 540, 800, 300},
          {960, 0, 400, 0}}},
        {"scaled twice: the bar's last window pixel is still outside",
         {1700, 1200, 1700, 1200},
         {50, 0, 1600, 1200},
         {{49, 100, -1, 50}, {48, 100, -1, 50}, {50, 100, 0, 50}, {1649, 1199, 799, 599},
          {1650, 0, 800, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The box is computed from drawable pixels only.
        const kit::ScreenBox box = kit::Letterbox(c.window.dw, c.window.dh);
        EXPECT_EQ(box.x, c.box.x);
        EXPECT_EQ(box.y, c.box.y);
        EXPECT_EQ(box.w, c.box.w);
        EXPECT_EQ(box.h, c.box.h);
        for (const auto& p : c.points) {
            // The mapping needs both sizes to convert window units into drawable pixels before
            // using the box.
            const kit::ScreenPoint s =
                kit::WindowToScreen(p.wx, p.wy, c.window.w, c.window.h, c.window.dw, c.window.dh);
            EXPECT_EQ(s.x, p.sx) << "window point " << p.wx << "," << p.wy;
            EXPECT_EQ(s.y, p.sy) << "window point " << p.wx << "," << p.wy;
        }
    }
}

// A zero-size window maps a point to negative coordinates, outside the screen, and a zero-width
// drawable gives a box of zero width.
TEST(Letterbox, EmptyWindowHitsNothing) {
    const kit::ScreenPoint s = kit::WindowToScreen(10, 10, 0, 0, 0, 0);
    EXPECT_LT(s.x, 0);
    EXPECT_LT(s.y, 0);
    const kit::ScreenBox box = kit::Letterbox(0, 600);
    EXPECT_EQ(box.w, 0);
}

}  // namespace
