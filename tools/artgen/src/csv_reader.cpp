/*
 * Turns the text of a comma-separated table into rows of trimmed string cells, and offers small
 * helpers for reading those cells. ReadCsv loads the whole file in binary mode and passes it to
 * ParseCsv, so the parser handles line endings rather than the stream. Cell gives bounds-checked
 * access that yields a shared empty string outside the table. ToInt, ToHex and IsCommentRow
 * interpret cells once a caller has them. The only state is the function-local empty constants
 * that Cell returns.
 */
#include "csv_reader.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace art {

namespace {

// Strips only spaces and tabs from both ends, then one pair of enclosing double quotes, so ` "a b
// " ` becomes `a b ` with the blank inside the quotes kept; a lone `"` stays as it is.
std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    std::string cell = s.substr(b, e - b);
    if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"')
        cell = cell.substr(1, cell.size() - 2);
    return cell;
}

}  // namespace

CsvRows ParseCsv(const std::string& text) {
    CsvRows rows;
    size_t pos = 0;
    // The byte-order mark is recognised only at the very start; compare clamps its count, so a
    // text shorter than three bytes simply fails to match.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) pos = 3;
    while (pos < text.size()) {
        // The last line may lack a newline and then runs to the end of the text; a final newline
        // adds no empty row because pos then equals the size, but a blank line in the middle gives
        // a row holding one empty cell.
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> cells;
        size_t start = 0;
        // Every comma splits, quoted or not, so `a,,b` gives the three cells `a`, `` and `b`.
        while (true) {
            const size_t comma = line.find(',', start);
            cells.push_back(Trim(line.substr(
                start, comma == std::string::npos ? std::string::npos : comma - start)));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        rows.push_back(std::move(cells));
        pos = end + 1;
    }
    return rows;
}

std::optional<CsvRows> ReadCsv(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives nullopt, while an empty file gives an empty row list.
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return ParseCsv(text.str());
}

const std::string& Cell(const std::vector<std::string>& row, size_t column) {
    // The result is returned by reference, so the fallback needs static storage; one object serves
    // every out-of-range lookup.
    static const std::string kEmpty;
    return column < row.size() ? row[column] : kEmpty;
}

const std::string& Cell(const CsvRows& rows, size_t row, size_t column) {
    static const std::vector<std::string> kNoRow;
    return Cell(row < rows.size() ? rows[row] : kNoRow, column);
}

// Leading whitespace and one sign are skipped, and digits are read up to the first other
// character. So `  -42px` gives -42, while `-` or `x1` give fallback.
int ToInt(const std::string& text, int fallback) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return fallback;
    // Digits stop being read once the value reaches 100000000, which keeps it within int after the
    // cast; `1234567890` reads as 123456789.
    long value = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) &&
           value < 100000000)
        value = value * 10 + (text[i++] - '0');
    return static_cast<int>(negative ? -value : value);
}

// No blanks are skipped; only a leading `0x`, `0X` or `#` is dropped, so `#1A2B3C` gives 0x1A2B3C.
long ToHex(const std::string& text, long fallback) {
    size_t i = 0;
    if (text.compare(0, 2, "0x") == 0 || text.compare(0, 2, "0X") == 0)
        i = 2;
    else if (text.compare(0, 1, "#") == 0)
        i = 1;
    long value = 0;
    bool any = false;
    // Reading stops at a non-hex character or once the value reaches 0x1000000 (`1234567890` stops
    // at 0x1234567); `any` tells a digitless text such as `0x` from a real zero.
    for (;
         i < text.size() && std::isxdigit(static_cast<unsigned char>(text[i])) && value < 0x1000000;
         ++i) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
        value = value * 16 + (std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : c - 'a' + 10);
        any = true;
    }
    return any ? value : fallback;
}

bool IsCommentRow(const std::vector<std::string>& row) {
    // Rows whose cells are all empty count as comments too, which covers the single empty cell a
    // blank line parses to; rfind(x, 0) == 0 is a starts-with test on the first cell.
    if (row.empty()) return true;
    bool all_empty = true;
    for (const auto& c : row) all_empty = all_empty && c.empty();
    if (all_empty) return true;
    return row[0].rfind("#", 0) == 0 || row[0].rfind("//", 0) == 0;
}

}  // namespace art
