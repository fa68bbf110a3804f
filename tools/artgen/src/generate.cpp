/*
 * Builds the game's pictures in one pass. It loads the content sources and the shared lettering,
 * hands both to a studio that writes under out/data/graph, lets each Add*Tasks call fill one task
 * list, runs that list on several threads, and returns the number of failed tasks.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "lettering.h"
#include "sources.h"
#include "studio.h"

namespace art {

int Generate(const std::filesystem::path& content, const std::filesystem::path& out,
             unsigned threads) {
    const auto start = std::chrono::steady_clock::now();
    const Lettering letters;
    const Sources sources = LoadSources(content);
    const Studio studio{sources, letters, out / "data" / "graph"};

    TaskList tasks;
    AddWindowTasks(studio, tasks);
    AddIconTasks(studio, tasks);
    AddWorldTasks(studio, tasks);
    AddSceneTasks(studio, tasks);
    AddFieldTasks(studio, tasks);
    AddSpriteTasks(studio, tasks);
    AddFaceTasks(studio, tasks);
    AddEffectTasks(studio, tasks);

    // Zero asks for one thread per hardware thread; hardware_concurrency may report 0, so max
    // keeps at least one.
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    const size_t count = tasks.size();
    const int failed = tasks.Run(threads);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("artgen: %zu drawing tasks, %d failed, %.1f s\n", count, failed, seconds);
    return failed;
}

}  // namespace art
