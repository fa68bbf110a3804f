// The stage editor's drawing, over the field and the units the battle display drew: the
// menu and the status line, the template choosing its facing, the lists of the unit
// settings, the obstacle under the pointer and the marks with the enemy types. It only
// reads the editor's and the battle's state.
#pragma once

#include "rules/battle/battle_state.h"
#include "rules/core/mouse.h"
#include "screens/editor/editor_state.h"

void DrawEditor(const BattleState& b, const EditorState& e, const MouseState& mouse);
