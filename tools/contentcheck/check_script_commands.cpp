// The command lines of a script: keywords the interpreter does not know, arguments it
// would pass over, names the tables lack, waits that never end and pictures and sounds
// that are missing. The interpreter ignores all of these without a word, so most would
// strand or mislead the player: errors. A missing picture or sound only leaves the scene
// poorer: warnings.
#include <algorithm>
#include <cctype>

#include "rules/scenario/global_state.h"
#include "data/text/csv_grid.h"
#include "data/tables/stage_loader.h"
#include "kit/kit.h"
#include "kit/sjis.h"
#include "rules/scenario/script_commands.h"
#include "rules/tutorial/tutorial_triggers.h"
#include "script_check.h"
#include "text_fit.h"

namespace {

// Reports at the command's line in its script file; Warning below does the same at warning level.
void Error(CheckContext& c, const ScriptCommandAt& at, const std::string& message) {
    c.LineError(at.file.path, at.Line(), message);
}

void Warning(CheckContext& c, const ScriptCommandAt& at, const std::string& message) {
    c.LineWarning(at.file.path, at.Line(), message);
}

// The keyword as a script writes it, with its backslash, for messages.
std::string Command(const ScriptCommandAt& at) { return "\\" + at.command.keyword; }

// Names are matched byte for byte and whole, as the commands do.
template <typename Def>
bool Named(const std::array<Def, kTableSize>& table, const std::string& name) {
    // Table entries numbered -1 never match, so a name in an unused slot does not count.
    return std::any_of(table.begin(), table.end(),
                       [&](const Def& d) { return d.number != -1 && d.name == name; });
}

// false (with an error) when the command has fewer arguments than it needs.
bool NeedsArguments(CheckContext& c, const ScriptCommandAt& at, int count, const char* what) {
    // Even a list with enough arguments fails when NoArgument holds for it.
    if (at.Args().Count() >= count && !NoArgument(at.Args())) return true;
    Error(c, at, Command(at) + " needs " + what + "; the game passes over it");
    return false;
}

void CheckPerson(CheckContext& c, const ScriptCommandAt& at, const std::string& name,
                 const char* consequence) {
    // `consequence` tells in the message what the game does with the unknown person.
    if (!Named(c.db->persons, name))
        Error(c, at, "person " + Quoted(name) + " is not in the person tables: " + consequence);
}

// Channel "0" or "BGM" means music; every other channel is checked against the sound effects.
bool IsMusicChannel(const std::string& channel) { return channel == "0" || channel == "BGM"; }

void CheckUnknownKeyword(CheckContext& c, const ScriptCommandAt& at) {
    const std::string& keyword = at.command.keyword;
    std::string hint;
    for (const auto& [known, handler] : Global().keywords) {
        // Compares ignoring ASCII case. The hint is given only when a known keyword differs from
        // this one by case alone; if several do, the last one seen is named.
        const bool same =
            known.size() == keyword.size() &&
            std::equal(known.begin(), known.end(), keyword.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            });
        if (same) hint = " (keywords are case-sensitive: \\" + known + ")";
    }
    Error(c, at, "unknown command " + Quoted(Command(at)) + hint + ": the game ignores the line");
}

void CheckEnd(CheckContext& c, const ScriptCommandAt& at) {
    static const std::set<std::string> kScenes = {"Battle", "World", "Scenario",
                                                  "Title",  "Quick", "Next"};
    const std::string& target = at.Args()[0];
    // With no argument the script goes on, so there is no target to check.
    if (NoArgument(at.Args())) return;  // the script goes on: nothing ends
    // Stay and the six scene names are accepted; anything else ends the script with no scene to go
    // to.
    if (target != "Stay" && !kScenes.contains(target)) {
        Error(c, at,
              "\\End(" + kit::ToUtf8(target) +
                  ") ends the script without a scene to go to (Battle, Stay, World, "
                  "Scenario, Title, Quick or Next)");
    } else if (target == "Stay" && at.file.InStoryScene()) {
        Warning(c, at,
                "\\End(Stay) in the story scene ends the script and the scene goes on to the "
                "world: \\End(World) says so");
    }
}

