// The script's drawing around every scene: the darkness, the message window with its
// face, speaker, skip button, page or choices, and the popup message.
#pragma once

#include "rules/core/scene_id.h"
#include "rules/scenario/script_state.h"

class ScriptBattleView;

// The darkness layer and the message window, drawn after the scene. `battle` is the
// running battle in the battle scene, else nullptr.
void DrawScriptLayer(SceneId scene, const ScriptBattleView* battle);
// The popup message of the Message command.
void DrawPopup();

// Where the popup of the Message command stands: its window sized to the longest of its
// lines in the small font, and the top-left of its first line.
struct PopupBox {
    int x = 0, y = 0, width = 0, height = 0;
    int text_x = 0, text_y = 0;
};
PopupBox PopupGeometry(const ScriptState& script);
