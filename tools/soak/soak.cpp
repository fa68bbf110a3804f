/*
 * Parses the soak options, expands them into a plan of battles (stage, difficulty, table variant),
 * and plays each planned battle once per seed through a single GameLoop on the headless backend.
 * RunSoak starts the game once inside a GameScope. Before every seed it asks StoryReplay to
 * rebuild the player data of the stage's story point, so a victory's result script does not carry
 * into the next battle. BattleRunner drives one battle frame by frame: it requests the battle
 * scene, makes the sortie, switches on automatic play, clicks through shown script pages, moves
 * the pointer and reports an Outcome. SoakMain times the run, prints the totals and exits with
 * status 1 when any battle hung.
 */
#include "soak/soak.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <tuple>

#include "app/app.h"
#include "balance/game_scope.h"
#include "balance/stage_list.h"
#include "balance/story_replay.h"
#include "data/player/player_data.h"
#include "data/player/save_slots.h"
#include "data/tables/database.h"
#include "data/tables/stage_loader.h"
#include "data/units/field_geometry.h"
#include "kit/headless_backend.h"
#include "kit/kit.h"
#include "rules/battle/auto_sortie.h"
#include "rules/scenario/global_state.h"
#include "rules/scenario/script_file.h"
#include "screens/common/assets.h"
#include "screens/scene/scene.h"
#include "screens/scenes/battle_scene.h"

namespace {

// Printed after every usage error and for --help; its stated defaults match the initialisers of
// SoakOptions and must be kept in step with them.
constexpr const char* kUsage =
    "usage: soak [--help] [--game DIR] [--stages LIST] [--seeds N] [--first-seed S]\n"
    "            [--difficulty 0|1|both] [--stall-frames F] [--max-turns T] [--verbose]\n"
    "Plays stages by automatic play through the game's frame loop on the headless kit:\n"
    "every frame updates the battle scene and draws its whole display and effects. Story\n"
    "stages are played in every variant of their tables, each from the player data of its\n"
    "point in the story; the battle script plays over the battle and its pages are turned\n"
    "as they show.\n"
    "  --game DIR          the built game folder (default build/game)\n"
    "  --stages LIST       stage numbers and ranges joined by commas (0,3-5,1000), or the\n"
    "                      words story, free, extra, all (default all)\n"
    "  --seeds N           battles per stage, difficulty and variant (default 3)\n"
    "  --first-seed S      the first seed (default 1); seeds S .. S+N-1 are played\n"
    "  --difficulty D      0 standard, 1 hard, both (default)\n"
    "  --stall-frames F    frames without a new turn after which a battle is stuck: a\n"
    "                      failure (default 20000)\n"
    "  --max-turns T       turns after which a battle that still runs has timed out: listed,\n"
    "                      not a failure (default 150)\n"
    "  --verbose           a line per battle\n"
    "Prints soak_battles=<n> and soak_frames=<n> among its totals.\n"
    "Exit status: 0 no battle stuck; 1 a battle stuck or the folder cannot be used; 2 usage.\n";

// Where the pointer clicks to turn a page: inside the message box, below the field.
constexpr int kPageX = 400, kPageY = 470;
// Frames the end screen is drawn before the next battle is set up.
constexpr int kEndScreenFrames = 30;
// The pointer wanders to a new place this often, so hovering is drawn too.
constexpr int kPointerPeriod = 24;

// Returns the first problem as a message, or nullopt on success; any option not given keeps its
// SoakOptions default. Both --name=value and --name value are accepted, so --seeds=5 and --seeds 5
// both set seeds to 5. Each --stages value is parsed into the same StageList, which becomes
// o.stages only once all arguments are read.
std::optional<std::string> ParseArgs(const std::vector<std::string>& args, SoakOptions& o,
                                     bool& help) {
    StageList stages;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        // Only an argument that starts with -- is split at its first '='. So '-h=x' stays whole,
        // matches no name and is rejected as an unexpected argument.
        if (const size_t eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        }
        // Flags take no value. The conditional picks which bool to set, so --help and -h both set
        // help.
        if (name == "--help" || name == "-h" || name == "--verbose") {
            if (value) return name + " takes no value";
            (name == "--verbose" ? o.verbose : help) = true;
            continue;
        }
        if (name != "--game" && name != "--stages" && name != "--seeds" && name != "--first-seed" &&
            name != "--difficulty" && name != "--stall-frames" && name != "--max-turns")
            return "unexpected argument '" + args[i] + "'";
        // Without '=', the next argument is taken as the value even if it starts with --; for
        // example '--game --verbose' sets game to '--verbose'.
        if (!value) {
            if (i + 1 >= args.size()) return name + " needs a value";
            value = args[++i];
        }
        if (name == "--game") {
            o.game = *value;
        } else if (name == "--stages") {
            if (!ParseStageList(*value, stages)) return "bad stage list '" + *value + "'";
        } else if (name == "--difficulty") {
            // Any text other than 0, 1 or both is rejected; a single difficulty replaces the
            // default pair.
            if (*value == "both")
                o.difficulties = {0, 1};
            else if (*value == "0" || *value == "1")
                o.difficulties = {*value == "1" ? 1 : 0};
            else
                return "--difficulty is 0, 1 or both";
        } else {
            // The remaining options are all numbers. --first-seed may be 0, but the others must be
            // at least 1, so --seeds 0 or --stall-frames 0 is a usage error.
            const std::optional<int> n = ParseNumber(*value);
            if (!n || *n < (name == "--first-seed" ? 0 : 1))
                return name + " needs a number of at least " + (name == "--first-seed" ? "0" : "1");
            if (name == "--seeds") o.seeds = *n;
            if (name == "--first-seed") o.first_seed = static_cast<std::uint32_t>(*n);
            if (name == "--stall-frames") o.stall_frames = *n;
            if (name == "--max-turns") o.max_turns = *n;
        }
    }
    // Named words are merged into the numbered stages. When --stages is not given, o.stages stays
    // empty, and Plan reads that as every stage.
    stages.grouped.insert(stages.named.begin(), stages.named.end());
    o.stages.assign(stages.grouped.begin(), stages.grouped.end());
    return std::nullopt;
}

