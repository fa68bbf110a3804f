// A battle drawn without a window: units placed by hand, the battle fonts at their sizes,
// a few generated pictures, and every draw call of each frame kept for the assertions.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/temp_dir.h"
#include "kit/draw_log.h"
#include "rules/battle/battle_fixture.h"
#include "screens/battle/battle_display.h"
#include "screens/support/headless_run.h"

namespace display_test {

using Kind = kit::DrawCall::Kind;

class DisplayFixture : public ::testing::Test {
  protected:
    DisplayFixture();
    ~DisplayFixture() override;

    BattleState& B() { return arena_->B(); }
    battle_test::Arena& A() { return *arena_; }
    // Draws one frame (the display also runs the animation step) and returns its calls.
    const std::vector<kit::DrawCall>& Draw();
    // One frame of logic with the input set on the mouse, then one drawn frame.
    const std::vector<kit::DrawCall>& Step();

    // Calls of a kind; texts by their UTF-8 content.
    static std::vector<kit::DrawCall> Only(const std::vector<kit::DrawCall>& calls, Kind kind);
    static const kit::DrawCall* FindText(const std::vector<kit::DrawCall>& calls,
                                         std::string_view utf8);
    static int IndexOfText(const std::vector<kit::DrawCall>& calls, std::string_view utf8);

    TempDir dir_;
    HeadlessRun game_;
    std::unique_ptr<battle_test::Arena> arena_;
    std::unique_ptr<BattleDisplay> display_;
};

// A small field type "plain" with a background of 700 x 500 and a grid colour.
constexpr kit::Color kGridColour = 0x7FBF7F;

}  // namespace display_test
