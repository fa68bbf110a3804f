// A record of the draw calls of each frame, for tests and tools that check what was shown.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kit/kit.h"

namespace kit {

struct DrawCall {
    enum class Kind { Picture, Stretched, Gauge, Line, Box, Triangle, Circle, Beam, Text };
    Kind kind = Kind::Picture;
    int x = 0, y = 0;    // position, first corner, centre
    int x2 = 0, y2 = 0;  // second corner; for a beam the half length and half thickness
    int x3 = 0, y3 = 0;  // third corner of a triangle
    Handle handle = kNoHandle;  // picture, or font for text
    Color color = 0;
    int alpha = 255;
    int thickness = 0;  // lines and outlines; radius for circles
    bool filled = false;
    double value = 0;  // gauge percent, beam angle
    std::string text;  // Shift-JIS bytes for text
};

class DrawLog {
public:
    // Called by the kit when a frame is cleared: the calls since the last clear become the
    // last finished frame.
    void EndFrame() {
        last_frame_ = std::move(current_);
        current_.clear();
        ++frames_;
    }
    void Add(DrawCall call) { current_.push_back(std::move(call)); }

    // Calls of the frame being drawn (since the last clear).
    const std::vector<DrawCall>& Current() const { return current_; }
    // Calls of the last finished frame.
    const std::vector<DrawCall>& LastFrame() const { return last_frame_; }
    std::uint64_t Frames() const { return frames_; }

private:
    std::vector<DrawCall> current_;
    std::vector<DrawCall> last_frame_;
    std::uint64_t frames_ = 0;
};

}  // namespace kit
