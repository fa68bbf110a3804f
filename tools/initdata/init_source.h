// The readable source of the initial player data: "key = value" lines with "#" comments.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/player/save_image.h"

struct InitMember {
    int slot = 0;
    int person = -1;
    int job = -1;
    std::array<int, 3> attacks{-1, -1, -1};
    int line = 0;
};

struct InitPlace {
    std::string name;  // UTF-8, as written
    int stage = -1;
    int line = 0;
};

struct InitSource {
    int story_progress = 0;
    int difficulty = 0;
    int money = 0;
    SaveStamp stamp{.year = 100};  // 2000/01/01 00:00:00 unless the source says otherwise
    std::vector<InitMember> party;
    std::vector<int> licences, warehouse, shop_jobs, shop_attacks, seen_jobs, seen_attacks;
    std::vector<InitPlace> places;
};

// Parses the source text. On a malformed line returns nothing and sets `error` to
// "line N: reason".
std::optional<InitSource> ParseInitSource(const std::string& text, std::string& error);
