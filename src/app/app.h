// The entry point's start-up, main loop and exit.
#pragma once

#include <functional>
#include <memory>

#include "screens/scene/scene.h"

inline constexpr const char* kScreenshotPath = "sc.png";

// Configures the kit and opens the window: 0, or -1 when the platform cannot start.
int InitWindow();
// Ends a frame: presents, handles window messages, Escape and the quit request, clears.
// Returns 1 to go on and 0 to stop.
int FrameTick();

// The run, in steps a test can drive frame by frame.
class GameLoop {
public:
    // Opens the window, loads everything, creates the title scene and ends the loader's
    // frame. -1: start-up failed (nothing written); 0: stopped at once; 1: running.
    int Start();
    // The same with another first scene; `before_first_scene` (when given) runs after the
    // loading, just before that scene is made (the stage editor chooses its stage there).
    int Start(SceneId first, const std::function<void()>& before_first_scene);
    // One frame: update, draw, FrameTick. 1 to go on, 0 when the run should end.
    int Frame();
    // The normal exit: settings written, kit shut down, scene deleted without Finalize.
    void Finish();
    SCENEMGR* Manager() { return manager_.get(); }

private:
    std::unique_ptr<SCENEMGR> manager_;
};

// The whole run: 0 after a normal end, -1 when start-up failed.
int RunGame();
// The whole run from another first scene (see GameLoop::Start).
int RunGame(SceneId first, const std::function<void()>& before_first_scene);
