// How long the player waits through the computer sides' turns at each battle speed: the
// crowded stress stage played on automatic play for its first rounds, seeded, the way
// the battle scene plays it (one shown frame, then the frames the speed passes over).
// The wait is the shown frames of the computer sides' turns at 60 frames a second.
// Every speed must play the same battle: the same events at the same frames and the
// same draws of the random source.
//
// Prints computer_wait_seconds_normal, computer_wait_seconds_fast,
// computer_wait_seconds_fastest and speed_outcomes_identical.
#include <cstdio>
#include <cstdlib>
#include <memory>

// The harness and the fixtures live with the tests; this program compiles them in.
#include "kit/headless_backend.h"
#include "kit/kit.h"
#include "rules/battle/battle_fixture.cpp"
#include "screens/battle/paced_battle.cpp"

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 3;
    const int seeds = argc > 2 ? std::atoi(argv[2]) : 2;
    kit::Install(std::make_unique<kit::HeadlessBackend>());
    if (kit::Init("bench") != 0) {
        std::fprintf(stderr, "cannot start: %s\n", kit::LastError().c_str());
        return 1;
    }
    double wait[3] = {0, 0, 0};
    bool identical = true;
    for (int i = 0; i < seeds; ++i) {
        const std::uint32_t seed = 100 + static_cast<std::uint32_t>(i);
        pace_test::PacedRun runs[3];
        for (int s = 0; s < 3; ++s) {
            runs[s] = pace_test::PlayCrowded(seed, static_cast<BattleSpeed>(s), rounds);
            wait[s] += runs[s].computer_shown_frames / 60.0;
        }
        for (int s = 1; s < 3; ++s) {
            const bool same =
                runs[s].events == runs[0].events && runs[s].random_after == runs[0].random_after &&
                runs[s].battle_frames == runs[0].battle_frames && runs[s].phase == runs[0].phase;
            identical = identical && same;
        }
        std::printf(
            "seed %u: %d rounds, %zu events, %d battle frames; computer turns shown "
            "%d / %d / %d frames\n",
            seed, runs[0].rounds, runs[0].events.size(), runs[0].battle_frames,
            runs[0].computer_shown_frames, runs[1].computer_shown_frames,
            runs[2].computer_shown_frames);
    }
    std::printf("computer_wait_seconds_normal=%.2f\n", wait[0] / seeds);
    std::printf("computer_wait_seconds_fast=%.2f\n", wait[1] / seeds);
    std::printf("computer_wait_seconds_fastest=%.2f\n", wait[2] / seeds);
    std::printf("speed_outcomes_identical=%d\n", identical ? 1 : 0);
    kit::Shutdown();
    kit::Install(nullptr);
    const bool quick_enough = wait[2] * 4 <= wait[0];
    return identical && quick_enough ? 0 : 1;
}
