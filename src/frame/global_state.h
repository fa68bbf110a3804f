// GlobalState: the frame-wide state more than one scene reads or writes each frame.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "frame/mouse.h"
#include "frame/scene_id.h"
#include "frame/sound_manager.h"
#include "scenario/script_state.h"
#include "scenario/text_list.h"

struct BattleState;

// AppRequest values.
constexpr std::int32_t kRequestNothing = 0;
constexpr std::int32_t kRequestQuit = -1;
constexpr std::int32_t kRequestQuickBattle = -111;

using ScriptCommand = std::function<SceneId(const TextList& arguments)>;
using TriggerHandler = std::function<bool(const TextList& arguments, BattleState* battle)>;

struct EndRollState {
    double scroll = 0;
    std::int32_t frame = 0;  // 0 = not started
    std::vector<std::string> names;  // the credits, read when the roll starts
};

struct GlobalState {
    GlobalState();

    std::uint8_t cursor_shown = 1;
    std::int32_t app_request = kRequestNothing;
    MouseState mouse;
    ScriptState script;
    std::map<std::string, ScriptCommand> keywords;
    std::map<std::string, TriggerHandler> triggers;
    std::string trigger_name;
    EndRollState end_roll;
    SoundManager sound;
};

// The one global state of the run, constructed before the entry point runs.
GlobalState& Global();
// Starts the run over with a fresh global state (tests).
void ResetGlobalState();

// Fills the script keyword and tutorial trigger tables (scenario engine).
void RegisterScriptCommands(GlobalState& state);
