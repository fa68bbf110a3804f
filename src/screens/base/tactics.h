// 戦術入門: the tactics guide. A list of page titles on the left; the page of the hovered
// title is shown on the right for as long as the pointer stays on it.
#pragma once

#include <array>
#include <string>

#include "screens/base/edit.h"

class TACTICS : public EDIT {
  public:
    static constexpr int kRows = 12;

    struct PageEntry {
        const std::string* title = nullptr;  // Shift-JIS; none for an empty row
        void (*draw)() = nullptr;
    };

    TACTICS();
    void Update(SubScreenState& menu) override;
    void Draw(SubScreenState& menu) override;

  private:
    std::array<PageEntry, kRows> pages_;
    int page_ = -1;  // the row whose page is shown, or -1
};
