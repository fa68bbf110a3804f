// The end roll: its block layout, what a frame draws, and its run inside a script.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "screens/common/sound_manager.h"
#include "screens/story/end_roll.h"
#include "script_fixture.h"

namespace {

TEST(EndRollLayout, BlocksFollowTheirFixedSteps) {
    const std::vector<CreditLine> lines = CreditLayout({});
    ASSERT_EQ(lines.size(), 11u + 27u);
    const struct {
        size_t index;
        int offset;
        const char* heading;  // nullptr: a name
    } expected[] = {
        {0, 0, "製作"},           {1, 28, nullptr},        {2, 252, "企画"},
        {6, 756, "プログラム"},    {8, 1008, "シナリオ"},    {10, 1056, nullptr},
        {11, 1280, "キャラクターグラフィック"}, {13, 1532, "サウンド"}, {15, 1580, nullptr},
        {16, 1804, "テストプレイ"}, {18, 2056, "使用素材提供元（敬称略）"},
        {19, 2168, "グラフィック"}, {20, 2196, nullptr},      {31, 2416, nullptr},
        {32, 2528, "効果音"},      {33, 2556, nullptr},      {37, 2636, nullptr},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.index);
        EXPECT_EQ(lines[e.index].offset, e.offset);
        EXPECT_EQ(lines[e.index].heading, e.heading != nullptr);
        if (e.heading) {
            EXPECT_EQ(kit::ToUtf8(lines[e.index].text), e.heading);
        }
    }
}

TEST(EndRollLayout, TheShippedCreditsFillEveryBlock) {
    const std::filesystem::path file = std::filesystem::path(VQ_SOURCE_DIR) / "content/exp/ed/credits.txt";
    std::ifstream in(file);
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);) names.push_back(line);
    EXPECT_EQ(names.size(), 27u);
    for (const std::string& name : names) EXPECT_FALSE(name.empty());
}

class EndRollTest : public ScriptTest {
protected:
    EndRollTest() {
        std::string names;
        for (int i = 1; i <= 27; ++i) names += Sj("名前" + std::to_string(i)) + "\r\n";
        WriteFile(kCreditsPath, names);
        WriteSound("title.wav");
        Sounds().RegisterSound("title.wav", "title", kMusic, 255, false);
    }
    // (text, y, large font) of every line drawn by one frame at the given scroll.
    std::vector<std::tuple<std::string, int, bool>> FrameAt(double scroll) {
        EndRoll().scroll = scroll;
        const size_t before = game_.Log().Current().size();
        EndRollFrame();
        std::vector<std::tuple<std::string, int, bool>> out;
        const auto& calls = game_.Log().Current();
        for (size_t i = before; i < calls.size(); ++i) {
            EXPECT_EQ(calls[i].x, 100);
            out.emplace_back(kit::ToUtf8(calls[i].text), calls[i].y,
                             calls[i].handle == Assets().large.handle);
        }
        return out;
    }
};

TEST_F(EndRollTest, FrameDrawsTheVisibleLinesOnly) {
    EXPECT_TRUE(FrameAt(0).empty());  // the first frame starts below the screen
    using Line = std::tuple<std::string, int, bool>;
    EXPECT_EQ(FrameAt(10.7), (std::vector<Line>{{"製作", 10, true},
                                                {"名前1", 38, false},
                                                {"企画", 262, true},
                                                {"名前2", 290, false},
                                                {"ゲームデザイン", 514, true},
                                                {"名前3", 542, false}}));
    EXPECT_EQ(FrameAt(-40), (std::vector<Line>{{"名前1", -12, false},
                                               {"企画", 212, true},
                                               {"名前2", 240, false},
                                               {"ゲームデザイン", 464, true},
                                               {"名前3", 492, false}}));
}

TEST_F(EndRollTest, RunsInsideTheScriptThenTheScriptGoesOn) {
    Play({"\\EndRoll", "おしまい"});
    EXPECT_TRUE(Step());
    EXPECT_TRUE(S().waiting);
    EXPECT_TRUE(S().end_roll_running);
    ASSERT_NE(Sounds().Find("title")->handle, 0);  // preloaded
    int frames = 0;
    while (S().end_roll_running) {
        // Clicks do not cut it short (a click in its last frame would turn the next page).
        if (frames + 1 < kEndRollFrames) ClickAt(400, 450);
        EXPECT_TRUE(Step());
        ++frames;
        if (frames == kEndRollMusicFrame - 1 || frames == kEndRollMusicFrame) {
            EXPECT_EQ(Sounds().IsPlaying("title"), frames == kEndRollMusicFrame);
        }
        ASSERT_LE(frames, kEndRollFrames);
    }
    EXPECT_EQ(frames, kEndRollFrames);
    EXPECT_FALSE(S().waiting);
    EXPECT_EQ(EndRoll().frame, 0);
    EXPECT_EQ(Page(), "おしまい");
    Sounds().FadeStep();
    EXPECT_EQ(Sounds().MusicLevel(), 95);  // the title music fades out
}

TEST_F(EndRollTest, MissingCreditsShowOnlyTheHeadings) {
    std::filesystem::remove(kCreditsPath);
    EndRollFrame();
    const auto lines = FrameAt(0);
    ASSERT_EQ(lines.size(), 3u);
    for (const auto& line : lines) EXPECT_TRUE(std::get<2>(line));
}

// Holding the left button runs the roll eight times faster; it still draws the same last
// frame, plays the music and lets the script go on exactly as the roll at its own pace.
TEST_F(EndRollTest, HeldButtonFastForwardsToTheSameLastFrame) {
    struct Run {
        int frames = 0;
        std::vector<std::string> last_frame;  // "text@y" of the last frame drawn
        int frames_with_text = 0;
        double final_scroll = 0;
        bool music_started = false;
    };
    auto play = [&](bool held) {
        Play({"\\EndRoll", "おしまい"});
        EXPECT_TRUE(Step());
        Run run;
        while (S().end_roll_running) {
            if (held) Mouse().left = kHeld;
            const size_t before = game_.Log().Current().size();
            EXPECT_TRUE(ScriptStep(SceneId::Scenario, nullptr));
            Mouse().left = kUp;
            run.last_frame.clear();
            const auto& calls = game_.Log().Current();
            for (size_t i = before; i < calls.size(); ++i)
                run.last_frame.push_back(kit::ToUtf8(calls[i].text) + "@" +
                                         std::to_string(calls[i].y));
            if (!run.last_frame.empty()) ++run.frames_with_text;
            run.music_started = run.music_started || Sounds().IsPlaying("title");
            ++run.frames;
            if (run.frames > kEndRollFrames) break;
        }
        EXPECT_EQ(Page(), "おしまい");
        EXPECT_EQ(EndRoll().frame, 0);
        run.final_scroll = EndRoll().scroll;
        return run;
    };
    const Run normal = play(false);
    const Run fast = play(true);
    EXPECT_EQ(normal.frames, kEndRollFrames);
    EXPECT_EQ(fast.frames, (kEndRollFrames + kEndRollFastForward - 1) / kEndRollFastForward);
    EXPECT_EQ(fast.last_frame, normal.last_frame);
    // Both scrolled the whole way: every frame of the roll's clock ran.
    EXPECT_DOUBLE_EQ(normal.final_scroll, 660 - 0.5 * kEndRollFrames);
    EXPECT_DOUBLE_EQ(fast.final_scroll, normal.final_scroll);
    EXPECT_GT(fast.frames_with_text, 100);  // the credits were shown on the way
    EXPECT_TRUE(fast.music_started);
}

}  // namespace
