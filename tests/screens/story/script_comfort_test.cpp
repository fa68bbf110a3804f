// The message window's comfort controls: the backlog on the wheel, the auto-advance toggle
// and the pages that turn by themselves, and what the window draws while looking back.
#include "rules/scenario/script_comfort.h"

#include <gtest/gtest.h>

#include "screens/story/script_layer.h"
#include "script_fixture.h"

namespace {

class ComfortTest : public ScriptTest {
  protected:
    bool Wheel(int direction) {
        Mouse().x = 400;
        Mouse().y = 450;
        Mouse().wheel = direction;
        return Step();
    }
    // The backlog page `back` pages before the current one, as speaker | line | line | line.
    std::string Back(size_t back) {
        const BacklogPage& page = S().backlog.PageBack(back);
        std::string out = kit::ToUtf8(page.speaker);
        for (const std::string& line : page.message) out += "|" + kit::ToUtf8(line);
        return out;
    }
    std::vector<std::string> TextsAt(int y) {
        DrawScriptLayer(SceneId::Scenario, nullptr);
        std::vector<std::string> out;
        for (const kit::DrawCall* call : TextsDrawn())
            if (call->y == y) out.push_back(kit::ToUtf8(call->text));
        game_.Log().EndFrame();
        return out;
    }
};

// Names, two-line pages, a choice and a skip: the backlog holds every page the player saw
// and left, as it was shown, and none that was skipped unseen.
TEST_F(ComfortTest, BacklogKeepsTheShownPagesOfTheRun) {
    Play({"\\Name(リオ)", "一頁目", "二頁目\\n二行目", "\\Name(ミナ)", "三頁目",
          "\\Option(どうする？,進む,戻る,A,B)", "\\Label(A)", "四頁目", "五頁目",
          "\\Message(10,10,ヒント)", "六頁目", "\\Label(B)", "\\End(World)"});
    Step();
    ClickStep();
    ClickStep();
    ClickStep();
    ASSERT_TRUE(S().option_mode);
    ClickAt(300, 455);  // 進む
    Step();
    ASSERT_EQ(Page(), "四頁目");
    ClickAt(700, 320);  // スキップ
    Step();
    ASSERT_EQ(Page(), "六頁目");

    ASSERT_EQ(S().backlog.Size(), 4u);
    EXPECT_EQ(Back(1), "ミナ|四頁目||");
    EXPECT_EQ(Back(2), "ミナ|三頁目||");
    EXPECT_EQ(Back(3), "リオ|二頁目|二行目|");
    EXPECT_EQ(Back(4), "リオ|一頁目||");

    // A new run of a script starts an empty backlog.
    Play({"別の頁", "\\End(World)"});
    EXPECT_EQ(S().backlog.Size(), 0u);
}

// Turning away goes back one page a turn, no further than the oldest; turning toward comes
// forward, and the turn from the page before the current one shows the current page
// again without turning it.
TEST_F(ComfortTest, WheelWalksTheBacklogAndTheCurrentPageStays) {
    Play({"\\Name(リオ)", "一", "二", "\\Name(ミナ)", "三", "四", "\\End(World)"});
    Step();
    ClickStep();
    ClickStep();
    ASSERT_EQ(Page(), "三");
    const int line = S().line_index;

    EXPECT_EQ(TextsAt(410), std::vector<std::string>{"三"});
    EXPECT_TRUE(Wheel(-1));
    EXPECT_EQ(TextsAt(410), std::vector<std::string>{"二"});
    EXPECT_EQ(TextsAt(540), std::vector<std::string>{"◆バックログ 1頁前"});
    EXPECT_TRUE(Wheel(-1));
    EXPECT_EQ(TextsAt(410), std::vector<std::string>{"一"});
    EXPECT_EQ(TextsAt(317), (std::vector<std::string>{"スキップ", "オート", "リオ"}));
    EXPECT_TRUE(Wheel(-1));  // nothing older: it stays on the oldest page
    EXPECT_EQ(S().backlog.Back(), 2u);

    EXPECT_TRUE(Wheel(1));
    EXPECT_EQ(TextsAt(410), std::vector<std::string>{"二"});
    EXPECT_TRUE(Wheel(1));
    EXPECT_FALSE(S().backlog.Shown());
    EXPECT_EQ(S().line_index, line);
    EXPECT_EQ(TextsAt(410), std::vector<std::string>{"三"});
    EXPECT_EQ(TextsAt(317), (std::vector<std::string>{"スキップ", "オート", "ミナ"}));
    EXPECT_TRUE(TextsAt(540).empty());

    EXPECT_TRUE(Wheel(1));  // the next turn toward the player turns the page as before
    EXPECT_EQ(Page(), "四");
}

struct CloseCase {
    const char* name;
    int wheel;
    bool click;
    int x, y;
};

class BacklogClose : public ComfortTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(BacklogClose, ReturnsToTheCurrentPageWithoutTurningIt) {
    Play({"一", "二", "三", "\\End(World)"});
    ClickStep();
    Wheel(-1);
    ASSERT_TRUE(S().backlog.Shown());
    const int line = S().line_index;
    Mouse().x = GetParam().x;
    Mouse().y = GetParam().y;
    Mouse().wheel = GetParam().wheel;
    if (GetParam().click) Mouse().left = kPressed;
    EXPECT_TRUE(ScriptStep(SceneId::Scenario, nullptr));
    EXPECT_FALSE(S().backlog.Shown());
    EXPECT_EQ(S().line_index, line);
    EXPECT_EQ(Page(), "二");
    if (GetParam().click) {
        EXPECT_EQ(Mouse().left, kHeld);  // used up by the closing
    }
}

INSTANTIATE_TEST_SUITE_P(Input, BacklogClose,
                         ::testing::Values(CloseCase{"WheelTowardThePlayer", 1, false, 400, 450},
                                           CloseCase{"LeftClick", 0, true, 400, 450},
                                           CloseCase{"ClickOnTheSkipButton", 0, true, 700, 320}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ComfortTest, BacklogKeepsTheNewestPagesOfALongRun) {
    std::vector<std::string> lines;
    for (int i = 0; i < 300; ++i) lines.push_back("頁" + std::to_string(i));
    lines.push_back("\\End(World)");
    Play(lines);
    for (int i = 0; i < 299; ++i) ClickStep();
    ASSERT_EQ(Page(), "頁299");
    ASSERT_EQ(S().backlog.Size(), ScriptBacklog::kPagesKept);
    EXPECT_GE(ScriptBacklog::kPagesKept, 200u);
    EXPECT_EQ(Back(1), "|頁298||");
    EXPECT_EQ(Back(ScriptBacklog::kPagesKept),
              "|頁" + std::to_string(299 - ScriptBacklog::kPagesKept) + "||");
}

TEST_F(ComfortTest, AutoToggleSwitchesWithoutTurningThePage) {
    Play({"一", "二", "\\End(World)"});
    Step();
    ClickAt(kAutoBoxLeft + 10, kAutoBoxTop + 10);
    EXPECT_TRUE(Step());
    EXPECT_TRUE(Global().comfort.auto_advance);
    EXPECT_EQ(Page(), "一");
    ClickAt(kAutoBoxLeft + 10, kAutoBoxTop + 10);
    Step();
    EXPECT_FALSE(Global().comfort.auto_advance);
    EXPECT_EQ(Page(), "一");
}

TEST_F(ComfortTest, AutoAdvancePauseGrowsWithThePage) {
    EXPECT_EQ(AutoAdvanceFrames({"", "", ""}), 60);
    EXPECT_EQ(AutoAdvanceFrames({Sj("一二"), "ab", ""}), 66);
}

// With auto-advance on, pages turn after their pause; at every command that needs the
// player the script stops exactly where a click would be needed, and stays.
struct StopCase {
    const char* name;
    const char* stop_line;
    bool ScriptState::*held_by;
};

class AutoStop : public ComfortTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(AutoStop, PagesTurnByThemselvesUpToTheStop) {
    Global().triggers[Sj("決して来ない")] = [](const TextList&, BattleState*) { return false; };
    Global().comfort.auto_advance = true;
    Play({"一", "二三", GetParam().stop_line, "\\Label(A)", "後", "\\End(World)"});
    Step();
    int frames = 1;
    while (Page() == "一" && frames < 1000) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, AutoAdvanceFrames({Sj("一"), "", ""}));
    EXPECT_EQ(Page(), "二三");
    for (int i = 0; i < 5000; ++i) Step();
    EXPECT_TRUE(S().*(GetParam().held_by));
    EXPECT_TRUE(S().waiting);
    EXPECT_EQ(S().active, ScriptPhase::Before);
    // The stop line has run and holds the script on the line after it, as after a click.
    EXPECT_EQ(kit::ToUtf8(S().before[S().line_index - 1]), GetParam().stop_line);
    EXPECT_EQ(Page(), "二三");
}

INSTANTIATE_TEST_SUITE_P(Stops, AutoStop,
                         ::testing::Values(StopCase{"Choice", "\\Option(どうする？,行く,戻る,A,A)",
                                                    &ScriptState::option_mode},
                                           StopCase{"TutorialTrigger", "\\Wait(決して来ない)",
                                                    &ScriptState::trigger_wait}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ComfortTest, AutoAdvanceWaitsWhileTheBacklogIsShownAndAfterAFade) {
    Global().comfort.auto_advance = true;
    Play({"一", "二", "\\Fade(Out,51)", "三", "\\End(World)"});
    Step();
    ClickStep();  // the player may still turn pages by hand
    ASSERT_EQ(Page(), "二");
    Wheel(-1);
    for (int i = 0; i < 500; ++i) Step();
    EXPECT_EQ(Page(), "二");
    EXPECT_EQ(Current(), "二");
    Wheel(1);
    for (int i = 0; i < 500 && (Current() != "三" || S().waiting); ++i) Step();
    EXPECT_EQ(Current(), "三");  // through the fade, which ends by itself
    EXPECT_EQ(S().darkness, 255);
    for (int i = 0; i < 500 && S().active != ScriptPhase::None; ++i) Step();
    EXPECT_EQ(Requested(), SceneId::World);
}

}  // namespace
