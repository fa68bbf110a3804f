// What the loaders make of numbers outside their ranges, so that no later table lookup
// (icons, bonuses, resistances, special names) can index outside its array.
#pragma once

#include "data/tables/defs.h"

// A weapon kind or attribute: 0..5, anything else reads as 0.
inline int KindOrZero(int value) { return value >= 0 && value < kWeaponKinds ? value : 0; }

// A job's icon: a weapon kind or -1 for the blank icon; anything else is blank.
inline int IconOrBlank(int value) { return value >= -1 && value < kWeaponKinds ? value : -1; }

// Facings are the even directions 0..10.
inline bool IsFacing(int value) { return value >= 0 && value <= 10 && value % 2 == 0; }
inline int FacingOrUp(int value) { return IsFacing(value) ? value : 0; }

// Special codes stay within -1..99 (kinds 0..9); others read as no ability.
inline SpecialCode SpecialOrNone(int code) { return code >= -1 && code <= 99 ? code : -1; }

// An AP cost of 0 or less would let a computer unit act without end.
inline int CostAtLeastOne(int value) { return value < 1 ? 1 : value; }
