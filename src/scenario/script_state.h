// The scenario engine's state: the active script, the message window, choices, popup,
// darkness and fades. It lives in GlobalState, so a script plays over every scene.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "kit/kit.h"
#include "scenario/text_list.h"

enum class ScriptPhase { None, Before, Battle, After, Result };

struct ScriptState {
    kit::Handle background = 0;  // 0 none, -1 unknown name
    std::int32_t background_x = 0;
    std::int32_t background_y = 0;
    std::int32_t loaded_stage = -1;
    bool window_active = false;
    bool waiting = false;
    bool trigger_wait = false;
    bool option_mode = false;
    bool end_roll_running = false;
    ScriptPhase active = ScriptPhase::None;
    std::int32_t line_index = 0;
    std::int32_t line_count = 0;
    TextList before, battle, after, result;
    std::array<std::string, 3> message;
    std::string speaker;
    TextList options;
    TextList trigger_arguments;
    std::array<std::string, 3> popup;
    std::int32_t popup_x = 0, popup_y = 0, popup_width = 0, popup_height = 0;
    std::int32_t popup_text_x = 0, popup_text_y = 0;
    bool popup_shown = false;
    kit::Handle face = 0;
    std::int32_t darkness = 0;
    std::int32_t fade_direction = 0;
    std::int32_t fade_speed = 0;

    // The active script, or nullptr.
    TextList* ActiveScript();
};
