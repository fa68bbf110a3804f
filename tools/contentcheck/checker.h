// The content checker: reads a runtime tree the way the game does and reports what the
// game would silently drop, misread or fail to find.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace kit {
class Backend;
}

struct Finding {
    enum class Level { Error, Warning };
    std::string path;  // relative to the runtime folder
    int row = 1;       // 1-based table row or line of a script or text; 0 for the whole file
    int column = 1;    // 1-based table column; 0 for a script or text line
    Level level = Level::Error;
    std::string message;  // UTF-8
};

// Checks the content tree in the working directory ("data/..."). Needs a kit backend
// installed (the headless one is enough) because the tables load their pictures; the
// texts are measured in the game's fonts made by that backend.
std::vector<Finding> CheckContent();

bool HasErrors(const std::vector<Finding>& findings);
// "root/path:row:column: error: message" (or "warning:"); "root/path:line: ..." for a
// script or text line and "root/path: ..." for a whole file.
std::string FormatFinding(const Finding& finding, const std::string& root);

// The kit backend the command line checks with; the texts are measured in its fonts.
using BackendFactory = std::function<std::unique_ptr<kit::Backend>()>;

// The command line: contentcheck [--help] [RUNTIME_DIR]. Returns the exit status:
// 0 no errors, 1 errors found, 2 usage error or a backend that does not start. Without a
// factory the headless backend is used, which measures every character as half or all of
// the font size.
int RunContentCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const BackendFactory& make_backend = nullptr);
