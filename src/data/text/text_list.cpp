/*
 * Builds and edits the never-empty wrapping list, and splits text into one at a separator.
 */
#include "data/text/text_list.h"

TextList::TextList(std::vector<std::string> items) : items_(std::move(items)) {
    if (items_.empty()) items_.emplace_back();
}

size_t TextList::Wrap(int i) const {
    const long n = static_cast<long>(items_.size());
    // C++ % keeps the sign of the dividend, so the correction maps -1 on 3 items to 2, the last
    // one.
    long r = static_cast<long>(i) % n;
    if (r < 0) r += n;
    return static_cast<size_t>(r);
}

void TextList::Remove(int i) {
    items_.erase(items_.begin() + static_cast<long>(Wrap(i)));
    if (items_.empty()) items_.emplace_back();
}

TextList Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // With no text or no separator, the list holds the text as its only piece.
    if (text.empty() || separator.empty()) {
        pieces.emplace_back(text);
        return TextList(std::move(pieces));
    }
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            break;
        }
        pieces.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    return TextList(std::move(pieces));
}
