#include "checker.h"

#include <algorithm>

#include "check_context.h"
#include "data/text/csv_grid.h"
#include "kit/sjis.h"

namespace {

std::set<std::string> FirstColumn(const std::string& path, int max_rows) {
    std::set<std::string> names;
    const CsvGrid grid = CsvGrid::Read(path);
    for (int row = 0; row < std::min(grid.Rows(), max_rows); ++row)
        if (!grid.Text(row, 0).empty()) names.insert(grid.Text(row, 0));
    return names;
}

void ReadKnownNames(CheckContext& context) {
    constexpr int kAllRows = 1 << 30;
    context.music = FirstColumn("data/csv/ad/bgm.csv", kAllRows);
    context.music.insert("title");
    context.effects = FirstColumn("data/csv/ad/se.csv", kAllRows);
    context.field_types = FirstColumn("data/csv/mp/map.csv", kAllRows);
    context.backgrounds = FirstColumn("data/csv/sn/bgi.csv", 12);  // the game reads 12
    context.backgrounds.insert("logo");
}

}  // namespace

void CheckContext::Error(const std::string& path, int row, int column, const std::string& message) {
    findings.push_back({path, row + 1, column + 1, Finding::Level::Error, message});
}

void CheckContext::Warning(const std::string& path, int row, int column,
                           const std::string& message) {
    findings.push_back({path, row + 1, column + 1, Finding::Level::Warning, message});
}

std::string Quoted(const std::string& sjis) { return "\"" + kit::ToUtf8(sjis) + "\""; }

std::vector<Finding> CheckContent() {
    CheckContext context;
    context.db->LoadAll();
    ReadKnownNames(context);
    CheckTables(context);
    CheckStages(context);
    CheckScripts(context);
    return std::move(context.findings);
}

bool HasErrors(const std::vector<Finding>& findings) {
    return std::any_of(findings.begin(), findings.end(),
                       [](const Finding& f) { return f.level == Finding::Level::Error; });
}

std::string FormatFinding(const Finding& finding, const std::string& root) {
    std::string path = root.empty() ? finding.path : root + "/" + finding.path;
    return path + ":" + std::to_string(finding.row) + ":" + std::to_string(finding.column) +
           (finding.level == Finding::Level::Error ? ": error: " : ": warning: ") + finding.message;
}
