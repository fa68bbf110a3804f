/*
 * Destroying the scene releases every background sheet in the assets; Initialize clears the shown
 * background.
 */
#include "scenario/scenario_scene.h"

#include "frame/assets.h"
#include "frame/global_state.h"

SCENARIO::~SCENARIO() {
    for (auto& [name, sheet] : Assets().backgrounds) sheet.Release();
}

void SCENARIO::Initialize() { Global().script.background = 0; }
