// The battle frames a shown frame passes over at a faster battle speed: run in full,
// with no input and drawing nothing.
#pragma once

#include <functional>

#include "rules/core/comfort.h"

struct BattleState;

// Runs the battle's frames that follow the one just shown and are not shown themselves
// (FramesPerShownFrame − 1 of them), each a full frame of the battle's update and its
// animation step. It stops as soon as the battle reaches a phase where the player or a
// script could act, so the next shown frame starts there exactly as at 標準. Returns the
// number of frames run; `after_each`, when given, is called after each of them.
int RunUnshownFrames(BattleState& battle, BattleSpeed speed,
                     const std::function<void()>& after_each = nullptr);
