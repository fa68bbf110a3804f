// The attack panel of the shops, the encyclopedia and the unit window: icons, name, level,
// weight, power, stop, AP cost and special abilities of one attack.
#pragma once

#include "data/tables/defs.h"
#include "data/units/battle_unit.h"

// Drawn at (x, y). With a unit the power shows the unit's bonus and the AP cost whether the
// unit can pay it; without one both are plain.
void DrawAttackPanel(int x, int y, const AttackDef& attack, const BattleUnit* unit = nullptr);

// The damage a unit adds to the attack's power: its extra damage for the weapon kind, times
// the level of the attack's mastery special when it has one of level 1 or more.
int AttackBonus(const AttackDef& attack, const BattleUnit& unit);

// The attack panel of the table attack in the unit's selected slot at (x, y) and its range
// diagram beside it. The table's record is shown rather than the unit's copy, whose range
// is turned to the unit's facing. An empty slot draws nothing.
void DrawUnitAttackPanel(int x, int y, const BattleUnit& unit);
