#include "rules/scenario/script_file.h"

#include "data/tables/database.h"
#include "kit/kit.h"
#include "rules/scenario/global_state.h"

namespace {

// The text as read so far, with the file line (1-based) every byte came from, so that a
// tool can point at the line a script line began on.
struct TracedText {
    std::string text;
    std::vector<int> lines;
    void Append(char c, int line) {
        text += c;
        lines.push_back(line);
    }
};

// Removing "//" up to and including the next line feed, again and again from the start,
// comes to one pass: what is left before a removed comment never ends in "/", so no new
// "//" can form across the cut.
TracedText WithoutComments(std::string_view text) {
    TracedText out;
    out.text.reserve(text.size());
    out.lines.reserve(text.size());
    int line = 1;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            const size_t lf = text.find('\n', i + 2);
            if (lf == std::string_view::npos) break;
            ++line;  // the comment takes its line feed with it
            i = lf + 1;
        } else {
            out.Append(text[i], line);
            if (text[i] == '\n') ++line;
            ++i;
        }
    }
    return out;
}

// Every run of CR LF pairs becomes a single one.
TracedText WithoutBlankLines(const TracedText& in) {
    TracedText out;
    out.text.reserve(in.text.size());
    out.lines.reserve(in.text.size());
    size_t i = 0;
    while (i < in.text.size()) {
        if (in.text.compare(i, 4, "\r\n\r\n") == 0) {
            i += 2;
        } else {
            out.Append(in.text[i], in.lines[i]);
            ++i;
        }
    }
    return out;
}

std::string PhasePath(int stage, const char* phase) {
    return "data/scenario/stage_" + std::to_string(stage) + "_" + phase + ".txt";
}

// The result script is only read for its commands: cut it back so that it ends on a
// command line, or holds one empty line.
void TrimResult(TextList& result) {
    while (result.Count() > 1 && !IsCommandLine(result[-1])) result.Remove(-1);
    if (result.Count() == 1 && !result[0].empty() && !IsCommandLine(result[0])) result.Remove(0);
}

}  // namespace

NumberedScript NumberedScriptLines(std::string_view bytes) {
    const size_t nul = bytes.find('\0');
    if (nul != std::string_view::npos) bytes = bytes.substr(0, nul);
    const TracedText text = WithoutBlankLines(WithoutComments(bytes));
    NumberedScript script{Split(text.text, "\r\n"), {}};
    size_t start = 0;
    for (const std::string& line : script.lines.Items()) {
        // An empty last line begins on the line after the final line break.
        script.file_lines.push_back(start < text.lines.size() ? text.lines[start]
                                    : start > 0             ? text.lines[start - 1] + 1
                                                            : 1);
        start += line.size() + 2;
    }
    return script;
}

TextList ScriptLines(std::string_view bytes) { return NumberedScriptLines(bytes).lines; }

void LoadScript(TextList& target, const std::string& path) {
    const std::optional<std::string> bytes = kit::ReadFile(path);
    target = bytes ? ScriptLines(*bytes) : TextList{};
    Global().script.line_index = 0;
}

void LoadStageScripts(int stage) {
    ScriptState& s = Global().script;
    SoundPort& sound = *Global().sound;
    const StageKind kind = StageKindOf(stage);
    if (kind == StageKind::Story || kind == StageKind::Extra) {
        if (stage != s.loaded_stage) {
            s.loaded_stage = stage;
            LoadScript(s.before, PhasePath(stage, "before"));
            LoadScript(s.battle, PhasePath(stage, "battle"));
            LoadScript(s.after, PhasePath(stage, "after"));
            LoadScript(s.result, PhasePath(stage, "result"));
            TrimResult(s.result);
        }
        if (ScriptPresent(s.before)) {
            s.active = ScriptPhase::Before;
            sound.UnloadAll(kMusic);
        } else {
            sound.UnloadMusicExceptCurrent();
        }
    } else if (kind == StageKind::Free) {
        sound.UnloadMusicExceptCurrent();
    }
}

CommandLine ParseCommand(std::string_view text) {
    CommandLine command;
    const size_t open = text.find('(');
    if (open == std::string_view::npos) {
        command.keyword = std::string(text);
        return command;
    }
    command.keyword = std::string(text.substr(0, open));
    std::string_view rest = text.substr(open + 1);
    const size_t close = rest.find(')');
    if (close != std::string_view::npos) rest = rest.substr(0, close);
    command.arguments = Split(rest, ",");
    return command;
}

bool LabelName(std::string_view line, std::string_view& name) {
    constexpr std::string_view kPrefix = "\\Label(";
    if (line.size() <= 8 || line.substr(0, kPrefix.size()) != kPrefix) return false;
    const size_t close = line.find(')', kPrefix.size());
    if (close == std::string_view::npos || close < 8) return false;
    name = line.substr(kPrefix.size(), close - kPrefix.size());
    return true;
}

void SplitMessage(std::array<std::string, 3>& out, std::string_view line, int width) {
    if (IsCommandLine(line)) return;
    if (width < 1) width = 1;
    const size_t step = static_cast<size_t>(width);
    for (std::string& display : out) display.clear();
    size_t p = 0;
    for (std::string& display : out) {
        if (p >= line.size()) break;
        const size_t q = line.find("\\n", p);
        if (q != std::string_view::npos && q <= p + step) {
            display = std::string(line.substr(p, q - p));
            p = q + 2;
        } else {
            display = std::string(line.substr(p, step));
            p += step;
        }
    }
}
