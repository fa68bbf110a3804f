/*
 * Picks the script list for the active phase; None, or a value outside the enum, gives nullptr.
 */
#include "scenario/script_state.h"

TextList* ScriptState::ActiveScript() {
    switch (active) {
        case ScriptPhase::Before: return &before;
        case ScriptPhase::Battle: return &battle;
        case ScriptPhase::After: return &after;
        case ScriptPhase::Result: return &result;
        case ScriptPhase::None: break;
    }
    return nullptr;
}
