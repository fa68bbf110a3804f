/*
 * Draws and scrolls the two book lists, the jobs and the attacks the player has seen. Each
 * constructor collects the non-null entries of the player's seen array once, in array order, so a
 * list does not change while its screen is open. Update clamps the scroll and sets the hovered
 * row. Draw then shows up to twelve rows from the scroll position, along with the details of the
 * hovered entry.
 */
#include "screens/base/books.h"

#include <algorithm>

#include "screens/base/shop_common.h"
#include "screens/base/sub_screen_parts.h"
#include "screens/common/window_frame.h"
#include "screens/panels/panel_style.h"

using namespace panel;

namespace {

constexpr int kRows = 12;

// Row 0 is at y 17 and row 11 at y 325, 28 pixels apart.
int RowY(int i) { return 17 + 28 * i; }

template <typename Def, size_t N>
std::vector<const Def*> MetEntries(const std::array<const Def*, N>& marks) {
    std::vector<const Def*> met;
    for (const Def* def : marks)
        if (def) met.push_back(def);
    return met;
}

// 20 entries give a greatest scroll of 8, which shows entries 8..19; 5 entries give 0.
int MaxScroll(size_t length) { return std::max(0, static_cast<int>(length) - kRows); }

// The hovered entry of a list shown from the scroll position, or nullptr.
template <typename Def>
const Def* Hovered(const std::vector<const Def*>& list, const SubScreenState& menu) {
    // The entry is the hovered row plus the scroll, so row 3 at scroll 8 is entry 11; a row past
    // the end of the list gives nullptr.
    if (menu.hovered_row < 0) return nullptr;
    const int index = menu.hovered_row + menu.scroll;
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)]
                                                               : nullptr;
}

kit::Color RowColor(const SubScreenState& menu, int i) {
    return menu.hovered_row == i ? kGreen : kWhite;
}

}  // namespace

BOOKJOB::BOOKJOB() : jobs_(MetEntries(Player().seen_jobs)) {}

void BOOKJOB::Draw(SubScreenState& menu) {
    DrawWindowFrame(15, 10, 300, 345);
    DrawWindowFrame(320, 10, 465, 345);
    for (int i = 0; i < kRows; ++i) {
        const int index = menu.scroll + i;
        // Stops at the end of the list, so a short list leaves its lower rows blank.
        if (index < 0 || index >= static_cast<int>(jobs_.size())) break;
        const JobDef& job = *jobs_[static_cast<size_t>(index)];
        kit::DrawPicture(20, RowY(i), WeaponIconOrBlank(job.icon_kinds[0]));
        kit::DrawPicture(48, RowY(i), WeaponIconOrBlank(job.icon_kinds[1]));
        Text(77, RowY(i) + 3, job.name, RowColor(menu, i));
    }
    if (const JobDef* job = Hovered(jobs_, menu)) shop::DrawJobDetails(*job);
}

void BOOKJOB::Update(SubScreenState& menu) {
    menu.scroll = std::clamp(menu.scroll, 0, MaxScroll(jobs_.size()));
    HoverListRow(menu, 15, 17, 300, kRows);
}

BOOKATTACK::BOOKATTACK() : attacks_(MetEntries(Player().seen_attacks)) {}

void BOOKATTACK::Draw(SubScreenState& menu) {
    DrawWindowFrame(15, 10, 400, 345);
    DrawWindowFrame(420, 10, 365, 345);
    for (int i = 0; i < kRows; ++i) {
        const int index = menu.scroll + i;
        if (index < 0 || index >= static_cast<int>(attacks_.size())) break;
        const AttackDef& attack = *attacks_[static_cast<size_t>(index)];
        kit::DrawPicture(20, RowY(i), WeaponIcon(attack.weapon_kind));
        kit::DrawPicture(48, RowY(i), AttributeIcon(attack.attribute));
        Text(77, RowY(i) + 3, attack.name, RowColor(menu, i));
    }
    if (const AttackDef* attack = Hovered(attacks_, menu)) {
        shop::DrawAttackDetails(*attack, 257);
        shop::DrawPartyTable(*attack);
    }
}

void BOOKATTACK::Update(SubScreenState& menu) {
    menu.scroll = std::clamp(menu.scroll, 0, MaxScroll(attacks_.size()));
    HoverListRow(menu, 15, 17, 400, kRows);
}
