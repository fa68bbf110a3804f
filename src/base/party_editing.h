// What the party screens and the base menu do to a member's equipment and to the
// warehouse order.
#pragma once

#include "battle/battle_unit.h"

// The warehouse (the player's owned attacks) in attack-list order: weapon kind, then id,
// empty slots last.
void SortWarehouse();

// Puts every equipped attack of the member back into the warehouse (an attack finding
// no free slot is lost), sorts the warehouse and leaves the member carrying nothing.
void UnequipAll(BattleUnit& member);
