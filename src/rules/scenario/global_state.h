// GlobalState: the frame-wide state more than one scene reads or writes each frame: the
// mouse, the scenario engine with its keyword and trigger tables, and what the rules ask
// of the screens (sounds, pictures) through the ports those fill in.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/text/text_list.h"
#include "rules/core/comfort.h"
#include "rules/core/mouse.h"
#include "rules/core/scene_id.h"
#include "rules/core/sound_port.h"
#include "rules/scenario/script_host.h"
#include "rules/scenario/script_state.h"

struct BattleState;

// AppRequest values.
constexpr std::int32_t kRequestNothing = 0;
constexpr std::int32_t kRequestQuit = -1;
constexpr std::int32_t kRequestQuickBattle = -111;

using ScriptCommand = std::function<SceneId(const TextList& arguments)>;
using TriggerHandler = std::function<bool(const TextList& arguments, BattleState* battle)>;

struct GlobalState {
    GlobalState();

    std::uint8_t cursor_shown = 1;
    std::int32_t app_request = kRequestNothing;
    MouseState mouse;
    ScriptState script;
    std::map<std::string, ScriptCommand> keywords;
    std::map<std::string, TriggerHandler> triggers;
    std::string trigger_name;
    ComfortSettings comfort;  // read from the settings file at start
    // A battle left unfinished: its bytes as read from the suspend file at start-up (the
    // title offers it), and whether the player chose to resume it (the next battle scene
    // loads it instead of starting afresh).
    std::vector<std::uint8_t> suspended_battle;
    std::string suspended_title;
    bool resume_battle = false;
    // Never null: the silent port until the screens install their sound manager.
    SoundPort* sound = &SilentSound();
    ScriptHost host;
};

// The one global state of the run, constructed before the entry point runs.
GlobalState& Global();
// Starts the run over with a fresh global state (tests).
void ResetGlobalState();

// Fills the script keyword table (scenario engine). The tutorial triggers, which know the
// battle, are registered by the layer above.
void RegisterScriptCommands(GlobalState& state);
