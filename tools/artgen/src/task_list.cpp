/*
 * Runs independent drawing jobs on a small thread pool. Run sorts the entries heaviest first. Then
 * each worker, the calling thread among them, claims the next index from a shared atomic counter
 * until the list is used up. A task that throws a std::exception is reported under a lock and
 * counted without stopping the others.
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <thread>

#include "studio.h"

namespace art {

void TaskList::Add(std::string name, int weight, std::function<void()> task) {
    tasks_.push_back({std::move(name), weight, std::move(task)});
}

int TaskList::Run(unsigned threads) {
    // Stable, so tasks of equal weight keep the order they were added in.
    std::stable_sort(tasks_.begin(), tasks_.end(),
                     [](const Entry& a, const Entry& b) { return a.weight > b.weight; });
    std::atomic<size_t> next{0};
    std::atomic<int> failures{0};
    std::mutex report;
    auto worker = [&] {
        for (size_t i = next++; i < tasks_.size(); i = next++) {
            try {
                const auto t0 = std::chrono::steady_clock::now();
                tasks_[i].run();
                if (std::getenv("ARTGEN_TIMING"))
                    std::fprintf(stderr, "%6.0f ms  %s\n",
                                 std::chrono::duration<double, std::milli>(
                                     std::chrono::steady_clock::now() - t0)
                                     .count(),
                                 tasks_[i].name.c_str());
            } catch (const std::exception& e) {
                std::lock_guard<std::mutex> lock(report);
                std::fprintf(stderr, "artgen: %s: %s\n", tasks_[i].name.c_str(), e.what());
                ++failures;
            }
        }
    };
    // 0 becomes 1, and there are never more threads than tasks: asking for 8 with 5 tasks starts 5
    // workers. An empty list runs one worker that returns at once.
    threads = std::max(1u, std::min<unsigned>(threads, static_cast<unsigned>(tasks_.size())));
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread is itself a worker.
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (auto& t : pool) t.join();
    return failures;
}

}  // namespace art
