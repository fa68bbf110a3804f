// The run-wide objects the game owns (global state, assets, database, player data, save
// slots), put back to their constructed state. For programs that run the game more than
// once in one process: tests and the stage tools.
#pragma once

void ResetRunState();
