/*
 * Builds hex-grid offset patterns. Table blocks become cell lists through MakePatternCell, and
 * AttackArea picks an area shape from an attack's special codes.
 */
#include "data/tables/patterns.h"

#include <cstdlib>

PatternCell MakePatternCell(int c, int r) {
    const int s = r < 0 ? -1 : 1;
    const int ac = std::abs(c);
    // For c=2, r=-6: s=-1, the diagonal leg is (2,-2) and the vertical leg is (0,-4), which sum to
    // column 2, row -6.
    return {{c, s * ac}, {0, s * (std::abs(r) - ac)}};
}

CellPattern ReadPatternBlock(const CsvGrid& grid, const PatternBlock& block) {
    CellPattern cells;
    for (int row = block.top; row < block.top + block.rows; ++row)
        for (int col = block.left; col < block.left + block.columns; ++col)
            if (grid.Text(row, col) == "1")
                cells.push_back(MakePatternCell(col - block.origin_column, row - block.origin_row));
    return cells;
}

CellPattern LineArea(int length) {
    CellPattern cells;
    // Steps of -2 are whole cells upwards in doubled rows, so length 3 gives rows 0, -2 and -4.
    for (int i = 0; i < length; ++i) cells.push_back({{0, 0}, {0, -2 * i}});
    return cells;
}

CellPattern HexagonArea(int radius) {
    CellPattern cells{{{0, 0}, {0, 0}}};
    // Ring k adds six sides of k cells each, 6k cells in all; radius 1 gives 7 cells.
    for (int k = 1; k <= radius; ++k) {
        for (int j = 0; j < k; ++j) {
            cells.push_back({{0, -2 * k}, {j, j}});
            cells.push_back({{k, -k}, {0, 2 * j}});
            cells.push_back({{k, k}, {-j, j}});
            cells.push_back({{0, 2 * k}, {-j, -j}});
            cells.push_back({{-k, k}, {0, -2 * j}});
            cells.push_back({{-k, -k}, {j, -j}});
        }
    }
    return cells;
}

CellPattern RangeOnTarget(const CellPattern& range) {
    CellPattern cells;
    if (range.empty()) return cells;
    const int c0 = range.front().Column();
    const int r0 = range.front().Row();
    for (const PatternCell& cell : range)
        cells.push_back(MakePatternCell(cell.Column() - c0, cell.Row() - r0));
    return cells;
}

CellPattern AttackArea(const std::array<SpecialCode, 3>& specials, const CellPattern& range) {
    for (SpecialCode code : specials) {
        if (code < 10) continue;
        switch (code / 10) {
            case kLineArea:
                return LineArea(code % 10);
            case kHexArea:
                // Code 40 gives an empty area; code 42 gives radius 1, seven cells.
                return code == 40 ? CellPattern{} : HexagonArea(code % 10 - 1);
            case kRangeArea:
                return RangeOnTarget(range);
            default:
                break;
        }
        break;  // only the first code of 10 or more decides
    }
    // When no code decides, or the deciding kind has no shape, only the target cell remains.
    return {{{0, 0}, {0, 0}}};
}
