/*
 * Reads comma-separated tables into a fixed grid of strings and reads numbers from text the way
 * atoi does. Parse makes two passes: it first sizes the grid from the number of CRs and the widest
 * line, then walks the bytes again, appending each one to the current cell. Text checks every
 * lookup, so a cell outside the grid reads as "" and Number reads it as 0.
 */
#include "data/text/csv_grid.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "kit/kit.h"

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The text up to its first zero byte: tables end there.
std::string_view UpToNul(std::string_view bytes) {
    size_t nul = bytes.find('\0');
    return nul == std::string_view::npos ? bytes : bytes.substr(0, nul);
}

int CountColumns(std::string_view data) {
    int most = 1;
    int fields = 1;
    for (char c : data) {
        if (c == ',') ++fields;
        // Only CR starts a new line. For example, "a,b\r\nc" gives 2 columns, and a lone LF is not
        // a break.
        if (c == '\r') fields = 1;
        most = std::max(most, fields);
    }
    return most;
}

}  // namespace

int ReadNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::int64_t value = 0;
    // The limit of INT_MAX + 1 lets "-2147483648" read exactly, while positive overflow clamps to
    // INT_MAX. The std::min keeps the running value from overflowing the 64-bit accumulator.
    const std::int64_t limit = std::int64_t{std::numeric_limits<int>::max()} + 1;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min(limit, value * 10 + (text[i] - '0'));
    if (negative) value = -value;
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

CsvGrid CsvGrid::Read(const std::string& path) {
    auto bytes = kit::ReadFile(path);
    if (!bytes) return CsvGrid{};
    return Parse(*bytes);
}

CsvGrid CsvGrid::Parse(std::string_view bytes) {
    const std::string_view data = UpToNul(bytes);
    CsvGrid grid;
    grid.loaded_ = true;
    // A trailing CR LF adds one final empty row.
    grid.rows_ = 1 + static_cast<int>(std::count(data.begin(), data.end(), '\r'));
    grid.columns_ = CountColumns(data);
    grid.cells_.resize(static_cast<size_t>(grid.rows_) * static_cast<size_t>(grid.columns_));
    size_t row = 0, column = 0;
    // Rows and columns are both at least 1, so cell 0 always exists.
    std::string* cell = &grid.cells_[0];
    for (size_t i = 0; i < data.size(); ++i) {
        const char c = data[i];
        if (c == ',') {
            // The column cannot pass columns_ - 1, because CountColumns measured the widest line
            // with this same CR rule.
            cell = &grid.cells_[row * static_cast<size_t>(grid.columns_) + ++column];
        } else if (c == '\r') {
            // The line feed of a CR LF pair belongs to the line break, not to the next field.
            if (i + 1 < data.size() && data[i + 1] == '\n') ++i;
            ++row;
            column = 0;
            cell = &grid.cells_[row * static_cast<size_t>(grid.columns_)];
        } else {
            cell->push_back(c);
        }
    }
    return grid;
}

const std::string& CsvGrid::Text(int row, int column) const {
    static const std::string kEmpty;
    if (row < 0 || column < 0 || row >= rows_ || column >= columns_) return kEmpty;
    return cells_[static_cast<size_t>(row) * static_cast<size_t>(columns_) +
                  static_cast<size_t>(column)];
}
