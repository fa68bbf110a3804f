/*
 * Runs the licence shop over shop_jobs, twelve rows at a time, with the hovered job's details
 * beside the list. Buying goes through shop::UpdateQuestion with the row index as the slot, since
 * this shop has no filtered view. Buy moves the job into owned_jobs, empties its shop slot, takes
 * the price and re-sorts both lists, so the rows can shift after each purchase.
 */
#include "screens/base/shop_job.h"

#include <algorithm>

#include "kit/sjis.h"
#include "screens/base/shop_common.h"
#include "screens/base/sub_screen_parts.h"
#include "screens/common/window_frame.h"
#include "screens/panels/panel_style.h"

using namespace panel;

namespace {

constexpr int kRows = 12;
// The scroll runs from 0 up to the shop size minus the rows shown, so the last page is always
// full.
constexpr int kMaxScroll = kShopSlots - kRows;

int HoveredIndex(const SubScreenState& menu) {
    const int index = menu.hovered_row < 0 ? -1 : menu.hovered_row + menu.scroll;
    return index >= 0 && index < kShopSlots ? index : -1;
}

const JobDef* ShopJob(int index) {
    return index < 0 ? nullptr : Player().shop_jobs[static_cast<size_t>(index)];
}

// Checked again at the confirming click: the money or the lists may have changed since
// the question was asked, and then nothing may change.
bool Buy(const void* entry, int slot) {
    PlayerData& p = Player();
    const auto* job = static_cast<const JobDef*>(entry);
    if (!job || slot < 0 || slot >= kShopSlots) return false;
    // The slot must still hold the same job pointer; if a re-sort has moved the job, the trade is
    // refused.
    if (p.shop_jobs[static_cast<size_t>(slot)] != job || p.money < job->price) return false;
    // A negative result means the licence list took nothing, so the shop and the money are left as
    // they were.
    if (p.AddOwnedJob(*job) < 0) return false;
    p.shop_jobs[static_cast<size_t>(slot)] = nullptr;
    --p.shop_job_count;
    p.money -= job->price;
    // Both lists are re-sorted after the change, which can change which job each row shows.
    SortJobSlots(p.owned_jobs);
    SortJobSlots(p.shop_jobs);
    return true;
}

}  // namespace

void BUYJOB::Draw(SubScreenState& menu) {
    const PlayerData& p = Player();
    DrawWindowFrame(15, 10, 300, 345);
    DrawWindowFrame(320, 10, 465, 345);
    // While the licence list is full, every row is grey and none can be chosen.
    const bool full = p.owned_job_count >= kOwnedSlots;
    for (int i = 0; i < kRows; ++i) {
        const int index = menu.scroll + i, y = 20 + 28 * i;
        if (index < 0 || index >= kShopSlots) break;
        const JobDef* job = ShopJob(index);
        if (!job) {
            Text(20, y, SJ("――――――――――――"), kGrey);
            continue;
        }
        kit::DrawPicture(20, y - 3, WeaponIconOrBlank(job->icon_kinds[0]));
        kit::DrawPicture(48, y - 3, WeaponIconOrBlank(job->icon_kinds[1]));
        const bool too_dear = job->price > p.money;
        kit::Color color = kGrey;
        if (!too_dear && !full) {
            color = kWhite;
            if (menu.hovered_row == i) {
                color = kGreen;
                menu.selection_valid = true;
            }
        }
        Text(77, y, job->name, color);
        shop::DrawNote(184, y, too_dear, full);
        shop::DrawPrice(244, y, job->price);
    }
    if (const JobDef* job = ShopJob(HoveredIndex(menu))) {
        shop::DrawJobDetails(*job);
        shop::DrawPriceBlock(340, 302, job->price);
    }
    shop::DrawMoneyPanel(SJ("◇所持アイテム数"), p.owned_job_count);
    if (menu.state == 1 && menu.pending_entry) {
        shop::DrawQuestion(SJ("購入しますか？"), SJ("左クリック：購入"),
                           static_cast<const JobDef*>(menu.pending_entry)->name);
    }
}

void BUYJOB::Update(SubScreenState& menu) {
    menu.scroll = std::clamp(menu.scroll, 0, kMaxScroll);
    const int index = HoveredIndex(menu);
    const shop::Answer answer = shop::UpdateQuestion(menu, ShopJob(index), index, Buy);
    // The row under the pointer stays the one the question was asked about.
    if (answer == shop::Answer::Asked) return;
    HoverListRow(menu, 15, 17, 300, kRows);
}