void CheckName(CheckContext& c, const ScriptCommandAt& at) {
    const TextList& a = at.Args();
    if (NoArgument(a)) return;
    // A non-empty result describes how far the speaker's name runs past the name box, and is
    // reported as an error.
    const std::string past = PastRightEdge(c, text_box::kNameBox, a[0], text_box::kNameBox.x);
    if (!past.empty()) Error(c, at, "speaker " + past);
    if (a.Count() < 2) return;
    // With two arguments they form the face key "A_B"; with three or more, the second and third
    // form it, so (X, A, B) also gives "A_B".
    const std::string key = a.Count() == 2 ? a[0] + "_" + a[1] : a[1] + "_" + a[2];
    if (!c.faces.contains(key))
        Warning(c, at, "face " + Quoted(key) + " has no picture: the face frame stays empty");
}

void CheckSound(CheckContext& c, const ScriptCommandAt& at) {
    const TextList& a = at.Args();
    // Fewer than two arguments leave no channel to judge, so the line is skipped.
    if (a.Count() < 2) return;
    const bool music = IsMusicChannel(a[1]);
    if (music && !c.music.contains(a[0]))
        Warning(c, at, "music " + Quoted(a[0]) + " is not in bgm.csv");
    if (!music && !c.effects.contains(a[0]))
        Warning(c, at, "sound " + Quoted(a[0]) + " is not in se.csv");
}

void CheckBackground(CheckContext& c, const ScriptCommandAt& at) {
    const TextList& a = at.Args();
    // An empty background name is accepted.
    if (!a[0].empty() && !c.backgrounds.contains(a[0]))
        Warning(c, at, "background " + Quoted(a[0]) + " is not in the first 12 rows of bgi.csv");
}

void CheckParty(CheckContext& c, const ScriptCommandAt& at) {
    if (!NeedsArguments(c, at, 7, "7 arguments (mode, slot, person, job, three attacks)")) return;
    const TextList& a = at.Args();
    // Only Add looks up a person, job and attacks; any other mode uses no names.
    if (a[0] != "Add") return;  // any other mode empties the slot
    const int slot = ReadNumber(a[1]);
    if (slot < 0 || slot > 5)
        Error(c, at, "party slot " + kit::ToUtf8(a[1]) + " is outside 0 to 5 (fills slot 0)");
    CheckPerson(c, at, a[2], "nobody joins");
    if (!Named(c.db->jobs, a[3]))
        Error(c, at, "job " + Quoted(a[3]) + " is not in the job tables: nobody joins");
    // Arguments 4 to 6 are the three attacks, where "None" marks an empty slot.
    for (int i = 4; i < 7; ++i)
        if (a[i] != "None" && !Named(c.db->attacks, a[i]))
            Error(c, at,
                  "attack " + Quoted(a[i]) +
                      " is not in the attack tables: the slot stays empty (write None "
                      "for an empty slot)");
}

void CheckJob(CheckContext& c, const ScriptCommandAt& at) {
    if (!NeedsArguments(c, at, 2, "a list and a job")) return;
    if (!Named(c.db->jobs, at.Args()[1]))
        Error(c, at, "job " + Quoted(at.Args()[1]) + " is not in the job tables: nothing is added");
}

void CheckAttack(CheckContext& c, const ScriptCommandAt& at) {
    if (!NeedsArguments(c, at, 3, "a list, an attack and a count")) return;
    const TextList& a = at.Args();
    if (!Named(c.db->attacks, a[1]))
        Error(c, at, "attack " + Quoted(a[1]) + " is not in the attack tables: nothing is added");
    if (ReadNumber(a[2]) < 1) Error(c, at, "count " + Quoted(a[2]) + " adds no attack");
}

// A story stage counts if any table exists for difficulties 0 to 2 and variants 0 to 1. Free and
// extra stages have a single table named by their number.
bool StageHasTable(int stage) {
    switch (StageKindOf(stage)) {
        case StageKind::Story:
            for (int d = 0; d < 3; ++d)
                for (int v = 0; v < 2; ++v)
                    if (kit::FileExists(StageTablePath(StageKey(stage, d, v)))) return true;
            return false;
        case StageKind::Free:
        case StageKind::Extra:
            return kit::FileExists(StageTablePath(std::to_string(stage)));
        default:
            return false;
    }
}

