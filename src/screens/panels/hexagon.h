// Flat-topped hexagons: the cells of the panels' diagrams and of the battle field.
//
// For a centre (px, py), size s and vertical squash q, the half height is
// h = trunc(s * sqrt(3) / 2 / q); the corners lie at (px +- s/2, py +- h) and (px +- s, py).
// In a grid, columns are 1.5 s apart, neighbours in a column 2h apart, and odd columns are
// shifted down by h. The panels use q = 1; the battle field squashes its cells.
#pragma once

#include "kit/kit.h"

// Edges of a hexagon outline, clockwise from the top.
enum HexEdge : int {
    kHexTop = 1,
    kHexUpperRight = 2,
    kHexLowerRight = 4,
    kHexBottom = 8,
    kHexLowerLeft = 16,
    kHexUpperLeft = 32,
    kHexAllEdges = 63,
};

int HexHalfHeight(int size, double squash = 1.0);

// Six filled triangles from the centre.
void DrawFilledHexagon(int px, int py, int size, kit::Color color, double squash = 1.0,
                       int alpha = 255);
// The edges named in `edges` (HexEdge bits) as lines of the given thickness.
void DrawHexagonOutline(int px, int py, int size, kit::Color color, int edges = kHexAllEdges,
                        int thickness = 1, double squash = 1.0, int alpha = 255);
