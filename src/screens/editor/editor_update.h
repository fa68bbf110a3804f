// The stage editor's rules: one frame of the editor phase of the battle. Nothing here
// draws; the drawing (editor_draw.h) only reads what these functions leave.
#pragma once

#include <functional>
#include <string>

#include "rules/battle/battle_state.h"
#include "screens/editor/editor_state.h"

struct EditorHooks {
    // A dropped stage brought another field type: its pictures are needed now.
    std::function<void(const std::string& field_type)> on_field_type;
};

// The editor opens on an empty field of the type "平原", in the menu.
void EnterEditor(BattleState& b, EditorState& e);

// One frame: the sortie and spawn marks, the current mode's handling of the mouse, the
// keyboard and the file name line, then at most one dropped file.
void EditorFrame(BattleState& b, EditorState& e, const EditorHooks& hooks);
