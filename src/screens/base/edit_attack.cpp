/*
 * Runs the attack-changing sub-screen. Open builds a filtered view of the warehouse into the
 * owner's state, and Draw lists it ten rows at a time. A row is greyed when Check finds the
 * attack's level too high or its weight too great for the member's chosen slot. Draw sets
 * selection_valid only for a hovered row that passes, and Update equips on a click only while that
 * flag is set. After a successful Equip the warehouse is sorted and the view rebuilt, since the
 * view points into warehouse slots; toggling a filter rebuilds it too.
 */
#include "screens/base/edit_attack.h"

#include <algorithm>

#include "data/tables/database.h"
#include "kit/sjis.h"
#include "rules/scenario/global_state.h"
#include "screens/base/attack_view.h"
#include "screens/base/party_editing.h"
#include "screens/base/sub_screen_parts.h"
#include "screens/common/assets.h"
#include "screens/common/window_frame.h"
#include "screens/panels/attack_panel.h"
#include "screens/panels/panel_style.h"
#include "screens/panels/range_diagram.h"
#include "screens/panels/unit_window.h"
#include "screens/panels/value_tables.h"

using namespace panel;

namespace {

// With ten rows and a scroll of at most 24, the last view index shown is 24 + 9 = 33.
constexpr int kRows = 10;
constexpr int kMaxScroll = 24;

// Row 0 sits at y 62 and row 9 at 62 + 28 × 9 = 314.
int RowY(int i) { return 62 + 28 * i; }

// Null when the member's selected slot fails HasSlot, which Check and Equip treat as an empty
// slot.
const AttackDef* Current(const BattleUnit& member) {
    const int slot = member.selected_slot;
    return member.HasSlot(slot) ? &member.attacks[static_cast<size_t>(slot)] : nullptr;
}

// The hovered row plus the scroll: row 3 with a scroll of 5 is view index 8; -1 when no row is
// hovered.
int ViewIndex(const SubScreenState& menu) {
    return menu.hovered_row < 0 ? -1 : menu.hovered_row + menu.scroll;
}

// Why an attack cannot go into the chosen slot: its level is above the member's level for
// its weapon kind, or it would carry the member over the weight limit.
struct EquipCheck {
    bool level_fails;
    bool weight_fails;
    bool Passes() const { return !level_fails && !weight_fails; }
};

// The weight test swaps out the slot's current attack. With 40 equipped, a current attack weighing
// 10, a new one weighing 15 and a capacity of 45, the result is 45, which passes because only
// exceeding the capacity fails. The weapon kind is clamped so it stays within level_limits.
EquipCheck Check(const BattleUnit& member, const AttackDef& attack) {
    const AttackDef* current = Current(member);
    const int kind = std::clamp(attack.weapon_kind, 0, kWeaponKinds - 1);
    const int weight_after =
        member.equipped_weight - (current ? current->weight : 0) + attack.weight;
    return {member.level_limits[static_cast<size_t>(kind)] < attack.level,
            member.weight_capacity < weight_after};
}

void DrawAttackRow(SubScreenState& menu, const BattleUnit& member, const AttackDef& attack, int i) {
    const int y = RowY(i);
    kit::DrawPicture(20, y - 3, WeaponIcon(attack.weapon_kind));
    kit::DrawPicture(48, y - 3, AttributeIcon(attack.attribute));
    const EquipCheck check = Check(member, attack);
    // Only a passing row can turn green and set selection_valid, so a failing attack cannot be
    // equipped by a click.
    kit::Color name = kGrey;
    if (check.Passes()) {
        name = kWhite;
        if (menu.hovered_row == i) {
            name = kGreen;
            menu.selection_valid = true;
        }
    }
    Text(77, y, attack.name, name);
    // Built once; Beside places the level number after this label.
    static const std::string kLevel = SJ("Ｌｖ：");
    Text(174, y, kLevel, kWhite);
    Text(Beside(174, kLevel, 214, ColonGap()), y, Format(SJ("%d"), attack.level),
         check.level_fails ? kPink : kBlue);
    Text(244, y, SJ("重量："), kWhite);
    Text(294, y, Format(SJ("%d"), attack.weight), check.weight_fails ? kPink : kBlue);
}

void DrawEquipLegend(const BattleUnit& member) {
    const GameAssets& a = Assets();
    DrawEquipTable(356, 15, member.level_limits, member.weapon_bonus);
    Text(325, 230, SJ("アイコン種別"), kCyan);
    Icon(325, 254, a.icon_lv);
    Text(353, 258, SJ("装備レベル"), kWhite);
    Icon(325, 282, a.icon_at);
    Text(353, 286, SJ("追加ダメージ"), kWhite);
    Text(325, 332, SJ("装備重量:"), kWhite);
    // The weight shows blue only when strictly below capacity; at capacity it turns pink.
    const bool below = member.equipped_weight < member.weight_capacity;
    Text(407, 332, Format(SJ("%d/%d"), member.equipped_weight, member.weight_capacity),
         below ? kBlue : kPink);
}

// Puts the hovered view entry (an attack, or the empty entry) into the member's chosen
// slot. The warehouse keeps one slot per copy: equipping takes the copy out of its slot,
// a swap leaves the unequipped attack in that same slot, and emptying the chosen slot
// needs a free warehouse slot. Returns whether anything changed.
bool Equip(SubScreenState& menu, BattleUnit& member, int view_index) {
    PlayerData& p = Player();
    const AttackDef** entry = menu.warehouse_view[static_cast<size_t>(view_index)];
    const AttackDef* chosen = entry ? *entry : nullptr;
    const AttackDef* current = Current(member);
    // Nothing changes when both sides are empty or the attacks share a number. Emptying the slot
    // needs a free warehouse slot to take the returned attack.
    if (!chosen && !current) return false;
    if (chosen && current && chosen->number == current->number) return false;
    if (!chosen && FreeWarehouseSlots() == 0) return false;
    AttackDef& slot = member.attacks[static_cast<size_t>(member.selected_slot)];
    // The attack that goes back is looked up in the database by the slot's number, and is null
    // when the slot was empty.
    const AttackDef* returned = current ? Db().Attack(current->number) : nullptr;
    if (current) {
        // The old weight comes off first, so the sum stays right whether or not a new attack
        // follows.
        member.equipped_weight -= current->weight;
        slot = AttackDef{};
    }
    if (chosen) {
        slot = *chosen;
        member.equipped_weight += chosen->weight;
        *entry = returned;
        if (!returned) --p.owned_attack_count;
    } else if (returned) {
        // Emptying the slot: the returned attack is added to the warehouse as a new owned entry.
        p.AddOwnedAttack(*returned);
    }
    return true;
}

}  // namespace

