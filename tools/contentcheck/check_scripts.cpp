// Scenario scripts, read with the game's own reader and command syntax and checked
// against the game's keyword and trigger tables. Findings are given as path:line, the line
// of the file the script line begins on.
#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

#include "data/text/csv_grid.h"
#include "data/tables/stage_loader.h"
#include "kit/kit.h"
#include "kit/sjis.h"
#include "rules/scenario/script_engine.h"
#include "script_check.h"
#include "text_fit.h"

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

std::string Number(int n) { return std::to_string(n); }

ScriptFile ReadScript(const std::string& path, const std::string& phase) {
    // The game reads a missing file as one empty line.
    const std::optional<std::string> bytes = kit::ReadFile(path);
    return {path, phase, NumberedScriptLines(bytes ? *bytes : std::string())};
}

// The display lines of a text cut `width` bytes wide and at each "\n" escape: how many
// there are and the widest piece between two escapes, in bytes.
struct PageShape {
    int lines = 0;
    size_t widest = 0;
    std::vector<std::string> shown;  // what the first three display lines hold
};

PageShape ShapeOf(const std::string& text, int width) {
    PageShape shape;
    const std::vector<std::string> pieces = Split(text, "\\n").Items();
    const size_t w = static_cast<size_t>(width);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const std::string& piece = pieces[i];
        if (i + 1 == pieces.size() && piece.empty() && i > 0) break;  // a final "\n"
        shape.widest = std::max(shape.widest, piece.size());
        shape.lines += std::max<int>(1, static_cast<int>((piece.size() + w - 1) / w));
    }
    std::array<std::string, 3> shown;
    SplitMessage(shown, text, width);
    shape.shown.assign(shown.begin(), shown.end());
    return shape;
}

// A text line is one page of the message window: at most three display lines of at most
// 44 bytes; what goes beyond is cut or never shown.
void CheckPage(CheckContext& c, const ScriptFile& f, int index) {
    const std::string& text = f.Line(index);
    const int line = f.FileLine(index);
    const PageShape shape = ShapeOf(text, kMessageWidth);
    if (shape.widest > static_cast<size_t>(kMessageWidth))
        c.LineError(f.path, line,
                    "a page line of " + Number(static_cast<int>(shape.widest)) +
                        " bytes is wider than the window's " + Number(kMessageWidth) +
                        ": it is cut after byte 44 (break it with \\n)");
    if (shape.lines > 3)
        c.LineError(f.path, line,
                    "the page has " + Number(shape.lines) +
                        " lines: the window shows three, the rest is lost");
    for (const std::string& shown : shape.shown) {
        const std::string past =
            PastRightEdge(c, text_box::kMessageWindow, shown, text_box::kMessageWindow.x);
        if (!past.empty()) c.LineError(f.path, line, past);
    }
}

// The popup of \Message(x,y,text): at most three lines, and its frame on the screen.
void CheckPopup(CheckContext& c, const ScriptCommandAt& at) {
    const TextList& a = at.Args();
    if (a.Count() <= 2) return;  // hides the popup
    const PageShape shape = ShapeOf(a[2], kPopupWidth);
    if (shape.lines > 3)
        c.LineError(at.file.path, at.Line(),
                    "the popup text has " + Number(shape.lines) +
                        " lines: it shows three, the rest is lost");
    if (!c.CanMeasure()) return;
    const TextBox& screen = text_box::kPopupScreen;
    int n = 0, widest = 0;
    while (n < 3 && !shape.shown[static_cast<size_t>(n)].empty())
        widest = std::max(widest, c.Width(shape.shown[static_cast<size_t>(n++)], screen.font_size));
    const int x = ReadNumber(a[0]), y = ReadNumber(a[1]);
    const int width = widest + 32;
    const int height = std::max(65, screen.font_size + (n - 1) * 24 + 36);
    if (x + width > screen.right || y + height > screen.bottom)
        c.LineError(at.file.path, at.Line(),
                    "the popup at (" + Number(x) + ", " + Number(y) + ") is " + Number(width) +
                        " x " + Number(height) + " px: it runs off the 800 x 600 screen");
}

