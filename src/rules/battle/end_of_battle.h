// What the end of a battle writes into the player's data and the world map, and which
// scene follows the victory and defeat screens.
#pragma once

struct BattleState;

// At the moment of victory: the reward, the encyclopedia marks, the world places, the
// result script and the story's advance.
void ApplyVictory(BattleState& battle);
// The left click on the victory screen: the loot into the warehouse, then the after
// script in the story scene or the world map.
void LeaveVictoryScreen(BattleState& battle);
