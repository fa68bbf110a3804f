// The six-row tables of per-kind values: one row per weapon kind or attribute 0..5 under a
// header of two column icons.
#pragma once

#include <array>
#include <cstdint>

#include "data/tables/defs.h"
#include "data/units/battle_unit.h"

using WeaponValues = std::array<std::int32_t, kWeaponKinds>;
using AttributeValues = std::array<std::int32_t, kAttributes>;

// A job's resistances by attribute and level limits by weapon kind.
void DrawJobValueTable(int x, int y, const WeaponValues& level_limits,
                       const AttributeValues& resistances);
// The job value table of a unit, with its job's move diagram and picture beside it.
void DrawUnitJobTable(int x, int y, const BattleUnit& unit);
// A unit's resistances and extra damage, with its job's move diagram and picture.
void DrawUnitCharacterTable(int x, int y, const BattleUnit& unit);
// Level limits and extra damage by weapon kind, for choosing attacks to equip.
void DrawEquipTable(int x, int y, const WeaponValues& level_limits,
                    const WeaponValues& extra_damage);
