// The battle scene: owns the battle's state for the length of one battle.
#pragma once

#include <memory>

#include "battle/battle_script_view.h"
#include "battle/battle_state.h"
#include "frame/scene.h"

class BATTLE final : public BASESCENE {
  public:
    BATTLE();
    ~BATTLE() override;
    void Initialize() override;

    BattleState& State() { return *state_; }

  protected:
    void UpdateScene() override;
    void DrawScene() override;

  private:
    std::unique_ptr<BattleState> state_;
    std::unique_ptr<BattleScriptView> view_;
};
