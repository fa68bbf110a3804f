/*
 * Builds the battle scene from a state, a script view, a display, a stage editor and a keeper that
 * all refer to the one BattleState. The constructor wires the state's callbacks to free functions
 * and, through lambdas that capture this, to the scene's own members. During the editor phase the
 * editor draws and the keeper is bypassed. Otherwise the keeper's Update may take the frame before
 * the state updates.
 */
#include "screens/scenes/battle_scene.h"

#include "data/player/player_data.h"
#include "rules/battle/end_of_battle.h"
#include "rules/scenario/global_state.h"
#include "rules/scenario/script_phases.h"
#include "screens/battle/battle_pace.h"
#include "screens/effects/effect_catalogue.h"

// The state is built first, from the player data, because the display, view, editor and keeper all
// take it by reference.
BATTLE::BATTLE()
    : BASESCENE(SceneId::Battle),
      state_(std::make_unique<BattleState>(Player())),
      display_(std::make_unique<BattleDisplay>(*state_)) {
    view_ = std::make_unique<BattleScriptView>(*state_);
    // The script engine reaches the battle only through this view, which BASESCENE passes to
    // ScriptStep and DrawScriptLayer.
    context_ = view_.get();
    state_->on_victory = ApplyVictory;
    state_->on_victory_click = LeaveVictoryScreen;
    state_->on_battle_script = [](BattleState&) { ActivateBattleScript(); };
    RegisterEffects(*state_);
    // The lambdas capture this, so they stay valid only as long as the scene that owns the state.
    state_->on_display_start = [this](BattleState&) { display_->LoadBattlePictures(); };
    editor_ = std::make_unique<StageEditor>(*state_);
    state_->on_editor_frame = [this](BattleState&) { editor_->Frame(); };
    editor_->Hooks().on_field_type = [this](const std::string& type) {
        display_->UseFieldType(type);
    };
    keeper_ = std::make_unique<BattleKeeper>(*state_);
    display_->overlay = [this] { keeper_->Draw(); };
}

BATTLE::~BATTLE() {
    kit::ShowSystemCursor(true);
    // The display releases the pictures before the state it draws goes.
    display_.reset();
}

void BATTLE::Initialize() {
    state_->Initialize();
    // A battle that starts in the editor phase enters the editor once, at initialization.
    if (state_->phase == kPhaseEditor) editor_->Enter();
    display_->LoadScenePictures();
    // The pictures and music are loaded here only when the keeper reports a resume and the sortie
    // phase is already over.
    if (keeper_->ResumeFromGlobal() && state_->phase != kPhaseSortie) {
        // The battle proper had begun: what its start loads and plays.
        display_->LoadBattlePictures();
        if (!state_->music.empty()) Global().sound->PlaySound(state_->music, kChannelMusic, true);
    }
}

void BATTLE::Finalize() { keeper_->Left(); }

void BATTLE::EndFrame() {
    if (state_->phase != kPhaseEditor) keeper_->EndFrame();
}

void BATTLE::Suspend() { keeper_->Suspend(); }

void BATTLE::UpdateScene() {
    // When the keeper's Update returns true it has taken the frame, and the battle state does not
    // advance.
    if (state_->phase != kPhaseEditor && keeper_->Update()) return;
    state_->Update();
}

void BATTLE::DrawScene() {
    if (state_->phase == kPhaseEditor) {
        // The editor's drawing is handed to the display as a callback, so the display frames it.
        display_->DrawEditorFrame([this] { editor_->Draw(Global().mouse); });
        return;
    }
    display_->Draw();
    // At a faster battle speed the frames after this one pass unshown.
    RunUnshownFrames(*state_, Global().comfort.battle_speed);
}
