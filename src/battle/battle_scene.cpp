#include "battle/battle_scene.h"

#include "base/player_data.h"
#include "battle/end_of_battle.h"
#include "scenario/script_phases.h"
#include "frame/global_state.h"

BATTLE::BATTLE() : BASESCENE(SceneId::Battle), state_(std::make_unique<BattleState>(Player())) {
    view_ = std::make_unique<BattleScriptView>(*state_);
    context_ = view_.get();
    state_->on_victory = ApplyVictory;
    state_->on_victory_click = LeaveVictoryScreen;
    state_->on_battle_script = [](BattleState&) { ActivateBattleScript(); };
}

BATTLE::~BATTLE() { kit::ShowSystemCursor(true); }

void BATTLE::Initialize() { state_->Initialize(); }

void BATTLE::UpdateScene() { state_->Update(); }

// The field, panels and effects are drawn by the battle display; the animations it runs
// once per drawn frame advance here until it does.
void BATTLE::DrawScene() { state_->AnimationStep(); }
