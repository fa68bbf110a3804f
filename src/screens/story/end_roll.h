// The end roll: the credits scrolling up over the screen, started by the EndRoll command
// and played by the script engine, one frame per step.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Where the names come from: one name a line, in the order of the blocks.
inline constexpr const char* kCreditsPath = "data/exp/ed/credits.txt";

// The roll's length in frames; the title music starts two seconds in.
constexpr int kEndRollFrames = 6780;
constexpr int kEndRollMusicFrame = 120;
// Frames of the roll that pass in one shown frame while the left button is held.
constexpr int kEndRollFastForward = 8;

struct EndRollState {
    double scroll = 0;
    std::int32_t frame = 0;  // 0 = not started
    std::vector<std::string> names;  // the credits, read when the roll starts
};

// The roll of this run (one at a time).
EndRollState& EndRoll();

// One frame of the roll: draws it and scrolls on (eight frames' worth while the left
// button is held). True while it runs; on its last frame
// it releases the script's wait, fades the music out and answers false.
bool EndRollFrame();

// A line of the roll: a heading (large font) or a name (main font) at its offset from the
// roll's top. Names missing from the file stay empty and are not drawn.
struct CreditLine {
    int offset = 0;
    bool heading = false;
    std::string text;  // Shift-JIS
};
std::vector<CreditLine> CreditLayout(const std::vector<std::string>& names);
