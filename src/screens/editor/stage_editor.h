// The stage editor of a battle scene started without a stage: it owns the editor state
// and runs the editor's rules and drawing for the battle's editor phase.
#pragma once

#include "rules/battle/battle_state.h"
#include "rules/core/mouse.h"
#include "screens/editor/editor_state.h"
#include "screens/editor/editor_update.h"

class StageEditor {
  public:
    explicit StageEditor(BattleState& battle) : b_(battle) {}

    // The battle has no stage: the editor takes over the battle's empty field.
    void Enter() { EnterEditor(b_, state_); }
    // The rules of one frame of the editor phase.
    void Frame() { EditorFrame(b_, state_, hooks_); }
    // Over the field and the units the battle display has drawn.
    void Draw(const MouseState& mouse) const;

    EditorHooks& Hooks() { return hooks_; }
    const EditorState& State() const { return state_; }
    EditorState& State() { return state_; }

  private:
    BattleState& b_;
    EditorState state_;
    EditorHooks hooks_;
};
