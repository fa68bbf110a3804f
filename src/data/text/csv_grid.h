// The reader of every comma-separated table of the game: the whole file at once, lines
// ended by CR LF, fields split at ",", no quoting. Cells keep their Shift-JIS bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// A decimal number read the way C's atoi reads it: leading blanks and one sign, then
// digits up to the first other character; 0 when no digit comes first. Values beyond
// the 32-bit range saturate.
int ReadNumber(std::string_view text);

class CsvGrid {
  public:
    // Always returns a grid; a file that cannot be opened gives an unloaded, empty grid.
    static CsvGrid Read(const std::string& path);
    // The grid of bytes already in memory (a loaded grid).
    static CsvGrid Parse(std::string_view bytes);

    bool Loaded() const { return loaded_; }
    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    // The cell's text, or "" outside the grid.
    const std::string& Text(int row, int column) const;
    // The cell read with ReadNumber, or 0 outside the grid.
    int Number(int row, int column) const { return ReadNumber(Text(row, column)); }

  private:
    bool loaded_ = false;
    int rows_ = 0;
    int columns_ = 0;
    std::vector<std::string> cells_;  // rows_ x columns_, row-major
};
