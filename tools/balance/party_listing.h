// What a balance run shows beside its figures: the party a stage is played with (who
// stands in the roster, with which job, values and attacks) and the units a drawn battle
// leaves on the field.
#pragma once

#include <ostream>

#include "data/player/player_data.h"

// One line per roster member, each starting with "#   ": name, job, HP, AP and AP+,
// defence, and each attack with the HP damage it deals before the target's resistance
// (power plus the weapon bonus, counted as often as its mastery says) and its AP cost.
// A member kept out of the sortie is marked. Names are written in UTF-8.
void WriteParty(std::ostream& out, const PlayerData& player);

// One line per unit still on the field, each starting with "#     ": its side, name, job,
// HP and AP left and its cell. Names are written in UTF-8.
void WriteStandingUnits(std::ostream& out, const UnitSlots& units);
