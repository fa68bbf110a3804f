// The left part of every unit window: HP, AP, costs, the three attack slots and the job's
// special abilities of one unit.
#pragma once

#include "data/units/battle_unit.h"

// Drawn with its top-left corner at (x, y), about 280 x 190 pixels.
void DrawUnitStatusPanel(int x, int y, const BattleUnit& unit);

// The colour of a unit's HP by the share it has left: full blue, from a half green, from a
// quarter gold, below that pink.
kit::Color HpColor(double hp_ratio);
