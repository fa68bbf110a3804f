/*
 * Draws a job's base HP and AP, its AP plus, its move and turn costs and its special list. The
 * labels are drawn first and the values are placed beside them.
 */
#include "screens/panels/job_status_panel.h"

#include "data/tables/database.h"
#include "kit/sjis.h"
#include "screens/panels/panel_style.h"
#include "screens/panels/special_list.h"

using namespace panel;

void DrawJobStatusPanel(int x, int y, const JobDef& job) {
    Text(x, y, SJ("◇基本情報"), kWhite);
    Text(x, y + 20, SJ("ＨＰ："), kWhite);
    Text(x, y + 40, SJ("ＡＰ："), kWhite);
    Text(x, y + 60, Format(SJ("ＡＰ＋%d"), job.ap_plus), kWhite);
    Text(x, y + 100, SJ("◇消費ＡＰ"), kWhite);
    Text(x, y + 120, SJ("移動："), kWhite);
    Text(x, y + 140, SJ("方向："), kWhite);

    static const std::string kHp = SJ("ＨＰ："), kAp = SJ("ＡＰ：");
    // The HP and AP values start at x + 41, or later when the label is wider in the current font,
    // so they never overlap their labels.
    Text(Beside(x, kHp, x + 41, ColonGap()), y + 20, Format(SJ("%d"), job.hp), kCyan);
    Text(Beside(x, kAp, x + 41, ColonGap()), y + 40, Format(SJ("%d"), job.ap), kWhite);
    Text(x + 49, y + 120, Format(SJ("%d"), job.move_cost), kCyan);
    Text(x + 49, y + 140, Format(SJ("%d"), job.turn_cost), kWhite);

    Text(x, y + 180, SJ("◇特殊能力"), kWhite);
    DrawSpecialList(x, y + 200, job.specials, Db().job_specials);
}
