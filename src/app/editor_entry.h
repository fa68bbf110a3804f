// How the stage editor is started: like the game (window, loading), but on a battle
// scene whose stage number names no stage, which the battle takes as the editor.
#pragma once

#include "app/app.h"

// The stage number the editor runs under: of no stage kind.
inline constexpr int kEditorStageNumber = -1;

// Starts a loop on the editor (see GameLoop::Start for the result).
int StartStageEditor(GameLoop& loop);
// The whole editor run: 0 after a normal end, -1 when start-up failed.
int RunStageEditor();
