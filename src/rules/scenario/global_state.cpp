/*
 * Keeps the run's one GlobalState in a function-local slot built on its first call; each
 * construction fills the keyword table, and resetting replaces the whole state.
 */
#include "rules/scenario/global_state.h"

#include <memory>

namespace {
std::unique_ptr<GlobalState>& Slot() {
    static std::unique_ptr<GlobalState> state = std::make_unique<GlobalState>();
    return state;
}
}  // namespace

GlobalState::GlobalState() {
    RegisterScriptCommands(*this);
}

GlobalState& Global() { return *Slot(); }

void ResetGlobalState() {
    Slot().reset();
    Slot() = std::make_unique<GlobalState>();
}
