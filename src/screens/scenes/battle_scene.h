// The battle scene: owns the battle's state and its display for the length of one battle.
#pragma once

#include <memory>

#include "rules/battle/battle_script_view.h"
#include "rules/battle/battle_state.h"
#include "screens/battle/battle_display.h"
#include "screens/battle/battle_keeper.h"
#include "screens/editor/stage_editor.h"
#include "screens/scene/scene.h"

class BATTLE final : public BASESCENE {
  public:
    BATTLE();
    // Shows the system cursor again and releases the battle's pictures.
    ~BATTLE() override;
    void Initialize() override;
    // The battle is left for another scene: it is over, its suspend file goes.
    void Finalize() override;
    void EndFrame() override;
    void Suspend() override;

    BattleState& State() { return *state_; }
    BattleDisplay& Display() { return *display_; }
    StageEditor& Editor() { return *editor_; }
    BattleKeeper& Keeper() { return *keeper_; }

  protected:
    void UpdateScene() override;
    void DrawScene() override;

  private:
    std::unique_ptr<BattleState> state_;
    std::unique_ptr<BattleScriptView> view_;
    std::unique_ptr<BattleDisplay> display_;
    std::unique_ptr<StageEditor> editor_;
    std::unique_ptr<BattleKeeper> keeper_;
};
