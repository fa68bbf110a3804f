// Plays stages automatically from seeds and counts how the battles end: the figures the
// campaign's difficulty is tuned to. Single-threaded on the game's globals; the working
// directory must be a game folder whose tables are loaded and whose save files are read.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

#include "balance/story_replay.h"
#include "data/player/player_data.h"

// Frames one battle may take before it counts as a draw.
constexpr int kDefaultMaxFrames = 100'000;

struct BattleOutcome {
    int phase = 0;    // 9 won, -9 lost, anything else: the frame limit passed first
    int turns = 0;    // the battle's turn counter at the end
    int sortied = 0;  // party units that took the field
    int lost = 0;     // of those, dead at the end
    int frames = 0;
    bool Won() const;
    bool Drawn() const;
};

// Plays the current stage of `player` (its stage number, difficulty and party) once:
// seeds the random source, sets the battle up, places the party automatically, starts it
// and runs it on auto battle until it is won or lost or `max_frames` frames have passed.
// A battle the frame limit ends is written to `draw_log` when one is given: its seed and
// turn and the units still standing, so a stalemate can be told from a long fight.
BattleOutcome PlayBattle(PlayerData& player, std::uint32_t seed, int max_frames,
                         std::ostream* draw_log = nullptr);

// A stage as the player meets it: its number, the difficulty, and the variant of its table
// that the story's choice picked (always 0 for free and extra stages).
struct StageChoice {
    int stage = 0;
    int difficulty = 0;
    int variant = 0;
};

// One stage on one difficulty and variant over every seed.
struct StageFigures {
    int stage = 0;
    int difficulty = 0;
    int variant = 0;
    StoryPoint point;
    int sortied = 0;  // party units placed (the largest over the seeds)
    int battles = 0;
    int wins = 0;
    int draws = 0;  // counted among the losses as well
    // A draw's turn count only tells how long the frame limit is: turns are summed over
    // the battles that ended, party units lost over every battle.
    long long turns = 0;
    long long lost = 0;

    int Losses() const { return battles - wins; }
    int Ended() const { return battles - draws; }
    double WinRate() const;
    // Over the battles that ended; 0 when every one was a draw.
    double MeanTurns() const;
    double MeanLost() const;
};

// Plays the chosen stage with seeds 1 .. seeds, from the player data of the point of the
// story where it is first played, with the members its before script keeps out of the
// sortie marked. False when there is no initial player data. The live player data is left
// as the battles started from.
bool PlayStage(StoryReplay& story, const StageChoice& choice, int seeds, int max_frames,
               StageFigures& figures, std::ostream* draw_log = nullptr);

// The goals the campaign is tuned to: on the standard difficulty the automatic party wins
// every story stage at least this often, on the hard one at most this often.
constexpr double kStandardLeastWinRate = 0.60;
constexpr double kHardMostWinRate = 0.80;
// "ok", "low" (standard below its goal), "high" (hard above its goal), or "" for the
// stages without a goal (free and extra stages).
const char* TargetVerdict(const StageFigures& figures);
