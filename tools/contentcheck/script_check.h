// What the script checks share: one scenario script as the game reads it.
#pragma once

#include <string>
#include <string_view>

#include "check_context.h"
#include "rules/scenario/script_file.h"

struct ScriptFile {
    std::string path;   // data/scenario/stage_N_phase.txt
    std::string phase;  // before, battle, after or result; empty for another name
    NumberedScript script;

    int Count() const { return script.lines.Count(); }
    const std::string& Line(int index) const { return script.lines[index]; }
    // The file line (1-based) the script line begins on.
    int FileLine(int index) const { return script.file_lines[static_cast<size_t>(index)]; }
    // before and after play in the story scene, where no battle answers a trigger.
    bool InStoryScene() const { return phase == "before" || phase == "after"; }
};

// One command line of the script: its keyword, arguments and where it stands.
struct ScriptCommandAt {
    const ScriptFile& file;
    int index;
    CommandLine command;

    const TextList& Args() const { return command.arguments; }
    int Line() const { return file.FileLine(index); }
};

// The checks of one command line: keyword, arguments, the names it looks up.
void CheckScriptCommand(CheckContext& c, const ScriptCommandAt& at);
