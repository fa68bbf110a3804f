// The command-line pieces the stage tools share: numbers and stage lists.
#pragma once

#include <optional>
#include <set>
#include <string_view>

// A whole decimal number, or nothing.
std::optional<int> ParseNumber(std::string_view text);

// A stage list such as "0,3-5,1000,extra": numbers and ranges (each number a stage number
// of some kind) and the words story (0-49), free (1000-1009), extra (2000-2019) and all.
struct StageList {
    std::set<int> named;    // given by number or range: a missing table is worth a word
    std::set<int> grouped;  // given by a word: only those with tables are meant
};
// Adds the list's stages; false when a piece is none of the above.
bool ParseStageList(std::string_view list, StageList& stages);
// The stages of a word (story, free, extra, all) or an empty set.
std::set<int> StagesOfWord(std::string_view word);
