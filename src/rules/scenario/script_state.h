// The scenario engine's state: the active script, the message window, choices, popup,
// darkness and fades. It lives in GlobalState, so a script plays over every scene.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/text/text_list.h"
#include "kit/kit.h"
#include "rules/scenario/script_backlog.h"

class ScriptBattleView;

// Which of the four phase scripts of the loaded stage plays.
enum class ScriptPhase { None, Before, Battle, After, Result };

struct ScriptState {
    kit::Handle background = 0;  // 0 none, -1 unknown name
    std::int32_t background_x = 0;
    std::int32_t background_y = 0;
    std::string background_name;  // what the last background command named
    std::int32_t loaded_stage = -1;  // the stage whose four scripts are loaded
    bool window_active = false;
    bool waiting = false;       // a fade, a choice, a tutorial trigger or the end roll holds
    bool trigger_wait = false;  // the wait is for a tutorial trigger
    bool option_mode = false;   // a choice is shown
    bool end_roll_running = false;
    ScriptPhase active = ScriptPhase::None;
    std::int32_t line_index = 0;
    // The active script's count when the scene was built; bounds the label searches.
    std::int32_t line_count = 0;
    TextList before, battle, after, result;
    std::array<std::string, 3> message;  // the page shown
    std::string speaker;
    TextList options;            // arguments of the last Option
    TextList trigger_arguments;  // arguments of the last Wait
    std::array<std::string, 3> popup;
    std::int32_t popup_x = 0, popup_y = 0;  // top-left of the popup window
    bool popup_shown = false;
    kit::Handle face = 0;  // 0 none
    std::string face_key;  // the face's picture key while one is shown
    std::int32_t darkness = 0;        // 0..255
    std::int32_t fade_direction = 0;  // +1 darkens, -1 lightens, 0 none
    std::int32_t fade_speed = 0;
    // The battle whose step runs commands right now (only during ScriptStep), so that a
    // command such as Attention can reach the field; nullptr elsewhere.
    ScriptBattleView* running_battle = nullptr;
    // The pages of this run the player has left, for reading back with the wheel.
    ScriptBacklog backlog;
    // Frames the shown page has stayed, counted only while auto-advance is on.
    std::int32_t auto_frames = 0;

    // The active script, or nullptr.
    TextList* ActiveScript();
    const TextList* ActiveScript() const;
    // The active script's current line ("" when none is active).
    const std::string& CurrentLine() const;
    // Moves the line index by `step`, kept within the script (element access wraps
    // anyway; this keeps the number itself from growing while a script loops).
    void Advance(int step = 1);
};