// One battle of the plan: a stage on a difficulty in one variant of its table.
struct Battle {
    int stage;
    int difficulty;
    // Index of the stage's table for this difficulty; Plan numbers variants from 0 up to the first
    // one that has no table.
    int variant;
};

// The battles of the options that have tables, in stage order; story stages in every
// variant (variants are numbered from 0 without gaps).
std::vector<Battle> Plan(const SoakOptions& o) {
    // An empty stage list means the stages of the word "all".
    std::vector<int> stages = o.stages;
    if (stages.empty()) {
        const std::set<int> all = StagesOfWord("all");
        stages.assign(all.begin(), all.end());
    }
    std::vector<Battle> plan;
    for (int stage : stages)
        for (int d : o.difficulties)
            for (int v = 0; StageHasTable(stage, d, v); ++v) plan.push_back({stage, d, v});
    return plan;
}

// Result of one BattleRunner::Play. Every failure sets both stuck and problem, while a timeout
// leaves stuck false and puts the surviving units in problem.
struct Outcome {
    int phase = 0;  // 9 won, -9 lost; anything else: timed out or stuck
    // Counts every call to Frame, including the first setup frame and the end-screen frames.
    int frames = 0;
    // The battle's turn counter as read after the last loop frame.
    int turns = 0;
    int longest_turn = 0;  // frames
    bool stuck = false;
    std::string problem;
};

// Runs the game's frame loop over one battle. The scene is set up as the story scene's
// \End(Battle) leaves it: scripts loaded, none active, the battle requested.
class BattleRunner {
  public:
    // Holds references only, so the loop, backend and options must outlive the runner, as
    // RunSoak's locals do.
    BattleRunner(GameLoop& loop, kit::HeadlessBackend& backend, const SoakOptions& o)
        : loop_(loop), backend_(backend), o_(o) {}

