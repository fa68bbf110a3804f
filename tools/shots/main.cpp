// shots: the screenshots of the software-centre entry, taken from the game itself. The
// real game runs with the real renderer drawing offscreen, played by a script of mouse
// input, and the frame to keep is saved by the game's own Escape screenshot ("sc.png" in
// the working directory), which this tool then renames.
//
//   shots <game-dir> <out-dir> <name>     name: title, story, world or battle
//
// The game reads its content from <game-dir> and writes nothing there: no settings, no
// saves (the run ends on Escape without the normal exit's settings write).
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "data/player/player_data.h"
#include "data/player/save_slots.h"
#include "kit/file_roots.h"
#include "kit/kit.h"
#include "kit/sdl/sdl_backend.h"
#include "rules/core/scene_id.h"

namespace {

namespace fs = std::filesystem;

// Scripted input: what the pointer does frame by frame.
class Script {
public:
    Script& Wait(int frames) {
        for (int i = 0; i < frames; ++i) frames_.push_back({.x = x_, .y = y_});
        return *this;
    }
    Script& MoveTo(int x, int y) {
        x_ = x;
        y_ = y;
        return Wait(2);
    }
    Script& Click(int x, int y) {
        MoveTo(x, y);
        frames_.push_back({.x = x, .y = y, .buttons = kit::kMouseLeft});
        return Wait(2);
    }
    // The frame to keep: Escape makes the game save it and end.
    std::vector<kit::FrameInput> Shoot() {
        frames_.push_back({.x = x_, .y = y_, .keys = {kit::Key::Escape}});
        return frames_;
    }

private:
    std::vector<kit::FrameInput> frames_;
    int x_ = 700, y_ = 590;
};

struct Shot {
    const char* name;
    SceneId first;
    std::function<void()> before_first_scene;
    std::vector<kit::FrameInput> input;
};

// A new game's player data on a story stage of chapter 0 (the first place of the map).
void NewGameOnStage(int stage) {
    ApplySaveSlot(kInitialSlot);
    Player().current_stage = stage;
}

std::vector<Shot> Shots() {
    const int new_game_y = 375 + 12;  // the title's first item
    return {
        {"title", SceneId::Title, {}, Script().Wait(20).Click(700, 590).MoveTo(400, new_game_y).Wait(30).Shoot()},
        {"story", SceneId::Title, {},
         Script().Wait(20).Click(700, 590).Click(400, new_game_y).Wait(240).Shoot()},
        {"world", SceneId::World, [] { NewGameOnStage(-1); }, Script().MoveTo(300, 300).Wait(120).Shoot()},
        {"battle", SceneId::Battle, [] { NewGameOnStage(0); }, Script().MoveTo(400, 300).Wait(240).Shoot()},
    };
}

int TakeShot(const Shot& shot, const fs::path& out_dir) {
    auto backend = std::make_unique<kit::SdlBackend>(kit::SdlBackend::Mode::Offscreen);
    for (const kit::FrameInput& frame : shot.input) backend->Queue(frame);
    kit::Install(std::move(backend));
    GameLoop loop;
    int running = loop.Start(shot.first, shot.before_first_scene);
    int frames = 0;
    while (running == 1 && frames++ <= static_cast<int>(shot.input.size())) running = loop.Frame();
    kit::Shutdown();
    kit::Install(nullptr);
    std::error_code ec;
    fs::rename(out_dir / kScreenshotPath, out_dir / (std::string(shot.name) + ".png"), ec);
    if (running < 0 || ec) {
        std::fprintf(stderr, "shots: no %s screenshot (%s)\n", shot.name,
                     running < 0 ? kit::LastError().c_str() : ec.message().c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: shots <game-dir> <out-dir> <title|story|world|battle>\n");
        return 2;
    }
    const fs::path game = fs::absolute(argv[1]), out_dir = fs::absolute(argv[2]);
    std::error_code ec;
    fs::create_directories(out_dir, ec);
    fs::current_path(out_dir, ec);
    if (ec) {
        std::fprintf(stderr, "shots: cannot work in %s: %s\n", out_dir.c_str(), ec.message().c_str());
        return 1;
    }
    // The content read from the game folder as an installed game reads it; the player's
    // folders left out, so nothing is written but the screenshot in the working directory.
    kit::SetFileRoots({.installed = true, .content = game.string(), .config = "", .saves = "", .home = ""},
                      "shots");
    for (const Shot& shot : Shots())
        if (shot.name == std::string(argv[3])) return TakeShot(shot, out_dir);
    std::fprintf(stderr, "shots: no shot named %s\n", argv[3]);
    return 2;
}
