// Runs the real game loop without display or sound: scripted input per frame, a log of
// every draw, a seeded random source. Used by every whole-frame test.
#pragma once

#include <cstdint>

#include "app/app.h"
#include "screens/support/headless_run.h"

class HeadlessGame : public HeadlessRun {
public:
    explicit HeadlessGame(std::uint32_t seed = 1) : HeadlessRun(seed) {}

    GameLoop& Loop() { return loop_; }

    // Start-up as the entry point does it: -1, 0 or 1 (see GameLoop::Start).
    int Start();
    // Start-up as the stage editor's entry point does it.
    int StartEditor();
    // Runs up to n frames; stops early when the loop ends. Returns the frames run.
    int RunFrames(int n);
    bool Running() const { return running_ == 1; }
    // Ends the run through the normal exit (only once).
    void Finish();

private:
    GameLoop loop_;
    int running_ = 0;
    bool finished_ = false;
};
