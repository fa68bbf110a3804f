// A counted list of byte strings whose element access wraps around; never empty (an
// empty list holds one empty string).
#pragma once

#include <string>
#include <string_view>
#include <vector>

class TextList {
public:
    TextList() : items_(1) {}
    explicit TextList(std::vector<std::string> items);

    int Count() const { return static_cast<int>(items_.size()); }
    // Element i modulo the count (mathematical modulo: -1 is the last element).
    const std::string& operator[](int i) const { return items_[Wrap(i)]; }
    std::string& operator[](int i) { return items_[Wrap(i)]; }
    // Removes the element at a wrapping index; the last element leaves one empty string.
    void Remove(int i);
    const std::vector<std::string>& Items() const { return items_; }

private:
    size_t Wrap(int i) const;
    std::vector<std::string> items_;
};

// Cuts a text at every occurrence of `separator`, keeping empty pieces.
TextList Split(std::string_view text, std::string_view separator);
