#include "data/tables/specials.h"

#include <gtest/gtest.h>

#include "kit/sjis.h"

namespace {

TEST(SpecialCodes, KindHasAndLevel) {
    EXPECT_EQ(SpecialKind(-1), -1);
    EXPECT_EQ(SpecialKind(0), 0);
    EXPECT_EQ(SpecialKind(7), 7);
    EXPECT_EQ(SpecialKind(12), 1);
    EXPECT_EQ(SpecialKind(73), 7);

    struct Case {
        SpecialCodes codes;
        int kind;
        bool has;
        int level;
    };
    const Case cases[] = {
        {{0, -1, -1}, 0, true, 0},  // an empty cell reads 0: kind 0
        {{-1, -1, -1}, 0, false, 0},
        {{12, -1, -1}, 1, false, 0},  // 10..29 never match a kind
        {{12, -1, -1}, 12, true, 0},  // ... they compare unchanged
        {{2, 63, -1}, 6, true, 3},
        {{-1, 60, 64}, 6, true, 4},  // 60 is not strictly above 60: the next code counts
        {{71, 75, -1}, 7, true, 1},
        {{50, -1, -1}, 5, true, 0},
        {{3, -1, -1}, 3, true, 0},    // a bare kind has no level
        {{21, -1, -1}, 2, false, 0},  // kinds below 3 have no level
        {{-1, -1, 99}, 9, true, 9},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HasSpecial(c.codes, c.kind), c.has) << c.codes[0] << " kind " << c.kind;
        EXPECT_EQ(SpecialLevel(c.codes, c.kind), c.level) << c.codes[0] << " kind " << c.kind;
    }
}

TEST(SpecialCodes, LabelShowsNameAndLevelDigit) {
    const SpecialDef table[] = {{"A", ""}, {"B", ""}, {"C", ""}, {"D", ""}, {"E", ""}, {"F", ""}};
    const std::pair<SpecialCode, const char*> cases[] = {
        {-1, "・――――"}, {0, "・A"},   {3, "・D"},  {30, "・D"},
        {34, "・D4"},   {12, "・B2"}, {50, "・F"}, {97, "・7"},  // kind 9: no name in a table of 6
    };
    for (auto [code, label] : cases) EXPECT_EQ(kit::ToUtf8(SpecialLabel(code, table)), label);
}

}  // namespace
