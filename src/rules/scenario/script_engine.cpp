#include "rules/scenario/script_engine.h"

#include <cstdint>

#include "rules/core/scene_changer.h"
#include "rules/scenario/global_state.h"
#include "rules/scenario/script_battle_view.h"
#include "rules/scenario/script_comfort.h"
#include "rules/scenario/script_file.h"

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

void ShowCurrentPage(ScriptState& s) {
    SplitMessage(s.message, s.CurrentLine(), kMessageWidth);
    s.auto_frames = 0;
}

// Sets the running battle for the commands of one step and clears it again.
class RunningBattle {
public:
    RunningBattle(ScriptState& s, ScriptBattleView* battle) : s_(s) { s_.running_battle = battle; }
    ~RunningBattle() { s_.running_battle = nullptr; }
    RunningBattle(const RunningBattle&) = delete;
    RunningBattle& operator=(const RunningBattle&) = delete;

private:
    ScriptState& s_;
};

void PreloadLine(const std::string& line) {
    if (StartsWith(line, "\\Sound(")) {
        const std::string music = PreloadedMusic(line);
        if (!music.empty()) Global().sound->Preload(music);
    } else if (StartsWith(line, "\\BGI(")) {
        std::string name = line.substr(5);
        name = name.substr(0, name.find(')'));
        const size_t comma = name.find(',', 1);
        if (comma != std::string::npos) name.resize(comma);
        if (const ScriptHost& host = Global().host; host.preload_background)
            host.preload_background(name);
    }
}

// The player clicked on a choice row: continue after its label, searched below the
// Option line only. True when a choice was made this frame.
bool ChooseOption(ScriptState& s) {
    MouseState& mouse = Global().mouse;
    const int k = (s.options.Count() - 1) / 2;
    int column = -1, row = -1;
    ListHit(mouse, 242, 410, 503, 40, column, row);
    if (!ClickedOnly(mouse, kLeft) || row < 1 || row > k) return false;
    if (const TextList* script = s.ActiveScript())
        JumpToLabel(*script, s.line_index, s.options[k + row], s.line_count, false);
    s.Advance();
    s.option_mode = false;
    s.waiting = false;
    Global().sound->PlaySound("select", kChannelSecond, false);
    return true;
}

// スキップ: pass over everything up to the next line the player must see or answer,
// keeping only the music the passed part would have left playing.
void Skip(ScriptState& s) {
    static constexpr std::string_view kStops[] = {"\\End(", "\\Option(", "\\Attention(",
                                                  "\\Message(", "\\Wait("};
    const TextList& script = *s.ActiveScript();
    std::string music;
    bool stop_found = false;
    int pos = s.line_index;
    // The walk does not go round past the last line.
    for (; pos < script.Count(); ++pos) {
        const std::string& line = script[pos];
        bool stop = false;
        for (std::string_view prefix : kStops) stop = stop || StartsWith(line, prefix);
        if (stop) {
            stop_found = true;
            break;
        }
        if (StartsWith(line, "\\Sound(") && line.find("BGM") != std::string::npos) music = line;
    }
    if (!stop_found) pos = script.Count() - 1;
    s.line_index = pos;
    if (!music.empty()) {
        ExecuteCommand(std::string_view(music).substr(1));
        if (s.ActiveScript()) s.Advance(-1);
    }
    if (!stop_found) {
        // Nothing ahead for the player to see or answer: the script is over, as at an End
        // that names no scene. Its last line (empty in a file that ends with a line break)
        // is no page to stop on, and the next click would start it again from the top.
        if (s.ActiveScript()) ExecuteCommand("End(Stay)");
    } else if (s.ActiveScript()) {
        ExecuteCommand(std::string_view(s.CurrentLine()).substr(1));
    }
    // The page after the stop line must not show the text skipped from.
    if (s.ActiveScript()) ShowCurrentPage(s);
    Global().sound->PlaySound("select", kChannelSecond, false);
}

}  // namespace

std::string PreloadedMusic(std::string_view line) {
    if (!StartsWith(line, "\\Sound(")) return "";
    // Only music lines written with a comma after the channel name their music.
    size_t end = line.find(",BGM,", 7);
    if (end == std::string_view::npos) end = line.find(",0,", 7);
    return end == std::string_view::npos ? "" : std::string(line.substr(7, end - 7));
}

