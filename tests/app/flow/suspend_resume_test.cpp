// Leaving a battle at any moment and coming back: the program ends (the battle is
// written to the suspend file), a second start offers it on the title, a left click
// resumes it, and the frames that follow, under the same input, are those the battle
// would have shown had the program never ended. Also: a damaged file is refused, a right
// click keeps the file, the end of the battle removes it, and the rewind list goes back
// to the start of an earlier turn.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "common/temp_dir.h"
#include "data/player/player_data.h"
#include "data/player/suspend_file.h"
#include "data/tables/content_fixture.h"
#include "data/tables/database.h"
#include "data/units/field_geometry.h"
#include "kit/sjis.h"
#include "rules/battle/battle_snapshot.h"
#include "rules/scenario/global_state.h"
#include "rules/scenario/script_phases.h"
#include "screens/scenes/battle_scene.h"
#include "screens/scenes/resume_offer.h"
#include "support/headless_game.h"

namespace {

std::string Field(std::initializer_list<std::tuple<int, int, const char*>> cells) {
    std::string out;
    for (int row = 1; row <= 13; ++row) {
        for (int column = 0; column < 17; ++column) {
            const char* text = "0";
            for (const auto& [x, y, t] : cells)
                if (x == column && y == 2 * (row - 1) + (column % 2)) text = t;
            out += std::string(column ? "," : "") + text;
        }
        out += "\r\n";
    }
    return out;
}

// A hero against two bandits a few cells away; a battle script with a page and a wait
// for a click.
void WriteStage() {
    WriteTable("data/csv/ps/ps_0.csv", {"リーゼ,10,2", "0,0,0,0,0,0", "0"});
    WriteTable("data/csv/ps/ps_1.csv", {"山賊,0,0", "0,0,0,0,0,0", "0"});
    WriteTable("data/csv/jb/jb_0.csv",
               JobTable("剣士,20,6,6,2,1,10", "-1,-1,-1,100", "1,1,1,1,1,1,0,", "0,0,0,0,0,0"));
    WriteTable("data/csv/at/at_0.csv",
               AttackTable("斬撃,0,0,Slash", "1,1,40,2,0,0", "-1,-1,-1,50"));
    WriteFile("data/csv/st/st_0_0_0.csv",
              kit::ToSjis("試練,村,平原,enemy,1,100,,\r\n") +
                  Field({{8, 18, "sort"},
                         {8, 10, "1&0&1&6&0&0&-1&-1&5&1&0"},
                         {6, 10, "1&0&1&6&0&0&-1&-1&5&1&0"}}));
    WriteTable("data/scenario/stage_0_before.txt", {"ようこそ", "\\End(Battle)"});
    WriteTable("data/scenario/stage_0_battle.txt", {"戦いだ", "\\Wait(Click,0)", "\\End(Stay)"});
    WriteTable("data/scenario/stage_0_after.txt", {"勝った", "\\End(World)"});
    WriteTable("data/scenario/stage_0_result.txt", {"\\Attack(Item,斬撃,1)"});
}

// One frame's drawing as text, without picture handles (they number the pictures in
// the order a run loaded them) and without the rewind button, which a resumed battle
// shows unavailable until its next turn: the turns before it stay with the run that
// played them.
std::string FrameText(const std::vector<kit::DrawCall>& calls) {
    std::ostringstream out;
    for (const kit::DrawCall& c : calls) {
        if (c.kind == kit::DrawCall::Kind::Text && c.x == kRewindButtonLeft && c.y == 15) continue;
        out << static_cast<int>(c.kind) << ' ' << c.x << ',' << c.y << ' ' << c.x2 << ','
            << c.y2 << ' ' << c.x3 << ',' << c.y3 << ' ' << c.color << ' ' << c.alpha << ' '
            << c.thickness << ' ' << c.filled << ' ' << c.value << ' '
            << (c.kind == kit::DrawCall::Kind::Text ? kit::ToUtf8(c.text) : "") << '\n';
    }
    return out.str();
}

// The first line where two frames' drawings part, for a readable failure.
std::string FirstDifference(const std::string& got, const std::string& expected) {
    std::istringstream a(got), b(expected);
    std::string la, lb;
    for (int line = 0;; ++line) {
        const bool ha = static_cast<bool>(std::getline(a, la));
        const bool hb = static_cast<bool>(std::getline(b, lb));
        if (!ha && !hb) return "none";
        if (la != lb || ha != hb)
            return "call " + std::to_string(line) + ": got [" + (ha ? la : "end") + "] expected [" +
                   (hb ? lb : "end") + "]";
    }
}

constexpr int kResumeX = 400, kResumeY = 200;  // inside the question box
constexpr int kFramesCompared = 90;

// The same input after the suspended point in both runs: the pointer where the
// question's click leaves it, a click in the message window, the move command, a cell.
void AfterInput(HeadlessGame& g, int frame) {
    switch (frame) {
        case 0: g.MoveTo(kResumeX, kResumeY); break;
        case 4: g.Click(400, 590); break;
        case 12: g.Click(30, 45 + 15 * 1 + 7); break;
        case 20: g.MoveTo(CellCentreX(8), CellCentreY(16)); break;
        case 24: g.Click(CellCentreX(8), CellCentreY(16)); break;
        default: break;
    }
}

struct Moment {
    const char* name;
    int steps;  // how far the battle is played before the program ends
    int extra_frames;
    bool moving = false;  // then the hero is told to step forward
};

class SuspendResume : public ::testing::TestWithParam<Moment> {
  protected:
    void SetUp() override { WriteStage(); }

