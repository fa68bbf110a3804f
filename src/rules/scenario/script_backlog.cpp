/*
 * Keeps the last kPagesKept shown pages in a deque, newest at the back, while back_ counts how far
 * the view stands from the current page.
 */
#include "rules/scenario/script_backlog.h"

#include <utility>

void ScriptBacklog::Clear() {
    pages_.clear();
    back_ = 0;
}

void ScriptBacklog::Record(BacklogPage page) {
    pages_.push_back(std::move(page));
    while (pages_.size() > kPagesKept) pages_.pop_front();
    back_ = 0;
}

const BacklogPage* ScriptBacklog::ShownPage() const {
    return back_ == 0 || back_ > pages_.size() ? nullptr : &PageBack(back_);
}

bool ScriptBacklog::Older() {
    // back_ may reach the page count, so the oldest kept page can be shown.
    if (back_ >= pages_.size()) return false;
    ++back_;
    return true;
}

void ScriptBacklog::Newer() {
    if (back_ > 0) --back_;
}
