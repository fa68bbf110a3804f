// The tutorial triggers a battle script waits for: each looks at this frame's mouse
// input, lets the wanted kind of click through to the battle, swallows clicks that would
// lead elsewhere, and ends the wait when the wanted action happens.
#pragma once

struct GlobalState;

// Fills the trigger table: "Click", "SelectCommand", "SelectDir", "SelectMove",
// "SelectAttack".
void RegisterTutorialTriggers(GlobalState& state);
