/*
 * Draws a unit's status panel in two columns. The left column holds HP, AP, defence and the AP
 * costs of moving, turning and defending. The right column, from x + 110, holds the attack slots
 * and the job specials. Each cost is coloured by whether the unit's current AP can pay it, and HP
 * is coloured by the unit's stored ratio.
 */
#include "screens/panels/unit_status_panel.h"

#include "data/tables/database.h"
#include "kit/sjis.h"
#include "screens/panels/panel_style.h"
#include "screens/panels/special_list.h"

using namespace panel;

namespace {

// Defending always costs two AP.
constexpr int kDefendCost = 2;

// Pink when the unit's AP is below the cost and blue when it can pay. With 3 AP, a cost of 2 is
// blue and a cost of 4 is pink.
kit::Color CostColor(const BattleUnit& unit, int cost) { return unit.ap < cost ? kPink : kBlue; }

void DrawAttackSlots(int x, int y, const BattleUnit& unit) {
    Text(x + 110, y, SJ("◇武器・技"), kWhite);
    // The icons are 24 pixels high; lift them so that they sit centred on the text line.
    const int lift = (24 - FontHeight()) / 2;
    for (int i = 0; i < static_cast<int>(unit.attacks.size()); ++i) {
        const AttackDef& attack = unit.attacks[static_cast<size_t>(i)];
        const int row = y + 28 + 28 * i;
        // A slot numbered -1 is empty and shows a grey line instead of icons and a name.
        if (attack.number == -1) {
            Text(x + 126, row, SJ("―――――――"), kGrey);
            continue;
        }
        const kit::Handle weapon = WeaponIcon(attack.weapon_kind);
        int weapon_width = 0, unused = 0;
        kit::PictureSize(weapon, weapon_width, unused);
        kit::DrawPicture(x + 126, row - lift, weapon);
        kit::DrawPicture(x + 154, row - lift, AttributeIcon(attack.attribute));
        // The name starts after the weapon icon's actual width, and the selected slot's name is
        // green.
        Text(x + 159 + weapon_width, row, attack.name, i == unit.selected_slot ? kGreen : kWhite);
    }
}

}  // namespace

kit::Color HpColor(double hp_ratio) {
    // A ratio of 0.3 is below 0.5 but at least 0.25, so it is gold.
    if (hp_ratio >= 1.0) return kBlue;
    if (hp_ratio >= 0.5) return kGreen;
    if (hp_ratio >= 0.25) return kGold;
    return kPink;
}

void DrawUnitStatusPanel(int x, int y, const BattleUnit& unit) {
    Text(x, y, SJ("◇基本情報"), kWhite);
    Text(x, y + 20, SJ("ＨＰ："), kWhite);
    Text(x, y + 40, SJ("ＡＰ："), kWhite);
    Text(x, y + 60, Format(SJ("ＡＰ＋%d"), unit.ap_plus), kWhite);
    Text(x, y + 80, Format(SJ("防御力：%d"), unit.defence), kWhite);
    Text(x, y + 110, SJ("◇消費ＡＰ"), kWhite);
    Text(x, y + 130, SJ("移動："), kWhite);
    Text(x, y + 150, SJ("方向："), kWhite);
    Text(x, y + 170, SJ("防御："), kWhite);

    static const std::string kHp = SJ("ＨＰ："), kAp = SJ("ＡＰ：");
    Text(Beside(x, kHp, x + 41, ColonGap()), y + 20, Format(SJ("%d/%d"), unit.hp, unit.max_hp),
         HpColor(unit.hp_ratio));
    Text(Beside(x, kAp, x + 41, ColonGap()), y + 40, Format(SJ("%d/%d"), unit.ap, unit.max_ap),
         kWhite);
    Text(x + 49, y + 130, Format(SJ("%d"), unit.move_cost), CostColor(unit, unit.move_cost));
    Text(x + 49, y + 150, Format(SJ("%d"), unit.turn_cost), CostColor(unit, unit.turn_cost));
    // The defend cost is written as fixed text, but its colour comes from the constant.
    Text(x + 49, y + 170, SJ("2"), CostColor(unit, kDefendCost));

    DrawAttackSlots(x, y, unit);

    Text(x + 110, y + 110, SJ("◇特殊能力"), kWhite);
    DrawSpecialList(x + 110, y + 130, unit.job_specials, Db().job_specials);
}
