// The tutorial triggers a battle script waits for: each looks at this frame's mouse
// input, lets the wanted kind of click through to the battle, swallows clicks that would
// lead elsewhere, and ends the wait when the wanted action happens.
#pragma once

#include <array>
#include <string_view>

struct GlobalState;

// Fills the trigger table: "Click", "SelectCommand", "SelectDir", "SelectMove",
// "SelectAttack".
void RegisterTutorialTriggers(GlobalState& state);

// What each trigger reads after its name in a Wait command, and whether it can fire only
// in a battle (the others also fire in the story scene).
struct TriggerShape {
    std::string_view name;
    int arguments;
    bool battle_only;
};
inline constexpr std::array<TriggerShape, 5> kTriggerShapes = {{
    {"Click", 1, false},          // button
    {"SelectCommand", 2, true},   // command index, unit name
    {"SelectDir", 1, true},       // direction code
    {"SelectMove", 2, true},      // x, y
    {"SelectAttack", 3, true},    // attack slot, x, y
}};
