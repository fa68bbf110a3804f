// The stage lists the stage tools (balance, soak) read from their command lines.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/case_names.h"
#include "balance/stage_list.h"

namespace {

struct ListCase {
    const char* text;
    bool ok;
    std::set<int> named;
    size_t grouped;  // how many stages the words gave
};

class StageListTest : public testing::TestWithParam<ListCase> {};

TEST_P(StageListTest, ReadsNumbersRangesAndWords) {
    const ListCase& c = GetParam();
    StageList list;
    EXPECT_EQ(ParseStageList(c.text, list), c.ok) << c.text;
    if (!c.ok) return;
    EXPECT_EQ(list.named, c.named) << c.text;
    EXPECT_EQ(list.grouped.size(), c.grouped) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Lists, StageListTest,
    testing::Values(ListCase{"0,3-5,1000", true, {0, 3, 4, 5, 1000}, 0},
                    ListCase{"story", true, {}, 50}, ListCase{"free,extra", true, {}, 30},
                    ListCase{"all,7", true, {7}, 80},
                    ListCase{"5-3", false, {}, 0},      // a range that runs backwards
                    ListCase{"48-51", false, {}, 0},    // 50 and 51 are no stage numbers
                    ListCase{"1,,2", false, {}, 0},     // an empty piece
                    ListCase{"x", false, {}, 0}, ListCase{"-1", false, {}, 0}),
    CaseIndexName());

TEST(ParseNumber, TakesOnlyAWholeNumber) {
    EXPECT_EQ(ParseNumber("42"), 42);
    EXPECT_EQ(ParseNumber("-3"), -3);
    EXPECT_EQ(ParseNumber("4x"), std::nullopt);
    EXPECT_EQ(ParseNumber(""), std::nullopt);
    EXPECT_EQ(ParseNumber("99999999999"), std::nullopt);
}

}  // namespace
