// The damage formulas and the test for an attack from behind.
#pragma once

#include "data/units/battle_unit.h"

struct DamageResult {
    int hp = 0;
    int ap = 0;
    bool operator==(const DamageResult&) const = default;
};

// The damage the attacker's selected attack does to the target (HP at least 1).
DamageResult Damage(const BattleUnit& attacker, const BattleUnit& target);
// The same for another slot of the attacker.
DamageResult DamageWithSlot(const BattleUnit& attacker, int slot, const BattleUnit& target);
// Whether the attacker faces the same way as the target, or one step to either side, and
// stands in the half behind it (boundaries count as behind).
bool FromBehind(const BattleUnit& attacker, const BattleUnit& target);
