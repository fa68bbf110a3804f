// The random source's state as text: taken and put back, the same numbers follow; a text
// that is not such a state is refused and the source goes on as before.
#include <gtest/gtest.h>

#include "kit/kit.h"

namespace {

std::vector<int> Draws(int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(kit::Random(1000));
    return out;
}

TEST(RandomState, PuttingTheStateBackRepeatsTheDraws) {
    kit::SeedRandom(11);
    Draws(700);  // past one refill of the engine's words
    const std::string state = kit::RandomState();
    const auto expected = Draws(900);
    kit::SeedRandom(99);
    ASSERT_TRUE(kit::SetRandomState(state));
    EXPECT_EQ(Draws(900), expected);
}

TEST(RandomState, ATextThatIsNoStateIsRefusedAndChangesNothing) {
    kit::SeedRandom(5);
    const std::string good = kit::RandomState();
    const std::string past_words = good.substr(0, good.rfind(' ') + 1) + "625";
    const std::string kBad[] = {"", "1 2 3", good + " 7", "x" + good, past_words,
                                "99999999999 " + good.substr(good.find(' ') + 1)};
    for (const std::string& bad : kBad) {
        kit::SeedRandom(5);
        EXPECT_FALSE(kit::SetRandomState(bad)) << bad.substr(0, 40);
        EXPECT_EQ(kit::RandomState(), good);
    }
}

}  // namespace
