// How long the computer players take per step on the crowded stress stage: whole seeded
// battles played on automatic play, every frame of a computer turn timed on its own.
// The same battles are played again with the plain reference estimates; both runs must
// take the same actions, and the ratio of their times is the speed-up.
//
// Prints ai_worst_step_ms, ai_mean_step_ms, ai_speedup_vs_reference and ai_identical.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

// The fixtures and the reference live with the tests; this program compiles them in.
#include "rules/battle/battle_fixture.cpp"
#include "rules/battle/line_tests.h"
#include "rules/battle/reference_ai.cpp"
#include "rules/scenario/global_state.h"

namespace {

using Clock = std::chrono::steady_clock;

// CPU time of this thread: what a step costs, without the time other processes on a busy
// machine take from it.
double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

struct Timed {
    std::vector<double> step_ms;       // CPU time
    std::vector<double> step_wall_ms;  // wall-clock time
    std::vector<std::string> trace;
    int phase = 0;
    int frames = 0;
};

Timed PlayTimed(std::uint32_t seed, bool reference, int max_frames) {
    battle_test::BuildCrowdedContent();
    Db().extra_stages[0] = battle_test::CrowdedStage(16);
    PlayerData player;
    player.current_stage = 2000;
    Global().app_request = kRequestQuickBattle;
    kit::SeedRandom(seed);
    BattleState battle(player);
    if (reference) battle.estimator = reference::MakeEstimator();
    battle.Initialize();
    battle.auto_battle = 1;
    Global().mouse = MouseState{};
    Timed t;
    std::string line;
    battle.on_event = [&](const std::string& e) { line += e + "; "; };
    for (; t.frames < max_frames; ++t.frames) {
        if (battle.phase == kPhaseVictory || battle.phase == kPhaseDefeat) break;
        line.clear();
        if (battle.phase == kPhaseComputer) {
            const auto start = Clock::now();
            const double cpu = ThreadMs();
            battle.Update();
            t.step_ms.push_back(ThreadMs() - cpu);
            t.step_wall_ms.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        } else {
            battle.Update();
        }
        battle.AnimationStep();
        if (!line.empty()) t.trace.push_back(std::to_string(t.frames) + ": " + line);
    }
    t.phase = battle.phase;
    return t;
}

double Sum(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    const int fast_seeds = argc > 1 ? std::atoi(argv[1]) : 8;
    const int reference_seeds = argc > 2 ? std::atoi(argv[2]) : 2;
    const int max_frames = 100000;
    LineTables::Get();  // built once per run, before any step is timed

    std::vector<double> all_steps, all_wall;
    double fast_on_shared = 0, reference_on_shared = 0;
    bool identical = true;
    for (int i = 0; i < fast_seeds; ++i) {
        const std::uint32_t seed = 100 + static_cast<std::uint32_t>(i);
        const Timed fast = PlayTimed(seed, false, max_frames);
        all_steps.insert(all_steps.end(), fast.step_ms.begin(), fast.step_ms.end());
        all_wall.insert(all_wall.end(), fast.step_wall_ms.begin(), fast.step_wall_ms.end());
        const double worst =
            fast.step_ms.empty() ? 0 : *std::max_element(fast.step_ms.begin(), fast.step_ms.end());
        std::printf(
            "seed %u: %s after %d frames, %zu computer steps, worst %.3f ms, total %.1f ms\n", seed,
            fast.phase == kPhaseVictory  ? "victory"
            : fast.phase == kPhaseDefeat ? "defeat"
                                         : "unfinished",
            fast.frames, fast.step_ms.size(), worst, Sum(fast.step_ms));
        if (i < reference_seeds) {
            const Timed plain = PlayTimed(seed, true, max_frames);
            const bool same = plain.trace == fast.trace && plain.frames == fast.frames;
            identical = identical && same;
            fast_on_shared += Sum(fast.step_ms);
            reference_on_shared += Sum(plain.step_ms);
            std::printf("  reference: total %.1f ms, %s\n", Sum(plain.step_ms),
                        same ? "same actions" : "DIFFERENT");
        }
    }
    const double worst =
        all_steps.empty() ? 0 : *std::max_element(all_steps.begin(), all_steps.end());
    const double mean =
        all_steps.empty() ? 0 : Sum(all_steps) / static_cast<double>(all_steps.size());
    std::printf("ai_worst_step_ms=%.3f\n", worst);
    std::printf("ai_worst_step_wall_ms=%.3f\n",
                all_wall.empty() ? 0 : *std::max_element(all_wall.begin(), all_wall.end()));
    std::printf("ai_mean_step_ms=%.4f\n", mean);
    std::printf("ai_speedup_vs_reference=%.1f\n",
                fast_on_shared > 0 ? reference_on_shared / fast_on_shared : 0.0);
    std::printf("ai_identical=%d\n", identical ? 1 : 0);
    return identical ? 0 : 1;
}
