/*
 * Plays the chosen stages with the automatic party and prints one report row per stage, difficulty
 * and variant. ParseArgs fills an Options from the arguments, and Plan turns those options into a
 * sorted list of stage choices, dropping any choice that has no table. RunBalance then checks the
 * game folder and opens a GameScope. Only after that does it load the database and the save files,
 * because the scope makes the game folder the working folder and installs the headless kit. Each
 * choice is played through one shared StoryReplay, and the figures go to a BalanceReport between
 * its header and footer.
 */
#include "balance/cli.h"

#include <filesystem>
#include <optional>
#include <set>

#include "balance/game_scope.h"
#include "balance/party_listing.h"
#include "balance/report.h"
#include "balance/simulator.h"
#include "balance/stage_list.h"
#include "balance/story_replay.h"
#include "data/player/player_data.h"
#include "data/player/save_slots.h"
#include "data/tables/database.h"

namespace {

// Printed to the output for --help, and after the error message for any usage error.
constexpr const char* kUsage =
    "usage: balance [--help] [--game DIR] [--stages LIST] [--seeds N] [--difficulty 0|1|both]\n"
    "               [--variant 0|1|all] [--max-frames F] [--show-party] [--show-draws]\n"
    "               [--csv]\n"
    "Plays stages with the automatic party from seeds 1..N and reports, per stage,\n"
    "difficulty and variant, the win rate, the mean turns, the mean party units lost and the\n"
    "draws. Each stage is played with the player data of its point in the story: a new\n"
    "game's data and the result scripts of every chapter won before it, with the members\n"
    "the stage's before script keeps out (Limit) marked. The party keeps the jobs and\n"
    "attacks the scripts gave it: nothing is bought or equipped.\n"
    "  --game DIR        the built game folder (default build/game)\n"
    "  --stages LIST     stage numbers and ranges joined by commas (0,3-5,1000), or the\n"
    "                    words story, free, extra, all; default: every story stage with a\n"
    "                    table. A free or extra stage is played from the point where a world\n"
    "                    place first offers it.\n"
    "  --seeds N         battles per stage and difficulty (default 50)\n"
    "  --difficulty D    0 standard, 1 hard, both (default)\n"
    "  --variant V       the variant of a story stage's table (a story choice picks it):\n"
    "                    0, 1, or all (default: every variant that has a table, a row each;\n"
    "                    free and extra stages have variant 0 only)\n"
    "  --max-frames F    frames after which a battle is a draw (default 100000)\n"
    "  --show-party      before each row, the party it is played with (lines starting '#')\n"
    "  --show-draws      before each row, every battle the frame limit ended: its seed and\n"
    "                    the units left standing (lines starting '#')\n"
    "  --csv             CSV instead of the table\n"
    "Exit status: 0 done, whatever the figures; 1 the game folder cannot be used; 2 usage.\n";

// Keeps the default written in kUsage in step with the constant that Options really uses.
static_assert(kDefaultMaxFrames == 100'000, "the usage text names the default frame limit");

// With no arguments, both difficulties and both variants are played; stages stays empty until
// ParseArgs falls back to the story stages.
struct Options {
    std::string game = "build/game";
    StageList stages;
    std::vector<int> difficulties{0, 1};
    std::vector<int> variants{0, 1};
    int seeds = 50;
    int max_frames = kDefaultMaxFrames;
    bool csv = false;
    bool show_party = false;
    bool show_draws = false;
    bool help = false;
};

// Fills the options; an error message when the arguments are not understood.
std::optional<std::string> ParseArgs(const std::vector<std::string>& args, Options& o) {
    // Later options overwrite the values set by earlier ones, so "--seeds 5 --seeds 9" plays 9
    // seeds.
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        // Splits "--name=value" only for names starting with "--": "--seeds=10" gives the name
        // "--seeds" and the value "10", while "-h" is never split.
        if (const size_t eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        }
        if (name == "--help" || name == "-h") {
            o.help = true;
            continue;
        }
        if (name == "--csv" || name == "--show-party" || name == "--show-draws") {
            if (value) return name + " takes no value";
            (name == "--csv" ? o.csv : name == "--show-party" ? o.show_party : o.show_draws) = true;
            continue;
        }
        // An unknown name is rejected before any following argument is taken as its value.
        if (name != "--game" && name != "--stages" && name != "--seeds" && name != "--difficulty" &&
            name != "--variant" && name != "--max-frames")
            return "unexpected argument '" + args[i] + "'";
        if (!value) {
            if (i + 1 >= args.size()) return name + " needs a value";
            // The next argument is taken as the value whatever it looks like, so "--game --csv"
            // sets the game folder to "--csv".
            value = args[++i];
        }
        if (name == "--game") {
            o.game = *value;
        } else if (name == "--stages") {
            if (!ParseStageList(*value, o.stages)) return "bad stage list '" + *value + "'";
        } else if (name == "--seeds" || name == "--max-frames") {
            const std::optional<int> n = ParseNumber(*value);
            // Zero, negative or non-numeric values are rejected, so every stage plays at least one
            // seed and every battle gets at least one frame.
            if (!n || *n < 1) return name + " needs a number of at least 1";
            (name == "--seeds" ? o.seeds : o.max_frames) = *n;
        } else if (name == "--variant") {
            if (*value == "all")
                o.variants = {0, 1};
            else if (*value == "0" || *value == "1")
                o.variants = {*value == "1" ? 1 : 0};
            else
                return "--variant is 0, 1 or all";
        } else if (*value == "both") {
            o.difficulties = {0, 1};
        } else if (*value == "0" || *value == "1") {
            o.difficulties = {*value == "1" ? 1 : 0};
        } else {
            return "--difficulty is 0, 1 or both";
        }
    }
    // The default applies only when --stages named neither numbers nor words.
    if (o.stages.named.empty() && o.stages.grouped.empty()) o.stages.grouped = StagesOfWord("story");
    return std::nullopt;
}

// The stages to play, in stage, difficulty and variant order. A stage named by number
// that has no table is reported and left out: the campaign is written while the tool is
// used. A missing variant is no news (most stages have one).
std::vector<StageChoice> Plan(const Options& o, std::ostream& err) {
    const std::set<int>& named = o.stages.named;
    std::set<int> stages = o.stages.grouped;
    stages.insert(named.begin(), named.end());
    std::vector<StageChoice> plan;
    for (int stage : stages)
        for (int d : o.difficulties) {
            bool any = false;
            for (int v : o.variants)
                if (StageHasTable(stage, d, v)) {
                    plan.push_back({stage, d, v});
                    any = true;
                }
            if (!any && named.count(stage))
                err << "balance: stage " << stage << " has no table for difficulty " << d
                    << (o.variants.size() == 1 ? ", variant " + std::to_string(o.variants[0]) : "")
                    << "; skipped\n";
        }
    return plan;
}

}  // namespace

