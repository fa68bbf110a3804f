// What every picture module gets: the sources, the lettering, the output folder, and the
// list of drawing tasks that main() runs on a few threads.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "lettering.h"
#include "sources.h"

namespace art {

struct Studio {
    const Sources& sources;
    const Lettering& letters;
    std::filesystem::path graph;  // <out-dir>/data/graph

    // The output path of a picture, e.g. Out("ic/back.png").
    std::filesystem::path Out(std::string_view relative) const { return graph / relative; }
};

// Independent drawing jobs. Each writes its own files, so they may run in any order.
class TaskList {
  public:
    // `weight` is a rough cost; heavier tasks start first so the threads finish together.
    void Add(std::string name, int weight, std::function<void()> task);
    // Runs every task on `threads` threads. Returns the number of failed tasks (each is
    // reported on stderr).
    int Run(unsigned threads);
    size_t size() const { return tasks_.size(); }

  private:
    struct Entry {
        std::string name;
        int weight;
        std::function<void()> run;
    };
    std::vector<Entry> tasks_;
};

// The picture families; each adds its tasks.
void AddWindowTasks(const Studio& studio, TaskList& tasks);
void AddIconTasks(const Studio& studio, TaskList& tasks);
void AddWorldTasks(const Studio& studio, TaskList& tasks);
void AddSceneTasks(const Studio& studio, TaskList& tasks);
void AddTitleTasks(const Studio& studio, TaskList& tasks);  // loading screen and logo
void AddFieldTasks(const Studio& studio, TaskList& tasks);
void AddSpriteTasks(const Studio& studio, TaskList& tasks);
void AddFaceTasks(const Studio& studio, TaskList& tasks);
void AddEffectTasks(const Studio& studio, TaskList& tasks);

// Draws every picture from the sources under `content` into <out>/data/graph, on
// `threads` threads (0: one per core). Returns the number of drawing tasks that failed;
// throws when the lettering face is missing.
int Generate(const std::filesystem::path& content, const std::filesystem::path& out,
             unsigned threads);

// The review page: every picture under <out-dir>/data/graph as a labelled thumbnail.
// Returns the number of pictures shown; throws on failure.
int WriteContactSheet(const std::filesystem::path& out_dir, const std::filesystem::path& png,
                      const Lettering& letters);

// The game's icon at `size` x `size` pixels, and every size of the icon theme as
// <out-dir>/hicolor/<N>x<N>/apps/<name>.png. Both throw on failure.
inline constexpr int kAppIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
void DrawAppIcon(int size, const std::filesystem::path& png);
int WriteAppIcons(const std::filesystem::path& out_dir, const std::string& name);

}  // namespace art
