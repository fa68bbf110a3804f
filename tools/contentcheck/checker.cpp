/*
 * Builds the CheckContext that every content check reports into, runs the checks in a fixed order
 * and formats the findings. CheckContent first connects the run state, loads the database, gathers
 * the known music, effect, field, background and face names, and creates the fonts. Only then does
 * it run the table, stage, script and text-width checks, and it frees the fonts before returning.
 * Error and Warning turn 0-based grid positions into 1-based ones. The line variants store column
 * 0, which FormatFinding leaves out.
 */
#include "checker.h"

#include <algorithm>

#include "check_context.h"
#include "app/startup.h"
#include "data/text/csv_grid.h"
#include "kit/kit.h"
#include "kit/sjis.h"
#include "screens/scene/run_state.h"

namespace {

// Blank first cells are skipped and duplicate names collapse in the set.
std::set<std::string> FirstColumn(const std::string& path, int max_rows) {
    std::set<std::string> names;
    const CsvGrid grid = CsvGrid::Read(path);
    for (int row = 0; row < std::min(grid.Rows(), max_rows); ++row)
        if (!grid.Text(row, 0).empty()) names.insert(grid.Text(row, 0));
    return names;
}

void ReadKnownNames(CheckContext& context) {
    // The limit is large enough that min always picks the grid's own row count.
    constexpr int kAllRows = 1 << 30;
    context.music = FirstColumn("data/csv/ad/bgm.csv", kAllRows);
    // "title" and "logo" count as known even though their tables do not list them.
    context.music.insert("title");
    context.effects = FirstColumn("data/csv/ad/se.csv", kAllRows);
    context.field_types = FirstColumn("data/csv/mp/map.csv", kAllRows);
    context.backgrounds = FirstColumn("data/csv/sn/bgi.csv", 12);  // the game reads 12
    context.backgrounds.insert("logo");
    for (const auto& [key, path] : FacePictureFiles(*context.db)) context.faces.insert(key);
}

constexpr std::array<int, 4> kFontSizes = {kSmallFontSize, kMediumFontSize, kMainFontSize,
                                           kLargeFontSize};

// The game's fonts as the start-up loader makes them; an error when the backend finds no
// face to draw the texts with, since nothing can then be measured.
void CreateFonts(CheckContext& context) {
    kit::RegisterFontFile(kFontFile);
    // Fonts are stored in the same order as kFontSizes.
    for (size_t i = 0; i < kFontSizes.size(); ++i) context.fonts[i] = CreateGameFont(kFontSizes[i]);
    if (!context.CanMeasure())
        context.LineError(kFontFile, 0,
                          "no font to measure the texts with (neither this file nor the "
                          "fallback face of fonts-klee): text widths are not checked");
}

void DeleteFonts(CheckContext& context) {
    for (GameFont& font : context.fonts) kit::DeleteFont(font.handle);
}

}  // namespace

void CheckContext::Error(const std::string& path, int row, int column, const std::string& message) {
    // Adds 1 to each position, so grid cell (0, 0) is reported as 1:1.
    findings.push_back({path, row + 1, column + 1, Finding::Level::Error, message});
}

void CheckContext::Warning(const std::string& path, int row, int column,
                           const std::string& message) {
    findings.push_back({path, row + 1, column + 1, Finding::Level::Warning, message});
}

void CheckContext::LineError(const std::string& path, int line, const std::string& message) {
    // Column 0 makes FormatFinding print path:line with no column.
    findings.push_back({path, line, 0, Finding::Level::Error, message});
}

void CheckContext::LineWarning(const std::string& path, int line, const std::string& message) {
    findings.push_back({path, line, 0, Finding::Level::Warning, message});
}

bool CheckContext::CanMeasure() const {
    return std::all_of(fonts.begin(), fonts.end(),
                       [](const GameFont& f) { return f.handle != kit::kNoHandle; });
}

// The first font of the matching size measures the text. A size with no font measures as 0, so
// that text always fits.
int CheckContext::Width(std::string_view sjis, int font_size) const {
    for (const GameFont& font : fonts)
        if (font.size == font_size) return kit::TextWidth(sjis, font.handle);
    return 0;
}

std::string Quoted(const std::string& sjis) { return "\"" + kit::ToUtf8(sjis) + "\""; }

std::vector<Finding> CheckContent() {
    // Runs before the context and database exist.
    ConnectRunState();  // the script tables as the game has them, tutorial triggers included
    CheckContext context;
    context.db->LoadAll();
    ReadKnownNames(context);
    CreateFonts(context);
    CheckTables(context);
    CheckStages(context);
    CheckScripts(context);
    CheckTextWidths(context);
    DeleteFonts(context);
    return std::move(context.findings);
}

bool HasErrors(const std::vector<Finding>& findings) {
    return std::any_of(findings.begin(), findings.end(),
                       [](const Finding& f) { return f.level == Finding::Level::Error; });
}

// Row 0 means the whole file, so neither number is printed. Row 3 with column 0 under root
// "build/game" gives "build/game/<path>:3: error: <message>".
std::string FormatFinding(const Finding& finding, const std::string& root) {
    std::string at = root.empty() ? finding.path : root + "/" + finding.path;
    if (finding.row > 0) at += ":" + std::to_string(finding.row);
    if (finding.row > 0 && finding.column > 0) at += ":" + std::to_string(finding.column);
    return at + (finding.level == Finding::Level::Error ? ": error: " : ": warning: ") +
           finding.message;
}
