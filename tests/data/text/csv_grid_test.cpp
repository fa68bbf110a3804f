/*
 * Checks CsvGrid against a table of byte strings, each with its expected row and column counts and
 * cell texts. It also checks the empty answers CsvGrid gives outside the grid, reading a grid from
 * disk, and the helpers ReadNumber and ReadTextFile. The parameterized suite turns each case name
 * into a test name. The file tests write and read relative names while a TempDir lives.
 */
#include "data/text/csv_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/temp_dir.h"
#include "data/text/text_file.h"

namespace {

// One parse case. Only the listed cells are compared, so a case may check fewer cells than the
// grid holds.
struct GridCase {
    const char* name;
    std::string bytes;
    int rows;
    int columns;
    std::vector<std::vector<std::string>> cells;  // expected texts from (0, 0)
};

// Builds a string of exactly size bytes, so bytes after an embedded zero are kept, which a plain
// const char* conversion would drop.
std::string Bytes(const char* text, size_t size) { return std::string(text, size); }

// For "widest line sets the columns", "a" has one field and "b,,c," has four because the trailing
// comma adds an empty one, so Columns is 4 and the short row reads "" in columns 1 to 3. An empty
// input still gives one empty cell.
const GridCase kGridCases[] = {
    {"no final break", "a,b\r\nc", 2, 2, {{"a", "b"}, {"c", ""}}},
    {"final break adds an empty row", "a,b\r\nc\r\n", 3, 2, {{"a", "b"}, {"c", ""}, {"", ""}}},
    {"widest line sets the columns", "a\r\nb,,c,", 2, 4, {{"a", "", "", ""}, {"b", "", "c", ""}}},
    {"blanks are kept", " 1 , x", 1, 2, {{" 1 ", " x"}}},
    {"stops at a zero byte", Bytes("a,b\0,c,d\r\ne", 9), 1, 2, {{"a", "b"}}},
    {"empty file", "", 1, 1, {{""}}},
    {"lone CR still starts a row", "a\rb", 2, 1, {{"a"}, {"b"}}},
};

class GridParse : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridParse, CountsRowsAndColumnsAndFillsCells) {
    const GridCase& c = GetParam();
    // Parse works on bytes already in memory, so Loaded is expected to be true for every case,
    // even the empty input.
    const CsvGrid grid = CsvGrid::Parse(c.bytes);
    EXPECT_TRUE(grid.Loaded());
    EXPECT_EQ(grid.Rows(), c.rows);
    EXPECT_EQ(grid.Columns(), c.columns);
    // The streamed "r,col" names the failing cell, since one case compares many cells.
    for (size_t r = 0; r < c.cells.size(); ++r)
        for (size_t col = 0; col < c.cells[r].size(); ++col)
            EXPECT_EQ(grid.Text(int(r), int(col)), c.cells[r][col]) << r << "," << col;
}

// Test names may hold only letters, digits and underscores, so every other character becomes '_';
// "no final break" becomes "no_final_break". The cast to unsigned char keeps isalnum defined for
// bytes above 127.
INSTANTIATE_TEST_SUITE_P(Cases, GridParse, ::testing::ValuesIn(kGridCases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

// "5,6\r\n7" is 2 x 2, so row 2 and column 2 are just past the end; negative and past-end indices
// read "" from Text and 0 from Number.
TEST(CsvGrid, OutsideTheGridReadsEmptyAndZero) {
    const CsvGrid grid = CsvGrid::Parse("5,6\r\n7");
    for (auto [r, c] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}}) {
        EXPECT_EQ(grid.Text(r, c), "");
        EXPECT_EQ(grid.Number(r, c), 0);
    }
    EXPECT_EQ(grid.Number(1, 0), 7);
}

// A missing file reads as zero rows, unlike Parse(""), which gives one row. "x,1\r\n" gives two
// rows because the final break adds an empty one.
TEST(CsvGrid, MissingFileIsAnEmptyUnloadedGrid) {
    TempDir dir;
    const CsvGrid missing = CsvGrid::Read("nothing.csv");
    EXPECT_FALSE(missing.Loaded());
    EXPECT_EQ(missing.Rows(), 0);
    EXPECT_EQ(missing.Text(0, 0), "");
    WriteFile("t.csv", "x,1\r\n");
    const CsvGrid read = CsvGrid::Read("t.csv");
    EXPECT_TRUE(read.Loaded());
    EXPECT_EQ(read.Rows(), 2);
    EXPECT_EQ(read.Number(0, 1), 1);
}

// ReadNumber skips leading whitespace, takes one sign and digits up to the first non-digit, gives
// 0 when no digit follows, and clamps to the int range: "- 5" is 0 because a space follows the
// sign, and "99999999999" gives 2147483647.
TEST(ReadNumber, ReadsLikeAtoi) {
    const std::pair<const char*, int> cases[] = {
        {"42", 42},
        {"  -7", -7},
        {"+3", 3},
        {"\t 12abc", 12},
        {"abc", 0},
        {"", 0},
        {"- 5", 0},
        {"1.9", 1},
        {"-0", 0},
        {"007", 7},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
    };
    for (auto [text, value] : cases) EXPECT_EQ(ReadNumber(text), value) << '"' << text << '"';
}

// Every CR goes, but only one final LF: "a\r\n\r\n" leaves "a\n". Reading stops at a zero byte,
// and a missing file reads as "".
TEST(ReadTextFile, DropsCarriageReturnsAndOneFinalLineFeed) {
    TempDir dir;
    const std::pair<std::string, std::string> cases[] = {
        {"one\r\ntwo\r\n", "one\ntwo"},
        {"one\r\ntwo", "one\ntwo"},
        {"a\r\n\r\n", "a\n"},
        {std::string("ab\0cd", 5), "ab"},
        {"", ""},
    };
    for (const auto& [bytes, text] : cases) {
        WriteFile("e.txt", bytes);
        EXPECT_EQ(ReadTextFile("e.txt"), text);
    }
    EXPECT_EQ(ReadTextFile("missing.txt"), "");
}

}  // namespace
