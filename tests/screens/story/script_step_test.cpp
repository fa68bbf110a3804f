// The interpreter frame by frame: pages, page turning, fades, skipping, choices, trigger
// waits and the battle's gate, and what the message window draws.
#include <gtest/gtest.h>

#include "data/player/player_data.h"
#include "data/tables/database.h"
#include "screens/common/sound_manager.h"
#include "screens/story/script_layer.h"
#include "script_fixture.h"

namespace {

class StepTest : public ScriptTest {};

// Play has already passed over the empty first line, so line_index points at the Name line. The
// first Step runs Name and Dark in order and stops at the first text line. The speaker is
// therefore set and darkness is full (255) by the time the page shows.
TEST_F(StepTest, FirstPageSkipsLeadingEmptyLinesAndCommandsRunUpToAPage) {
    Play({"", "\\Name(リオ)", "\\Dark(Out)", "一頁目", "\\End(World)"});
    EXPECT_TRUE(S().window_active);
    EXPECT_EQ(S().line_count, 5);
    EXPECT_EQ(S().line_index, 1);
    EXPECT_TRUE(Step());
    EXPECT_EQ(kit::ToUtf8(S().speaker), "リオ");
    EXPECT_EQ(S().darkness, 255);
    EXPECT_EQ(Page(), "一頁目");
    EXPECT_TRUE(Step());  // no input: the page stays
    EXPECT_EQ(Current(), "一頁目");
}

// With only empty lines there is never a page, so Play itself ends the script: no phase, no
// window, and Step reports false.
TEST_F(StepTest, ScriptOfEmptyLinesEndsWithoutAPage) {
    Play({"", ""});
    EXPECT_EQ(S().active, ScriptPhase::None);
    EXPECT_FALSE(S().window_active);
    EXPECT_FALSE(Step());
}

// Mouse state for one frame, and whether the page must turn from 一 to 二.
struct TurnCase {
    const char* name;
    int left, right, wheel;
    bool turns;
};

class PageTurn : public StepTest, public ::testing::WithParamInterface<TurnCase> {};

// The pointer is at (400, 450), the same spot the other tests click to turn pages. The button
// states are checked afterwards only when the page turned.
TEST_P(PageTurn, ClickOrWheelTowardThePlayer) {
    Play({"一", "二", "\\End(World)"});
    Mouse().x = 400;
    Mouse().y = 450;
    Mouse().left = GetParam().left;
    Mouse().right = GetParam().right;
    Mouse().wheel = GetParam().wheel;
    EXPECT_TRUE(ScriptStep(SceneId::Scenario, nullptr));
    EXPECT_EQ(Page(), GetParam().turns ? "二" : "一");
    if (GetParam().turns) {
        EXPECT_EQ(Mouse().left, kHeld);  // the click does nothing else this frame
        EXPECT_EQ(Mouse().right, kHeld);
    }
}

// Only a fresh left press on its own, or a wheel value of 1, turns the page. A wheel value of -1,
// a right press, both buttons together, or a held left button leave it.
INSTANTIATE_TEST_SUITE_P(Input, PageTurn,
                         ::testing::Values(TurnCase{"LeftClick", kPressed, kUp, 0, true},
                                           TurnCase{"WheelTowardThePlayer", kUp, kUp, 1, true},
                                           TurnCase{"WheelAway", kUp, kUp, -1, false},
                                           TurnCase{"RightClick", kUp, kPressed, 0, false},
                                           TurnCase{"TwoButtons", kPressed, kPressed, 0, false},
                                           TurnCase{"HeldButton", kHeld, kUp, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A click on the last page runs the End(World) line after it, which clears the phase and requests
// the world scene.
TEST_F(StepTest, LastPageClickRunsTheEnd) {
    Play({"一", "\\End(World)"});
    EXPECT_TRUE(ClickStep());
    EXPECT_EQ(S().active, ScriptPhase::None);
    EXPECT_EQ(Requested(), SceneId::World);
}

// The first Step starts the fade and sets waiting. For the next 50 frames darkness climbs by 5
// from 0 while clicks leave the current line on 暗転後. After 250, the next frame stops at the 255
// limit and clears waiting and the direction. Only a later click runs Dark(In).
TEST_F(StepTest, FadeHoldsTextAndCommandsUntilItEnds) {
    Play({"\\Fade(Out)", "暗転後", "\\Dark(In)"});
    EXPECT_TRUE(Step());
    EXPECT_TRUE(S().waiting);
    for (int frame = 1; frame <= 50; ++frame) {
        ClickAt(400, 450);
        EXPECT_TRUE(Step());
        EXPECT_EQ(S().darkness, 5 * frame);
        EXPECT_EQ(Current(), "暗転後");
    }
    EXPECT_TRUE(Step());  // the 51st frame reaches 255
    EXPECT_EQ(S().darkness, 255);
    EXPECT_FALSE(S().waiting);
    EXPECT_EQ(S().fade_direction, 0);
    EXPECT_EQ(Page(), "暗転後");
    ClickStep();
    EXPECT_EQ(S().darkness, 0);  // the command after the page ran
}

// Speeds of 100, 0, a negative value and INT_MAX must each end within 300 frames at one end of the
// darkness range. The loop steps at least once, so a fade that never set waiting is still checked.
TEST_F(StepTest, FadeInFromDarkAndAnyFadeSpeedEnds) {
    for (const char* command : {"\\Fade(In,100)", "\\Fade(Out,0)", "\\Fade(Out,-7)", "\\Fade(In,2147483647)"}) {
        SCOPED_TRACE(command);
        Play({"\\Dark(Out)", command, "頁"});
        int frames = 0;
        while (S().waiting || frames == 0) {
            Step();
            ASSERT_LT(++frames, 300);
        }
        EXPECT_TRUE(S().darkness == 0 || S().darkness == 255);
    }
}

// Registers two music tracks and a select effect from one file, plus person 0 and job 0 with the
// names the Party line uses.
class SkipTest : public StepTest {
protected:
    void SetUp() override {
        WriteSound("m.wav");
        SoundManager& sound = Sounds();
        sound.RegisterSound("m.wav", "first", kMusic, 255, false);
        sound.RegisterSound("m.wav", "second", kMusic, 255, false);
        sound.RegisterSound("m.wav", "select", kEffect, 255, true);
        Db().persons[0] = PersonDef{};
        Db().persons[0].number = 0;
        Db().persons[0].name = Sj("リオ");
        Db().jobs[0].number = 0;
        Db().jobs[0].name = Sj("剣士");
    }
    // Clicks at (700, 320), close to where MessageWindowLayout finds the スキップ label drawn (675,
    // 317), then steps once.
    void ClickSkip() {
        ClickAt(700, 320);
        EXPECT_TRUE(Step());
    }
};

// The skip passes over both music lines and the Party line up to End(Battle). Only the later
// track, second, plays. The party stays empty, the End line runs and requests battle, and the
// select effect is heard.
TEST_F(SkipTest, KeepsTheLastMusicAndRunsTheStopLineOnly) {
    Play({"始まり", "\\Sound(first,BGM,TRUE)", "台詞", "\\Sound(second,BGM,TRUE)",
          "\\Party(Add,0,リオ,剣士,None,None,None)", "台詞二", "\\End(Battle)"});
    ClickSkip();
    EXPECT_TRUE(Sounds().IsPlaying("second"));
    EXPECT_FALSE(Sounds().IsPlaying("first"));
    EXPECT_EQ(Requested(), SceneId::Battle);
    EXPECT_EQ(S().active, ScriptPhase::None);
    EXPECT_TRUE(Player().party[0].Empty());
    EXPECT_EQ(Sounds().CurrentSecond(), "select");
}

// The skip halts at the Option line and runs it. The Name line before it has no effect.
TEST_F(SkipTest, StopsAtAChoiceAndShowsIt) {
    Play({"始まり", "\\Name(リオ)", "\\Option(どうする？,行く,戻る,A,B)", "\\Label(A)", "行く",
          "\\Label(B)", "戻る"});
    ClickSkip();
    EXPECT_TRUE(S().option_mode);
    EXPECT_EQ(S().speaker, "");  // passed over, not executed
}

// A Message line also halts the skip: its popup shows, and the page after it becomes current.
TEST_F(SkipTest, MessageStopLineShowsTheFollowingPage) {
    Play({"始まり", "途中", "\\Message(10,10,説明だよ)", "次の頁"});
    ClickSkip();
    EXPECT_TRUE(S().popup_shown);
    EXPECT_EQ(Page(), "次の頁");
}

// A file that ends with CR LF ends with an empty line: with no stop command ahead, a skip
// must not leave the player on that blank page, nor let the next click replay the script
// from its first line with its commands.
TEST_F(SkipTest, WithNoStopAheadKeepsTheMusicAndEndsTheScript) {
    Play({"始まり", "\\Sound(second,BGM,TRUE)", "途中", "最後", ""});
    ClickSkip();
    EXPECT_TRUE(Sounds().IsPlaying("second"));
    EXPECT_EQ(S().active, ScriptPhase::None);
    EXPECT_EQ(Requested(), SceneId::None);  // the scene decides where to go on
    // A click after the skipped end must return false and leave the phase cleared.
    EXPECT_FALSE(ClickStep());  // no page, and no replay from the first line
    EXPECT_EQ(S().active, ScriptPhase::None);
}

// Music A, then B, then A again: B's start unloaded A, so A must be loaded again to play.
// A music line without its loop argument is not preloaded with the script and is loaded
// when it plays.
TEST_F(SkipTest, MusicIsLoadedWhenItIsAboutToPlay) {
    // third is registered after SetUp, and its line has no loop argument, so after Play its handle
    // is still 0. The loop then moves to each page, steps once and checks that page's music,
    // including first again on page three.
    Sounds().RegisterSound("m.wav", "third", kMusic, 255, false);
    Play({"\\Sound(first,BGM,TRUE)", "一", "\\Sound(second,BGM,TRUE)", "二",
          "\\Sound(first,BGM,TRUE)", "三", "\\Sound(third,BGM)", "四", "\\End(World)"});
    EXPECT_EQ(Sounds().Find("third")->handle, 0);
    const char* expected[] = {"first", "second", "first", "third"};
    for (size_t page = 0; page < std::size(expected); ++page) {
        if (page > 0) ClickStep();
        Step();
        EXPECT_TRUE(Sounds().IsPlaying(expected[page])) << "page " << page + 1;
    }
}

// One Label(B) lies above the Option and one below it. After the first page, a click turns onto
// the Option and opens choice mode.
TEST_F(StepTest, OptionShowsRowsAndContinuesAfterTheLabelBelowIt) {
    WriteSound("s.wav");
    Sounds().RegisterSound("s.wav", "select", kEffect, 255, true);
    Play({"\\Label(B)", "上", "\\Option(どうする？,戦う,逃げる,A,B)", "\\Label(A)", "戦う台詞",
          "\\Label(B)", "逃げ台詞"});
    Step();
    ClickStep();
    ASSERT_TRUE(S().option_mode);

    // With the pointer at y 455, the 戦う row (drawn at 450) takes the hover colour 0x00FF99; the
    // question and the other row stay white. Rows are 40 apart from 410, all at x 242.
    Mouse().x = 300;
    Mouse().y = 455;  // row 1 under the pointer
    DrawScriptLayer(SceneId::Scenario, nullptr);
    std::vector<std::tuple<std::string, int, kit::Color>> rows;
    for (const kit::DrawCall* call : TextsDrawn())
        if (call->x == 242) rows.emplace_back(kit::ToUtf8(call->text), call->y, call->color);
    using Row = std::tuple<std::string, int, kit::Color>;
    EXPECT_EQ(rows, (std::vector<Row>{{"どうする？", 410, 0xFFFFFF},
                                      {"・戦う", 450, 0x00FF99},
                                      {"・逃げる", 490, 0xFFFFFF}}));

    ClickAt(300, 420);  // the question row is no choice
    EXPECT_TRUE(Step());
    EXPECT_TRUE(S().option_mode);
    // y 495 falls in the 逃げる row, drawn at 490. Because the page shown is 逃げ台詞, the B label below
    // the Option is the one taken, and the select effect plays.
    ClickAt(300, 495);
    EXPECT_TRUE(Step());
    EXPECT_FALSE(S().option_mode);
    EXPECT_FALSE(S().waiting);
    EXPECT_EQ(Page(), "逃げ台詞");
    EXPECT_EQ(Sounds().CurrentSecond(), "select");
}

// The second row names label Z, which does not exist. The line right after the Option is then
// passed over, and ここ shows.
TEST_F(StepTest, OptionWithAMissingLabelPassesOverTheNextLine) {
    Play({"\\Option(?,a,b,A,Z)", "飛ばされる", "ここ"});
    Step();
    ClickAt(300, 495);
    Step();
    EXPECT_EQ(Page(), "ここ");
}

// Option(?,a) has two arguments and Option(?,a,A,x) has four. Neither opens a choice, so the first
// Step runs both and stops at 頁.
TEST_F(StepTest, OptionNeedsAnOddCountOfAtLeastThree) {
    Play({"\\Option(?,a)", "\\Option(?,a,A,x)", "頁"});
    Step();
    EXPECT_FALSE(S().option_mode);
    EXPECT_EQ(Page(), "頁");
}

// Label and Jump repeat forever with no page. Each Step must still return, with the before phase
// still active.
TEST_F(StepTest, JumpLoopWithoutAPageStillEndsTheFrame) {
    Play({"\\Label(loop)", "\\Jump(loop)"});
    EXPECT_TRUE(Step());
    EXPECT_TRUE(Step());
    EXPECT_EQ(S().active, ScriptPhase::Before);
}

// Two commands and no text: Step must return even though it can run the commands round and round,
// and line_index must stay within the two lines.
TEST_F(StepTest, ScriptOfCommandsOnlyWrapsAroundWithinTheFrameLimit) {
    Play({"\\Dark(Out)", "\\Dark(In)"});
    EXPECT_TRUE(Step());
    EXPECT_GE(S().line_index, 0);
    EXPECT_LT(S().line_index, 2);
}

// The Click trigger must receive the Wait's arguments, with arguments[1] holding the 0 from
// Wait(Click,0). It clears waiting and trigger_wait only once fire is set, and always returns
// false.
TEST_F(StepTest, TriggerWaitLetsTheSceneRunUntilItFires) {
    bool fire = false;
    Global().triggers["Click"] = [&fire](const TextList& arguments, BattleState*) {
        EXPECT_EQ(arguments[1], "0");
        if (fire) Global().script.waiting = Global().script.trigger_wait = false;
        return false;
    };
    Play({"説明", "\\Wait(Click,0)", "\\Name(リオ)", "続き"});
    EXPECT_FALSE(ClickStep());  // turned the page onto the Wait: the battle runs meanwhile
    EXPECT_TRUE(S().trigger_wait);
    // While the trigger has not fired, Step returns false, so the scene keeps running.
    EXPECT_FALSE(Step());
    DrawScriptLayer(SceneId::Scenario, nullptr);
    EXPECT_TRUE(TextsDrawn().empty());  // no window while waiting for the player's action
    fire = true;
    EXPECT_FALSE(Step());  // fired: the lines after the Wait run in the same frame
    EXPECT_EQ(kit::ToUtf8(S().speaker), "リオ");
    EXPECT_EQ(Page(), "続き");
    // Once the trigger has fired, the page is under the script's control again and Step returns
    // true.
    EXPECT_TRUE(Step());
}

// A Wait that names a trigger missing from Global().triggers does not wait: the first Step already
// reaches 続き.
TEST_F(StepTest, WaitForAnUnknownTriggerDoesNotWait) {
    Play({"\\Wait(Nobody)", "続き"});
    EXPECT_TRUE(Step());
    EXPECT_EQ(Page(), "続き");
}

// PrepareScriptDisplay opens a battle script set by hand. The first step in the battle scene
// clears the view's hover once. In phases 2 and 9, and while busy, Step returns false, a click
// does not turn the page, and drawing adds no call to the log.
TEST_F(StepTest, BattlePausesWhileTheScriptShowsText) {
    FakeBattle battle;
    S().battle = Lines({"戦闘中の台詞", "\\End(Stay)"});
    S().active = ScriptPhase::Battle;
    PrepareScriptDisplay();
    EXPECT_TRUE(Step(SceneId::Battle, &battle));
    EXPECT_EQ(battle.hover_clears, 1);
    battle.phase = 1;
    EXPECT_TRUE(Step(SceneId::Battle, &battle));

    // Computer turns, end screens and animations: the script waits and shows nothing.
    for (auto [phase, busy] : {std::pair{2, false}, std::pair{9, false}, std::pair{0, true}}) {
        battle.phase = phase;
        battle.busy = busy;
        ClickAt(400, 450);
        EXPECT_FALSE(Step(SceneId::Battle, &battle));
        EXPECT_EQ(Page(), "戦闘中の台詞");
        const size_t before = game_.Log().Current().size();
        DrawScriptLayer(SceneId::Battle, &battle);
        EXPECT_EQ(game_.Log().Current().size(), before);
    }
    battle.phase = 0;
    battle.busy = false;
    EXPECT_TRUE(ClickStep());  // outside the battle scene the view is not asked
    EXPECT_EQ(S().active, ScriptPhase::None);
}

TEST_F(StepTest, MessageWindowLayout) {
    WritePicture("face.png");
    WritePicture("back.png");
    Assets().faces[Sj("リオ_0")].Set("face.png", 1, 1, true);
    Assets().face_back.Set("back.png", 1, 1, true);
    Play({"\\Name(リオ,0)", "一行目\\n二行目", "\\End(Stay)"});
    Step();
    Mouse().x = 700;
    Mouse().y = 300;
    DrawScriptLayer(SceneId::Scenario, nullptr);
    std::vector<std::tuple<std::string, int, int, kit::Color>> texts;
    for (const kit::DrawCall* call : TextsDrawn())
        texts.emplace_back(kit::ToUtf8(call->text), call->x, call->y, call->color);
    using Text = std::tuple<std::string, int, int, kit::Color>;
    EXPECT_EQ(texts, (std::vector<Text>{{"スキップ", 675, 317, 0x00FF99},
                                        {"オート", 574, 317, 0xFFFFFF},
                                        {"リオ", 35, 317, 0xFFFFFF},
                                        {"一行目", 242, 410, 0xFFFFFF},
                                        {"二行目", 242, 450, 0xFFFFFF}}));
    // Only picture calls at (22, 367) are counted, so other pictures drawn in the frame do not
    // change the count.
    int pictures_at_face = 0;
    for (const auto& call : game_.Log().Current())
        if (call.kind == kit::DrawCall::Kind::Picture && call.x == 22 && call.y == 367) ++pictures_at_face;
    EXPECT_EQ(pictures_at_face, 2);  // the face's background, then the face
}

// Fade(Out,100) steps twice. The last call drawn must be a box over the whole 800×600 screen with
// alpha 100.
TEST_F(StepTest, DarknessIsDrawnOverTheScreen) {
    Play({"\\Fade(Out,100)", "頁"});
    Step();
    Step();
    DrawScriptLayer(SceneId::Scenario, nullptr);
    ASSERT_FALSE(game_.Log().Current().empty());
    const kit::DrawCall& box = game_.Log().Current().back();
    EXPECT_EQ(box.kind, kit::DrawCall::Kind::Box);
    EXPECT_EQ(box.alpha, 100);
    EXPECT_EQ(box.x2, 800);
    EXPECT_EQ(box.y2, 600);
    EXPECT_TRUE(TextsDrawn().empty());  // a fade shows no window
}

}  // namespace
