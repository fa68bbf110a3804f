#include "screens/panels/move_diagram.h"

#include <cstdlib>

#include "screens/common/window_frame.h"
#include "screens/panels/hexagon.h"

namespace {

constexpr int kCellSize = 10;
constexpr int kColumnStep = 15;  // 1.5 x the cell size
constexpr int kHalfRowStep = 8;  // the half height of a cell of size 10
constexpr kit::Color kOrigin = 0xFFFF00;
constexpr kit::Color kMove = 0x007F7F;
constexpr kit::Color kGrid = 0x7FFF7F;
constexpr kit::Color kMoveEdge = 0xFFFFFF;

// The grid is a rough hexagon around the unit: the deepest half row of each column, by
// |column| 0..4 (column 4 holds only the middle cell).
constexpr int kGridDepth[5] = {6, 5, 6, 3, 0};

bool InGrid(int column, int half_row) {
    const int a = std::abs(column);
    if (a > 4 || (column + half_row) % 2 != 0) return false;
    return std::abs(half_row) <= kGridDepth[a];
}

// Each edge between two grid cells is drawn by one of them only: a cell always draws its
// top, upper-right and lower-right edges, and its other three only where no grid cell lies
// on the other side (those edges belong to the neighbour otherwise).
int OwnEdges(int column, int half_row) {
    int edges = kHexTop | kHexUpperRight | kHexLowerRight;
    if (!InGrid(column, half_row + 2)) edges |= kHexBottom;
    if (!InGrid(column - 1, half_row + 1)) edges |= kHexLowerLeft;
    if (!InGrid(column - 1, half_row - 1)) edges |= kHexUpperLeft;
    return edges;
}

}  // namespace

void DrawMoveDiagram(int x, int y, const CellPattern& moves) {
    DrawWindowFrame(x, y, 152, 192);
    const int cx = x + 76;
    const int cy = y + 96;
    auto cell_x = [&](const PatternCell& c) { return cx + kColumnStep * c.Column(); };
    auto cell_y = [&](const PatternCell& c) { return cy + kHalfRowStep * c.Row(); };

    DrawFilledHexagon(cx, cy, kCellSize, kOrigin);
    for (const PatternCell& c : moves) DrawFilledHexagon(cell_x(c), cell_y(c), kCellSize, kMove);
    for (int column = -4; column <= 4; ++column) {
        const int depth = kGridDepth[std::abs(column)];
        for (int half_row = -depth; half_row <= depth; ++half_row) {
            if (!InGrid(column, half_row)) continue;
            DrawHexagonOutline(cx + kColumnStep * column, cy + kHalfRowStep * half_row, kCellSize,
                               kGrid, OwnEdges(column, half_row));
        }
    }
    for (const PatternCell& c : moves)
        DrawHexagonOutline(cell_x(c), cell_y(c), kCellSize, kMoveEdge);
}
