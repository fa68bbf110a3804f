/*
 * Plays stages on the game's globals and reduces the outcomes to figures. PlayBattle seeds the
 * random source and runs one battle on auto battle up to a frame limit. PlayStage finds the story
 * point for a stage, rebuilds the player data there, marks the members kept out of the sortie, and
 * snapshots that data. It then restores the snapshot before each seed, because setting up and
 * sortieing a battle change the roster. TargetVerdict compares a row's win rate with the goal for
 * its difficulty.
 */
#include "balance/simulator.h"

#include <algorithm>

#include "balance/party_listing.h"
#include "data/tables/database.h"
#include "kit/kit.h"
#include "rules/battle/auto_sortie.h"
#include "rules/battle/battle_state.h"
#include "rules/scenario/global_state.h"

bool BattleOutcome::Won() const { return phase == kPhaseVictory; }
// Any phase that is neither victory nor defeat counts as a draw. This includes the phase returned
// when Initialize never reached the sortie.
bool BattleOutcome::Drawn() const { return phase != kPhaseVictory && phase != kPhaseDefeat; }

BattleOutcome PlayBattle(PlayerData& player, std::uint32_t seed, int max_frames,
                         std::ostream* draw_log) {
    // Seeded before the battle is built, so everything that draws from kit's random source during
    // set-up and play follows from `seed`.
    kit::SeedRandom(seed);
    GlobalState& global = Global();
    global.app_request = kRequestNothing;  // no quick start: the sortie is played
    global.mouse = MouseState{};           // nobody points at the field
    BattleState battle(player);
    // A story's battle script talks and waits for the player; it never moves a unit, so
    // the rules play the same without it.
    battle.on_battle_script = [](BattleState&) {};
    battle.Initialize();
    BattleOutcome outcome;
    if (battle.phase != kPhaseSortie) {
        outcome.phase = battle.phase;
        return outcome;
    }
    AutoSortie(battle);
    battle.BattleStart();
    battle.auto_battle = 1;
    // Read after BattleStart, from the party side's starting count.
    outcome.sortied = battle.sides[kSideParty].start;
    while (outcome.frames < max_frames && battle.phase != kPhaseVictory &&
           battle.phase != kPhaseDefeat) {
        battle.Update();
        battle.AnimationStep();
        ++outcome.frames;
    }
    outcome.phase = battle.phase;
    outcome.turns = battle.turn_counter;
    // For example, 6 units placed with 4 still alive at the end gives 2 lost.
    outcome.lost = battle.sides[kSideParty].start - battle.sides[kSideParty].live;
    if (draw_log != nullptr && outcome.Drawn()) {
        *draw_log << "#   draw: seed " << seed << ", turn " << outcome.turns << '\n';
        WriteStandingUnits(*draw_log, battle.units);
    }
    return outcome;
}

double StageFigures::WinRate() const {
    return battles > 0 ? static_cast<double>(wins) / battles : 0.0;
}
double StageFigures::MeanTurns() const {
    // Divides by the battles that ended, not by all battles: 10 battles with 3 draws and 84 turns
    // summed gives 84 / 7 = 12.0.
    return Ended() > 0 ? static_cast<double>(turns) / Ended() : 0.0;
}
double StageFigures::MeanLost() const {
    return battles > 0 ? static_cast<double>(lost) / battles : 0.0;
}

bool PlayStage(StoryReplay& story, const StageChoice& choice, int seeds, int max_frames,
               StageFigures& figures, std::ostream* draw_log) {
    figures = StageFigures{};
    figures.stage = choice.stage;
    figures.difficulty = choice.difficulty;
    figures.variant = choice.variant;
    // PointOf replays the story itself and rewrites the live player data, so it must run before
    // Prepare builds the data the battles use.
    figures.point = story.PointOf(choice.stage, choice.difficulty);
    if (!story.Prepare(figures.point.chapters, choice.difficulty)) return false;
    Player().current_stage = choice.stage;
    Player().stage_variant = choice.variant;
    KeepOutLimited(choice.stage);
    // Taken after the Limit commands have marked members, so every seed starts with the same
    // members kept out.
    const PlayerData prepared = Player();
    for (int seed = 1; seed <= seeds; ++seed) {
        // Every battle starts from the same data: set-up and sortie mark the roster.
        Player() = prepared;
        const BattleOutcome outcome =
            PlayBattle(Player(), static_cast<std::uint32_t>(seed), max_frames, draw_log);
        ++figures.battles;
        figures.wins += outcome.Won();
        figures.draws += outcome.Drawn();
        // A draw's turn count only reflects the frame limit, so it stays out of the turn sum.
        if (!outcome.Drawn()) figures.turns += outcome.turns;
        figures.lost += outcome.lost;
        // Placement can differ by seed, so the largest party seen is kept.
        figures.sortied = std::max(figures.sortied, outcome.sortied);
    }
    Player() = prepared;
    return true;
}

const char* TargetVerdict(const StageFigures& f) {
    if (StageKindOf(f.stage) != StageKind::Story) return "";
    // Difficulty 0 is judged against the standard goal and any other difficulty against the hard
    // one. A win rate of exactly 0.60 is "ok" on standard, and exactly 0.80 is "ok" on hard.
    if (f.difficulty == 0) return f.WinRate() >= kStandardLeastWinRate ? "ok" : "low";
    return f.WinRate() <= kHardMostWinRate ? "ok" : "high";
}
