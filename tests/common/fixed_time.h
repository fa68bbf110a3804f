// The one moment the tests stamp saves with, so a save file's bytes can be checked exactly.
#pragma once

#include <ctime>

// 9 March 2026, 07:05:03 local time.
inline std::tm FixedTime() {
    std::tm t{};
    t.tm_year = 126;
    t.tm_mon = 2;
    t.tm_mday = 9;
    t.tm_hour = 7;
    t.tm_min = 5;
    t.tm_sec = 3;
    return t;
}
