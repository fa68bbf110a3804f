// Geometry of the hexagonal battle field: cell addressing, pixel positions, picking the
// cell under a point, directions and distance.
//
// A cell is a column x (0..16) and a doubled row y (0..24) of equal parity. Its centre is
// at pixel (64 + 42x, 39 + 12y); cells are flat-topped hexagons 56 wide and 24 high.
#pragma once

constexpr int kFieldColumns = 17;
constexpr int kFieldRows = 25;  // doubled rows 0..24
constexpr int kFieldCells = 13 * 17;

inline int CellCentreX(int x) { return 64 + 42 * x; }
inline int CellCentreY(int y) { return 39 + 12 * y; }

// Whether (x, y) is one of the 157 cells of the rounded field (parity checked too).
bool CellInFieldOutline(int x, int y);

// The cell under the pixel (px, py), or (-1, -1) for none.
void PickCell(int px, int py, int& x, int& y);

// Hex distance between two cells.
int CellDistance(int x1, int y1, int x2, int y2);

// Direction 0, 2, ..., 10 of a one-cell step, or -1.
int DirectionOfStep(int dx, int dy);
// The step of a direction (0, 2, ..., 10); (0, 0) for anything else.
void StepOfDirection(int direction, int& dx, int& dy);
