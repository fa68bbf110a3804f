// The picture of a job's moves: the unit in the middle of a small hex grid, the cells one
// move can reach around it.
#pragma once

#include "data/tables/defs.h"

// A framed window of 152 x 192 at (x, y), for a move pattern as written in the tables (the
// unit facing up).
void DrawMoveDiagram(int x, int y, const CellPattern& moves);