    std::unique_ptr<HeadlessGame> StartGame() {
        game_.reset();
        auto g = std::make_unique<HeadlessGame>(7);
        EXPECT_EQ(g->Start(), 1);
        return g;
    }
    static BATTLE* Battle(HeadlessGame& g) {
        BASESCENE* scene = g.Loop().Manager()->Current();
        return scene && scene->Id() == SceneId::Battle ? static_cast<BATTLE*>(scene) : nullptr;
    }
    static void ClickAndWait(HeadlessGame& g, int x, int y, int frames = 3) {
        g.Click(x, y);
        g.RunFrames(frames);
    }

    // The first run: a new game played up to step n of the battle.
    void PlayTo(HeadlessGame& g, int steps) {
        BattleUnit& hero = Player().party[0];
        hero.person = Db().Person(0);
        hero.job = Db().Job(0);
        hero.attacks[0].number = 0;
        BuildUnit(hero);
        StartNewGame();
        g.RunFrames(2);
        ClickAndWait(g, 400, 300);  // the before script ends: the sortie
        const std::vector<std::function<void()>> kSteps = {
            [&] { ClickAndWait(g, 400, 255); },        // 1 member 0 placed: the facing step
            [&] { ClickAndWait(g, 400, 231); },        // 2 facing chosen
            [&] {                                      // 3 the battle starts: its page
                ClickAndWait(g, 25, 108);
                ClickAndWait(g, 25, 108);
                g.RunFrames(1);
            },
            [&] { ClickAndWait(g, 400, 590); },        // 4 the tutorial's wait for a click
            [&] { ClickAndWait(g, 400, 590); },        // 5 the command phase
            [&] {                                      // 6 the end-turn dialog open
                ClickAndWait(g, 30, 45 + 15 * 4 + 7);
                ClickAndWait(g, 30, 45 + 15 * 4 + 7);
            },
            [&] { ClickAndWait(g, 400, 200, 1); },     // 7 the computer's turn
        };
        for (int i = 0; i < steps; ++i) kSteps[size_t(i)]();
    }