    // Returns after victory or defeat plus the end-screen frames. It returns early when the loop
    // ends, when the scene or the sortie is missing, when the stall limit passes or when the turn
    // limit passes.
    Outcome Play(const Battle& battle, std::uint32_t seed) {
        Outcome out;
        // The pointer's wandering has its own source, apart from the game's.
        std::mt19937 pointer(seed);
        kit::SeedRandom(seed);
        Global().app_request = kRequestNothing;
        LoadStageScripts(battle.stage);
        Global().script.active = ScriptPhase::None;
        RequestScene(SceneId::Battle);
        // Sound events left from start-up or from the previous battle are dropped before this
        // battle's first frame.
        backend_.ClearSoundEvents();
        // This first frame lets the loop act on the scene request; only after it can the current
        // scene be checked for the battle.
        if (!Frame(out)) return out;
        BASESCENE* scene = loop_.Manager()->Current();
        if (scene == nullptr || scene->Id() != SceneId::Battle) {
            out.problem = "the battle scene did not start";
            out.stuck = true;
            return out;
        }
        // The Id check just above is what allows this downcast to BATTLE.
        BattleState& b = static_cast<BATTLE*>(scene)->State();
        // A battle that opens in any phase other than sortie cannot be played this way, so it
        // counts as stuck.
        if (b.phase != kPhaseSortie) {
            out.problem = "no sortie (phase " + std::to_string(b.phase) + ")";
            out.stuck = true;
            return out;
        }
        // The sortie as a hurried player makes it, then 自動戦闘 for the whole battle.
        AutoSortie(b);
        // BattleStart follows the sortie placed just above, and automatic play is switched on only
        // after the battle has started.
        b.BattleStart();
        b.auto_battle = 1;

        // Frame count at the last turn change; both stall detection and longest_turn measure from
        // it.
        int last_turn = b.turn_counter, last_turn_frame = out.frames;
        while (b.phase != kPhaseVictory && b.phase != kPhaseDefeat) {
            // A shown page is turned by a press queued for one frame and a release for the next,
            // inside the message box. The wandering pointer stays still while a page shows.
            if (PageShown()) {
                backend_.Queue({.x = kPageX, .y = kPageY, .buttons = kit::kMouseLeft});
                backend_.Queue({.x = kPageX, .y = kPageY});
            } else if (out.frames % kPointerPeriod == 0) {
                Wander(pointer);
            }
            if (!Frame(out)) return out;
            // Any change of turn_counter counts as a new turn, and the gap since the previous
            // change feeds longest_turn.
            if (b.turn_counter != last_turn) {
                out.longest_turn = std::max(out.longest_turn, out.frames - last_turn_frame);
                last_turn = b.turn_counter;
                last_turn_frame = out.frames;
            }
            out.turns = b.turn_counter;
            // With the default 20000, a turn begun at frame 500 that has not changed by frame
            // 20500 stops the battle as stuck.
            if (out.frames - last_turn_frame >= o_.stall_frames) {
                out.stuck = true;
                out.problem = "no new turn for " + std::to_string(o_.stall_frames) +
                              " frames (phase " + std::to_string(b.phase) + ", turn " +
                              std::to_string(b.turn_counter) + ")";
                break;
            }
            // The test is strictly greater, so with max_turns 150 the battle is cut off once turn
            // 151 is reached. stuck stays false, which makes it a timeout.
            if (b.turn_counter > o_.max_turns) {
                out.problem = "still alive: " + LiveUnits(b);
                break;
            }
        }
        out.phase = b.phase;
        // The turn still running when the loop stopped is included, so its frames also count
        // towards longest_turn.
        out.longest_turn = std::max(out.longest_turn, out.frames - last_turn_frame);
        // The end screen is drawn for a while, as the player sees it before clicking.
        const bool ended = out.phase == kPhaseVictory || out.phase == kPhaseDefeat;
        // Only a won or lost battle draws the end screen. A failing Frame ends the loop early and
        // marks the outcome stuck.
        for (int i = 0; ended && i < kEndScreenFrames && Frame(out); ++i) {
        }
        return out;
    }

  private:
    // Every frame is counted, whether it succeeds or not. A loop result other than 1 marks the
    // battle stuck, and every caller stops at once on false.
    bool Frame(Outcome& out) {
        ++out.frames;
        if (loop_.Frame() == 1) return true;
        out.stuck = true;
        out.problem = "the frame loop ended";
        return false;
    }
    // "party 1/3, enemy 2/5" for the sides that took the field.
    static std::string LiveUnits(const BattleState& b) {
        // The names follow the order of b.sides. A side whose start is 0 never took the field and
        // is left out of the text.
        static const char* kNames[kSides] = {"party", "enemy", "third army", "allies"};
        std::string out;
        for (int side = 0; side < kSides; ++side) {
            const SideTotals& t = b.sides[static_cast<size_t>(side)];
            if (t.start == 0) continue;
            out += (out.empty() ? "" : ", ") + std::string(kNames[side]) + " " +
                   std::to_string(t.live) + "/" + std::to_string(t.start);
        }
        return out;
    }
    // True only while a script window shows a page the player must click past. A script must be
    // active, its window open and not waiting, and the current line must not be a backslash
    // command.
    static bool PageShown() {
        const ScriptState& s = Global().script;
        return s.active != ScriptPhase::None && s.window_active && !s.waiting &&
               !s.CurrentLine().starts_with("\\");
    }
    // The pointer to a cell of the field or anywhere on the screen.
    void Wander(std::mt19937& rng) {
        int x, y;
        // Three draws in four aim at a field cell, and one in four lands anywhere on the 800 by
        // 600 screen.
        if (rng() % 4 != 0) {
            const int column = static_cast<int>(rng() % kFieldColumns);
            // The row draw is doubled and offset by the column's parity, so odd columns get odd
            // rows; for example, column 3 with draw 5 gives row 11.
            const int row = 2 * static_cast<int>(rng() % 13) + column % 2;
            x = CellCentreX(column);
            y = CellCentreY(row);
        } else {
            x = static_cast<int>(rng() % 800);
            y = static_cast<int>(rng() % 600);
        }
        backend_.Queue({.x = x, .y = y});
    }

