// The places of the world map, from "data/csv/wr/world.csv".
#pragma once

#include "data/tables/database.h"

// Rows 0..12: name, x, y. An empty name leaves a gap in the row order; a repeated name
// updates its place. Every place starts without a stage, in the default colours.
void LoadWorldTable(GameDatabase& db);
