// Start-up time and memory with the full shipped content: from the start of a process to the
// first title frame presented, and the process's peak resident memory by then.
//
// The program starts itself again as a child for every run, so the time counts the whole
// process start (loading the executable and its libraries) and the memory is that child's
// alone. The child opens the kit, runs the game's own start-up (StartupLoad: fonts, sound
// tables and effects, settings, picture tables, content tables, save files), builds the
// title scene and presents its first frame, then tells the parent and ends without
// writing anything.
//
// Backends: "offscreen" is the real SDL backend drawing into memory (pictures and sounds
// are decoded as in the game; no display needed), "headless" the test backend (pictures are
// not decoded: it reads their sizes from the file headers), "window" the real window (needs
// DISPLAY, e.g. Xvfb).
//
//   startup_bench [--game DIR] [--runs N] [--backend offscreen|headless|window]...
//
// Prints, per backend, <prefix>startup_ms=<median> and <prefix>peak_rss_mb=<largest>, and
// <prefix>startup_cpu_ms=<median> (processor time, which other load on the machine hardly
// changes); the first backend named (offscreen by default) has no prefix.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "kit/headless_backend.h"
#include "kit/kit.h"
#include "kit/sdl/sdl_backend.h"

namespace {

constexpr const char* kChildFlag = "--child";

// The child's part: start the game in `game_dir` with the backend and report on fd.
int RunChild(const std::string& backend, const char* game_dir, int fd) {
    if (backend == "headless")
        kit::Install(std::make_unique<kit::HeadlessBackend>());
    else
        kit::Install(std::make_unique<kit::SdlBackend>(backend == "window"
                                                           ? kit::SdlBackend::Mode::Window
                                                           : kit::SdlBackend::Mode::Offscreen));
    std::filesystem::current_path(game_dir);
    GameLoop loop;
    if (loop.Start() != 1 || loop.Frame() != 1) {
        std::fprintf(stderr, "startup_bench: the game did not start: %s\n",
                     kit::LastError().c_str());
        return 1;
    }
    const char done = 1;
    if (write(fd, &done, 1) != 1) return 1;
    // Ends at once: the run's objects need no tidying, and nothing may be written.
    std::fflush(nullptr);
    _exit(0);
}

struct Run {
    double ms = 0;
    double cpu_ms = 0;  // user and system time: what the start-up costs without other load
    double peak_rss_mb = 0;
};

double Milliseconds(const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; }

// One child run; false when it failed.
bool RunOnce(const std::string& backend, const std::string& game_dir, Run& run) {
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) return false;
    const std::string fd = std::to_string(pipe_fds[1]);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        close(pipe_fds[0]);
        execl("/proc/self/exe", "startup_bench", kChildFlag, backend.c_str(), game_dir.c_str(),
              fd.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipe_fds[1]);
    char done = 0;
    const bool reported = read(pipe_fds[0], &done, 1) == 1;
    const auto end = std::chrono::steady_clock::now();
    close(pipe_fds[0]);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return false;
    if (!reported || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    run.ms = std::chrono::duration<double, std::milli>(end - start).count();
    run.cpu_ms = Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
    run.peak_rss_mb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], kChildFlag) == 0)
        return RunChild(argv[2], argv[3], std::atoi(argv[4]));

    std::string game_dir = VQ_GAME_DIR;
    int runs = 5;
    std::vector<std::string> backends;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--game" || arg == "--runs" || arg == "--backend") && i + 1 < argc) {
            const std::string value = argv[++i];
            if (arg == "--game") game_dir = value;
            if (arg == "--runs") runs = std::max(1, std::atoi(value.c_str()));
            if (arg == "--backend") backends.push_back(value);
        } else {
            std::fprintf(stderr,
                         "usage: startup_bench [--game DIR] [--runs N] "
                         "[--backend offscreen|headless|window]...\n");
            return 2;
        }
    }
    if (backends.empty()) backends = {"offscreen", "headless"};
    game_dir = std::filesystem::absolute(game_dir).string();
    if (!std::filesystem::exists(std::filesystem::path(game_dir) / "data")) {
        std::fprintf(stderr, "startup_bench: no content in %s\n", game_dir.c_str());
        return 1;
    }
    // The child's SDL opens no sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    for (size_t b = 0; b < backends.size(); ++b) {
        std::vector<double> times, cpu_times;
        double peak = 0;
        for (int i = 0; i < runs; ++i) {
            Run run;
            if (!RunOnce(backends[b], game_dir, run)) {
                std::fprintf(stderr, "startup_bench: the %s run failed\n", backends[b].c_str());
                return 1;
            }
            times.push_back(run.ms);
            cpu_times.push_back(run.cpu_ms);
            peak = std::max(peak, run.peak_rss_mb);
        }
        std::sort(times.begin(), times.end());
        std::sort(cpu_times.begin(), cpu_times.end());
        const std::string prefix = b == 0 ? "" : backends[b] + "_";
        std::printf("%sstartup_ms=%.1f\n%speak_rss_mb=%.1f\n%sstartup_cpu_ms=%.1f\n",
                    prefix.c_str(), times[times.size() / 2], prefix.c_str(), peak, prefix.c_str(),
                    cpu_times[cpu_times.size() / 2]);
        std::printf("# %s: %d runs, fastest %.1f ms, slowest %.1f ms\n", backends[b].c_str(), runs,
                    times.front(), times.back());
    }
    return 0;
}
