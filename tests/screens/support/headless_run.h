// A run of the game without display or sound, short of the frame loop: a fresh headless
// backend and fresh run state, a seeded random source, a log of every draw and scripted
// input per frame. Tests of screen parts draw into it directly; HeadlessGame adds the loop.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kit/draw_log.h"
#include "kit/headless_backend.h"
#include "kit/kit.h"

class HeadlessRun {
public:
    // Installs a fresh headless backend and fresh run state; seeds the random source.
    explicit HeadlessRun(std::uint32_t seed = 1);
    ~HeadlessRun();
    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;

    kit::HeadlessBackend& Backend() { return *backend_; }
    kit::DrawLog& Log() { return log_; }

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
    int x_ = 0, y_ = 0;
};
