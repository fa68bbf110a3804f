// The set-up routines of the effects, run once when an attack is launched: the path of a
// projectile or the geometry of a beam. The battle has already set the point to the
// attacker's cell centre and the deltas to the pixel distance to the target cell.
#pragma once

#include "rules/battle/battle_state.h"

namespace effects {

// A projectile that covers the distance in n updates; it leaves at once, one step out.
void SetupFlight(BattleState& b, int n);
// A ball thrown in an arc over 20 moves.
void SetupThrow(BattleState& b);
// A beam over the attack's area: from the target to the area's last cell.
void SetupBeamOnArea(BattleState& b);
// A beam along the attacker's facing line over the cells its area covers.
void SetupBeamOnRangeLine(BattleState& b);

}  // namespace effects
