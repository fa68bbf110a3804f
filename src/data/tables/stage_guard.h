// Fits parsed stages to the loaded tables and to the battle's limits, so that a broken
// stage table can never make the battle index outside its tables or unit slots.
#pragma once

#include "data/tables/database.h"

inline constexpr int kSideSlots = 16;  // unit slots of one side

// Drops units whose character or job is absent or whose side is not 1..3, and units
// beyond the 16th of a side; empties attack slots that name absent attacks; turns
// facings that are not a direction to 0; recounts the sides.
void FitStageToTables(StageDef& stage, const GameDatabase& db);
// Drops enemy types whose character or job is absent; empties attack and drop numbers
// that name absent attacks; keeps the enemy counts within the types, the spawn cells and
// one side's slots, and the obstacle counts non-negative.
void FitFreeStageToTables(FreeStageDef& stage, const GameDatabase& db);
