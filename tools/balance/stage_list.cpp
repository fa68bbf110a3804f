/*
 * Parses command-line stage lists. Pieces are separated by commas and are either words or numbers
 * and ranges. Words expand to fixed stage ranges and go into `grouped`. Numbers and ranges go into
 * `named` only when every number in them is a stage of some kind. Parsing stops at the first bad
 * piece, and stages from earlier pieces stay added.
 */
#include "balance/stage_list.h"

#include <charconv>

#include "data/tables/database.h"

std::optional<int> ParseNumber(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number, so "12a", "" and values outside int all give nothing. A
    // leading minus sign is accepted.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::set<int> StagesOfWord(std::string_view word) {
    std::set<int> stages;
    auto range = [&](int first, int last) {
        for (int n = first; n <= last; ++n) stages.insert(n);
    };
    // The checks are separate ifs, so "all" fills all three ranges.
    if (word == "story" || word == "all") range(0, 49);
    if (word == "free" || word == "all") range(1000, 1009);
    if (word == "extra" || word == "all") range(2000, 2019);
    return stages;
}

namespace {

bool AddPiece(std::string_view piece, StageList& stages) {
    if (const std::set<int> words = StagesOfWord(piece); !words.empty()) {
        stages.grouped.insert(words.begin(), words.end());
        return true;
    }
    // The dash search starts at index 1, so a leading minus is read as a sign and not as a range
    // dash.
    const size_t dash = piece.find('-', 1);
    const std::optional<int> first = ParseNumber(piece.substr(0, dash));
    const std::optional<int> last =
        dash == std::string_view::npos ? first : ParseNumber(piece.substr(dash + 1));
    // Rejects an empty piece, such as the one a trailing comma or ",," leaves, and also rejects a
    // reversed range such as "5-3".
    if (!first || !last || *last < *first) return false;
    // The whole range is validated before anything is inserted, so a rejected range adds none of
    // its numbers.
    for (int n = *first; n <= *last; ++n)
        if (StageKindOf(n) == StageKind::None) return false;
    for (int n = *first; n <= *last; ++n) stages.named.insert(n);
    return true;
}

}  // namespace

bool ParseStageList(std::string_view list, StageList& stages) {
    while (true) {
        const size_t comma = list.find(',');
        if (!AddPiece(list.substr(0, comma), stages)) return false;
        if (comma == std::string_view::npos) return true;
        list.remove_prefix(comma + 1);
    }
}
