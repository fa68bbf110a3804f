// The arrowhead that shows which way a unit faces.
#pragma once

#include "kit/kit.h"

// Two filled triangles centred on (px, py) pointing in direction `facing` (0, 2, ..., 10,
// clockwise from up). Any other facing draws nothing.
void DrawFacingMarker(kit::Color color, int px, int py, int facing);