// Choices: a question and k options with their labels, each label below the Option line
// (the game looks for it there only); the rows must fit in the message window.
void CheckOption(CheckContext& c, const ScriptCommandAt& at,
                 const std::multimap<std::string, int>& labels) {
    const TextList& a = at.Args();
    if (a.Count() < 3 || a.Count() % 2 == 0) {
        c.LineError(at.file.path, at.Line(),
                    "\\Option needs a question, k options and k labels (" + Number(a.Count()) +
                        " arguments): the game shows no choice");
        return;
    }
    const int k = (a.Count() - 1) / 2;
    for (int r = 1; r <= k; ++r) {
        const std::string& label = a[k + r];
        const auto [first, last] = labels.equal_range(label);
        const bool below =
            std::any_of(first, last, [&](const auto& l) { return l.second > at.index; });
        if (!below)
            c.LineError(at.file.path, at.Line(),
                        "choice " + Number(r) + " goes to label " + Quoted(label) + ", which " +
                            (first == last ? "does not exist" : "stands above the \\Option line") +
                            ": the game looks below it only and skips a line instead");
    }
    const TextBox& box = text_box::kMessageWindow;
    if (box.y + k * text_box::kMessageRowPitch + box.font_size > box.bottom)
        c.LineError(at.file.path, at.Line(),
                    Number(k) + " choices: the last row falls below " + box.name);
    for (int r = 0; r <= k; ++r) {
        const std::string row = r == 0 ? a[0] : SJ("・") + a[r];
        const std::string past = PastRightEdge(c, box, row, box.x);
        if (!past.empty()) c.LineError(at.file.path, at.Line(), past);
    }
}

void CheckJump(CheckContext& c, const ScriptCommandAt& at,
               const std::multimap<std::string, int>& labels) {
    const std::string& label = at.Args()[0];
    if (!label.empty() && !labels.contains(label))
        c.LineError(at.file.path, at.Line(),
                    "\\Jump to label " + Quoted(label) +
                        ", which does not exist: the script goes on with the next line");
}

// Music on the music channel: the scene preloads only the music its script names with a
// third argument, and a piece is unloaded when another one starts or when it fades out.
// A piece played again after another one (A, B, A), or written \Sound(x,BGM) with no line
// of the script preloading it, is loaded by the line that plays it: the page waits while
// it loads.
void CheckMusic(CheckContext& c, const ScriptFile& f) {
    std::set<std::string> preloaded;
    for (const std::string& line : f.script.lines.Items())
        if (const std::string music = PreloadedMusic(line); !music.empty()) preloaded.insert(music);
    std::string current;
    std::map<std::string, int> unloaded;  // piece, file line where it was let go
    for (int i = 0; i < f.Count(); ++i) {
        if (!StartsWith(f.Line(i), "\\Sound(")) continue;
        const TextList a = ParseCommand(std::string_view(f.Line(i)).substr(1)).arguments;
        const int line = f.FileLine(i);
        if (a.Count() == 1) {
            if ((a[0] == "0" || a[0] == "BGM") && !current.empty()) {
                unloaded[current] = line;  // faded out, then unloaded
                current.clear();
            }
            continue;
        }
        if (a[1] != "0" && a[1] != "BGM") continue;
        const std::string& name = a[0];
        if (name == current) continue;  // still playing: nothing happens
        if (!current.empty()) unloaded[current] = line;
        if (!preloaded.contains(name)) {
            c.LineWarning(f.path, line,
                          "music " + Quoted(name) +
                              " is not preloaded: the scene preloads only music written with "
                              "a third argument, such as \\Sound(" +
                              kit::ToUtf8(name) +
                              ",BGM,TRUE); this line loads it, and the page waits meanwhile");
        } else if (const auto it = unloaded.find(name); it != unloaded.end()) {
            c.LineWarning(f.path, line,
                          "music " + Quoted(name) + " was unloaded at line " + Number(it->second) +
                              " when it stopped for other music: this line loads it again, "
                              "and the page waits meanwhile");
        } else {
            current = name;
        }
    }
}

