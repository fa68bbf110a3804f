/*
 * Both entry points start the game on the battle scene, with the editor's stage number set first.
 */
#include "app/editor_entry.h"

#include "data/player/player_data.h"

namespace {

// Runs after loading and before the battle scene is made, so the battle scene is created with this
// stage number already set.
void ChooseNoStage() { Player().current_stage = kEditorStageNumber; }

}  // namespace

int StartStageEditor(GameLoop& loop) { return loop.Start(SceneId::Battle, ChooseNoStage); }

int RunStageEditor() { return RunGame(SceneId::Battle, ChooseNoStage); }
