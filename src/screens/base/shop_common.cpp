/*
 * Provides the parts the shop screens share. UpdateQuestion is the core. A first left click
 * remembers the hovered entry and its slot and opens the question. A second left click passes them
 * to the screen's trade function and clears the pending state whatever the result, and a right
 * click clears it as well. The drawing helpers place fixed panels for prices, money, job and
 * attack details and the party table, reading the global player data directly.
 */
#include "screens/base/shop_common.h"

#include "data/player/player_data.h"
#include "kit/sjis.h"
#include "rules/scenario/global_state.h"
#include "screens/base/sub_screen_parts.h"
#include "screens/common/assets.h"
#include "screens/common/window_frame.h"
#include "screens/panels/attack_panel.h"
#include "screens/panels/job_status_panel.h"
#include "screens/panels/move_diagram.h"
#include "screens/panels/panel_style.h"
#include "screens/panels/range_diagram.h"
#include "screens/panels/value_tables.h"

using namespace panel;

namespace shop {

namespace {

void MainText(int x, int y, const std::string& text, kit::Color color) {
    kit::DrawText(x, y, text, color, Assets().main.handle);
}

// Every answer to the question ends here, so a pending pointer is never reused for a later click.
void Forget(SubScreenState& menu) {
    menu.pending_entry = nullptr;
    menu.pending_slot = -1;
    menu.state = 0;
}

bool CanUse(const BattleUnit& member, const AttackDef& attack) {
    const int kind = attack.weapon_kind;
    // A weapon kind outside the table counts as unusable instead of indexing level_limits out of
    // range.
    if (kind < 0 || kind >= kWeaponKinds) return false;
    // Both the member's level limit for the weapon kind and its weight capacity must reach the
    // attack's; for example, a limit of 3 against a level-4 attack fails.
    return member.level_limits[static_cast<size_t>(kind)] >= attack.level &&
           member.weight_capacity >= attack.weight;
}

}  // namespace

void DrawNote(int x, int y, bool too_dear, bool destination_full) {
    // A full destination takes priority over the price: when both hold, only the warehouse note is
    // shown.
    if (destination_full) {
        Text(x, y, SJ("-倉庫 "), kPink);
    } else if (too_dear) {
        Text(x, y, SJ("-価格 "), kPink);
    }
}

void DrawPrice(int x, int y, int price) { Text(x, y, Format(SJ("%3d"), price), kBlue); }

void DrawPriceBlock(int x, int y, int price) {
    Text(x, y, SJ("◇価格"), kWhite);
    Text(x, y + 20, Format(SJ("%dルナ"), price), kBlue);
}

void DrawMoneyPanel(const std::string& count_caption_sjis, int count) {
    MainText(45, 390, SJ("◇所持金"), kWhite);
    MainText(45, 418, Format(SJ("%dルナ"), Player().money), kBlue);
    MainText(45, 446, count_caption_sjis, kWhite);
    MainText(45, 474, Format(SJ("%d/%d"), count, kOwnedSlots), kBlue);
}

void DrawQuestion(const std::string& question_sjis, const std::string& confirm_sjis,
                  const std::string& name_sjis) {
    DrawConfirmDialog(
        {.question = &question_sjis, .confirm_line = &confirm_sjis, .item = &name_sjis});
}

Answer UpdateQuestion(SubScreenState& menu, const void* hovered_entry, int hovered_slot,
                      const std::function<bool(const void* entry, int slot)>& trade) {
    MouseState& mouse = Global().mouse;
    if (menu.state == 1) {
        if (ClickedOnly(mouse, kLeft)) {
            mouse.Consume(kLeft);
            // The trade receives the remembered entry and slot, not what is hovered now, and has
            // to check them itself.
            const bool done = trade(menu.pending_entry, menu.pending_slot);
            // The pending state is cleared before the result is checked, so a refused trade also
            // goes back to browsing, with no sound.
            Forget(menu);
            if (!done) return Answer::Refused;
            PlayEffect("select");
            return Answer::Traded;
        }
        if (ClickedOnly(mouse, kRight)) {
            mouse.Consume(kRight);
            Forget(menu);
            PlayEffect("cancel");
            return Answer::Cancelled;
        }
        return Answer::None;
    }
    // selection_valid comes from the screen's Draw, and a null hovered_entry (an empty row or the
    // pointer off the list) never opens the question.
    if (ClickedOnly(mouse, kLeft) && menu.selection_valid && hovered_entry) {
        mouse.Consume(kLeft);
        menu.pending_entry = hovered_entry;
        menu.pending_slot = hovered_slot;
        menu.state = 1;
        PlayEffect("select");
        return Answer::Asked;
    }
    return Answer::None;
}

void DrawJobDetails(const JobDef& job) {
    DrawJobStatusPanel(340, 30, job);
    DrawMoveDiagram(450, 30, job.move_pattern);
    DrawStandingPicture(455, 212, job.sprite);
    DrawJobValueTable(652, 30, job.level_limits, job.resistances);
    Text(450, 232, Format(SJ("装備重量：%d"), job.weight_capacity), kWhite);
    Text(450, 272, JobExplanation(job), kWhite);
}

void DrawAttackDetails(const AttackDef& attack, int explanation_y) {
    DrawRangeDiagram(440, 35, attack.range);
    DrawAttackPanel(642, 35, attack);
    Text(440, explanation_y, AttackExplanation(attack), kWhite);
}

void DrawPartyTable(const AttackDef& attack) {
    const int half_font = FontHeight() / 2;
    for (int i = 0; i < kPartySlots; ++i) {
        // Members 0 to 2 fill the left column and 3 to 5 the right; member 4, for example, sits at
        // x 465, y 446.
        const int x = 165 + 300 * (i / 3), y = 390 + 56 * (i % 3);
        const BattleUnit& member = Player().party[static_cast<size_t>(i)];
        if (member.Empty()) {
            Text(x, y, SJ("―――"), kGrey);
            continue;
        }
        const bool usable = CanUse(member, attack);
        const kit::Color color = usable ? kBlue : kGrey;
        // Pictures stand centred on the middle of the text line.
        const int middle = y + half_font;
        // DrawPictureCentredOn returns the picture's width, so the name starts just after the
        // picture, or at x when there is none.
        const int name_x =
            x + (member.images ? DrawPictureCentredOn(x, middle, *member.images) : 0);
        Text(name_x, y, member.name, color);
        Text(name_x + 80, y, "/", usable ? kWhite : kGrey);
        const int job_x = name_x + 100;
        const int job_name_x =
            job_x + (member.job ? DrawPictureCentredOn(job_x, middle, member.job->sprite) : 0);
        Text(job_name_x, y, member.job_name, color);
    }
}

}  // namespace shop
