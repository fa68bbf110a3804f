// What the separate checks share: the loaded database, the names the game knows, the
// game's fonts to measure texts with, and the list of findings being built.
#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "checker.h"
#include "screens/common/assets.h"
#include "data/tables/database.h"

struct CheckContext {
    std::unique_ptr<GameDatabase> db = std::make_unique<GameDatabase>();
    std::set<std::string> music;        // bgm.csv and "title" (Shift-JIS)
    std::set<std::string> effects;      // se.csv
    std::set<std::string> field_types;  // map.csv
    std::set<std::string> backgrounds;  // the first 12 rows of bgi.csv and "logo"
    std::set<std::string> faces;        // face picture keys: person name "_" expression
    // The four fonts of the game (small, medium, main, large); no handle when the backend
    // found no face, and then no text is measured.
    std::array<GameFont, 4> fonts;
    std::vector<Finding> findings;

    // row and column are 0-based table positions; findings store them 1-based.
    void Error(const std::string& path, int row, int column, const std::string& message);
    void Warning(const std::string& path, int row, int column, const std::string& message);
    // line is the 1-based line of a script or text file as an editor counts it; 0 names
    // the whole file.
    void LineError(const std::string& path, int line, const std::string& message);
    void LineWarning(const std::string& path, int line, const std::string& message);

    bool CanMeasure() const;
    // The drawn width of a Shift-JIS text in the game's font of that size.
    int Width(std::string_view sjis, int font_size) const;
};

void CheckTables(CheckContext& context);      // attacks and jobs
void CheckStages(CheckContext& context);      // story, extra and free stages
void CheckScripts(CheckContext& context);     // scenario scripts
void CheckTextWidths(CheckContext& context);  // explanation, synopsis, hint, advice texts

// Shift-JIS content text shown in a UTF-8 message, quoted.
std::string Quoted(const std::string& sjis);