// A script played in the story scene must reach an \End( that leaves it. (A before script
// that begins with one is the way to say "no story": the world starts the battle.)
void CheckPhase(CheckContext& c, const ScriptFile& f) {
    if (!ScriptPresent(f.script.lines)) return;
    if (f.InStoryScene() &&
        std::none_of(f.script.lines.Items().begin(), f.script.lines.Items().end(),
                     [](const std::string& l) { return StartsWith(l, "\\End("); }))
        c.LineError(f.path, 0, "no \\End( line: the story scene would play this script for ever");
}

void CheckScript(CheckContext& c, const ScriptFile& f) {
    std::multimap<std::string, int> labels;
    for (int i = 0; i < f.Count(); ++i) {
        std::string_view name;
        if (LabelName(f.Line(i), name)) labels.emplace(std::string(name), i);
    }
    for (int i = 0; i < f.Count(); ++i) {
        const std::string& line = f.Line(i);
        if (!IsCommandLine(line)) {
            // The result script's text lines are never shown.
            if (!line.empty() && f.phase != "result") CheckPage(c, f, i);
            continue;
        }
        const ScriptCommandAt at{f, i, ParseCommand(std::string_view(line).substr(1))};
        CheckScriptCommand(c, at);
        if (at.command.keyword == "Option") CheckOption(c, at, labels);
        if (at.command.keyword == "Jump") CheckJump(c, at, labels);
        if (at.command.keyword == "Message") CheckPopup(c, at);
    }
    CheckMusic(c, f);
    CheckPhase(c, f);
}

// "before" for stage_N_before.txt, and so on; empty for a name the game never reads.
std::string PhaseOf(const std::string& name) {
    const std::string stem = name.substr(0, name.size() - 4);  // without ".txt"
    const size_t cut = stem.rfind('_');
    const std::string phase = stem.substr(cut + 1);
    const std::string number = cut > 6 ? stem.substr(6, cut - 6) : "";
    const bool numbered =
        !number.empty() && number.find_first_not_of("-0123456789") == std::string::npos;
    for (const char* known : {"before", "battle", "after", "result"})
        if (numbered && phase == known) return phase;
    return "";
}

bool StoryStageExists(int stage) {
    for (int d = 0; d < 3; ++d)
        for (int v = 0; v < 2; ++v)
            if (kit::FileExists(StageTablePath(StageKey(stage, d, v)))) return true;
    return false;
}

}  // namespace

void CheckScripts(CheckContext& context) {
    std::error_code ec;
    std::vector<std::pair<std::string, std::string>> scripts;  // path, phase
    for (const auto& entry : std::filesystem::directory_iterator("data/scenario", ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.starts_with("stage_") && name.ends_with(".txt"))
            scripts.emplace_back("data/scenario/" + name, PhaseOf(name));
    }
    std::sort(scripts.begin(), scripts.end());
    for (const auto& [path, phase] : scripts) CheckScript(context, ReadScript(path, phase));

    // A story stage without a before script starts its battle with no scene before it;
    // a new game opens the story scene on stage 0 all the same, finds nothing to play and
    // goes on to the world.
    for (int s = 0; s <= 49; ++s) {
        const std::string before = "data/scenario/stage_" + Number(s) + "_before.txt";
        if (!StoryStageExists(s) || ScriptPresent(ReadScript(before, "before").script.lines))
            continue;
        if (s == 0)
            context.LineWarning(before, 0,
                                "stage 0 has no before script: a new game opens the story "
                                "scene with nothing to tell and goes on to the world map");
        else
            context.LineWarning(before, 0,
                                "story stage " + Number(s) +
                                    " has no before script: its battle starts without a scene");
    }
}
