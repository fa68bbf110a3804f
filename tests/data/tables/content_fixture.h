// Small content trees for the game-data tests: Shift-JIS tables with CR LF line ends in a
// temporary working directory, loaded with the headless kit (pictures are sized from
// their headers).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/temp_dir.h"
#include "data/tables/database.h"
#include "kit/headless_backend.h"
#include "kit/kit.h"
#include "kit/sjis.h"

// The rows (UTF-8) joined by CR LF, without a final line break, in Shift-JIS.
inline std::string Table(const std::vector<std::string>& rows) {
    std::string text;
    bool first = true;
    for (const std::string& row : rows) {
        if (!first) text += "\r\n";
        text += row;
        first = false;
    }
    return kit::ToSjis(text);
}

inline void WriteTable(const std::string& path, const std::vector<std::string>& rows) {
    WriteFile(path, Table(rows));
}

using TableCell = std::pair<int, int>;  // table row, column

// Rows first..last of `columns` cells "0", with "1" at each marked cell.
inline void AddPatternRows(std::vector<std::string>& rows, int first, int last, int columns,
                           const std::vector<TableCell>& marks) {
    for (int r = first; r <= last; ++r) {
        std::string row;
        for (int c = 0; c < columns; ++c) {
            bool marked = false;
            for (auto [mr, mc] : marks) marked = marked || (mr == r && mc == c);
            row += std::string(c ? "," : "") + (marked ? "1" : "0");
        }
        rows.push_back(row);
    }
}

// An attack table: its three rows of values, then the range block (rows 3..20, origin at
// row 19, column 3); by default the range is the cell straight ahead.
inline std::vector<std::string> AttackTable(const std::string& row0, const std::string& row1,
                                            const std::string& row2,
                                            const std::vector<TableCell>& range = {{17, 3}}) {
    std::vector<std::string> rows{row0, row1, row2};
    AddPatternRows(rows, 3, 20, 7, range);
    return rows;
}

// A job table: its four rows of values, then the move block (rows 4..17, origin at row 10,
// column 4); by default one step forward.
inline std::vector<std::string> JobTable(const std::string& row0, const std::string& row1,
                                         const std::string& row2, const std::string& row3,
                                         const std::vector<TableCell>& moves = {{8, 4}}) {
    std::vector<std::string> rows{row0, row1, row2, row3};
    AddPatternRows(rows, 4, 17, 9, moves);
    return rows;
}

class ContentTest : public ::testing::Test {
  protected:
    ContentTest() { kit::Install(std::make_unique<kit::HeadlessBackend>()); }
    ~ContentTest() override {
        db_.reset();  // its pictures go before the backend that made them
        kit::Install(nullptr);
    }
    GameDatabase& Load() {
        db_->LoadAll();
        return *db_;
    }

    TempDir dir_;
    std::unique_ptr<GameDatabase> db_ = std::make_unique<GameDatabase>();
};
