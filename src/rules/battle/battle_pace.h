// How many of the battle's frames one shown frame covers at a battle speed. The battle
// always runs every frame, so its draws, events and outcome are those of 標準; faster
// speeds only show fewer of them. Only frames in which nothing waits for the player and
// no script can run are passed over unshown.
#pragma once

#include "rules/core/comfort.h"

struct BattleState;

// Frames one shown frame covers at `speed` in the battle's present phase: 1 at 標準 and
// outside animations; more for the computer sides' turns (高速, 最速) and for the
// player's own moves and attacks (最速).
int FramesPerShownFrame(const BattleState& battle, BattleSpeed speed);
