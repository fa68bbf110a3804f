/*
 * Runs the sale screen straight over the warehouse, owned_attacks, twelve rows at a time. Every
 * attack sells for shop::kSalePrice. Sell empties the slot in place without sorting, and a middle
 * click sorts the warehouse through SortWarehouse. Every row that holds an attack can be chosen,
 * since selling has no money or space limit.
 */
#include "screens/base/shop_sell_attack.h"

#include <algorithm>

#include "kit/sjis.h"
#include "rules/scenario/global_state.h"
#include "screens/base/party_editing.h"
#include "screens/base/shop_common.h"
#include "screens/base/sub_screen_parts.h"
#include "screens/common/assets.h"
#include "screens/common/window_frame.h"
#include "screens/panels/panel_style.h"

using namespace panel;

namespace {

constexpr int kRows = 12;
constexpr int kMaxScroll = kOwnedSlots - kRows;

int HoveredIndex(const SubScreenState& menu) {
    const int index = menu.hovered_row < 0 ? -1 : menu.hovered_row + menu.scroll;
    return index >= 0 && index < kOwnedSlots ? index : -1;
}

const AttackDef* OwnedAttack(int index) {
    return index < 0 ? nullptr : Player().owned_attacks[static_cast<size_t>(index)];
}

bool Sell(const void* entry, int slot) {
    PlayerData& p = Player();
    const auto* attack = static_cast<const AttackDef*>(entry);
    if (!attack || slot < 0 || slot >= kOwnedSlots) return false;
    // The slot must still hold the same attack pointer when the sale is confirmed; otherwise the
    // sale is refused and nothing changes.
    if (p.owned_attacks[static_cast<size_t>(slot)] != attack) return false;
    // The slot is left empty in place, so the rows below keep their positions until a middle click
    // sorts the list.
    p.owned_attacks[static_cast<size_t>(slot)] = nullptr;
    --p.owned_attack_count;
    p.money += shop::kSalePrice;
    return true;
}

}  // namespace

void SELLATTACK::Draw(SubScreenState& menu) {
    const PlayerData& p = Player();
    DrawWindowFrame(15, 10, 400, 345);
    DrawWindowFrame(420, 10, 365, 345);
    for (int i = 0; i < kRows; ++i) {
        const int index = menu.scroll + i, y = 20 + 28 * i;
        if (index < 0 || index >= kOwnedSlots) break;
        const AttackDef* attack = OwnedAttack(index);
        if (!attack) {
            Text(20, y, SJ("―――――――――――"), kGrey);
            continue;
        }
        kit::DrawPicture(20, y - 3, WeaponIcon(attack->weapon_kind));
        kit::DrawPicture(48, y - 3, AttributeIcon(attack->attribute));
        kit::Color color = kWhite;
        // Unlike the buying screens, a hovered row is never greyed out, so any filled row sets
        // selection_valid.
        if (menu.hovered_row == i) {
            color = kGreen;
            menu.selection_valid = true;
        }
        Text(77, y, attack->name, color);
        shop::DrawPrice(244, y, shop::kSalePrice);
    }
    shop::DrawMoneyPanel(SJ("◇所持数"), p.owned_attack_count);
    if (const AttackDef* attack = OwnedAttack(HoveredIndex(menu))) {
        shop::DrawAttackDetails(*attack, 257);
        shop::DrawPriceBlock(440, 307, shop::kSalePrice);
        shop::DrawPartyTable(*attack);
    }
    Icon(520, 319, Assets().middle_icon);
    Text(548, 321, SJ("：リストの並びを整理する"), kGold);
    if (menu.state == 1 && menu.pending_entry) {
        shop::DrawQuestion(SJ("売却しますか？"), SJ("左クリック：売却"),
                           static_cast<const AttackDef*>(menu.pending_entry)->name);
    }
}

void SELLATTACK::Update(SubScreenState& menu) {
    menu.scroll = std::clamp(menu.scroll, 0, kMaxScroll);
    MouseState& mouse = Global().mouse;
    // Sorting is allowed only while browsing, so the slot a pending question remembers cannot move
    // before the sale is confirmed.
    if (menu.state == 0 && ClickedOnly(mouse, kMiddle)) {
        SortWarehouse();
        mouse.Consume(kMiddle);
        PlayEffect("select");
    }
    const int index = HoveredIndex(menu);
    // The row index is also the warehouse slot, since this screen lists owned_attacks directly.
    const shop::Answer answer = shop::UpdateQuestion(menu, OwnedAttack(index), index, Sell);
    if (answer == shop::Answer::Asked) return;
    HoverListRow(menu, 15, 17, 400, kRows);
}
