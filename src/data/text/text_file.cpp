/*
 * Reads a whole text file, keeping only the bytes before the first zero byte, removing CRs and
 * dropping one trailing LF.
 */
#include "data/text/text_file.h"

#include <algorithm>

#include "kit/kit.h"

std::string ReadTextFile(const std::string& path) {
    auto bytes = kit::ReadFile(path);
    if (!bytes) return {};
    // With no zero byte, find returns npos and the whole file is kept.
    std::string text = bytes->substr(0, bytes->find('\0'));
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}
