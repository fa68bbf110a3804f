/*
 * Runs the job-changing sub-screen. It lists the player's owned job licences twelve rows at a time
 * and shows the hovered job's status, value table, move pattern, picture and explanation. Draw
 * marks jobs for which ExclusiveJobTaken holds and never makes them selectable. For any other
 * hovered job it sets selection_valid, which Update requires before it gives the member the
 * hovered job, rebuilds the member and unequips its attacks.
 */
#include "screens/base/edit_job.h"

#include <algorithm>

#include "kit/sjis.h"
#include "rules/scenario/global_state.h"
#include "screens/base/party_editing.h"
#include "screens/base/sub_screen_parts.h"
#include "screens/common/window_frame.h"
#include "screens/panels/job_status_panel.h"
#include "screens/panels/move_diagram.h"
#include "screens/panels/panel_style.h"
#include "screens/panels/unit_window.h"
#include "screens/panels/value_tables.h"

using namespace panel;

namespace {

constexpr int kRows = 12;
// The largest scroll puts the last row on the last owned slot: 12 rows from scroll kOwnedSlots -
// 12 end at kOwnedSlots - 1.
constexpr int kMaxScroll = kOwnedSlots - kRows;

int RowY(int i) { return 20 + 28 * i; }

// Null when no row is hovered, when the index falls outside the owned slots, or when that slot
// holds no job.
const JobDef* HoveredJob(const SubScreenState& menu) {
    if (menu.hovered_row < 0) return nullptr;
    const int index = menu.hovered_row + menu.scroll;
    if (index < 0 || index >= kOwnedSlots) return nullptr;
    return Player().owned_jobs[static_cast<size_t>(index)];
}

void DrawHoveredJob(const JobDef& job) {
    DrawJobStatusPanel(390, 30, job);
    DrawJobValueTable(513, 30, job.level_limits, job.resistances);
    DrawMoveDiagram(628, 30, job.move_pattern);
    DrawStandingPicture(633, 212, job.sprite);
    Text(628, 232, Format(SJ("装備重量：%d"), job.weight_capacity), kWhite);
    Text(513, 272, JobExplanation(job), kWhite);
}

}  // namespace

void EDITJOB::Draw(SubScreenState& menu) {
    const BattleUnit* member = menu.selected_member;
    if (!member) return;
    UnitWindow(*member, kUnitViewJob);
    DrawWindowFrame(15, 10, 350, 345);
    DrawWindowFrame(370, 10, 415, 345);
    const PlayerData& p = Player();
    for (int i = 0; i < kRows; ++i) {
        const int index = menu.scroll + i, y = RowY(i);
        if (index < 0 || index >= kOwnedSlots) break;
        const JobDef* job = p.owned_jobs[static_cast<size_t>(index)];
        if (!job) {
            Text(20, y, SJ("――――――――――――"), kGrey);
            continue;
        }
        kit::DrawPicture(20, y - 3, WeaponIconOrBlank(job->icon_kinds[0]));
        kit::DrawPicture(48, y - 3, WeaponIconOrBlank(job->icon_kinds[1]));
        kit::Color color = kWhite;
        // A taken exclusive job is marked and greyed, and stays unselectable even when hovered.
        if (ExclusiveJobTaken(*job)) {
            Text(232, y, SJ("-装備済 "), kPink);
            color = kGrey;
        } else if (menu.hovered_row == i) {
            color = kGreen;
            menu.selection_valid = true;
        }
        Text(77, y, job->name, color);
    }
    if (const JobDef* job = HoveredJob(menu)) DrawHoveredJob(*job);
}

void EDITJOB::Update(SubScreenState& menu) {
    BattleUnit* member = menu.selected_member;
    if (!member) return;
    menu.scroll = std::clamp(menu.scroll, 0, kMaxScroll);
    const JobDef* job = HoveredJob(menu);
    MouseState& mouse = Global().mouse;
    // The attacks go back to the warehouse; a warehouse that could not take them all keeps
    // the member as it is rather than lose an attack.
    if (ClickedOnly(mouse, kLeft) && menu.selection_valid && job && job != member->job &&
        FreeWarehouseSlots() >= EquippedCount(*member)) {
        member->job = job;
        RebuildUnit(*member);
        UnequipAll(*member);
        mouse.Consume(kLeft);
        PlayEffect("select");
    }
    // The hover found here is what the next Draw highlights.
    HoverListRow(menu, 15, 17, 350, kRows);
}
