#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <tuple>
#include <utility>

#include "panels_fixture.h"
#include "screens/panels/move_diagram.h"
#include "screens/panels/range_diagram.h"

namespace {

using Segment = std::tuple<int, int, int, int>;

// A segment with its end points in a fixed order, so that an edge drawn from either end
// compares equal.
Segment Normal(int x1, int y1, int x2, int y2) {
    if (std::make_pair(x2, y2) < std::make_pair(x1, y1)) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    return {x1, y1, x2, y2};
}

// The six edges of a size-10 hexagon centred at (px, py).
std::set<Segment> Edges(int px, int py) {
    const int xs[6] = {px - 5, px + 5, px + 10, px + 5, px - 5, px - 10};
    const int ys[6] = {py - 8, py - 8, py, py + 8, py + 8, py};
    std::set<Segment> out;
    for (int i = 0; i < 6; ++i) out.insert(Normal(xs[i], ys[i], xs[(i + 1) % 6], ys[(i + 1) % 6]));
    return out;
}

PatternCell Cell(int column, int row) { return {{column, 0}, {0, row}}; }

class Diagrams : public PanelTest {
  protected:
    // The centres of the filled hexagons of a colour (each is six triangles from it).
    std::vector<std::pair<int, int>> FilledCentres(kit::Color color) {
        std::vector<std::pair<int, int>> out;
        const auto tris = Of(Kind::Triangle, color);
        for (size_t i = 0; i < tris.size(); i += 6) out.emplace_back(tris[i].x, tris[i].y);
        return out;
    }
    std::multiset<Segment> Lines(kit::Color color) {
        std::multiset<Segment> out;
        for (const auto& l : Of(Kind::Line, color)) out.insert(Normal(l.x, l.y, l.x2, l.y2));
        return out;
    }
};

TEST_F(Diagrams, RangeDiagramPutsTheAttackerLowAndCellsAboveIt) {
    const int x = 100, y = 50, cx = 176;
    const CellPattern range = {Cell(0, -2), Cell(1, -1), Cell(-3, -15)};
    DrawRangeDiagram(x, y, range);

    EXPECT_EQ(FilledCentres(0xFFFF00), (std::vector<std::pair<int, int>>{{cx, y + 160}}));
    EXPECT_EQ(FilledCentres(0xDF3F3F), (std::vector<std::pair<int, int>>{
                                           {cx, y + 144}, {cx + 15, y + 152}, {cx - 45, y + 40}}));
    // Every range cell outlined in white on top.
    std::multiset<Segment> expected_white;
    for (auto [px, py] : FilledCentres(0xDF3F3F))
        for (const Segment& s : Edges(px, py)) expected_white.insert(s);
    EXPECT_EQ(Lines(0xFFFFFF), expected_white);

    // The grid: seven columns around (cx, y + 96), 9 cells on even columns, 8 on odd ones,
    // each a whole outline.
    std::multiset<Segment> expected_grid;
    for (int column = -3; column <= 3; ++column) {
        const int last = column % 2 == 0 ? 8 : 7;
        for (int half_row = -last; half_row <= last; half_row += 2)
            for (const Segment& s : Edges(cx + 15 * column, y + 96 + 8 * half_row))
                expected_grid.insert(s);
    }
    EXPECT_EQ(expected_grid.size(), 59u * 6);
    EXPECT_EQ(Lines(0x7FFF7F), expected_grid);
}

TEST_F(Diagrams, MoveDiagramDrawsEachGridEdgeOnce) {
    const int x = 300, y = 200, cx = 376, cy = 296;
    const CellPattern moves = {Cell(0, -2), Cell(-1, 1), Cell(4, 0)};
    DrawMoveDiagram(x, y, moves);

    EXPECT_EQ(FilledCentres(0xFFFF00), (std::vector<std::pair<int, int>>{{cx, cy}}));
    EXPECT_EQ(FilledCentres(0x007F7F),
              (std::vector<std::pair<int, int>>{{cx, cy - 16}, {cx - 15, cy + 8}, {cx + 60, cy}}));
    EXPECT_EQ(Lines(0xFFFFFF).size(), 3u * 6);

    // Cells by column: 0, +-2 at half rows -6..6; +-1 at -5..5; +-3 at -3..3; +-4 at 0.
    std::set<Segment> all_edges;
    int cells = 0;
    for (int column = -4; column <= 4; ++column) {
        const int depth[] = {6, 5, 6, 3, 0};
        const int d = depth[std::abs(column)];
        for (int half_row = -d; half_row <= d; half_row += 2, ++cells)
            for (const Segment& s : Edges(cx + 15 * column, cy + 8 * half_row)) all_edges.insert(s);
    }
    EXPECT_EQ(cells, 43);
    const std::multiset<Segment> grid = Lines(0x7FFF7F);
    EXPECT_EQ(grid.size(), all_edges.size()) << "an edge drawn twice or missing";
    EXPECT_EQ(std::set<Segment>(grid.begin(), grid.end()), all_edges);
}

}  // namespace
