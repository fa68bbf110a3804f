// The game's fast estimates against the plain reference: whole seeded battles played once
// with each must take the same actions and draw the same random numbers frame by frame
// (the trace carries a fingerprint of the random source after every frame with events).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "data/tables/database.h"
#include "kit/kit.h"
#include "rules/battle/battle_fixture.h"
#include "rules/battle/reference_ai.h"
#include "rules/scenario/global_state.h"

using namespace battle_test;

namespace {

struct StageMaker {
    std::function<void()> content;
    std::function<StageDef()> stage;
};

BattleRun Play(const StageMaker& maker, std::uint32_t seed, bool reference, int max_frames) {
    maker.content();
    Db().extra_stages[0] = maker.stage();
    PlayerData player;
    player.current_stage = 2000;
    Global().app_request = kRequestQuickBattle;
    kit::SeedRandom(seed);
    BattleState battle(player);
    if (reference) battle.estimator = reference::MakeEstimator();
    battle.Initialize();
    return PlayAutomatically(battle, max_frames, true);
}

// The first line where two traces part, or "" when they agree.
std::string FirstDifference(const BattleRun& a, const BattleRun& b) {
    const size_t n = std::min(a.trace.size(), b.trace.size());
    for (size_t i = 0; i < n; ++i)
        if (a.trace[i] != b.trace[i]) return "fast: " + a.trace[i] + "\nplain: " + b.trace[i];
    if (a.trace.size() != b.trace.size()) return "traces differ in length";
    return "";
}

void ExpectSameBattles(const StageMaker& maker, std::initializer_list<std::uint32_t> seeds,
                       int max_frames, bool must_end) {
    for (std::uint32_t seed : seeds) {
        const BattleRun fast = Play(maker, seed, false, max_frames);
        const BattleRun plain = Play(maker, seed, true, max_frames);
        EXPECT_EQ(FirstDifference(fast, plain), "") << "seed " << seed;
        EXPECT_EQ(fast.frames, plain.frames) << "seed " << seed;
        EXPECT_GT(fast.computer_steps, 50) << "seed " << seed;
        if (must_end) {
            EXPECT_TRUE(fast.phase == kPhaseVictory || fast.phase == kPhaseDefeat)
                << "seed " << seed;
        }
    }
}

// The built game's tables read into the database; false when the content is not built.
bool LoadBuiltContent() {
    const std::filesystem::path game = VQ_GAME_DIR;
    if (!std::filesystem::exists(game / "data/csv/st")) return false;
    ResetContent();
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(game);
    Db().LoadAll();
    std::filesystem::current_path(previous);
    return true;
}

// A quick battle skips the sortie: the party stands on every sortie cell instead, made
// from the units of the other sides in turn, so that each table has a fight on both sides.
void FillSortieCells(BattleState& b) {
    std::vector<const BattleUnit*> models;
    for (size_t side = 1; side < kSides; ++side)
        for (const BattleUnit& u : b.units[side])
            if (!u.Empty()) models.push_back(&u);
    if (models.empty()) return;
    size_t next = 0;
    for (int y0 = 0; y0 <= 24; y0 += 2) {
        for (int x = 0; x <= 16; ++x) {
            const MapCell* cell = b.map.Cell(x, y0 + x % 2);
            if (cell == nullptr || cell->kind != kCellSortie) continue;
            BattleUnit* slot = nullptr;
            for (BattleUnit& u : b.units[kSideParty])
                if (u.Empty() && slot == nullptr) slot = &u;
            if (slot == nullptr) break;
            const BattleUnit model = *models[next++ % models.size()];
            slot->Clear();
            slot->person = model.person;
            slot->job = model.job;
            for (size_t i = 0; i < 3; ++i) slot->attacks[i].number = model.attacks[i].number;
            slot->side = kSideParty;
            slot->x = x;
            slot->y = y0 + x % 2;
            BuildUnit(*slot);
            SetFacing(*slot, 0);
            slot->behaviour = {3, 1, 2};
        }
    }
    b.Rebuild();
}

// A stage of the loaded tables (story by difficulty and variant, or free) in a quick battle.
BattleRun PlayTable(int stage, int difficulty, int variant, std::uint32_t seed, bool reference,
                    int max_frames) {
    PlayerData player;
    player.current_stage = stage;
    player.difficulty = difficulty;
    player.stage_variant = variant;
    Global().app_request = kRequestQuickBattle;
    kit::SeedRandom(seed);
    BattleState battle(player);
    if (reference) battle.estimator = reference::MakeEstimator();
    battle.Initialize();
    FillSortieCells(battle);
    return PlayAutomatically(battle, max_frames, true);
}

// Both players on one table for each seed; answers the fast run's computer steps.
int ExpectSameOnTable(int stage, int difficulty, int variant,
                      std::initializer_list<std::uint32_t> seeds, int max_frames) {
    int steps = 0;
    for (std::uint32_t seed : seeds) {
        const BattleRun fast = PlayTable(stage, difficulty, variant, seed, false, max_frames);
        const BattleRun plain = PlayTable(stage, difficulty, variant, seed, true, max_frames);
        EXPECT_EQ(FirstDifference(fast, plain), "")
            << "stage " << stage << "_" << difficulty << "_" << variant << " seed " << seed;
        steps += fast.computer_steps;
    }
    return steps;
}

}  // namespace

