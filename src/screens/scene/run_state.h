// The run-wide objects the game owns (global state, sounds, assets, database, player
// data, save slots) and the wiring between their layers.
#pragma once

// Connects the rules to the screens above them: the sound manager plays what the rules
// ask for, the picture tables answer the scripts' backgrounds and faces, and the end roll
// plays when a script waits for it.
void ConnectRulesToScreens();
// Joins the layers of the current run: the tutorial triggers go into the script tables,
// and the rules are connected to the screens. Idempotent.
void ConnectRunState();
// Puts every run-wide object back to its constructed state and connects them again. For
// programs that run the game more than once in one process: tests and the stage tools.
void ResetRunState();
