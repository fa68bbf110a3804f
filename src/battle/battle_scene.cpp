#include "battle/battle_scene.h"

#include "base/player_data.h"
#include "battle/end_of_battle.h"
#include "scenario/script_phases.h"
#include "frame/global_state.h"
#include "gamedata/effects/effect_catalogue.h"

BATTLE::BATTLE()
    : BASESCENE(SceneId::Battle),
      state_(std::make_unique<BattleState>(Player())),
      display_(std::make_unique<BattleDisplay>(*state_)) {
    view_ = std::make_unique<BattleScriptView>(*state_);
    context_ = view_.get();
    state_->on_victory = ApplyVictory;
    state_->on_victory_click = LeaveVictoryScreen;
    state_->on_battle_script = [](BattleState&) { ActivateBattleScript(); };
    RegisterEffects(*state_);
    state_->on_display_start = [this](BattleState&) { display_->LoadBattlePictures(); };
}

BATTLE::~BATTLE() {
    kit::ShowSystemCursor(true);
    // The display releases the pictures before the state it draws goes.
    display_.reset();
}

void BATTLE::Initialize() {
    state_->Initialize();
    display_->LoadScenePictures();
}

void BATTLE::UpdateScene() { state_->Update(); }

void BATTLE::DrawScene() {
    // The stage editor draws itself; the battle display has nothing to show there.
    if (state_->phase == kPhaseEditor) return;
    display_->Draw();
}
