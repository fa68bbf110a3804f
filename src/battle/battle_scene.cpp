#include "battle/battle_scene.h"

#include "base/player_data.h"
#include "frame/global_state.h"

BATTLE::BATTLE() : BASESCENE(SceneId::Battle), state_(std::make_unique<BattleState>(Player())) {
    view_ = std::make_unique<BattleScriptView>(*state_);
    context_ = view_.get();
}

BATTLE::~BATTLE() { kit::ShowSystemCursor(true); }

void BATTLE::Initialize() { state_->Initialize(); }

void BATTLE::UpdateScene() { state_->Update(); }

// The field, panels and effects are drawn by the battle display; the animations it runs
// once per drawn frame advance here until it does.
void BATTLE::DrawScene() { state_->AnimationStep(); }
