// The soak run: every shipped stage played by automatic play on many seeds through the
// game's own frame loop on the headless kit, so that each frame runs the scene's update and
// draws the whole battle display with its effects, as the game does on screen. It looks
// for hangs and (in the sanitizer build) for memory and undefined-behaviour faults over far
// more frames than the tests play.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

struct SoakOptions {
    std::string game = "build/game";
    std::vector<int> stages;  // empty: every stage with a table
    std::vector<int> difficulties{0, 1};
    int seeds = 3;
    std::uint32_t first_seed = 1;
    // A battle whose turn counter has not moved for this many frames is stuck: a failure.
    int stall_frames = 20'000;
    // A battle still running after this many turns has timed out: both armies are alive but
    // cannot finish each other. Counted and listed, not a failure.
    int max_turns = 150;
    bool verbose = false;
};

struct SoakTotals {
    long long battles = 0;
    long long frames = 0;
    long long wins = 0;
    long long losses = 0;
    long long timeouts = 0;
    long long hangs = 0;  // stuck battles and battles that could not start
};

// Plays the plan; a line per battle with `verbose`, and per timeout and hang always.
// False when the game folder cannot be used.
bool RunSoak(const SoakOptions& options, std::ostream& out, std::ostream& err, SoakTotals& totals);

// soak [--help] [--game DIR] [--stages LIST] [--seeds N] [--first-seed S]
//      [--difficulty 0|1|both] [--stall-frames F] [--max-turns T] [--verbose]
// Exit status: 0 no hang, 1 a hang or the game folder cannot be used, 2 a usage error.
int SoakMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