int RunBalance(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options o;
    // A usage error returns 2 even when --help was also given, because parsing ends before help is
    // looked at.
    if (const std::optional<std::string> problem = ParseArgs(args, o)) {
        err << "balance: " << *problem << '\n' << kUsage;
        return 2;
    }
    if (o.help) {
        out << kUsage;
        return 0;
    }
    std::error_code ec;
    // The error_code form does not throw, so a folder that cannot be read is treated the same as a
    // missing one.
    if (!std::filesystem::is_directory(std::filesystem::path(o.game) / "data", ec)) {
        err << "balance: " << o.game << " holds no data folder\n";
        return 1;
    }
    // The scope lives until RunBalance returns, and its destructor restores the previous working
    // folder on every return path after this point.
    GameScope scope(o.game);
    Db().LoadAll();
    if (!ReadSaveFiles()) {
        err << "balance: " << o.game << " holds no usable " << kInitialDataPath << '\n';
        return 1;
    }
    StoryReplay story;
    BalanceReport report(out, o.csv);
    report.Header(o.seeds, o.max_frames);
    // The StoryReplay carries story progress from one choice to the next, so choices are played in
    // the order Plan returns them.
    for (const StageChoice& choice : Plan(o, err)) {
        StageFigures figures;
        // A failure ends the run at once: rows already written stay, but no footer is written.
        if (!PlayStage(story, choice, o.seeds, o.max_frames, figures,
                       o.show_draws ? &out : nullptr)) {
            err << "balance: the initial player data cannot start a game\n";
            return 1;
        }
        // The party is written after the stage has been played, so it shows the player data
        // PlayStage set up for this choice.
        if (o.show_party) WriteParty(out, Player());
        report.Row(figures);
    }
    report.Footer();
    return 0;
}
