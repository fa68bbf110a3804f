// The script interpreter that plays the active scenario script over every scene.
#pragma once

#include "frame/scene_id.h"

struct BattleState;

// Resets the message window and preloads what the active script names.
void PrepareScriptDisplay();
// One step of the active script; true when it consumed the frame (the scene's own update
// is then skipped). `battle` is the battle's state in the battle scene, else nullptr.
bool ScriptStep(SceneId scene, BattleState* battle);
// The darkness layer and the message window, drawn after the scene.
void DrawScriptLayer(SceneId scene, BattleState* battle);
void DrawPopup();
