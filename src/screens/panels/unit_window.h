// The lower panel of the base menu and the party screens: one party member in one of
// three views.
#pragma once

#include "data/units/battle_unit.h"

enum UnitView : int {
    kUnitViewCharacter = 0,  // resistances and extra damage
    kUnitViewAttack = 1,     // the attack in the selected slot
    kUnitViewJob = 2,        // resistances and level limits
};

// Face, name and job, the status panel, the view's table and the equipment weight. An
// empty member draws nothing.
void UnitWindow(const BattleUnit& unit, int view);
