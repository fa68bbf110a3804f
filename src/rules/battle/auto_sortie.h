// The sortie as a player in a hurry makes it: used by tools that play battles without
// anyone at the mouse.
#pragma once

#include "rules/battle/battle_state.h"

// Places the party during the sortie (phase -1) the way the sortie screen would after a
// click on a member, a cell and a neighbour: the first roster members that may sortie, in
// roster order, up to the stage's placements, on the free sortie cells from the front
// (the top of the field, where the enemy usually stands) backwards, each facing up.
// Members already placed stay where they are. Returns how many members it placed.
int AutoSortie(BattleState& battle);
