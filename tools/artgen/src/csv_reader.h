// Reading the UTF-8 comma-separated source tables.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace art {

using CsvRows = std::vector<std::vector<std::string>>;

// The rows of a table: a leading byte-order mark is skipped, CR LF and LF both end a
// line, cells are split at every comma and trimmed of blanks, double quotes around a
// cell are removed. Nothing when the file cannot be read.
std::optional<CsvRows> ReadCsv(const std::filesystem::path& path);
CsvRows ParseCsv(const std::string& text);

// The cell, or "" outside the table.
const std::string& Cell(const CsvRows& rows, size_t row, size_t column);
const std::string& Cell(const std::vector<std::string>& row, size_t column);
// A decimal integer read like the game reads its tables: leading blanks and a sign, digits
// up to the first other character; `fallback` when there is no digit.
int ToInt(const std::string& text, int fallback);
// A hexadecimal number with or without "0x" or "#"; `fallback` when there is none.
long ToHex(const std::string& text, long fallback);
// True for an empty line or a comment line (first cell starting with "#" or "//").
bool IsCommentRow(const std::vector<std::string>& row);

}  // namespace art
