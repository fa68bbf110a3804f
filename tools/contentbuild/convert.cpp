/*
 * Converts between authored UTF-8 text with LF line ends and the game's Shift-JIS text with CR LF
 * line ends. ConvertText splits on LF, drops a CR just before the LF, converts each line with
 * kit::ToSjis, and rejoins the lines with CR LF. The first line that cannot be converted clears
 * the output and is reported with its 1-based number. SourceText strips CR before LF and converts
 * back with kit::ToUtf8.
 */
#include "convert.h"

#include "kit/sjis.h"

namespace contentbuild {

Conversion ConvertText(std::string_view utf8) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (utf8.starts_with(kByteOrderMark)) utf8.remove_prefix(kByteOrderMark.size());

    Conversion result;
    // Reserves an extra sixteenth of the input size, roughly room for the CRs that will be added.
    result.bytes.reserve(utf8.size() + utf8.size() / 16);
    int line_number = 0;
    while (!utf8.empty()) {
        ++line_number;
        const size_t end = utf8.find('\n');
        const bool has_break = end != std::string_view::npos;
        std::string_view line = utf8.substr(0, has_break ? end : utf8.size());
        utf8.remove_prefix(has_break ? end + 1 : utf8.size());
        // A CR is removed only before a break; a CR at the end of a last line without a break is
        // passed on to the conversion.
        if (has_break && line.ends_with('\r')) line.remove_suffix(1);

        bool ok = true;
        result.bytes += kit::ToSjis(line, &ok);
        if (!ok) {
            result.ok = false;
            result.bad_line = line_number;
            result.bad_text = std::string(line);
            // Cleared so that a failed conversion never yields partial bytes.
            result.bytes.clear();
            return result;
        }
        if (has_break) result.bytes += "\r\n";
    }
    return result;
}

std::string SourceText(std::string_view sjis) {
    std::string lf;
    lf.reserve(sjis.size());
    for (size_t i = 0; i < sjis.size(); ++i) {
        // Drops only a CR directly followed by LF; a lone CR is kept. This byte scan is sound on
        // Shift-JIS because its trail bytes never take the values of CR or LF.
        if (sjis[i] == '\r' && i + 1 < sjis.size() && sjis[i + 1] == '\n') continue;
        lf += sjis[i];
    }
    return kit::ToUtf8(lf);
}

}  // namespace contentbuild
