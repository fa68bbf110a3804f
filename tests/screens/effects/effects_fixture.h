// An attack effect played frame by frame without a window: one attacker and one target on
// a cleared field, the effect sheets loaded from small generated pictures, every draw and
// sound recorded.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/temp_dir.h"
#include "kit/draw_log.h"
#include "rules/battle/battle_fixture.h"
#include "screens/support/headless_run.h"

namespace effects_test {

// Frame sizes of the generated sheets (small: only the headers are read).
constexpr int kCutFrame = 6;  // sword, cross
constexpr int kSpearFrame = 4;
constexpr int kSmallFrame = 16;  // blow, bite, ice, bomb, light, alchemy

class EffectFixture : public ::testing::Test {
  protected:
    EffectFixture();
    ~EffectFixture() override;

    // Defines attack 0 with an effect and the given range and area, places the attacker
    // on (8, 12) facing `facing` and a target on the target cell, and launches the attack
    // as the player does (step 0).
    void Launch(const std::string& effect, int variant, int facing, CellPattern range,
                CellPattern area, int target_x, int target_y,
                std::initializer_list<SpecialCode> specials = {});
    // Runs one drawn frame of the effect and returns its draw calls.
    const std::vector<kit::DrawCall>& Frame();
    // Runs frames until the effect hands over to the damage display; the number of frames.
    int RunToEnd(int limit = 400);
    BattleState& B() { return arena_->B(); }
    std::vector<std::string>& Sounds() { return arena_->sounds; }

    TempDir dir_;
    HeadlessRun game_;
    std::unique_ptr<battle_test::Arena> arena_;
};

// Calls of one kind in a frame.
std::vector<kit::DrawCall> Only(const std::vector<kit::DrawCall>& calls, kit::DrawCall::Kind kind);

}  // namespace effects_test
