// The sub-screens of the base menu (party editing, shops, books, guide, save and load):
// each draws the whole upper area while it is open and talks to its owner through the
// owner's state block.
#pragma once

#include <array>
#include <cstdint>

#include "data/player/player_data.h"

// What a sub-screen reads and writes of its owner: the base menu, or the title for its
// load screen.
struct SubScreenState {
    // 0 browsing, 1 asking for confirmation, -1 the sub-screen asks to close.
    int state = 0;
    int hovered_column = -1;
    int hovered_row = -1;
    int scroll = 0;  // accumulated wheel steps, clamped by each list
    // Set by Draw when the hovered entry may be confirmed; Update acts on a confirming
    // click only while it is set, so a click acts on what was drawn as selectable.
    bool selection_valid = false;
    int page_toggle = 0;
    BattleUnit* selected_member = nullptr;
    // Filter toggles of the attack lists: 0..5 weapon kinds, 6..9 attack levels 1..4.
    std::array<std::uint8_t, 10> filters{};
    int filter_hover = -1;  // hovered filter icon 0..9, or -1
    // The warehouse and shop views: references to slots of the player's lists.
    std::array<const AttackDef**, kOwnedSlots> warehouse_view{};
    std::array<const AttackDef**, kShopSlots> shop_view{};
    // The pending trade of the shops.
    const void* pending_entry = nullptr;
    int pending_slot = -1;
};

class EDIT {
public:
    virtual ~EDIT() = default;
    virtual void Update(SubScreenState& menu) = 0;
    // Called through DrawSubScreen, which first clears the selection-valid flag.
    virtual void Draw(SubScreenState& menu) = 0;
    virtual void Open(SubScreenState&) {}
};

// Clears the selection-valid flag, then draws the sub-screen.
inline void DrawSubScreen(EDIT& screen, SubScreenState& menu) {
    menu.selection_valid = false;
    screen.Draw(menu);
}
