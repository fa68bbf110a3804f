/*
 * Shows the tactics guide: Update turns the pointer's row into the shown page each frame, and Draw
 * lists the titles with the hovered one green and calls that row's page function, so Update must
 * run before Draw for the page to follow the pointer.
 */
#include "screens/base/tactics.h"

#include "kit/sjis.h"
#include "screens/base/sub_screen_parts.h"
#include "screens/base/tactics_pages.h"
#include "screens/common/window_frame.h"
#include "screens/panels/panel_style.h"

using namespace panel;

// Only the first nine of the twelve rows get a title and a page; rows 9 to 11 keep their null
// defaults, so they show no title and no page.
TACTICS::TACTICS() {
    pages_[0] = {&SJ("戦闘について"), guide::DrawBattlePage};
    pages_[1] = {&SJ("ＡＰについて①"), guide::DrawApPage};
    pages_[2] = {&SJ("ＡＰについて②"), guide::DrawApTacticsPage};
    pages_[3] = {&SJ("職業について①"), guide::DrawJobPage};
    pages_[4] = {&SJ("職業について②"), guide::DrawJobDetailsPage};
    pages_[5] = {&SJ("技について①"), guide::DrawAttackPage};
    pages_[6] = {&SJ("技について②"), guide::DrawAttackInfoPage};
    pages_[7] = {&SJ("属性について"), guide::DrawAttributePage};
    pages_[8] = {&SJ("得意武器について"), guide::DrawWeaponPage};
}

void TACTICS::Draw(SubScreenState& menu) {
    DrawWindowFrame(15, 10, 200, 345);
    DrawWindowFrame(220, 10, 565, 345);
    for (int i = 0; i < kRows; ++i) {
        const PageEntry& entry = pages_[static_cast<size_t>(i)];
        if (entry.title)
            Text(30, 28 + 28 * i, *entry.title, menu.hovered_row == i ? kGreen : kWhite);
    }
    // The null check covers hovered rows 9 to 11, which have no page function.
    if (page_ >= 0 && pages_[static_cast<size_t>(page_)].draw)
        pages_[static_cast<size_t>(page_)].draw();
}

void TACTICS::Update(SubScreenState& menu) {
    HoverListRow(menu, 15, 25, 200, kRows);
    page_ = menu.hovered_row;
}
