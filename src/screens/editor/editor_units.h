// The units the editor makes: the template built from the author's choices, and the
// table texts of a placed unit and of an enemy type.
#pragma once

#include <string>

#include "data/units/battle_unit.h"
#include "screens/editor/editor_state.h"

// Character, job and side from the choices, facing 0, copies of the chosen attacks, the
// behaviour values, position (0, 0); built like any battle unit. A character or job that
// the tables lack leaves the unit empty.
void BuildTemplate(const EditorSelection& selection, BattleUnit& unit);

// A unit cell of a story table: character & job & side & facing & 0 & three attacks
// (-1 empty) & three behaviour values.
std::string UnitCellText(const BattleUnit& unit);

// An enemy type cell of a free table from the choices: character & job & 0 & three
// attacks & -1 (no drop attack) & three behaviour values.
std::string EnemyTypeText(const EditorSelection& selection);

// The first empty slot of a side, or nullptr when all 16 are taken.
BattleUnit* FirstEmptySlot(UnitSlots& units, int side);
