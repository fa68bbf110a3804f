/*
 * Checks two builders of cell patterns. ReadPatternBlock turns each "1" inside a fixed block of a
 * CsvGrid into a two-leg PatternCell measured from the block's origin. AttackArea picks an area
 * shape from the first special code of 10 or more, and for one kind from the attack's range.
 * Offsets flattens a pattern so expectations read as plain vectors.
 */
#include "data/tables/patterns.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace {

using Offset = std::pair<int, int>;

// Column() and Row() give the totals of a cell's two legs, as the expectations below bear out, so
// each pair reads (column, row).
std::vector<Offset> Offsets(const CellPattern& pattern) {
    std::vector<Offset> out;
    for (const PatternCell& cell : pattern) out.emplace_back(cell.Column(), cell.Row());
    return out;
}

// A grid whose only "1" sits at (row, column); other marks that must not count around it.
CsvGrid GridWithOne(int row, int column) {
    // Cells other than the target read "01" in even columns and " 1" in odd ones, so a row of
    // three is "01, 1,01", and only an exact "1" may count.
    std::string text;
    for (int r = 0; r <= row; ++r) {
        for (int c = 0; c <= column; ++c) {
            if (c) text += ",";
            text += (r == row && c == column) ? "1" : (c % 2 ? " 1" : "01");
        }
        if (r < row) text += "\r\n";
    }
    return CsvGrid::Parse(text);
}

// With the attack origin at row 19, column 3, the diagonal leg takes all the sideways distance and
// the straight leg the rest: (13, 6) is 3 across and 6 up, so it gives (3, -3) then (0, -3).
TEST(PatternBlock, SplitsEachMarkedCellIntoTwoLegs) {
    struct Case {
        int row, column;
        PatternCell cell;
    };
    const Case cases[] = {
        {18, 4, {{1, -1}, {0, 0}}},   // upper right neighbour of the attacker
        {15, 3, {{0, 0}, {0, -4}}},   // two cells straight ahead
        {20, 3, {{0, 0}, {0, 1}}},    // off the checkerboard, kept as written
        {13, 6, {{3, -3}, {0, -3}}},  // far corner: diagonal, then straight on
        {3, 0, {{-3, -3}, {0, -13}}},
    };
    for (const Case& c : cases) {
        const CellPattern p = ReadPatternBlock(GridWithOne(c.row, c.column), kAttackRangeBlock);
        ASSERT_EQ(p.size(), 1u) << c.row << "," << c.column;
        EXPECT_EQ(p[0], c.cell) << c.row << "," << c.column;
    }
}

TEST(PatternBlock, CollectsInReadingOrderInsideTheBlockOnly) {
    // Job block: rows 4..17, columns 0..8, origin (10, 4). Row 3 and column 9 are outside.
    std::string text;
    // Marks on row 3, row 18 and column 9 lie just outside the job block and must be ignored; the
    // three inside come out row by row, left to right.
    for (int r = 0; r < 19; ++r) {
        for (int c = 0; c < 10; ++c) {
            if (c) text += ",";
            const bool mark = (r == 8 && (c == 4 || c == 2)) || (r == 11 && c == 5) || r == 3 ||
                              c == 9 || r == 18;
            text += mark ? "1" : "0";
        }
        text += "\r\n";
    }
    const CellPattern p = ReadPatternBlock(CsvGrid::Parse(text), kJobMoveBlock);
    EXPECT_EQ(Offsets(p), (std::vector<Offset>{{-2, -2}, {0, -2}, {1, 1}}));
}

// Kind 3 with level n gives n cells two rows apart straight ahead. Kind 4 with level n is a
// hexagon of n - 1 rings. Kind 5 moves the range so its first cell, (1, -3), lands on the target.
// Other kinds, and no code at all, give the target alone.
TEST(AttackArea, FirstCodeOfTenOrMoreDecidesTheShape) {
    const CellPattern range = {MakePatternCell(1, -3), MakePatternCell(0, -4),
                               MakePatternCell(-1, -5)};
    struct Case {
        std::array<SpecialCode, 3> specials;
        std::vector<Offset> offsets;
    };
    const Case cases[] = {
        {{34, -1, -1}, {{0, 0}, {0, -2}, {0, -4}, {0, -6}}},
        {{30, -1, -1}, {}},
        {{-1, 5, 31}, {{0, 0}}},  // codes below 10 are passed over
        {{40, 43, -1}, {}},       // hexagon of radius 0 cells
        {{41, -1, -1}, {{0, 0}}},
        {{50, -1, -1}, {{0, 0}, {-1, -1}, {-2, -2}}},
        {{-1, 55, -1}, {{0, 0}, {-1, -1}, {-2, -2}}},  // kind 5 carries no level
        {{61, 42, -1}, {{0, 0}}},                      // 61 decides: a single cell
        {{12, 34, -1}, {{0, 0}}},
        {{-1, -1, -1}, {{0, 0}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Offsets(AttackArea(c.specials, range)), c.offsets)
            << c.specials[0] << "," << c.specials[1];
    // Kind 5 with an empty range has nothing to move, so the area is empty.
    EXPECT_TRUE(AttackArea({50, -1, -1}, {}).empty());
}

TEST(AttackArea, HexagonIsRingByRingAroundTheTarget) {
    // Level 3 means rings 1 and 2, so 1 + 6 + 12 = 19 cells. Ring 1 starts straight ahead at (0,
    // -2) and turns clockwise.
    const CellPattern area = AttackArea({43, -1, -1}, {});
    ASSERT_EQ(area.size(), 19u);
    EXPECT_EQ(area[0], (PatternCell{{0, 0}, {0, 0}}));
    const std::vector<Offset> all = Offsets(area);
    const std::vector<Offset> ring1(all.begin() + 1, all.begin() + 7);
    EXPECT_EQ(ring1, (std::vector<Offset>{{0, -2}, {1, -1}, {1, 1}, {0, 2}, {-1, 1}, {-1, -1}}));
    EXPECT_EQ(area[13], (PatternCell{{0, -4}, {1, 1}}));  // ring 2, step 1, first direction
    const std::set<Offset> distinct(all.begin(), all.end());
    EXPECT_EQ(distinct.size(), 19u);
    for (auto [c, r] : distinct) EXPECT_EQ((c + r) % 2, 0);
    // Level 9 gives 8 rings: 1 + 3 · 8 · 9 = 217 cells.
    EXPECT_EQ(AttackArea({49, -1, -1}, {}).size(), 217u);
}

}  // namespace
