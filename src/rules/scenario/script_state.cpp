/*
 * Maps the active phase to one of the stage's four loaded phase scripts, and reads and moves the
 * line index within it; with no phase active the current line is empty and any step sets the index
 * to 0.
 */
#include "rules/scenario/script_state.h"

TextList* ScriptState::ActiveScript() {
    return const_cast<TextList*>(static_cast<const ScriptState*>(this)->ActiveScript());
}

const TextList* ScriptState::ActiveScript() const {
    switch (active) {
        case ScriptPhase::Before: return &before;
        case ScriptPhase::Battle: return &battle;
        case ScriptPhase::After: return &after;
        case ScriptPhase::Result: return &result;
        case ScriptPhase::None: break;
    }
    return nullptr;
}

const std::string& ScriptState::CurrentLine() const {
    static const std::string none;
    const TextList* script = ActiveScript();
    return script ? (*script)[line_index] : none;
}

void ScriptState::Advance(int step) {
    const TextList* script = ActiveScript();
    const std::int64_t count = script ? script->Count() : 1;
    // C++ % keeps the sign of the left side, so a negative result is lifted by the count: index 1,
    // step -3, count 5 gives -2, then 3.
    std::int64_t next = (static_cast<std::int64_t>(line_index) + step) % count;
    if (next < 0) next += count;
    line_index = static_cast<std::int32_t>(next);
}
