/*
 * Only PrepareScriptDisplay acts here: it clears the page, speaker, trigger name, line index and
 * face; registering, stepping and drawing do nothing.
 */
#include "scenario/script_engine.h"

#include "frame/global_state.h"

void RegisterScriptCommands(GlobalState&) {}

void PrepareScriptDisplay() {
    ScriptState& s = Global().script;
    s.message = {};
    s.speaker.clear();
    Global().trigger_name.clear();
    s.line_index = 0;
    s.face = 0;
}

bool ScriptStep(SceneId, BattleState*) { return false; }

void DrawScriptLayer(SceneId, BattleState*) {}

void DrawPopup() {}
