// Turning one authored content text (UTF-8, LF line ends) into the bytes the game reads
// (Shift-JIS, CR LF line ends).
#pragma once

#include <string>
#include <string_view>

namespace contentbuild {

struct Conversion {
    bool ok = true;
    std::string bytes;     // the converted text; only meaningful when ok
    int bad_line = 0;      // 1-based line of the first text CP932 cannot hold
    std::string bad_text;  // that line, as written in the source (UTF-8)
};

// Converts a whole text line by line. Every LF becomes CR LF; a CR that already precedes
// an LF is kept, so a file saved with Windows line ends converts to the same bytes. The
// last line keeps or lacks its line break exactly as in the source. A UTF-8 byte order
// mark at the very start is dropped, since CP932 has no such mark.
Conversion ConvertText(std::string_view utf8);

// The way back, for a runtime file made elsewhere (a table saved by the stage editor):
// Shift-JIS to UTF-8, every CR LF to LF. ConvertText of the result gives the bytes again.
std::string SourceText(std::string_view sjis);

}  // namespace contentbuild