TEST(FastVsReference, SmallBattlesAgree) {
    ExpectSameBattles({BuildSmallContent, SmallStage}, {1, 2, 3}, 40000, true);
}

TEST(FastVsReference, CrowdedBattlesAgreeToTheEnd) {
    ExpectSameBattles({BuildCrowdedContent, [] { return CrowdedStage(6); }}, {11, 12}, 60000, true);
}

TEST(FastVsReference, FullStressStageAgrees) {
    // The full stage is played for its first few hundred computer steps here; the
    // benchmark plays it to the end over more seeds.
    ExpectSameBattles({BuildCrowdedContent, [] { return CrowdedStage(16); }}, {21}, 4000, false);
}

// Computer units of aggression 0 never weigh the damage they could deal: the fast and the
// plain estimates must still choose alike.
TEST(FastVsReference, AggressionZeroAgrees) {
    const auto stage = [] {
        StageDef s = SmallStage();
        for (PlacementEntry& e : s.placements) e.behaviour[0] = 0;
        return s;
    };
    ExpectSameBattles({BuildSmallContent, stage}, {4, 5, 6}, 3000, false);
}

// Every story table the game ships, and its free stages, for the first turns of a few
// seeds each (the benchmark and the soak play them to the end).
TEST(FastVsReference, ShippedTablesAgree) {
    if (!LoadBuiltContent()) GTEST_SKIP() << "the content is not built in " << VQ_GAME_DIR;
    std::vector<std::string> keys;
    for (const auto& [key, def] : Db().story_stages)
        if (!def.placements.empty()) keys.push_back(key);
    ASSERT_GT(keys.size(), 40u);
    int steps = 0;
    for (const std::string& key : keys) {
        int stage = 0, difficulty = 0, variant = 0;
        ASSERT_EQ(std::sscanf(key.c_str(), "%d_%d_%d", &stage, &difficulty, &variant), 3) << key;
        steps += ExpectSameOnTable(stage, difficulty, variant, {1, 2}, 400);
    }
    EXPECT_GT(steps, 100 * static_cast<int>(keys.size()));
    int free_steps = 0;
    for (int stage = 1000; stage <= 1009; ++stage)
        if (!Db().FreeStage(stage)->enemy_types.empty())
            free_steps += ExpectSameOnTable(stage, 0, 0, {1, 2, 3}, 600);
    EXPECT_GT(free_steps, 0);
}
