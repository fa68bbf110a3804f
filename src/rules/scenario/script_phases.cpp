#include "rules/scenario/script_phases.h"

#include <string_view>

#include "data/player/player_data.h"
#include "data/tables/database.h"
#include "rules/core/scene_changer.h"
#include "rules/scenario/global_state.h"
#include "rules/scenario/script_engine.h"
#include "rules/scenario/script_file.h"

namespace {

bool HasScripts(int stage) {
    const StageKind kind = StageKindOf(stage);
    return kind == StageKind::Story || kind == StageKind::Extra;
}

// A script worth playing: present, and not just an End on its first line.
bool Playable(const TextList& script) {
    return ScriptPresent(script) && std::string_view(script[0]).substr(0, 5) != "\\End(";
}

}  // namespace

void StartNewGame() {
    Player().current_stage = 0;
    LoadStageScripts(0);
    RequestScene(SceneId::Scenario);
}

void LeaveWorld(SceneId requested) {
    const int stage = Player().current_stage;
    LoadStageScripts(stage);
    ScriptState& s = Global().script;
    if (HasScripts(stage)) {
        requested = Playable(s.before) ? SceneId::Scenario : SceneId::Battle;
        // A before script that only ends is not played; left active, it would run over
        // the battle's first frame (an \End(World) would send the player straight back).
        if (requested == SceneId::Battle && s.active == ScriptPhase::Before)
            s.active = ScriptPhase::None;
    }
    RequestScene(requested);
}

bool ActivateBattleScript() {
    ScriptState& s = Global().script;
    if (!HasScripts(Player().current_stage) || !Playable(s.battle)) return false;
    s.active = ScriptPhase::Battle;
    PrepareScriptDisplay();
    return true;
}

void RunResultScript(int stage) {
    if (!HasScripts(stage)) return;
    // A copy: a command may replace what the script state holds.
    const TextList result = Global().script.result;
    for (const std::string& line : result.Items())
        if (IsCommandLine(line)) ExecuteCommand(std::string_view(line).substr(1));
}

SceneId ActivateAfterScript(int stage) {
    ScriptState& s = Global().script;
    SceneId next = SceneId::World;
    if (HasScripts(stage) && Playable(s.after)) {
        s.active = ScriptPhase::After;
        next = SceneId::Scenario;
    }
    RequestScene(next);
    return next;
}
