// The world map of the base menu: which places it shows, which one is under the pointer,
// which one a click starts, and the markers and legend it draws.
#pragma once

#include "data/tables/defs.h"

// The pointer is over the map (right of the menu column, above the lower panel).
bool PointerOverMap(int x, int y);
// The place is on the map: the base town appears only once the story has reached it.
bool PlaceShown(const WorldPlace& place);
// World-table row of the shown place whose marker is under the pointer; when markers
// overlap, the last in table order. -1 for none.
int PlaceRowUnderPointer(int x, int y);
// The place a click at (x, y) starts: the first shown place, in table order, that offers
// a stage and whose centre lies within 15 pixels. nullptr for none.
const WorldPlace* PlaceToStart(int x, int y);

// "ステージ種別" with the colour of each kind of stage.
void DrawStageKindLegend();
// Every shown place's marker in the given animation frame (0..19): half transparent, the
// one at `hovered_row` opaque.
void DrawPlaceMarkers(int hovered_row, int frame);
