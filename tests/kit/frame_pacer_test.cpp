// The frame pacer against simulated displays: a fake clock that only the simulated work,
// the presents and the pacer's sleeps move forward.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>

#include "kit/frame_pacer.h"

namespace {

using std::chrono::nanoseconds;

constexpr std::int64_t kSecond = 1'000'000'000;

struct Display {
    double refresh_hz = 0;  // 0: a present returns at once
    bool vsync_flag = false;  // what the renderer reports
};

// Runs the loop for `seconds` of simulated time: each frame does `work` of logic and
// drawing, presents on `display`, and hands over to the pacer. `second_display` (when its
// rate or flag differs) takes over half way, as when the window moves to another monitor.
struct Outcome {
    std::int64_t frames = 0;
    nanoseconds slept{0};
    nanoseconds longest_interval{0};  // between two presents
};

Outcome Simulate(Display first, nanoseconds work, double seconds, Display second,
             nanoseconds oversleep = nanoseconds(0)) {
    nanoseconds now{0};
    Outcome run;
    kit::FramePacer pacer([&] { return now; },
                          [&](nanoseconds d) {
                              run.slept += d;
                              now += d + oversleep;
                          });
    const nanoseconds end{static_cast<std::int64_t>(seconds * kSecond)};
    nanoseconds last_present{0};
    while (now < end) {
        const Display& d = now < end / 2 ? first : second;
        pacer.SetDisplayPaces(d.vsync_flag);
        now += work;
        if (d.refresh_hz > 0) {
            // The present waits for the next refresh of the display.
            const double period = kSecond / d.refresh_hz;
            const double next = std::ceil(static_cast<double>(now.count()) / period) * period;
            now = nanoseconds(static_cast<std::int64_t>(next));
        }
        if (run.frames > 0 && now - last_present > run.longest_interval)
            run.longest_interval = now - last_present;
        last_present = now;
        ++run.frames;
        pacer.FramePresented();
    }
    return run;
}

struct Case {
    const char* name;
    Display display;
    double work_ms;
    double frames_per_second;  // logic frames the run should reach
    bool waits;                // whether the pacer has to wait at all
};

constexpr nanoseconds Ms(double ms) { return nanoseconds(static_cast<std::int64_t>(ms * 1e6)); }

TEST(FramePacer, KeepsSixtyFramesASecondOrCountsEverySlowerPresent) {
    const Case cases[] = {
        {"present returns at once", {0, false}, 2, 60, true},
        {"vsync reported but the compositor does not block", {0, true}, 2, 60, true},
        {"60 Hz display paces by itself", {60, true}, 3, 60, false},
        {"59.94 Hz display is followed", {59.94, true}, 3, 59.94, false},
        {"60.05 Hz display is followed, never a dropped refresh", {60.05, true}, 3, 60.05, false},
        {"144 Hz display", {144, true}, 3, 60, true},
        {"120 Hz display", {120, true}, 5, 60, true},
        {"144 Hz display with heavy frames", {144, true}, 9, 60, true},
        {"75 Hz display", {75, true}, 3, 60, true},
        {"30 Hz display: every present counts", {30, true}, 3, 30, false},
        {"slow machine without vsync: every present counts", {0, false}, 33.4, 1000 / 33.4,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double seconds = 20;
        const Outcome run = Simulate(c.display, Ms(c.work_ms), seconds, c.display);
        EXPECT_NEAR(static_cast<double>(run.frames), c.frames_per_second * seconds, 2);
        EXPECT_EQ(run.slept > nanoseconds(0), c.waits);
        if (c.display.refresh_hz >= 59 && c.display.refresh_hz <= 61) {
            // Followed, not fought: no frame stays on screen for two refreshes.
            EXPECT_LT(run.longest_interval.count(), kSecond / c.display.refresh_hz + 1000);
        }
    }
}

TEST(FramePacer, OversleepingIsTakenOutOfTheNextWait) {
    const Outcome run = Simulate({0, false}, Ms(2), 20, {0, false}, Ms(1));
    EXPECT_NEAR(static_cast<double>(run.frames), 60 * 20, 2);
}

TEST(FramePacer, FollowsTheWindowOntoAnotherDisplay) {
    struct Move {
        const char* name;
        Display from, to;
    } moves[] = {
        {"60 Hz to 144 Hz", {60, true}, {144, true}},
        {"144 Hz to 60 Hz", {144, true}, {60, true}},
        {"60 Hz to a display that does not block", {60, true}, {0, false}},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.name);
        const Outcome run = Simulate(m.from, Ms(3), 20, m.to);
        EXPECT_NEAR(static_cast<double>(run.frames), 60 * 20, 2);
    }
}

TEST(FramePacer, FirstPresentNeverWaits) {
    int sleeps = 0;
    kit::FramePacer pacer([] { return nanoseconds(123); }, [&](nanoseconds) { ++sleeps; });
    pacer.FramePresented();
    EXPECT_EQ(sleeps, 0);
    pacer.FramePresented();  // the second comes at once: it waits the whole 1/60 s
    EXPECT_EQ(sleeps, 1);
}

}  // namespace
