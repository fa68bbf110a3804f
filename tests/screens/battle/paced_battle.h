// The crowded stress battle played at a battle speed the way the battle scene plays it:
// one shown frame (the update, then the draw step's animation), then the frames the speed
// passes over unshown. Counts the shown frames the player waits through on the computer
// sides' turns, and keeps every event and the state of the random source.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/core/comfort.h"

namespace pace_test {

struct PacedRun {
    int shown_frames = 0;
    int computer_shown_frames = 0;  // shown while a computer side (1 to 3) has its turn
    int battle_frames = 0;          // every frame the battle ran, shown or not
    int rounds = 0;
    int phase = 0;
    std::vector<std::string> events;  // "frame: event" in the order they happened
    std::vector<int> random_after;    // the next draws of the random source at the end
};

// The crowded stress stage with effects on its attacks, seeded, on automatic play, for
// its first `rounds` rounds (or to its end). Needs a kit backend (headless is enough).
PacedRun PlayCrowded(std::uint32_t seed, BattleSpeed speed, int rounds,
                     int max_shown_frames = 200000);

}  // namespace pace_test
