// The content checker: reads a runtime tree the way the game does and reports what the
// game would silently drop, misread or fail to find.
#pragma once

#include <ostream>
#include <string>
#include <vector>

struct Finding {
    enum class Level { Error, Warning };
    std::string path;  // relative to the runtime folder
    int row = 1;       // 1-based table row or script line
    int column = 1;    // 1-based table column or byte of the line
    Level level = Level::Error;
    std::string message;  // UTF-8
};

// Checks the content tree in the working directory ("data/..."). Needs a kit backend
// installed (the headless one is enough) because the tables load their pictures.
std::vector<Finding> CheckContent();

bool HasErrors(const std::vector<Finding>& findings);
// "root/path:row:column: error: message" (or "warning:").
std::string FormatFinding(const Finding& finding, const std::string& root);

// The command line: contentcheck [--help] [RUNTIME_DIR]. Returns the exit status:
// 0 clean, 1 errors found, 2 usage error.
int RunContentCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