    std::unique_ptr<HeadlessGame> game_;
    TempDir dir_;
};

TEST_P(SuspendResume, TheResumedBattleShowsTheFramesItWouldHaveShown) {
    const Moment& m = GetParam();
    std::vector<std::string> expected;
    std::string written;
    {
        auto a = StartGame();
        PlayTo(*a, m.steps);
        if (m.moving) {
            ClickAndWait(*a, 30, 45 + 15 * 1 + 7);                 // 移動
            ClickAndWait(*a, CellCentreX(8), CellCentreY(18));     // the hero
            ClickAndWait(*a, CellCentreX(8), CellCentreY(16), 2);  // one cell forward
            ASSERT_TRUE(Battle(*a)->State().animation);
        }
        a->RunFrames(m.extra_frames);
        // The pointer goes where the second run's click on the question will leave it
        // (input reaches the game at the end of a frame, the scene in the next).
        a->MoveTo(kResumeX, kResumeY);
        a->RunFrames(1);
        ASSERT_NE(Battle(*a), nullptr);
        // The program ends here: the battle goes to the file. The first run goes on as
        // if it had not, for the frames to compare with.
        a->Loop().Manager()->Suspend();
        ASSERT_TRUE(SuspendFilePresent());
        // A real end leaves the file as the program wrote it at its end; this run goes
        // on and would write later turns over it.
        std::ifstream in("playdata/suspend.dat", std::ios::binary);
        written.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        for (int f = 0; f < kFramesCompared; ++f) {
            AfterInput(*a, f);
            a->RunFrames(1);
            expected.push_back(FrameText(a->Log().LastFrame()));
        }
    }
    std::ofstream("playdata/suspend.dat", std::ios::binary) << written;
    auto b = StartGame();
    ASSERT_FALSE(Global().suspended_battle.empty());
    b->RunFrames(2);
    EXPECT_TRUE(b->ShowsText("「試練」を再開しますか？"));
    b->Click(kResumeX, kResumeY);
    b->RunFrames(2);  // the click reaches the title; the battle is built in the next frame
    for (int f = 0; f < kFramesCompared; ++f) {
        AfterInput(*b, f);
        b->RunFrames(1);
        ASSERT_NE(Battle(*b), nullptr);
        const std::string got = FrameText(b->Log().LastFrame());
        ASSERT_TRUE(got == expected[size_t(f)]) << "frame " << f << ": " << FirstDifference(got, expected[size_t(f)]);
    }
    // Resuming does not remove the file.
    EXPECT_TRUE(SuspendFilePresent());
}

INSTANTIATE_TEST_SUITE_P(
    EachMoment, SuspendResume,
    ::testing::Values(Moment{"SortieRoster", 0, 0}, Moment{"SortieFacing", 1, 0},
                      Moment{"ScriptPage", 3, 0}, Moment{"TutorialWait", 4, 0},
                      Moment{"CommandPhase", 5, 0}, Moment{"OpenDialog", 6, 0},
                      Moment{"MoveAnimation", 5, 0, true}, Moment{"ComputerTurn", 7, 2},
                      Moment{"ComputerTurnLater", 7, 25}),
    [](const auto& info) { return std::string(info.param.name); });

using SuspendFileLife = SuspendResume;

TEST_F(SuspendFileLife, ARightClickKeepsTheFileAndTheEndOfTheBattleRemovesIt) {
    {
        auto a = StartGame();
        PlayTo(*a, 5);
        a->Loop().Manager()->Suspend();
    }
    {
        auto b = StartGame();
        b->RunFrames(2);
        b->Click(400, 300, kit::kMouseRight);
        b->RunFrames(3);
        EXPECT_FALSE(b->ShowsText("「試練」を再開しますか？"));
        EXPECT_FALSE(ResumeOfferOpen());
        EXPECT_EQ(b->Loop().Manager()->Current()->Id(), SceneId::Title);
        EXPECT_TRUE(SuspendFilePresent());
    }
    auto c = StartGame();
    c->RunFrames(2);
    c->Click(kResumeX, kResumeY);
    c->RunFrames(3);
    BATTLE* battle = Battle(*c);
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->State().phase, kPhaseCommand);
    // Automatic play to the end: the file goes with the battle.
    ClickAndWait(*c, 700, 110);
    ClickAndWait(*c, 700, 110);
    for (int i = 0; i < 3000 && Battle(*c) && Battle(*c)->State().phase != kPhaseVictory &&
                    Battle(*c)->State().phase != kPhaseDefeat;
         ++i)
        c->RunFrames(1);
    ASSERT_TRUE(Battle(*c));
    ASSERT_TRUE(Battle(*c)->State().phase == kPhaseVictory || Battle(*c)->State().phase == kPhaseDefeat);
    c->RunFrames(1);
    EXPECT_FALSE(SuspendFilePresent());
}

