// Shift-JIS (CP932) texts: the game keeps every text in this encoding, as its content
// files and save files do, and converts only at the edges (source literals, rendering).
#pragma once

#include <string>
#include <string_view>

namespace kit {

// Converts UTF-8 to CP932. Characters CP932 cannot hold become "?"; `ok` (when given)
// tells whether every character converted.
std::string ToSjis(std::string_view utf8, bool* ok = nullptr);
// Converts CP932 to UTF-8. Invalid bytes become U+FFFD.
std::string ToUtf8(std::string_view sjis);

// True when byte `c` starts a two-byte CP932 character.
constexpr bool IsSjisLead(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

}  // namespace kit

// A Shift-JIS copy of a UTF-8 source literal, converted once and kept for the whole run:
//   DrawText(x, y, SJ("ターン%d"), ...)
// The pointer identifies the literal, so only pass string literals.
const std::string& SJ(const char* utf8_literal);
