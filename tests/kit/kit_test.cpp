/*
 * Checks Shift JIS conversion in both directions, and the SJ cache that converts a literal once.
 * It also checks that the seeded random source stays in range and repeats itself, and reads a
 * PNG's size from the solid PNG encoder's output.
 */
#include <gtest/gtest.h>

#include <set>

#include "kit/image_header.h"
#include "kit/kit.h"
#include "kit/sjis.h"

TEST(Sjis, RoundTripsJapaneseAndFlagsWhatCp932CannotHold) {
    bool ok = false;
    const std::string sjis = kit::ToSjis("ヴァルネスタ：ＡＰ＋3", &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(sjis.size(), 21u);  // ten full-width characters and one digit
    EXPECT_EQ(kit::ToUtf8(sjis), "ヴァルネスタ：ＡＰ＋3");
    kit::ToSjis("emoji 😀", &ok);
    EXPECT_FALSE(ok);
}

TEST(Sjis, LiteralCacheReturnsTheSameBytes) {
    static const char* const kLiteral = "戦闘開始";
    const std::string& a = SJ(kLiteral);
    EXPECT_EQ(&a, &SJ(kLiteral));  // converted once, then reused
    EXPECT_EQ(kit::ToUtf8(a), "戦闘開始");
}

// Random(n) gives values from 0 to n inclusive, so 200 draws of Random(5) are expected to hit all
// six values. The same seed repeats the same sequence, and n of zero or below gives 0.
TEST(Random, StaysInRangeAndRepeatsWithTheSameSeed) {
    kit::SeedRandom(42);
    std::vector<int> first;
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        int v = kit::Random(5);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 5);
        first.push_back(v);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 6u);
    kit::SeedRandom(42);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(kit::Random(5), first[size_t(i)]);
    EXPECT_EQ(kit::Random(0), 0);
    EXPECT_EQ(kit::Random(-3), 0);
}

// The encoder's output must carry the width and height it was given; text that is not an image
// gives an empty optional.
TEST(ImageHeader, ReadsPngSizeAndWritesValidSolidPng) {
    const std::string png = kit::EncodeSolidPng(37, 11, 0xFF0000);
    auto size = kit::ReadImageSize(png);
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->width, 37);
    EXPECT_EQ(size->height, 11);
    EXPECT_FALSE(kit::ReadImageSize("not a picture").has_value());
}
