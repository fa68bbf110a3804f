// Every effect kind: its sounds, its counter, how many drawn frames it lasts and which
// picture frames it shows.
#include <gtest/gtest.h>

#include "kit/kit.h"
#include "rules/scenario/global_state.h"
#include "screens/common/assets.h"
#include "screens/effects/effect_catalogue.h"
#include "screens/effects/effects_fixture.h"

using namespace battle_test;
using namespace effects_test;
using Kind = kit::DrawCall::Kind;

namespace {

// One effect kind as the catalogue expects it: the name given to Launch, the sounds in the order
// they play, and the total drawn frames until step 9.
struct KindCase {
    const char* name;
    std::vector<std::string> sounds;
    bool counter_b;  // which of the two frame counters the kind counts on
    int frames;
};

class EffectKinds : public EffectFixture, public ::testing::WithParamInterface<KindCase> {};

TEST_P(EffectKinds, PlaySoundsCountOnTheirCounterAndLastTheirFrames) {
    const KindCase& c = GetParam();
    // Variant 1, facing up, a single-cell area on the target (8, 8).
    Launch(c.name, 1, 0, Ahead(3), Pattern({{0, 0}}), 8, 8);
    Frame();
    EXPECT_EQ(B().effect.step, 1) << "the first frame moves on to step 1";
    // On the first frame exactly one of the two counters has moved to 1 and the other stays 0.
    EXPECT_EQ(c.counter_b ? B().effect.counter_b : B().effect.counter_a, 1);
    EXPECT_EQ(c.counter_b ? B().effect.counter_a : B().effect.counter_b, 0);
    // The first Frame above is counted separately, so RunToEnd's count gets one added; for Shoot
    // that is 1 + 11 = 12.
    const int frames = 1 + RunToEnd();
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(B().effect.step, 9);
    // Both counters are back at 0 once the effect hands over.
    EXPECT_EQ(B().effect.counter_a, 0);
    EXPECT_EQ(B().effect.counter_b, 0);
    // Sounds are compared in play order; Explode must give "shoot" before "blast".
    EXPECT_EQ(Sounds(), c.sounds);
}

// Seventeen kinds, matching the map sizes checked below; each test is named after its kind.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, EffectKinds,
    ::testing::Values(
        KindCase{"Shoot", {"shoot"}, true, 12}, KindCase{"Rapid", {"rapid"}, true, 6},
        KindCase{"Laser", {"laser"}, true, 6}, KindCase{"Explode", {"shoot", "blast"}, true, 52},
        KindCase{"Bomb", {"cannon", "blast"}, true, 80}, KindCase{"Blast", {"blast"}, true, 40},
        KindCase{"Crash", {"crash"}, false, 40}, KindCase{"Slash", {"slash"}, false, 20},
        KindCase{"Sword", {"sword"}, false, 20}, KindCase{"Cross", {"slash"}, false, 20},
        KindCase{"Thrust", {"thrust"}, false, 14}, KindCase{"Bite", {"bite"}, false, 16},
        KindCase{"Light", {"shoot"}, false, 24}, KindCase{"Freeze", {"freeze"}, false, 30},
        KindCase{"Alchemy", {"shoot"}, false, 30}, KindCase{"Lay", {"lay"}, true, 120},
        KindCase{"Cannon", {"lay"}, true, 120}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EffectFixture, CatalogueHoldsSeventeenKindsInBothMaps) {
    EXPECT_EQ(B().effect_setups.size(), 17u);
    EXPECT_EQ(B().effect_players.size(), 17u);
    // The keys are capitalised kind names such as "Slash", so the lower-case sound name finds
    // nothing.
    EXPECT_EQ(B().effect_players.count("slash"), 0u) << "names are matched exactly";
}

TEST_F(EffectFixture, UnknownEffectGoesStraightToTheDamageDisplay) {
    // A name missing from the catalogue draws nothing on the first frame and jumps straight to
    // step 9.
    Launch("Sparkle", 0, 0, Ahead(3), Pattern({{0, 0}}), 8, 8);
    EXPECT_TRUE(Frame().empty());
    EXPECT_EQ(B().effect.step, 9);
}

// Picture kinds: the sheet frame shown at a counter value, and where on the target cell.
struct PictureCase {
    // The sheet function picks the sheet from the variant, per_frame is how many counter values
    // each sheet frame lasts, dx and dy place the picture, and last is the highest counter
    // checked.
    const char* name;
    int variant;
    const SpriteSheet& (*sheet)(int variant);
    int per_frame;
    int dx, dy;  // top-left corner relative to (42 c, 12 r)
    int last;
};

class PictureKinds : public EffectFixture, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(PictureKinds, ShowFrameCounterOverTheirRateAtTheirCorner) {
    const PictureCase& c = GetParam();
    Launch(c.name, c.variant, 0, Ahead(3), Pattern({{0, 0}}), 8, 8);
    const SpriteSheet& sheet = c.sheet(c.variant);
    // One Frame per counter value from 0; the sheet frame is counter / per_frame, so for Bite with
    // per_frame 2, counter 5 shows frame 2.
    for (int counter = 0; counter <= c.last; ++counter) {
        const auto pictures = Only(Frame(), Kind::Picture);
        const int frame = counter / c.per_frame;
        // Past the sheet's last frame no picture is drawn, while the frames keep running.
        if (frame >= sheet.count) {
            EXPECT_TRUE(pictures.empty()) << counter;
            continue;
        }
        ASSERT_EQ(pictures.size(), 1u) << counter;
        EXPECT_EQ(pictures[0].handle, sheet.Frame(frame)) << counter;
        // The target cell is (8, 8), so the corner is 42 * 8 + dx across and 12 * 8 + dy down.
        EXPECT_EQ(pictures[0].x, 42 * 8 + c.dx);
        EXPECT_EQ(pictures[0].y, 12 * 8 + c.dy);
    }
    EXPECT_EQ(B().effect.step, 9);
}

// Each getter ignores the variant unless its asset is an array, as for Alchemy and Spear.
const SpriteSheet& Blow(int) { return Assets().blow_effect; }
const SpriteSheet& Bite(int) { return Assets().bite_effect; }
const SpriteSheet& Light(int) { return Assets().light_effect; }
const SpriteSheet& Ice(int) { return Assets().ice_effect; }
const SpriteSheet& Alchemy(int v) { return Assets().alchemy_effects[size_t(v)]; }
const SpriteSheet& Spear(int v) { return Assets().spear_effects[size_t(v)]; }
const SpriteSheet& Bomb(int) { return Assets().bomb_effect; }

// Crash and Blast centre a kSmallFrame picture on (64, 39) from the cell, so dx is 64 - 8 = 56.
INSTANTIATE_TEST_SUITE_P(Catalogue, PictureKinds,
                         ::testing::Values(PictureCase{"Crash", 0, Blow, 4, 64 - kSmallFrame / 2,
                                                       39 - kSmallFrame / 2, 39},
                                           PictureCase{"Blast", 0, Bomb, 4, 64 - kSmallFrame / 2,
                                                       39 - kSmallFrame / 2, 39},
                                           PictureCase{"Bite", 0, Bite, 2, 32, 7, 15},
                                           PictureCase{"Light", 0, Light, 3, 32, -5, 23},
                                           PictureCase{"Freeze", 0, Ice, 3, 48, 23, 29},
                                           PictureCase{"Alchemy", 7, Alchemy, 3, 32, -8, 29},
                                           PictureCase{"Thrust", 1, Spear, 2, 48, 23, 13}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
