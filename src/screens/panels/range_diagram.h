// The picture of an attack's range: the attacker at the bottom of a small hex grid, the
// cells it can target above it.
#pragma once

#include "data/tables/defs.h"

// A framed window of 152 x 192 at (x, y), for a range pattern as written in the tables
// (the attacker facing up).
void DrawRangeDiagram(int x, int y, const CellPattern& range);