TEST_F(SuspendFileLife, ADamagedFileIsRefusedAndTheGameStartsAsUsual) {
    {
        auto a = StartGame();
        PlayTo(*a, 5);
        a->Loop().Manager()->Suspend();
    }
    const std::string path = "playdata/suspend.dat";
    std::string whole;
    {
        std::ifstream in(path, std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::vector<std::pair<const char*, std::string>> kDamaged = {
        {"truncated", whole.substr(0, whole.size() / 2)},
        {"another version", whole.substr(0, 8) + '\x7f' + whole.substr(9)},
        {"a flipped bit", whole.substr(0, 100) + char(whole[100] ^ 4) + whole.substr(101)},
        {"garbage", std::string(5000, '\xA5')},
    };
    for (const auto& [name, bytes] : kDamaged) {
        SCOPED_TRACE(name);
        std::ofstream(path, std::ios::binary) << bytes;
        auto b = StartGame();
        EXPECT_TRUE(Global().suspended_battle.empty());
        b->RunFrames(3);
        EXPECT_FALSE(b->ShowsText("「試練」を再開しますか？"));
        // The refused file is left alone.
        std::ifstream in(path, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), bytes);
    }
}

TEST_F(SuspendFileLife, TheRewindListGoesBackToTheStartOfAnEarlierTurn) {
    auto a = StartGame();
    PlayTo(*a, 5);
    BATTLE* battle = Battle(*a);
    ASSERT_NE(battle, nullptr);
    ASSERT_EQ(battle->Keeper().History().Records().size(), 1u);
    const std::vector<std::uint8_t> first_turn = battle->Keeper().History().Records()[0].snapshot;
    // The turn ends; the computer plays; the next turn of the player begins.
    ClickAndWait(*a, 30, 45 + 15 * 4 + 7);
    ClickAndWait(*a, 30, 45 + 15 * 4 + 7);
    ClickAndWait(*a, 400, 200);
    ASSERT_NE(battle->State().phase, kPhaseCommand);
    for (int i = 0; i < 2000 && battle->State().phase != kPhaseCommand; ++i) a->RunFrames(1);
    ASSERT_EQ(battle->State().phase, kPhaseCommand);
    a->RunFrames(2);
    ASSERT_EQ(battle->Keeper().History().Records().size(), 2u);
    EXPECT_TRUE(battle->Keeper().RewindOffered());

    // The button opens the list; a right click closes it; the button again, and the
    // first row goes back.
    ClickAndWait(*a, 95, 20);
    EXPECT_TRUE(battle->Keeper().ListOpen());
    EXPECT_TRUE(a->ShowsText("戻るターンの選択"));
    a->Click(400, 300, kit::kMouseRight);
    a->RunFrames(3);
    EXPECT_FALSE(battle->Keeper().ListOpen());
    EXPECT_EQ(battle->Keeper().History().Records().size(), 2u);
    ClickAndWait(*a, 95, 20);
    ASSERT_TRUE(battle->Keeper().ListOpen());
    // The battle goes back at the end of the click's frame.
    a->Click(300, kRewindListTop + 5);
    a->RunFrames(2);
    EXPECT_FALSE(battle->Keeper().ListOpen());
    EXPECT_EQ(battle->Keeper().History().Records().size(), 1u);
    EXPECT_EQ(battle->State().turn_counter, ReadSnapshotSummary(first_turn)->turn);
    // The battle is the first turn's again, to the last byte (the mouse aside, which
    // stays with the player's hand).
    const auto now = CaptureBattle(battle->State(), SnapshotRun{});
    PlayerData scratch_player;
    BattleState scratch(scratch_player);
    scratch.stage_number = battle->State().stage_number;
    scratch.stage = battle->State().stage;  // the title the record is headed with
    SnapshotRun run{};
    ASSERT_TRUE(LoadBattle(first_turn, scratch, run));
    EXPECT_TRUE(CaptureBattle(scratch, SnapshotRun{}) == now);
}

TEST_F(SuspendFileLife, RewindIsOffOnHardUnlessTheSettingAllowsIt) {
    auto a = StartGame();
    PlayTo(*a, 5);
    BATTLE* battle = Battle(*a);
    ASSERT_NE(battle, nullptr);
    EXPECT_TRUE(battle->Keeper().RewindOffered());
    Player().difficulty = 1;
    EXPECT_FALSE(battle->Keeper().RewindOffered());
    ClickAndWait(*a, 95, 20);
    EXPECT_FALSE(battle->Keeper().ListOpen());
    Global().comfort.rewind_on_hard = true;
    EXPECT_TRUE(battle->Keeper().RewindOffered());
    // A script holding the battle (a page, a tutorial step) owns the clicks: the button is
    // not offered then, so it is grey instead of lighting up and doing nothing.
    const ScriptPhase before = Global().script.active;
    Global().script.active = ScriptPhase::Battle;
    EXPECT_FALSE(battle->Keeper().RewindOffered());
    Global().script.active = before;
    EXPECT_TRUE(battle->Keeper().RewindOffered());
}

}  // namespace
