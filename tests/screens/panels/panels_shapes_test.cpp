/*
 * Checks the hexagon and facing-marker primitives through the draw log. A filled hexagon is six
 * filled triangles from its centre, and an outline draws one line for each edge bit set in its
 * mask, with the given thickness. The facing marker draws two filled triangles for facings 0, 2,
 * 4, 6, 8 and 10 and nothing for any other value. Every case calls ClearLog first, so Of and Calls
 * see only that case's drawing.
 */
#include <gtest/gtest.h>

#include <array>

#include "panels_fixture.h"
#include "screens/panels/facing_marker.h"
#include "screens/panels/hexagon.h"

namespace {

struct Corners {
    // Named after the DrawCall fields they are compared with: the second and third corner of a
    // triangle, or the two ends of a line.
    int x2, y2, x3, y3;
};

struct FilledCase {
    int size;
    double squash;
    // Wedges are in draw order: top, bottom, upper left, upper right, lower left, lower right.
    std::array<Corners, 6> wedges;  // the two outer corners of each triangle
};

class Hexagons : public PanelTest {};

TEST_F(Hexagons, FilledHexagonIsSixWedgesFromTheCentre) {
    const FilledCase cases[] = {
        // s 10: h = trunc(8.66) = 8, s/2 = 5, side corners at 10.
        {10,
         1.0,
         {{{95, 42, 105, 42},
           {95, 58, 105, 58},
           {90, 50, 95, 42},
           {110, 50, 105, 42},
           {90, 50, 95, 58},
           {110, 50, 105, 58}}}},
        // s 11 squashed by 2: h = trunc(4.76) = 4; the side corners stay at 2 * (11 / 2) = 10.
        {11,
         2.0,
         {{{95, 46, 105, 46},
           {95, 54, 105, 54},
           {90, 50, 95, 46},
           {110, 50, 105, 46},
           {90, 50, 95, 54},
           {110, 50, 105, 54}}}},
    };
    for (const FilledCase& c : cases) {
        // Without the clear, the second case would also see the first case's six triangles.
        ClearLog();
        DrawFilledHexagon(100, 50, c.size, 0x123456, c.squash);
        const auto tris = Of(Kind::Triangle);
        ASSERT_EQ(tris.size(), 6u) << "size " << c.size;
        for (size_t i = 0; i < 6; ++i) {
            SCOPED_TRACE(testing::Message() << "size " << c.size << " wedge " << i);
            // Every wedge starts at the centre (100, 50).
            EXPECT_EQ(tris[i].x, 100);
            EXPECT_EQ(tris[i].y, 50);
            EXPECT_EQ(tris[i].x2, c.wedges[i].x2);
            EXPECT_EQ(tris[i].y2, c.wedges[i].y2);
            EXPECT_EQ(tris[i].x3, c.wedges[i].x3);
            EXPECT_EQ(tris[i].y3, c.wedges[i].y3);
            EXPECT_TRUE(tris[i].filled);
            EXPECT_EQ(tris[i].color, 0x123456u);
        }
    }
}

TEST_F(Hexagons, OutlineDrawsTheMaskedEdgesWithItsThickness) {
    // Edge bit -> its two corners for a hexagon of size 10 at (100, 50).
    const std::pair<int, Corners> edges[] = {
        {kHexTop, {95, 42, 105, 42}},         {kHexUpperRight, {105, 42, 110, 50}},
        {kHexLowerRight, {110, 50, 105, 58}}, {kHexBottom, {105, 58, 95, 58}},
        {kHexLowerLeft, {95, 58, 90, 50}},    {kHexUpperLeft, {90, 50, 95, 42}},
    };
    for (auto [bit, e] : edges) {
        ClearLog();
        // One bit at a time, with thickness 3, so each edge is checked alone.
        DrawHexagonOutline(100, 50, 10, 0x7FFF7F, bit, 3);
        const auto lines = Of(Kind::Line);
        ASSERT_EQ(lines.size(), 1u) << "edge " << bit;
        EXPECT_EQ(lines[0].x, e.x2) << "edge " << bit;
        EXPECT_EQ(lines[0].y, e.y2) << "edge " << bit;
        EXPECT_EQ(lines[0].x2, e.x3) << "edge " << bit;
        EXPECT_EQ(lines[0].y2, e.y3) << "edge " << bit;
        EXPECT_EQ(lines[0].thickness, 3) << "edge " << bit;
    }
    ClearLog();
    // Three bits give exactly three lines, using the default thickness.
    DrawHexagonOutline(100, 50, 10, 0xFFFFFF, kHexTop | kHexBottom | kHexUpperLeft);
    EXPECT_EQ(Of(Kind::Line).size(), 3u);
    ClearLog();
    // A zero mask draws no calls at all.
    DrawHexagonOutline(100, 50, 10, 0xFFFFFF, 0);
    EXPECT_TRUE(Calls().empty());
}

class FacingMarker : public PanelTest {};

struct Triangle {
    int x1, y1, x2, y2, x3, y3;
};

TEST_F(FacingMarker, ArrowheadForEachFacingAndNothingForOthers) {
    // Corners relative to the centre: first and second triangle.
    const std::pair<int, std::array<Triangle, 2>> cases[] = {
        {0, {{{0, -12, 14, 12, -14, 12}, {0, -12, 28, 0, -28, 0}}}},
        {2, {{{21, -6, -14, 12, -28, 0}, {21, -6, 14, 12, -14, -12}}}},
        {4, {{{21, 6, -28, 0, -14, -12}, {21, 6, -14, 12, 14, -12}}}},
        {6, {{{0, 12, -14, -12, 14, -12}, {0, 12, -28, 0, 28, 0}}}},
        {8, {{{-21, 6, 14, -12, 28, 0}, {-21, 6, -14, -12, 14, 12}}}},
        {10, {{{-21, -6, 28, 0, 14, 12}, {-21, -6, 14, -12, -14, 12}}}},
    };
    const int px = 200, py = 100;
    for (const auto& [facing, expected] : cases) {
        ClearLog();
        DrawFacingMarker(0xFF0000, px, py, facing);
        const auto tris = Of(Kind::Triangle, 0xFF0000);
        ASSERT_EQ(tris.size(), 2u) << "facing " << facing;
        for (size_t i = 0; i < 2; ++i) {
            const Triangle& t = expected[i];
            // Corners are compared relative to the centre (200, 100), so the table holds offsets.
            const std::array<int, 6> got = {tris[i].x - px,  tris[i].y - py,  tris[i].x2 - px,
                                            tris[i].y2 - py, tris[i].x3 - px, tris[i].y3 - py};
            EXPECT_EQ(got, (std::array<int, 6>{t.x1, t.y1, t.x2, t.y2, t.x3, t.y3}))
                << "facing " << facing << " triangle " << i;
            EXPECT_TRUE(tris[i].filled);
        }
    }
    // Odd, negative and out-of-range facings draw nothing.
    for (int facing : {5, -2, 12, 1}) {
        ClearLog();
        DrawFacingMarker(0xFF0000, px, py, facing);
        EXPECT_TRUE(Calls().empty()) << "facing " << facing;
    }
}

}  // namespace
