/*
 * Draws a unit's facing arrowhead by picking one row of the arrowhead table and filling its two
 * triangles around the centre point.
 */
#include "screens/panels/facing_marker.h"

namespace {

struct Point {
    int x, y;
};
struct Arrowhead {
    Point first[3];
    Point second[3];
};

// Corner offsets from the centre, by facing / 2; both triangles start at the tip.
constexpr Arrowhead kArrowheads[6] = {
    {{{0, -12}, {14, 12}, {-14, 12}}, {{0, -12}, {28, 0}, {-28, 0}}},
    {{{21, -6}, {-14, 12}, {-28, 0}}, {{21, -6}, {14, 12}, {-14, -12}}},
    {{{21, 6}, {-28, 0}, {-14, -12}}, {{21, 6}, {-14, 12}, {14, -12}}},
    {{{0, 12}, {-14, -12}, {14, -12}}, {{0, 12}, {-28, 0}, {28, 0}}},
    {{{-21, 6}, {14, -12}, {28, 0}}, {{-21, 6}, {-14, -12}, {14, 12}}},
    {{{-21, -6}, {28, 0}, {14, 12}}, {{-21, -6}, {14, -12}, {-14, 12}}},
};

// The offsets are added to the centre, so the same table serves any screen position.
void Fill(const Point (&t)[3], int px, int py, kit::Color color) {
    kit::DrawTriangle(px + t[0].x, py + t[0].y, px + t[1].x, py + t[1].y, px + t[2].x, py + t[2].y,
                      color, true);
}

}  // namespace

void DrawFacingMarker(kit::Color color, int px, int py, int facing) {
    // Only the even facings 0..10 have a row: facing 4 uses row 2, while facing 3 or 12 returns
    // without drawing.
    if (facing < 0 || facing > 10 || facing % 2 != 0) return;
    const Arrowhead& a = kArrowheads[facing / 2];
    Fill(a.first, px, py, color);
    Fill(a.second, px, py, color);
}
