#include "screens/scenes/scenario_scene.h"

#include "rules/core/scene_changer.h"
#include "rules/scenario/global_state.h"
#include "screens/common/assets.h"

SCENARIO::~SCENARIO() {
    for (auto& [name, sheet] : Assets().backgrounds) sheet.Release();
}

void SCENARIO::Initialize() { Global().script.background = 0; }

void SCENARIO::UpdateScene() {
    // A black screen with no way out otherwise: go on to the world.
    if (!Global().script.ActiveScript()) RequestScene(SceneId::World);
}
