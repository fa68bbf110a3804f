#include "screens/panels/hexagon.h"

int HexHalfHeight(int size, double squash) {
    return static_cast<int>(size * 0.86602540378444 / squash);
}

void DrawFilledHexagon(int px, int py, int size, kit::Color color, double squash, int alpha) {
    const int h = HexHalfHeight(size, squash);
    const int half = size / 2;
    // The side corners use the size rounded down to even, so that the two halves of an
    // odd-sized hexagon stay mirror images.
    const int side = 2 * (size / 2);
    auto wedge = [&](int x2, int y2, int x3, int y3) {
        kit::DrawTriangle(px, py, x2, y2, x3, y3, color, true, alpha);
    };
    wedge(px - half, py - h, px + half, py - h);
    wedge(px - half, py + h, px + half, py + h);
    wedge(px - side, py, px - half, py - h);
    wedge(px + side, py, px + half, py - h);
    wedge(px - side, py, px - half, py + h);
    wedge(px + side, py, px + half, py + h);
}

void DrawHexagonOutline(int px, int py, int size, kit::Color color, int edges, int thickness,
                        double squash, int alpha) {
    const int h = HexHalfHeight(size, squash);
    const int half = size / 2;
    // Corners clockwise from the top left; edge i joins corner i to corner i + 1.
    const int xs[6] = {px - half, px + half, px + size, px + half, px - half, px - size};
    const int ys[6] = {py - h, py - h, py, py + h, py + h, py};
    for (int i = 0; i < 6; ++i) {
        if ((edges & (1 << i)) == 0) continue;
        const int j = (i + 1) % 6;
        kit::DrawLine(xs[i], ys[i], xs[j], ys[j], color, thickness, alpha);
    }
}