void PrepareScriptDisplay() {
    ScriptState& s = Global().script;
    for (std::string& line : s.message) line.clear();
    s.speaker.clear();
    Global().trigger_name.clear();
    s.line_index = 0;
    s.face = 0;
    s.backlog.Clear();
    s.auto_frames = 0;
    const TextList* script = s.ActiveScript();
    if (!script) return;
    s.line_count = script->Count();
    s.window_active = true;

    int skipped = 0;
    while (skipped < script->Count() &&
           (s.CurrentLine().empty() || StartsWith(s.CurrentLine(), "//"))) {
        s.Advance();
        ++skipped;
    }
    if (skipped == script->Count()) {
        // Nothing but empty lines: there is no page to show, so the script ends here.
        s.active = ScriptPhase::None;
        s.window_active = false;
        s.line_index = 0;
        return;
    }
    ShowCurrentPage(s);
    for (const std::string& line : script->Items()) PreloadLine(line);
}

bool ScriptStep(SceneId scene, ScriptBattleView* battle) {
    ScriptState& s = Global().script;
    MouseState& mouse = Global().mouse;
    if (scene != SceneId::Battle) battle = nullptr;
    const int phase = battle ? battle->Phase() : 0;
    const bool busy = battle ? battle->Busy() : false;
    if (!s.window_active || !s.ActiveScript() || busy || phase > 1) return false;
    RunningBattle running(s, battle);
    // The auto toggle answers wherever the message window is drawn.
    if ((!s.waiting || s.option_mode) && AutoToggleClick(mouse, Global().comfort.auto_advance))
        return true;

    bool consumed = true;
    bool trigger_fired = false;
    if (s.waiting) {
        if (s.fade_direction != 0) {
            const std::int64_t next = static_cast<std::int64_t>(s.darkness) +
                                      static_cast<std::int64_t>(s.fade_direction) * s.fade_speed;
            if (next > 0 && next < 255) {
                s.darkness = static_cast<std::int32_t>(next);
                return true;
            }
            s.darkness = next <= 0 ? 0 : 255;
            s.fade_direction = 0;
            s.waiting = false;
        } else if (s.trigger_wait) {
            auto handler = Global().triggers.find(Global().trigger_name);
            bool answer = false;
            if (handler != Global().triggers.end()) {
                answer = handler->second(s.trigger_arguments, battle ? battle->State() : nullptr);
            } else {
                // A trigger nobody knows can never fire: the wait ends at once.
                s.waiting = s.trigger_wait = false;
            }
            if (s.waiting || s.trigger_wait) return answer;
            consumed = false;
            trigger_fired = true;
        } else if (s.option_mode) {
            if (!ChooseOption(s)) return true;
            ShowCurrentPage(s);
            mouse.Consume(kLeft);
            mouse.wheel = 0;
        } else if (s.end_roll_running) {
            const ScriptHost& host = Global().host;
            if (host.end_roll_frame) {
                if (host.end_roll_frame()) return true;
            } else {
                s.waiting = s.end_roll_running = false;  // no screens: nothing to roll
            }
        } else {
            s.waiting = false;  // nothing left to wait for
        }
        if (!s.ActiveScript()) return true;
    }
    if (battle && !trigger_fired) battle->ClearHoveredUnit();

    if (s.window_active && !s.waiting && consumed && !IsCommandLine(s.CurrentLine())) {
        if (BacklogInput(s, mouse)) return true;
        const bool click = ClickedOnly(mouse, kLeft);
        const bool by_itself =
            !click && mouse.wheel != 1 && AutoAdvanceDue(s, Global().comfort.auto_advance);
        if (click || mouse.wheel == 1 || by_itself) {
            RecordShownPage(s);
            if (click && PointInRect(mouse.x, mouse.y, 655, 295, 785, 360)) {
                Skip(s);
                return true;
            }
            s.Advance();
            if (!IsCommandLine(s.CurrentLine())) ShowCurrentPage(s);
            if (!by_itself) {
                mouse.Consume(kLeft);
                mouse.Consume(kRight);
            }
        }
    }

    for (int run = 0; run < kCommandsPerFrame && !s.waiting && IsCommandLine(s.CurrentLine());
         ++run) {
        ExecuteCommand(std::string_view(s.CurrentLine()).substr(1));
        if (!s.ActiveScript()) return true;
        if (!IsCommandLine(s.CurrentLine())) ShowCurrentPage(s);
        if (s.waiting) {
            if (s.trigger_wait) return false;
            break;
        }
    }
    return consumed;
}

void ExecuteCommand(std::string_view text) {
    const CommandLine command = ParseCommand(text);
    GlobalState& g = Global();
    auto handler = g.keywords.find(command.keyword);
    if (handler != g.keywords.end()) {
        const SceneId next = handler->second(command.arguments);
        if (next != SceneId::None) RequestScene(next);
    }
    if (g.script.ActiveScript()) g.script.Advance();
}

bool JumpToLabel(const TextList& script, std::int32_t& index, std::string_view label,
                 int limit, bool from_start) {
    for (int pos = from_start ? 0 : index; pos < limit; ++pos) {
        std::string_view name;
        if (LabelName(script[pos], name) && name == label) {
            index = pos;
            return true;
        }
    }
    return false;
}