    GameLoop& loop_;
    kit::HeadlessBackend& backend_;
    const SoakOptions& o_;
};

std::string Describe(const Battle& b, std::uint32_t seed) {
    return "stage " + std::to_string(b.stage) + " difficulty " + std::to_string(b.difficulty) +
           " variant " + std::to_string(b.variant) + " seed " + std::to_string(seed);
}

}  // namespace

bool RunSoak(const SoakOptions& o, std::ostream& out, std::ostream& err, SoakTotals& totals) {
    std::error_code ec;
    // The folder is checked before GameScope is built, so a missing data folder is reported
    // without starting the game.
    if (!std::filesystem::is_directory(std::filesystem::path(o.game) / "data", ec)) {
        err << "soak: " << o.game << " holds no data folder\n";
        return false;
    }
    GameScope scope(o.game);
    // Declared after the scope, so the run's scenes go before the kit does.
    GameLoop loop;
    // Start-up as the program does it: every table, picture entry, sound and save file.
    if (loop.Start() != 1) {
        err << "soak: the game did not start in " << o.game << '\n';
        return false;
    }
    StoryReplay story;
    // The runner queues its pointer and page clicks on the backend owned by the scope.
    BattleRunner runner(loop, scope.Backend(), o);
    int longest_turn = 0, most_turns = 0;
    for (const Battle& battle : Plan(o)) {
        // The story point is looked up once per battle and reused for all of its seeds.
        const StoryPoint point = story.PointOf(battle.stage, battle.difficulty);
        for (int i = 0; i < o.seeds; ++i) {
            const std::uint32_t seed = o.first_seed + static_cast<std::uint32_t>(i);
            // Every battle from the point's data again: a victory's result script changes
            // the player data and the characters' table values.
            if (!story.Prepare(point.chapters, battle.difficulty)) {
                err << "soak: the initial player data cannot start a game\n";
                return false;
            }
            // These are set after Prepare, so the player data that Prepare builds carries this
            // battle's stage and variant.
            Player().current_stage = battle.stage;
            Player().stage_variant = battle.variant;
            const Outcome result = runner.Play(battle, seed);
            ++totals.battles;
            totals.frames += result.frames;
            longest_turn = std::max(longest_turn, result.longest_turn);
            most_turns = std::max(most_turns, result.turns);
            // stuck is checked before the phase, so a battle that was won but whose end-screen
            // frame failed counts as a hang and not a win.
            const char* verdict = "timeout";
            if (result.stuck) {
                ++totals.hangs;
                verdict = "STUCK";
            } else if (result.phase == kPhaseVictory) {
                ++totals.wins;
                verdict = "won";
            } else if (result.phase == kPhaseDefeat) {
                ++totals.losses;
                verdict = "lost";
            } else {
                ++totals.timeouts;
            }
            if (o.verbose || result.stuck ||
                (result.phase != kPhaseVictory && result.phase != kPhaseDefeat))
                out << "soak: " << Describe(battle, seed) << ": " << verdict << " after "
                    << result.turns << " turns, " << result.frames << " frames"
                    << (result.problem.empty() ? "" : ": " + result.problem) << '\n';
        }
    }
    // Only the extremes over all battles are printed here; SoakMain prints the counted totals.
    out << "soak_longest_turn_frames=" << longest_turn << '\n'
        << "soak_most_turns=" << most_turns << '\n';
    return true;
}

int SoakMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    SoakOptions o;
    bool help = false;
    // A parse error prints the message and the usage and returns 2 before help is looked at, so
    // '--help --bogus' is still an error.
    if (const std::optional<std::string> problem = ParseArgs(args, o, help)) {
        err << "soak: " << *problem << '\n' << kUsage;
        return 2;
    }
    if (help) {
        out << kUsage;
        return 0;
    }
    // The measured time covers game start-up and all battles, but not argument parsing.
    const auto start = std::chrono::steady_clock::now();
    SoakTotals t;
    if (!RunSoak(o, out, err, t)) return 1;
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    out << "soak_battles=" << t.battles << '\n'
        << "soak_frames=" << t.frames << '\n'
        << "soak_wins=" << t.wins << '\n'
        << "soak_losses=" << t.losses << '\n'
        << "soak_timeouts=" << t.timeouts << '\n'
        << "soak_stuck=" << t.hangs << '\n'
        << "soak_seconds=" << seconds.count() << '\n';
    // Losses and timeouts never fail the run; only hangs do. A false RunSoak has already returned
    // 1 above.
    return t.hangs == 0 ? 0 : 1;
}