void CheckStage(CheckContext& c, const ScriptCommandAt& at) {
    if (!NeedsArguments(c, at, 2, "a mode and a place")) return;
    const TextList& a = at.Args();
    // The place is checked for every mode; only Add also needs a stage number.
    if (!c.db->places.contains(a[1]))
        Error(c, at, "place " + Quoted(a[1]) + " is not in world.csv: the map does not change");
    if (a[0] != "Add") return;
    if (a.Count() < 3) {
        Error(c, at, "\\Stage(Add,…) needs a stage number; the game passes over it");
    } else if (!StageHasTable(ReadNumber(a[2]))) {
        Error(c, at,
              "stage " + kit::ToUtf8(a[2]) +
                  " has no stage table: the place would offer an empty battle");
    }
}

void CheckState(CheckContext& c, const ScriptCommandAt& at) {
    if (!NeedsArguments(c, at, 3, "a member, a value and an amount")) return;
    const TextList& a = at.Args();
    CheckPerson(c, at, a[0], "nothing changes");
    const std::string& stat = a[1];
    const size_t underscore = stat.find('_');
    // Only the number after the first underscore is tested: "X_3" gives 3. A value without an
    // underscore gives -1 and passes only as HP or Def.
    const int index = underscore == std::string::npos
                          ? -1
                          : ReadNumber(std::string_view(stat).substr(underscore + 1));
    if (stat != "HP" && stat != "Def" && (index < 0 || index >= kWeaponKinds))
        Error(c, at,
              "value " + Quoted(stat) +
                  " is none of HP, Def or X_0 to X_5 (extra damage by weapon kind): "
                  "nothing changes");
}

void CheckWait(CheckContext& c, const ScriptCommandAt& at) {
    const TextList& a = at.Args();
    const std::string& name = a[0];
    // A trigger the game does not register can never fire, so its shape is not checked.
    if (!Global().triggers.contains(name)) {
        Error(
            c, at,
            "\\Wait for the unknown trigger " + Quoted(name) + ": the script would wait for ever");
        return;
    }
    const auto shape = std::find_if(kTriggerShapes.begin(), kTriggerShapes.end(),
                                    [&](const TriggerShape& s) { return s.name == name; });
    // A trigger with no shape entry is accepted with any arguments.
    if (shape == kTriggerShapes.end()) return;
    // The first argument is the trigger's name, hence the minus one.
    if (a.Count() - 1 != shape->arguments)
        Error(c, at,
              kit::ToUtf8(name) + " takes " + std::to_string(shape->arguments) +
                  " arguments after its name, not " + std::to_string(a.Count() - 1));
    if (shape->battle_only && at.file.InStoryScene())
        Error(c, at,
              kit::ToUtf8(name) +
                  " fires only in a battle: in the story scene the script would wait "
                  "for ever");
}

}  // namespace

void CheckScriptCommand(CheckContext& c, const ScriptCommandAt& at) {
    const std::string& keyword = at.command.keyword;
    // Label lines are skipped before the keyword lookup.
    if (keyword == "Label") return;
    if (!Global().keywords.contains(keyword)) {
        CheckUnknownKeyword(c, at);
        return;
    }
    // The checks are separate ifs, but a line has a single keyword, so at most one of them runs.
    if (keyword == "End") CheckEnd(c, at);
    if (keyword == "Name") CheckName(c, at);
    if (keyword == "Sound") CheckSound(c, at);
    if (keyword == "BGI") CheckBackground(c, at);
    if (keyword == "Party") CheckParty(c, at);
    if (keyword == "Job") CheckJob(c, at);
    if (keyword == "Attack") CheckAttack(c, at);
    if (keyword == "Stage") CheckStage(c, at);
    if (keyword == "State") CheckState(c, at);
    // Limit's first argument must be a known person.
    if (keyword == "Limit") CheckPerson(c, at, at.Args()[0], "nobody is kept from the sortie");
    if (keyword == "Wait") CheckWait(c, at);
}
