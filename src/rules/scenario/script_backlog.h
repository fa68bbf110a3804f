// The message backlog: the pages of the current script run as they were shown, so the
// player can turn the wheel away to read them again. It is a view only; looking back
// never moves the script.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <string>

#include "kit/kit.h"

// One page as the message window showed it.
struct BacklogPage {
    std::string speaker;
    kit::Handle face = 0;
    std::array<std::string, 3> message;
};

class ScriptBacklog {
  public:
    // The oldest pages go once this many are kept.
    static constexpr std::size_t kPagesKept = 256;

    void Clear();
    // Keeps a page the player leaves; the view returns to the current page.
    void Record(BacklogPage page);
    std::size_t Size() const { return pages_.size(); }

    // How far back the view is: 0 shows the current page, 1 the page before it.
    std::size_t Back() const { return back_; }
    bool Shown() const { return back_ > 0; }
    // The page the view shows while it is back; nullptr at the current page.
    const BacklogPage* ShownPage() const;
    // `back` pages before the current one (1 = the page just left).
    const BacklogPage& PageBack(std::size_t back) const { return pages_[pages_.size() - back]; }

    // One page further back; false when there is none older.
    bool Older();
    // One page toward the current one (the current page itself after the newest).
    void Newer();
    void Close() { back_ = 0; }

  private:
    std::deque<BacklogPage> pages_;
    std::size_t back_ = 0;
};
