// Seeded automatic battles on shipped stages (and on a small stage of the battle tests'
// own, which needs no built content), kept at the start of every turn of the
// player's side: a battle loaded from the suspend file written at any of those points,
// or rewound to one of them, plays on exactly as the uninterrupted battle did: the same
// events, the same random draws and the same final record.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/temp_dir.h"
#include "data/player/player_data.h"
#include "data/player/save_slots.h"
#include "data/player/suspend_file.h"
#include "data/tables/database.h"
#include "kit/headless_backend.h"
#include "kit/kit.h"
#include "rules/battle/auto_sortie.h"
#include "rules/battle/battle_fixture.h"
#include "rules/battle/battle_snapshot.h"
#include "rules/battle/turn_history.h"
#include "rules/scenario/global_state.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFrameLimit = 40'000;

struct StageCase {
    const char* name;
    int stage;
    int difficulty;
    int variant;
    std::uint32_t seed;
    bool small = false;  // the battle tests' small stage as extra stage 2000
};

// One point kept: the battle's bytes and how far the uninterrupted run had got.
struct KeptTurn {
    std::vector<std::uint8_t> bytes;
    size_t events = 0;
    int frame = 0;
};

struct Played {
    std::vector<std::string> events;
    std::vector<KeptTurn> kept;
    std::vector<std::uint8_t> final_record;
    std::string final_random;
    int phase = 0;
};

class ShippedBattle : public ::testing::TestWithParam<StageCase> {
  protected:
    void SetUp() override {
        const StageCase& c = GetParam();
        kit::Install(std::make_unique<kit::HeadlessBackend>());
        ResetGlobalState();
        if (c.small) {
            battle_test::BuildSmallContent();
            Db().extra_stages[0] = battle_test::SmallStage();
            prepared_ = PlayerData{};
            prepared_.current_stage = c.stage;
            return;
        }
        const fs::path game = VQ_GAME_DIR;
        if (!fs::exists(game / "init/pldat_init.vq"))
            GTEST_SKIP() << "the content is not built in " << game;
        fs::create_directory_symlink(game / "data", "data");
        fs::create_directory("init");
        fs::copy_file(game / "init/pldat_init.vq", "init/pldat_init.vq");
        Db() = GameDatabase{};
        Db().LoadAll();
        ReadSaveFiles();
        const bool present =
            c.stage >= 1000 ? !Db().free_stages[size_t(c.stage - 1000)].place.empty()
                            : Db().story_stages.count(StageKey(c.stage, c.difficulty, c.variant)) > 0;
        if (!present) GTEST_SKIP() << "no such stage in the content";
        Player() = PlayerData{};
        ASSERT_TRUE(ApplySaveSlot(kInitialSlot));
        Player().current_stage = c.stage;
        Player().difficulty = c.difficulty;
        Player().stage_variant = c.variant;
        prepared_ = Player();
    }

    // A battle of the case's stage built from the prepared player data, as the battle
    // scene builds it (no battle script: it never moves a unit).
    std::unique_ptr<BattleState> Build(PlayerData& player, std::vector<std::string>& events) {
        // The small stage places the party itself and starts at once.
        Global().app_request = GetParam().small ? kRequestQuickBattle : kRequestNothing;
        Global().mouse = MouseState{};
        auto battle = std::make_unique<BattleState>(player);
        battle->on_battle_script = [](BattleState&) {};
        battle->on_event = [&events](const std::string& e) { events.push_back(e); };
        battle->Initialize();
        return battle;
    }

    // Plays frames (the update, then the draw's animation step) until the battle ends,
    // keeping the battle at the end of every frame in which a turn of the player's side
    // began.
    static void Play(BattleState& b, Played& run, std::vector<std::string>& events, int frame) {
        for (; frame < kFrameLimit && b.phase != kPhaseVictory && b.phase != kPhaseDefeat;
             ++frame) {
            b.Update();
            b.AnimationStep();
            if (b.player_turn_began) {
                b.player_turn_began = 0;
                run.kept.push_back({CaptureLiveBattle(b), events.size(), frame + 1});
            }
        }
        run.phase = b.phase;
        run.final_record = CaptureLiveBattle(b);
        run.final_random = kit::RandomState();
    }

