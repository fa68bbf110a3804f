#include "screens/panels/range_diagram.h"

#include "screens/common/window_frame.h"
#include "screens/panels/hexagon.h"

namespace {

constexpr int kCellSize = 10;
constexpr int kColumnStep = 15;  // 1.5 x the cell size
constexpr int kHalfRowStep = 8;  // the half height of a cell of size 10
constexpr kit::Color kOrigin = 0xFFFF00;
constexpr kit::Color kTarget = 0xDF3F3F;
constexpr kit::Color kGrid = 0x7FFF7F;
constexpr kit::Color kTargetEdge = 0xFFFFFF;

}  // namespace

void DrawRangeDiagram(int x, int y, const CellPattern& range) {
    DrawWindowFrame(x, y, 152, 192);
    const int cx = x + 76;
    // Ranges reach far forward and hardly back, so the attacker sits near the bottom: on
    // the lowest cell of the grid's middle column.
    const int origin_y = y + 160;
    const int grid_y = y + 96;
    auto cell_x = [&](const PatternCell& c) { return cx + kColumnStep * c.Column(); };
    auto cell_y = [&](const PatternCell& c) { return origin_y + kHalfRowStep * c.Row(); };

    DrawFilledHexagon(cx, origin_y, kCellSize, kOrigin);
    for (const PatternCell& c : range) DrawFilledHexagon(cell_x(c), cell_y(c), kCellSize, kTarget);
    for (int column = -3; column <= 3; ++column) {
        // Even columns hold 9 cells (half rows -8..8), odd ones 8 (-7..7).
        const int last = column % 2 == 0 ? 8 : 7;
        for (int half_row = -last; half_row <= last; half_row += 2)
            DrawHexagonOutline(cx + kColumnStep * column, grid_y + kHalfRowStep * half_row,
                               kCellSize, kGrid);
    }
    for (const PatternCell& c : range)
        DrawHexagonOutline(cell_x(c), cell_y(c), kCellSize, kTargetEdge);
}
