// What the separate checks share: the loaded database, the names the game knows, and the
// list of findings being built.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "checker.h"
#include "data/tables/database.h"

struct CheckContext {
    std::unique_ptr<GameDatabase> db = std::make_unique<GameDatabase>();
    std::set<std::string> music;        // bgm.csv and "title" (Shift-JIS)
    std::set<std::string> effects;      // se.csv
    std::set<std::string> field_types;  // map.csv
    std::set<std::string> backgrounds;  // the first 12 rows of bgi.csv and "logo"
    std::vector<Finding> findings;

    // row and column are 0-based table positions; findings store them 1-based.
    void Error(const std::string& path, int row, int column, const std::string& message);
    void Warning(const std::string& path, int row, int column, const std::string& message);
};

void CheckTables(CheckContext& context);   // attacks and jobs
void CheckStages(CheckContext& context);   // story, extra and free stages
void CheckScripts(CheckContext& context);  // scenario scripts

// Shift-JIS content text shown in a UTF-8 message, quoted.
std::string Quoted(const std::string& sjis);
