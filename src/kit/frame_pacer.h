// Keeps the frame loop at 60 frames a second on any display.
//
// The game has no clock: every animation, fade and wait counts frames, and each presented
// frame is one frame of logic. So the loop must not present faster than 60 times a second,
// whether the renderer waits for the display's refresh at 60 Hz, at 144 Hz, or not at all
// (a software renderer, a driver or compositor that does not block). After each present the
// pacer looks at the time since the previous one and waits out what is left of 1/60 s.
// When presents come slower than that (a slow machine, a 30 Hz display) nothing is waited
// and nothing is made up: every presented frame still counts as one.
//
// The clock and the sleep are handed in, so the pacing can be checked with a fake clock.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace kit {

class FramePacer {
public:
    using Clock = std::function<std::chrono::nanoseconds()>;  // a steady, monotonic clock
    using Sleep = std::function<void(std::chrono::nanoseconds)>;

    static constexpr int kFramesPerSecond = 60;

    FramePacer(Clock now, Sleep sleep);
    // The steady clock and a thread sleep.
    static FramePacer RealTime();

    // Whether presents wait for the display's refresh (the renderer's vsync). A present that
    // comes back a hair before 1/60 s is then the display's own pacing (a 60.05 Hz screen),
    // and waiting for the rest would make it miss the next refresh: it is let through.
    void SetDisplayPaces(bool paces) { display_paces_ = paces; }
    bool DisplayPaces() const { return display_paces_; }

    // Called once right after every present.
    void FramePresented();

private:
    // Time of frame `frames_` of the schedule that started at `base_`.
    std::chrono::nanoseconds Due(std::int64_t frames) const;
    void Restart(std::chrono::nanoseconds now);

    Clock now_;
    Sleep sleep_;
    bool display_paces_ = false;
    bool started_ = false;
    // The schedule: frame n is due at base_ + n / 60 s. It restarts from the present itself
    // whenever a present comes on time or late, so a slow frame is never made up for.
    std::chrono::nanoseconds base_{0};
    std::int64_t frames_ = 0;
};

}  // namespace kit
