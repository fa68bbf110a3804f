/*
 * Holds the single GlobalState in a function-local slot that is built on its first use. The
 * constructor fills the script keyword and tutorial trigger tables. ResetGlobalState rebuilds the
 * state from scratch.
 */
#include "frame/global_state.h"

#include "scenario/tutorial_triggers.h"

#include <memory>

namespace {
std::unique_ptr<GlobalState>& Slot() {
    static std::unique_ptr<GlobalState> state = std::make_unique<GlobalState>();
    return state;
}
}  // namespace

GlobalState::GlobalState() {
    RegisterScriptCommands(*this);
    RegisterTutorialTriggers(*this);
}

GlobalState& Global() { return *Slot(); }

void ResetGlobalState() {
    // The old state is destroyed before the new one is built. Any reference taken from Global()
    // before the reset then refers to a destroyed object.
    Slot().reset();
    Slot() = std::make_unique<GlobalState>();
}
