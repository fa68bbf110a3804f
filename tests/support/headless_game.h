// Runs the real game loop without display or sound: scripted input per frame, a log of
// every draw, a seeded random source. Used by every whole-frame test.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/app.h"
#include "frame/run_state.h"
#include "kit/draw_log.h"
#include "kit/headless_backend.h"
#include "kit/kit.h"

class HeadlessGame {
public:
    // Installs a fresh headless backend and fresh global state; seeds the random source.
    explicit HeadlessGame(std::uint32_t seed = 1);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    kit::HeadlessBackend& Backend() { return *backend_; }
    kit::DrawLog& Log() { return log_; }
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

    // Input for the next frames.
    void MoveTo(int x, int y);
    // Presses a button for one frame, then releases it in the next.
    void Click(int x, int y, int button = kit::kMouseLeft);
    void Wheel(int notches);  // positive: away from the player
    void HoldKey(kit::Key key);
    void CloseWindow();
    // Types a text (UTF-8, typed as Shift-JIS) into the open text field in one frame and
    // confirms it, or cancels the field instead.
    void TypeText(std::string_view utf8, bool confirm = true);
    // Drops a file (path in UTF-8) onto the window.
    void DropFile(std::string_view path_utf8);

    // Texts of the last finished frame, as UTF-8, for readable assertions.
    std::vector<std::string> Texts() const;
    bool ShowsText(std::string_view utf8) const;
    // The first text call of the last finished frame with this UTF-8 text, or nullptr.
    const kit::DrawCall* FindText(std::string_view utf8) const;

private:
    kit::HeadlessBackend* backend_;
    kit::DrawLog log_;
    GameLoop loop_;
    int running_ = 0;
    bool finished_ = false;
    int x_ = 0, y_ = 0;
};
