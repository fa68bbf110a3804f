#include "kit/frame_pacer.h"

#include <thread>
#include <utility>

namespace kit {
namespace {

using std::chrono::nanoseconds;

constexpr std::int64_t kSecond = 1'000'000'000;
// How early a present may come back and still count as paced by the display: the jitter of
// a 60 Hz refresh, and screens a little faster than 60 Hz (up to about 61.8 Hz).
constexpr nanoseconds kDisplayTolerance{500'000};

}  // namespace

FramePacer::FramePacer(Clock now, Sleep sleep) : now_(std::move(now)), sleep_(std::move(sleep)) {}

FramePacer FramePacer::RealTime() {
    return FramePacer(
        [] {
            return std::chrono::duration_cast<nanoseconds>(
                std::chrono::steady_clock::now().time_since_epoch());
        },
        [](nanoseconds d) { std::this_thread::sleep_for(d); });
}

nanoseconds FramePacer::Due(std::int64_t frames) const {
    // Whole seconds and the frames within one, so the 1/60 s steps never drift.
    return base_ + nanoseconds(frames / kFramesPerSecond * kSecond +
                               frames % kFramesPerSecond * kSecond / kFramesPerSecond);
}

void FramePacer::Restart(nanoseconds now) {
    base_ = now;
    frames_ = 0;
    started_ = true;
}

void FramePacer::FramePresented() {
    const nanoseconds now = now_();
    if (!started_) {
        Restart(now);
        return;
    }
    const nanoseconds due = Due(frames_ + 1);
    const nanoseconds tolerance = display_paces_ ? kDisplayTolerance : nanoseconds(0);
    if (now + tolerance >= due) {
        // The present itself took the whole frame: the display paces the loop, or the
        // machine is slow. Follow it.
        Restart(now);
        return;
    }
    sleep_(due - now);
    // The schedule, not the wake-up time, sets the next frame, so a sleep that overshoots
    // is taken out of the next wait.
    ++frames_;
    if (frames_ >= kFramesPerSecond) {
        base_ = Due(frames_);
        frames_ = 0;
    }
}

}  // namespace kit
