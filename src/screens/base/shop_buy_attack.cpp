/*
 * Runs the attack shop. The player's shop_attacks are seen through a filtered view, shop_view,
 * which Open rebuilds from the filter toggles. The view is drawn ten rows at a time next to the
 * hovered attack's details, and an attack is bought through the two-step question in
 * shop::UpdateQuestion. Buying adds a copy of the attack to the warehouse and takes its price, and
 * the offer stays in the shop. Draw sets selection_valid only on a hovered row that is affordable
 * while the warehouse has room, and the next Update needs that flag before it will ask.
 */
#include "screens/base/shop_buy_attack.h"

#include <algorithm>

#include "kit/sjis.h"
#include "rules/scenario/global_state.h"
#include "screens/base/attack_view.h"
#include "screens/base/shop_common.h"
#include "screens/base/sub_screen_parts.h"
#include "screens/common/window_frame.h"
#include "screens/panels/panel_style.h"

using namespace panel;

namespace {

constexpr int kRows = 10;
constexpr int kMaxScroll = 48;
constexpr int kNoteX = 362;

int HoveredIndex(const SubScreenState& menu) {
    // For example, hovered row 3 with scroll 5 is view index 8; a row of -1 stays -1.
    const int index = menu.hovered_row < 0 ? -1 : menu.hovered_row + menu.scroll;
    return index >= 0 && index < kShopSlots ? index : -1;
}

// The shop slot a view entry refers to, or -1.
int ShopSlotOf(const SubScreenState& menu, int index) {
    if (index < 0) return -1;
    // A view entry points into shop_attacks, or is null for an empty entry, so subtracting the
    // array start gives the slot: an entry pointing at shop_attacks[4] gives 4.
    const AttackDef** entry = menu.shop_view[static_cast<size_t>(index)];
    if (!entry) return -1;
    return static_cast<int>(entry - Player().shop_attacks.data());
}

bool Buy(const void* entry, int slot) {
    PlayerData& p = Player();
    const auto* attack = static_cast<const AttackDef*>(entry);
    if (!attack || slot < 0 || slot >= kShopSlots) return false;
    // Both checks are repeated at the confirming click: the same attack must still be at that slot
    // and still be affordable, or nothing changes.
    if (p.shop_attacks[static_cast<size_t>(slot)] != attack || p.money < attack->price)
        return false;
    // A negative result means the warehouse took nothing, so no money is taken.
    if (p.AddOwnedAttack(*attack) < 0) return false;
    p.money -= attack->price;
    return true;
}

void DrawRow(SubScreenState& menu, const AttackDef& attack, int i, bool full) {
    const int y = 62 + 28 * i;
    const bool too_dear = attack.price > Player().money;
    kit::DrawPicture(20, y - 3, WeaponIcon(attack.weapon_kind));
    kit::DrawPicture(48, y - 3, AttributeIcon(attack.attribute));
    kit::Color color = kGrey;
    // Rows the player cannot afford, and every row while the warehouse is full, stay grey and
    // never set selection_valid.
    if (!too_dear && !full) {
        color = kWhite;
        if (menu.hovered_row == i) {
            color = kGreen;
            menu.selection_valid = true;
        }
    }
    Text(77, y, attack.name, color);
    static const std::string kLevel = SJ("Ｌｖ：");
    Text(174, y, kLevel, kWhite);
    Text(Beside(174, kLevel, 214, ColonGap()), y, Format(SJ("%d"), attack.level), kBlue);
    Text(244, y, SJ("重量："), kWhite);
    Text(294, y, Format(SJ("%d"), attack.weight), kBlue);
    shop::DrawPrice(324, y, attack.price);
    // After the price: at the weight's column the note would hide the weight.
    shop::DrawNote(kNoteX, y, too_dear, full);
}

}  // namespace

void BUYATTACK::Open(SubScreenState& menu) {
    BuildAttackView(Player().shop_attacks, menu.filters, menu.shop_view);
    menu.scroll = 0;
}

void BUYATTACK::Draw(SubScreenState& menu) {
    const PlayerData& p = Player();
    DrawWindowFrame(15, 10, 400, 345);
    DrawWindowFrame(420, 10, 365, 345);
    DrawFilterBar(menu);
    const bool full = p.owned_attack_count >= kOwnedSlots;
    for (int i = 0; i < kRows; ++i) {
        const int index = menu.scroll + i;
        // Indexes past the shop's slot count stop the list early, leaving the rest of the rows
        // blank.
        if (index < 0 || index >= kShopSlots) break;
        if (const AttackDef* attack = ViewAttack(menu.shop_view, index)) {
            DrawRow(menu, *attack, i, full);
        } else {
            Text(20, 62 + 28 * i, SJ("―――――――――――"), kGrey);
        }
    }
    shop::DrawMoneyPanel(SJ("◇所持数"), p.owned_attack_count);
    if (const AttackDef* attack = ViewAttack(menu.shop_view, HoveredIndex(menu))) {
        shop::DrawAttackDetails(*attack, 237);
        shop::DrawPriceBlock(440, 307, attack->price);
        shop::DrawPartyTable(*attack);
    }
    // The question is drawn only with a pending entry to name, since its name is read through that
    // pointer.
    if (menu.state == 1 && menu.pending_entry) {
        shop::DrawQuestion(SJ("購入しますか？"), SJ("左クリック：購入"),
                           static_cast<const AttackDef*>(menu.pending_entry)->name);
    }
}

void BUYATTACK::Update(SubScreenState& menu) {
    // The scroll is clamped before use, so the wheel can never move the view past the first or
    // last page.
    menu.scroll = std::clamp(menu.scroll, 0, kMaxScroll);
    const int index = HoveredIndex(menu);
    const shop::Answer answer =
        shop::UpdateQuestion(menu, ViewAttack(menu.shop_view, index), ShopSlotOf(menu, index), Buy);
    // Right after the question is asked, the hover and filter state are left untouched, so the row
    // stays the one the question is about.
    if (answer == shop::Answer::Asked) return;
    MouseState& mouse = Global().mouse;
    // filter_hover was set by the previous Update. A click on a filter icon flips that toggle and
    // rebuilds the view through Open, which also scrolls back to the top.
    if (menu.state == 0 && ClickedOnly(mouse, kLeft) && menu.filter_hover >= 0) {
        auto& toggle = menu.filters[static_cast<size_t>(menu.filter_hover)];
        toggle = !toggle;
        Open(menu);
        mouse.Consume(kLeft);
    }
    HoverListRow(menu, 15, 59, 400, kRows);
    menu.filter_hover = FilterIconAt(mouse.x, mouse.y);
}
