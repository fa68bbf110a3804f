// The keyword table of the script commands. Each handler takes the command's arguments
// and answers the scene to change to, None to stay.
#pragma once

#include <map>
#include <string>

#include "data/text/text_list.h"
#include "rules/scenario/global_state.h"

using CommandTable = std::map<std::string, ScriptCommand>;

// End, Name, Fade, Dark, Sound, BGI, Wait, Option, Jump, Message, Attention, EndRoll.
void RegisterFlowCommands(CommandTable& table);
// Limit, Party, Job, Attack, Sort, Stage, Diff, StVar, State.
void RegisterPlayerCommands(CommandTable& table);

// What a command answers to stay in the scene it runs in.
inline constexpr SceneId kStay = SceneId::None;

// A command written with nothing between its parentheses has one empty argument, which
// counts as none.
inline bool NoArgument(const TextList& arguments) {
    return arguments.Count() == 1 && arguments[0].empty();
}
