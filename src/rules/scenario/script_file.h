// Scenario script files: reading them into lines, the four phase scripts of a stage, the
// syntax of command and label lines, and cutting a text line into display lines.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/text/text_list.h"

// The lines of a script file's bytes: the text ends at the first NUL; "//" comments go
// up to and including the next line feed (so a comment after text joins the next line
// to it); runs of CR LF collapse into one; the rest is split at CR LF.
TextList ScriptLines(std::string_view bytes);

// The same lines, each with the line of the file (1-based) it begins on, for tools that
// point at a script line.
struct NumberedScript {
    TextList lines;
    std::vector<int> file_lines;  // one for each of `lines`
};
NumberedScript NumberedScriptLines(std::string_view bytes);

// Replaces `target` with the lines of the file (one empty line when it is missing or
// empty) and puts the active line index back to 0.
void LoadScript(TextList& target, const std::string& path);

// Reads the four phase scripts of stage n (only once while the same stage stays loaded),
// makes the before script active when it is present and settles the music.
void LoadStageScripts(int stage);

// A script is present only when it has more than one line.
inline bool ScriptPresent(const TextList& script) { return script.Count() > 1; }

inline bool IsCommandLine(std::string_view line) { return !line.empty() && line[0] == '\\'; }

// A command line taken apart: the keyword up to the first "(", the arguments up to the
// first ")" after it, split at ",". `text` is the line without its backslash.
struct CommandLine {
    std::string keyword;
    TextList arguments;
};
CommandLine ParseCommand(std::string_view text);

// The jump target a line marks: true with the name for "\Label(name)" when the name has
// at least one byte.
bool LabelName(std::string_view line, std::string_view& name);

// Display widths in bytes: the message window shows 22 full-width characters a line; the
// popup breaks only where the text says so.
constexpr int kMessageWidth = 44;
constexpr int kPopupWidth = 256;

// Cuts a text line into at most three display lines of `width` bytes, breaking early at
// the two-character escape backslash + "n". A command line leaves `out` as it was.
void SplitMessage(std::array<std::string, 3>& out, std::string_view line, int width);
