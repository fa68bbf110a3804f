/*
 * Covers the hexagonal field's geometry: the rounded outline of cells, turning a pixel into a
 * cell, distance between cells, and converting between directions and steps. PickCell first
 * guesses the nearest column and the nearest row of that column's parity using arithmetic. It then
 * sums the angles the hexagon's edges make at the pixel to test whether it lies inside that cell;
 * if not, it takes the diagonal neighbour on the pixel's side. The result is kept only if it lies
 * in the outline.
 */
#include "data/units/field_geometry.h"

#include <cmath>
#include <cstdlib>

namespace {

// Existing doubled rows per column: first and last (the parity of the column holds).
struct ColumnSpan {
    int first;
    int last;
};
// For example, column 0 holds only y 12, and column 4 holds every even row 0..24.
constexpr ColumnSpan kOutline[kFieldColumns] = {
    {12, 12}, {9, 15}, {6, 18}, {3, 21}, {0, 24}, {1, 23}, {0, 24}, {1, 23},  {0, 24},
    {1, 23},  {0, 24}, {1, 23}, {0, 24}, {3, 21}, {6, 18}, {9, 15}, {12, 12},
};

constexpr double kPi = 3.14159265358979323846;

}  // namespace

bool CellInFieldOutline(int x, int y) {
    if (x < 0 || x >= kFieldColumns || y < 0 || y >= kFieldRows) return false;
    if ((x & 1) != (y & 1)) return false;
    return y >= kOutline[x].first && y <= kOutline[x].last;
}

void PickCell(int px, int py, int& x, int& y) {
    x = y = -1;
    if (px < 36 || px > 749) return;
    // The guessed column is c or c + 1, whichever centre is nearer. For example, px 100 gives c 0,
    // but |36| >= |-6|, so it picks column 1.
    int c = px < 64 ? 0 : (px - 64) / 42;
    if (std::abs(px - 42 * c - 64) >= std::abs(px - 42 * c - 106)) ++c;
    int f = c % 2;
    // For example, with c 1 and py 80: f is 1, (80 - 12 - 27) / 24 = 1, so g is 3, whose centre is
    // at y 75.
    int g = f + ((py - 12 * f - 27) / 24) * 2;
    if (g < 0 || g > 24) return;

    const int cx = 64 + 42 * c;
    const int cy = 39 + 12 * g;
    int sx = cx < px ? 1 : cx > px ? -1 : 0;
    // A pixel straight above or below the centre has no diagonal neighbour to fall back to, so the
    // candidate cell is kept.
    int sy = cy < py ? 1 : -1;
    if (sx == 0) sy = 0;

    // Sum of the angles the six edges subtend at the point: 360 degrees inside.
    static constexpr int kCorners[6][2] = {{-14, -12}, {14, -12}, {28, 0},
                                           {14, 12},   {-14, 12}, {-28, 0}};
    double sum = 0;
    bool on_corner = false;
    for (int i = 0; i < 6; ++i) {
        const double ax = cx + kCorners[i][0] - px, ay = cy + kCorners[i][1] - py;
        const double bx = cx + kCorners[(i + 1) % 6][0] - px;
        const double by = cy + kCorners[(i + 1) % 6][1] - py;
        const double la = std::sqrt(ax * ax + ay * ay), lb = std::sqrt(bx * bx + by * by);
        if (la == 0 || lb == 0) {
            // The point is a corner of the hexagon: it lies on its boundary.
            on_corner = true;
            break;
        }
        double cosine = (ax * bx + ay * by) / (la * lb);
        cosine = cosine > 1 ? 1 : cosine < -1 ? -1 : cosine;
        sum += std::acos(cosine);
    }
    // Rounding to whole degrees lets the sum inside the hexagon match 360 exactly despite
    // floating-point error; a corner counts as inside.
    const int degrees = on_corner ? 360 : static_cast<int>(sum * 180.0 / kPi + 0.5);
    int rx = c, ry = g;
    if (degrees != 360) {
        rx = c + sx;
        ry = g + sy;
    }
    if (rx < 0 || ry < 0 || rx >= kFieldColumns || ry >= kFieldRows) return;
    if (!CellInFieldOutline(rx, ry)) return;
    x = rx;
    y = ry;
}

int CellDistance(int x1, int y1, int x2, int y2) {
    const int dx = std::abs(x1 - x2), dy = std::abs(y1 - y2);
    // Each column step also moves y by 1, and each further step covers 2 doubled rows. For
    // example, (0, 0) to (1, 5) gives 1 + (5 - 1) / 2 = 3.
    return dx >= dy ? dx : dx + (dy - dx) / 2;
}

int DirectionOfStep(int dx, int dy) {
    if (dx == 0 && dy == -2) return 0;
    if (dx == 1 && dy == -1) return 2;
    if (dx == 1 && dy == 1) return 4;
    if (dx == 0 && dy == 2) return 6;
    if (dx == -1 && dy == 1) return 8;
    if (dx == -1 && dy == -1) return 10;
    return -1;
}

void StepOfDirection(int direction, int& dx, int& dy) {
    static constexpr int kSteps[6][2] = {{0, -2}, {1, -1}, {1, 1}, {0, 2}, {-1, 1}, {-1, -1}};
    dx = dy = 0;
    if (direction < 0 || direction > 10 || direction % 2 != 0) return;
    dx = kSteps[direction / 2][0];
    dy = kSteps[direction / 2][1];
}
