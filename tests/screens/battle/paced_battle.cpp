/*
 * Runs the crowded stress stage headless the way the battle scene paces it, for comparisons
 * between seeds and speeds. Every defined attack first gets an effect name and variant in turn
 * from kEffects, so all kinds of effect set-up are exercised. The random source is seeded before
 * the battle is built, so a seed fixes the whole run. Each loop pass is one shown frame: Update,
 * then AnimationStep, then the frames RunUnshownFrames passes over for the speed, with every frame
 * counted in battle_frames. Events are logged with the battle frame at which they happened, and
 * the run ends with the final rounds, phase and the next four random draws.
 */
#include "screens/battle/paced_battle.h"

#include <array>

#include "kit/kit.h"
#include "rules/battle/battle_fixture.h"
#include "rules/battle/battle_state.h"
#include "rules/scenario/global_state.h"
#include "screens/battle/battle_pace.h"
#include "screens/effects/effect_catalogue.h"

namespace pace_test {

namespace {

// Effects of every kind of set-up: flights, a throw, beams and plain pictures.
constexpr std::array<const char*, 6> kEffects = {"Shoot",  "Bomb",  "Lay",
                                                 "Cannon", "Slash", "Blast"};

// True in the computer phase and its move and attack sub-phases, but only while the cursor side is
// not the party.
bool ComputerSidesTurn(const BattleState& b) {
    const bool computer_phase = b.phase == kPhaseComputer ||
                                b.phase == kPhaseComputer + kPhaseMove ||
                                b.phase == kPhaseComputer + kPhaseAttack;
    return computer_phase && b.cursor_side != kSideParty;
}

}  // namespace

PacedRun PlayCrowded(std::uint32_t seed, BattleSpeed speed, int rounds, int max_shown_frames) {
    battle_test::BuildCrowdedContent();
    // Attacks numbered -1 are skipped. The others cycle through the six effects by table index,
    // with variant i % 3; index 7, for example, gets "Bomb" with variant 1.
    for (int i = 0; i < kTableSize; ++i) {
        AttackDef& attack = Db().attacks[static_cast<std::size_t>(i)];
        if (attack.number == -1) continue;
        attack.effect_name = kEffects[static_cast<std::size_t>(i) % kEffects.size()];
        attack.effect_variant = i % 3;
    }
    Db().extra_stages[0] = battle_test::CrowdedStage(16);
    PlayerData player;
    player.current_stage = 2000;
    Global().app_request = kRequestQuickBattle;
    // Seeded after the content is built and before the battle is constructed, so Initialize and
    // every later draw follow from the seed.
    kit::SeedRandom(seed);
    BattleState battle(player);
    RegisterEffects(battle);
    battle.Initialize();
    battle.auto_battle = 1;
    // A cleared mouse state keeps pointer input out of automatic play.
    Global().mouse = MouseState{};

    PacedRun run;
    battle.on_event = [&](const std::string& e) {
        run.events.push_back(std::to_string(run.battle_frames) + ": " + e);
    };
    // The limits are checked before each shown frame: the frame cap, victory or defeat, and
    // turn_counter reaching rounds.
    for (; run.shown_frames < max_shown_frames; ++run.shown_frames) {
        if (battle.phase == kPhaseVictory || battle.phase == kPhaseDefeat) break;
        if (battle.turn_counter >= rounds) break;
        // Counted before Update, so a frame is judged by the state it starts in.
        if (ComputerSidesTurn(battle)) ++run.computer_shown_frames;
        battle.Update();
        battle.AnimationStep();
        ++run.battle_frames;
        RunUnshownFrames(battle, speed, [&] { ++run.battle_frames; });
    }
    run.rounds = battle.turn_counter;
    run.phase = battle.phase;
    // Four draws taken after the run show whether two runs left the random source in the same
    // state.
    for (int i = 0; i < 4; ++i) run.random_after.push_back(kit::Random(0x3FFFFFFF));
    // Detached before returning, because the handler writes into the local run by reference.
    battle.on_event = nullptr;
    return run;
}

}  // namespace pace_test
