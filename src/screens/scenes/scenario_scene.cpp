#include "screens/scenes/scenario_scene.h"

#include "rules/scenario/global_state.h"
#include "screens/common/assets.h"

SCENARIO::~SCENARIO() {
    for (auto& [name, sheet] : Assets().backgrounds) sheet.Release();
}

void SCENARIO::Initialize() { Global().script.background = 0; }