    Played Uninterrupted() {
        Played run;
        kit::SeedRandom(GetParam().seed);
        player_ = prepared_;
        battle_ = Build(player_, run.events);
        battle_->auto_battle = 1;
        if (!GetParam().small) {
            EXPECT_EQ(battle_->phase, kPhaseSortie);
            AutoSortie(*battle_);
            battle_->BattleStart();
        }
        if (battle_->player_turn_began) {
            battle_->player_turn_began = 0;
            run.kept.push_back({CaptureLiveBattle(*battle_), run.events.size(), 0});
        }
        Play(*battle_, run, run.events, 0);
        return run;
    }

    TempDir dir_;
    PlayerData prepared_;
    PlayerData player_;
    std::unique_ptr<BattleState> battle_;
};

void ExpectSameEnd(const Played& expected, const std::vector<std::string>& events_after,
                   const Played& got, size_t from) {
    ASSERT_LE(from, expected.events.size());
    const std::vector<std::string> tail(expected.events.begin() + static_cast<long>(from),
                                        expected.events.end());
    EXPECT_EQ(events_after, tail);
    EXPECT_EQ(got.phase, expected.phase);
    EXPECT_EQ(got.final_random, expected.final_random);
    EXPECT_TRUE(got.final_record == expected.final_record) << "the final records differ";
}

TEST_P(ShippedBattle, ResumedFromTheFileAtEveryTurnPlaysOnAsTheUninterruptedBattle) {
    const Played expected = Uninterrupted();
    ASSERT_GE(expected.kept.size(), 2u) << "a battle of one turn shows nothing";
    ASSERT_TRUE(expected.phase == kPhaseVictory || expected.phase == kPhaseDefeat);
    for (size_t k = 0; k < expected.kept.size(); ++k) {
        SCOPED_TRACE("turn kept " + std::to_string(k));
        const KeptTurn& turn = expected.kept[k];
        ASSERT_TRUE(WriteSuspendFile(turn.bytes, RealSaveFileOps()));
        const auto read = ReadSuspendFile();
        ASSERT_TRUE(read);
        ASSERT_EQ(*read, turn.bytes);

        // A later start of the program: another random state and fresh player data.
        kit::SeedRandom(12345);
        ResetGlobalState();
        PlayerData player;
        ASSERT_TRUE(LoadSnapshotPlayer(*read, player));
        Played got;
        auto battle = Build(player, got.events);
        ASSERT_TRUE(RestoreLiveBattle(*read, *battle));
        Play(*battle, got, got.events, turn.frame);
        ExpectSameEnd(expected, got.events, got, turn.events);
    }
}

TEST_P(ShippedBattle, RewoundToEveryEarlierTurnPlaysOnAsTheUninterruptedBattle) {
    const Played expected = Uninterrupted();
    ASSERT_GE(expected.kept.size(), 2u);
    // The same battle object, gone on to its end, goes back to each kept turn in turn,
    // from the last to the first, as the rewind list does.
    TurnHistory history;
    for (const KeptTurn& turn : expected.kept) history.Keep(static_cast<int>(history.Records().size()), {}, turn.bytes);
    for (size_t k = expected.kept.size(); k-- > 0;) {
        SCOPED_TRACE("rewound to turn kept " + std::to_string(k));
        std::vector<std::string> events;
        battle_->on_event = [&events](const std::string& e) { events.push_back(e); };
        ASSERT_TRUE(RestoreLiveBattle(history.Records()[k].snapshot, *battle_));
        Played got;
        Play(*battle_, got, events, expected.kept[k].frame);
        ExpectSameEnd(expected, events, got, expected.kept[k].events);
    }
}

// The small stage on two seeds, story stages at both difficulties and a free stage; each row is skipped where the
// content has no such stage.
INSTANTIATE_TEST_SUITE_P(
    Stages, ShippedBattle,
    ::testing::Values(StageCase{"Small1", 2000, 0, 0, 1, true},
                      StageCase{"Small4", 2000, 0, 0, 4, true}, StageCase{"Chapter0", 0, 0, 0, 3}, StageCase{"Chapter1", 1, 0, 0, 5},
                      StageCase{"Chapter2Hard", 2, 1, 0, 7}, StageCase{"Free0", 1000, 0, 0, 11}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