void EDITATTACK::Open(SubScreenState& menu) {
    BuildAttackView(Player().owned_attacks, menu.filters, menu.warehouse_view);
    menu.scroll = 0;
}

void EDITATTACK::Draw(SubScreenState& menu) {
    const BattleUnit* member = menu.selected_member;
    if (!member) return;
    UnitWindow(*member, kUnitViewAttack);
    DrawWindowFrame(15, 10, 300, 345);
    DrawWindowFrame(320, 10, 152, 345);
    DrawWindowFrame(477, 10, 308, 345);
    DrawFilterBar(menu);
    for (int i = 0; i < kRows; ++i) {
        const int index = menu.scroll + i;
        // The view holds at most kOwnedSlots entries, so no row is drawn past it.
        if (index < 0 || index >= kOwnedSlots) break;
        if (const AttackDef* attack = ViewAttack(menu.warehouse_view, index)) {
            DrawAttackRow(menu, *member, *attack, i);
            continue;
        }
        // The empty entry takes the attack off the chosen slot.
        Text(20, RowY(i), SJ("―――――――――――"), kGrey);
        // The empty entry is selectable whenever it is hovered, since it never fails Check.
        if (menu.hovered_row == i) menu.selection_valid = true;
    }
    DrawEquipLegend(*member);
    if (const AttackDef* attack = ViewAttack(menu.warehouse_view, ViewIndex(menu))) {
        DrawAttackPanel(503, 30, *attack, member);
        DrawRangeDiagram(628, 30, attack->range);
        Text(497, 252, AttackExplanation(*attack), kWhite);
    }
}

void EDITATTACK::Update(SubScreenState& menu) {
    BattleUnit* member = menu.selected_member;
    if (!member) return;
    // The wheel total is clamped before use, so the view index built from it stays between 0 and
    // 33 for a hovered row.
    menu.scroll = std::clamp(menu.scroll, 0, kMaxScroll);
    MouseState& mouse = Global().mouse;
    const int index = ViewIndex(menu);
    // The selected slot must lie between 0 and 2, since Equip indexes the member's attacks with
    // it.
    if (ClickedOnly(mouse, kLeft) && menu.selection_valid && index >= 0 && index < kOwnedSlots &&
        member->selected_slot >= 0 && member->selected_slot < 3) {
        if (Equip(menu, *member, index)) {
            // Sorting moves warehouse slots, so Open must rebuild the view, whose entries point
            // into those slots.
            SortWarehouse();
            Open(menu);
            mouse.Consume(kLeft);
            PlayEffect("select");
        }
    }
    // A click on a filter icon flips that toggle and rebuilds the view with it.
    if (ClickedOnly(mouse, kLeft) && menu.filter_hover >= 0) {
        auto& toggle = menu.filters[static_cast<size_t>(menu.filter_hover)];
        toggle = !toggle;
        Open(menu);
        mouse.Consume(kLeft);
    }
    // The hover found here is what the next Draw highlights and validates.
    HoverListRow(menu, 15, 59, 300, kRows);
    menu.filter_hover = FilterIconAt(mouse.x, mouse.y);
}
