/*
 * Checks the content build's text conversion. ConvertText turns UTF-8 source into Shift JIS bytes
 * with CR LF line ends, or names the first line it cannot encode. SourceText turns saved bytes
 * back into UTF-8 with LF. The good cases encode their expectation with kit::ToSjis, so they share
 * that encoder, while one case pins the actual byte codes.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/case_names.h"
#include "contentbuild/convert.h"
#include "kit/sjis.h"

namespace {

// One good case: a label printed with every failure, the source, and the expected output still as
// UTF-8, which the test encodes before comparing.
struct GoodCase {
    const char* what;
    std::string source;    // UTF-8 as authored
    std::string expected;  // UTF-8 with the line ends the game reads; converted below
};

class ConvertGood : public testing::TestWithParam<GoodCase> {};

// A successful conversion reports bad_line 0, so the last check holds for every good case.
TEST_P(ConvertGood, GivesShiftJisWithCrLf) {
    const GoodCase& c = GetParam();
    const contentbuild::Conversion result = contentbuild::ConvertText(c.source);
    ASSERT_TRUE(result.ok) << c.what;
    // ToSjis reports through expected_ok whether the expected text encoded, and the assert stops
    // the case before any byte comparison if it did not.
    bool expected_ok = false;
    const std::string expected = kit::ToSjis(c.expected, &expected_ok);
    ASSERT_TRUE(expected_ok) << c.what;
    EXPECT_EQ(result.bytes, expected) << c.what;
    EXPECT_EQ(result.bad_line, 0) << c.what;
}

// LF becomes CR LF and CR LF stays as it is. A lone CR is left alone, no final break is added,
// empty lines are kept, and a leading UTF-8 byte order mark is dropped.
INSTANTIATE_TEST_SUITE_P(
    Texts, ConvertGood,
    testing::Values(GoodCase{"empty", "", ""},
                    GoodCase{"final break kept", "斬撃,0,0,Slash_0\n1,2,10\n",
                             "斬撃,0,0,Slash_0\r\n1,2,10\r\n"},
                    GoodCase{"no final break", "敵の背後を狙え。\n二行目",
                             "敵の背後を狙え。\r\n二行目"},
                    GoodCase{"empty lines survive", "a\n\n\nb\n", "a\r\n\r\n\r\nb\r\n"},
                    GoodCase{"windows line ends", "剣士\r\n槍兵\r\n", "剣士\r\n槍兵\r\n"},
                    GoodCase{"lone CR kept", "a\rb\n", "a\rb\r\n"},
                    GoodCase{"byte order mark dropped", "\xEF\xBB\xBFルナ\n", "ルナ\r\n"},
                    GoodCase{"full-width forms", "ＡＰ＋３　～・―\n", "ＡＰ＋３　～・―\r\n"}), CaseIndexName());

// Pins real bytes without ToSjis: each of the two katakana becomes a two-byte code, 83 8B and 83
// 69, while ASCII passes through unchanged.
TEST(ConvertGoodBytes, WritesCp932CodesNotUtf8) {
    EXPECT_EQ(contentbuild::ConvertText("ルナ,100\n").bytes, "\x83\x8B\x83\x69,100\r\n");
}

// Lines count from 1 and only the first bad line is reported. Its text excludes the CR or LF, and
// a truncated UTF-8 sequence counts as unencodable.
TEST(ConvertBad, NamesTheFirstLineCp932CannotHold) {
    struct BadCase {
        const char* what;
        std::string source;
        int line;
        std::string text;
    };
    const BadCase cases[] = {
        {"emoji on line 2", "一行目\n星😀の書\n三行目\n", 2, "星😀の書"},
        {"first of two bad lines", "ok\nok\n€\n😀\n", 3, "€"},
        {"last line without break", "ok\n😀", 2, "😀"},
        {"CR not part of the text", "ok\r\n😀x\r\n", 2, "😀x"},
        {"broken UTF-8", "ok\n\xE3\x81\n", 2, "\xE3\x81"},
    };
    for (const BadCase& c : cases) {
        const contentbuild::Conversion result = contentbuild::ConvertText(c.source);
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_EQ(result.bad_line, c.line) << c.what;
        EXPECT_EQ(result.bad_text, c.text) << c.what;
    }
}

// A table the stage editor saved goes back into the content tree and builds to itself.
TEST(SourceText, IsUtf8WithLfAndBuildsBackToTheSameBytes) {
    // Saved as Shift JIS with CR LF. SourceText must give UTF-8 with LF, and converting that
    // result must reproduce these exact bytes.
    const std::string saved = "\x83\x8B\x83\x69,\x95\x5C,6\r\n-1,0,sort\r\n";  // ルナ 表
    const std::string source = contentbuild::SourceText(saved);
    EXPECT_EQ(source, "ルナ,表,6\n-1,0,sort\n");
    EXPECT_EQ(contentbuild::ConvertText(source).bytes, saved);
}

}  // namespace
