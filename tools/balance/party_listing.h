// The party a stage is played with, written out for the reader of a balance run: who
// stands in the roster, with which job, values and attacks.
#pragma once

#include <ostream>

#include "base/player_data.h"

// One line per roster member, each starting with "#   ": name, job, HP, AP and AP+,
// defence, and each attack with the HP damage it deals before the target's resistance
// (power plus the weapon bonus, counted as often as its mastery says) and its AP cost.
// A member kept out of the sortie is marked. Names are written in UTF-8.
void WriteParty(std::ostream& out, const PlayerData& player);
