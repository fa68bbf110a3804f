// When each phase script of a stage starts to play: called by the title, the world and
// the battle at their moments of the stage's road.
#pragma once

#include "rules/core/scene_id.h"

// ニューゲーム: the first chapter's scripts are read and the story scene is asked for.
void StartNewGame();

// The world is left with `requested` (its own choice of scene) after a place or the title
// was chosen: the current stage's scripts are read, and for a story or extra stage the
// before script decides between the story scene and the battle.
void LeaveWorld(SceneId requested);

// Battle start: for a story or extra stage with a battle script, that script becomes the
// active one and the message window is prepared again. True when it did.
bool ActivateBattleScript();

// Stage clear of `stage`, at the moment of victory: every command line of the result
// script runs, so what it gives the player holds even when the story scenes are skipped.
void RunResultScript(int stage);

// After the victory screen of `stage` (the story may have moved on by then): a story or
// extra stage plays its after script in the story scene, or returns to the world when it
// has none; a free stage returns to the world. Requests that scene and answers it.
SceneId ActivateAfterScript(int stage);
