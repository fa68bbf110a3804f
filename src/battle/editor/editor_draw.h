// The stage editor's drawing, over the field and the units the battle display drew: the
// menu and the status line, the template choosing its facing, the lists of the unit
// settings, the obstacle under the pointer and the marks with the enemy types. It only
// reads the editor's and the battle's state.
#pragma once

#include "battle/battle_state.h"
#include "battle/editor/editor_state.h"
#include "frame/mouse.h"

void DrawEditor(const BattleState& b, const EditorState& e, const MouseState& mouse);
