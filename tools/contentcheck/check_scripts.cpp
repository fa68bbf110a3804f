// Scenario scripts: pictures and sounds named by command lines that the tables lack. The
// game just skips them, so these are warnings.
#include <algorithm>
#include <filesystem>
#include <vector>

#include "check_context.h"
#include "data/text/text_list.h"
#include "kit/kit.h"

namespace {

struct Command {
    std::string keyword;
    std::vector<std::string> arguments;
    int first_argument = 0;  // byte offset of the first argument in the line
};

// A line with its comment cut off; false when it is no command line.
bool ParseCommand(std::string line, Command& command) {
    line = line.substr(0, line.find("//"));
    if (line.empty() || line[0] != '\\') return false;
    const size_t open = line.find('(');
    command.keyword = line.substr(1, open == std::string::npos ? std::string::npos : open - 1);
    if (open == std::string::npos) return true;
    const size_t close = line.find(')', open);
    command.arguments = Split(line.substr(open + 1, close == std::string::npos ? std::string::npos
                                                                               : close - open - 1),
                              ",")
                            .Items();
    command.first_argument = static_cast<int>(open + 1);
    return true;
}

void CheckCommand(CheckContext& c, const std::string& path, int line, const Command& command) {
    const std::vector<std::string>& args = command.arguments;
    if (command.keyword == "BGI" && !args.empty() && !args[0].empty() &&
        !c.backgrounds.contains(args[0]))
        c.Warning(path, line, command.first_argument,
                  "background " + Quoted(args[0]) + " is not in the first 12 rows of bgi.csv");
    if (command.keyword != "Sound" || args.size() < 2) return;
    const bool music = args[1] == "0" || args[1] == "BGM";
    if (music && !c.music.contains(args[0]))
        c.Warning(path, line, command.first_argument,
                  "music " + Quoted(args[0]) + " is not in bgm.csv");
    if (!music && !c.effects.contains(args[0]))
        c.Warning(path, line, command.first_argument,
                  "sound " + Quoted(args[0]) + " is not in se.csv");
}

void CheckScript(CheckContext& c, const std::string& path) {
    auto bytes = kit::ReadFile(path);
    if (!bytes) return;
    const std::string text = bytes->substr(0, bytes->find('\0'));
    const std::vector<std::string> lines = Split(text, "\n").Items();
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        if (!line.empty() && line.back() == '\r') line.pop_back();
        Command command;
        if (ParseCommand(line, command)) CheckCommand(c, path, static_cast<int>(i), command);
    }
}

bool IsStageScript(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    return name.starts_with("stage_") && name.ends_with(".txt");
}

}  // namespace

void CheckScripts(CheckContext& context) {
    std::error_code ec;
    std::vector<std::string> scripts;
    for (const auto& entry : std::filesystem::directory_iterator("data/scenario", ec))
        if (entry.is_regular_file() && IsStageScript(entry.path()))
            scripts.push_back("data/scenario/" + entry.path().filename().string());
    std::sort(scripts.begin(), scripts.end());
    for (const std::string& path : scripts) CheckScript(context, path);
}
