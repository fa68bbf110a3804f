/*
 * Turns the "key = value" source text into an InitSource, one line at a time. Each line loses
 * everything from its first "#", is trimmed and skipped when blank, and is split at its first "=".
 * The value is cut at commas into trimmed fields. "stamp" and "place" have their own parsers, and
 * every other key needs all its fields to be integers. Single-number keys take the last line
 * given, while party and list keys append on each line. The first bad line stops the parse and
 * writes its 1-based number into the error.
 */
#include "initdata/init_source.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

// Strips spaces, tabs and carriage returns from both ends, so CRLF sources parse like LF ones;
// text that is all whitespace becomes "".
std::string Trim(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// An empty value gives no fields, so "licence =" adds nothing. "1,,2" gives an empty middle field,
// which ToInt then rejects.
std::vector<std::string> Fields(const std::string& value) {
    std::vector<std::string> out;
    std::stringstream in(value);
    for (std::string field; std::getline(in, field, ',');) out.push_back(Trim(field));
    return out;
}

// The whole text must be a decimal number, because any leftover character leaves end short of the
// terminator. Values outside the 32-bit range fail instead of being cut down to int.
bool ToInt(const std::string& text, int& out) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || errno != 0 || v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

bool Ints(const std::vector<std::string>& fields, std::vector<int>& out) {
    for (const std::string& f : fields) {
        int v;
        if (!ToInt(f, v)) return false;
        out.push_back(v);
    }
    return true;
}

// The trailing %c only converts when something follows the seconds, which makes the count 7 and
// rejects the line. "2001/02/03 04:05:06" stores year byte 101. The 1900–2155 limit keeps that
// offset within 0–255.
bool ParseStamp(const std::string& text, SaveStamp& stamp) {
    int y, mo, d, h, mi, s;
    char tail;
    if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
        return false;
    if (y < 1900 || y > 2155 || mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 ||
        mi > 59 || s < 0 || s > 59)
        return false;
    stamp = {static_cast<std::uint8_t>(y - 1900), static_cast<std::uint8_t>(mo),
             static_cast<std::uint8_t>(d),        static_cast<std::uint8_t>(h),
             static_cast<std::uint8_t>(mi),       static_cast<std::uint8_t>(s)};
    return true;
}

}  // namespace

std::optional<InitSource> ParseInitSource(const std::string& text, std::string& error) {
    InitSource src;
    std::stringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // A "#" anywhere starts a comment, so no value can contain one.
        const std::string content = Trim(line.substr(0, line.find('#')));
        if (content.empty()) continue;
        // Called as "return fail(...)", so the nullopt it gives becomes the function's empty
        // result.
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why;
            return std::nullopt;
        };
        const size_t eq = content.find('=');
        if (eq == std::string::npos) return fail("expected key = value");
        const std::string key = Trim(content.substr(0, eq));
        const std::string value = Trim(content.substr(eq + 1));
        const std::vector<std::string> fields = Fields(value);
        std::vector<int> ints;

        // The stamp is read from the whole value, since its date and time are not comma fields.
        if (key == "stamp") {
            if (!ParseStamp(value, src.stamp)) return fail("stamp must be YYYY/MM/DD hh:mm:ss");
            continue;
        }
        if (key == "place") {
            int stage;
            // A name containing a comma splits into more than two fields and is rejected.
            if (fields.size() != 2 || fields[0].empty() || !ToInt(fields[1], stage))
                return fail("place = name, stage");
            src.places.push_back({fields[0], stage, number});
            continue;
        }
        // Runs before the key is matched, so an unknown key with a non-numeric value is reported
        // as "expected numbers" and not as an unknown key.
        if (!Ints(fields, ints)) return fail("expected numbers joined by commas");

        auto single = [&](int& out) {
            if (ints.size() != 1) return false;
            out = ints[0];
            return true;
        };
        std::vector<int>* list = nullptr;
        // A repeated line overwrites the earlier value.
        if (key == "story_progress" || key == "difficulty" || key == "money") {
            int& target = key == "money"        ? src.money
                          : key == "difficulty" ? src.difficulty
                                                : src.story_progress;
            if (!single(target)) return fail(key + " takes one number");
        } else if (key == "party") {
            if (ints.size() < 3 || ints.size() > 6)
                return fail("party = slot, character, job and up to three attacks");
            // Attacks not given stay -1: "party = 0, 5, 2, 14" gives slot 0, character 5, job 2
            // and attacks {14, -1, -1}.
            InitMember m{ints[0], ints[1], ints[2], {-1, -1, -1}, number};
            for (size_t j = 3; j < ints.size(); ++j) m.attacks[j - 3] = ints[j];
            src.party.push_back(m);
        } else if (key == "licence") {
            list = &src.licences;
        } else if (key == "warehouse") {
            list = &src.warehouse;
        } else if (key == "shop_job") {
            list = &src.shop_jobs;
        } else if (key == "shop_attack") {
            list = &src.shop_attacks;
        } else if (key == "seen_job") {
            list = &src.seen_jobs;
        } else if (key == "seen_attack") {
            list = &src.seen_attacks;
        } else {
            return fail("unknown key \"" + key + "\"");
        }
        // List keys accumulate, so a key split over several lines keeps all of its numbers in
        // order.
        if (list) list->insert(list->end(), ints.begin(), ints.end());
    }
    return src;
}
