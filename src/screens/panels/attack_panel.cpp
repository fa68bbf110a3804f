/*
 * Draws one attack's panel from its table record, and computes the bonus a unit adds to that
 * attack's power. DrawUnitAttackPanel turns the unit's selected slot into the database record and
 * passes it, with the unit, to DrawAttackPanel. It then draws that record's range diagram 125
 * pixels to the right. DrawAttackPanel puts two icons and the name at the top, stacks the stat
 * rows 20 pixels apart below them, and ends with the special list from the attack special table.
 */
#include "screens/panels/attack_panel.h"

#include "data/tables/database.h"
#include "data/tables/specials.h"
#include "kit/sjis.h"
#include "screens/panels/panel_style.h"
#include "screens/panels/range_diagram.h"
#include "screens/panels/special_list.h"

using namespace panel;

int AttackBonus(const AttackDef& attack, const BattleUnit& unit) {
    const int kind = attack.weapon_kind;
    // A kind outside the bonus array gives no bonus instead of reading past the array.
    if (kind < 0 || kind >= kWeaponKinds) return 0;
    const int extra = unit.weapon_bonus[static_cast<size_t>(kind)];
    const int mastery = SpecialLevel(attack.specials, kMastery);
    // With an extra of 3, mastery level 2 gives 6, and no mastery (level 0) gives 3.
    return mastery >= 1 ? extra * mastery : extra;
}

void DrawAttackPanel(int x, int y, const AttackDef& attack, const BattleUnit* unit) {
    kit::DrawPicture(x, y, WeaponIcon(attack.weapon_kind));
    kit::DrawPicture(x + 28, y, AttributeIcon(attack.attribute));
    Text(x, y + 28, attack.name, kWhite);
    // Label and value drawn apart so the value can sit close to its own label and the
    // weight still starts where the layout puts it whenever the font allows.
    static const std::string kLevel = SJ("Ｌｖ："), kWeight = SJ("重量：");
    const std::string level = Format("%d", attack.level);
    const int level_x = Beside(x, kLevel, x, ColonGap());
    const int weight_x = Beside(level_x, level, x + 61, LabelGap());
    Text(x, y + 48, kLevel, kWhite);
    Text(level_x, y + 48, level, kWhite);
    Text(weight_x, y + 48, kWeight, kWhite);
    Text(Beside(weight_x, kWeight, weight_x, ColonGap()), y + 48, Format("%d", attack.weight),
         kWhite);

    Text(x, y + 68, SJ("威力："), kWhite);
    Text(x, y + 88, SJ("足止："), kWhite);
    Text(x, y + 108, SJ("消費："), kWhite);
    if (unit) {
        Text(x + 49, y + 68, Format(SJ("%d＋%d"), attack.power, AttackBonus(attack, *unit)), kCyan);
    } else {
        Text(x + 49, y + 68, Format(SJ("%d"), attack.power), kCyan);
    }
    Text(x + 49, y + 88, Format(SJ("%d"), attack.stop), kWhite);
    // Without a unit the cost stays white. With a unit it is pink when the unit's AP is below the
    // cost and blue when the unit can pay it.
    const kit::Color cost_color = !unit ? kWhite : unit->ap < attack.ap_cost ? kPink : kBlue;
    Text(x + 49, y + 108, Format(SJ("%d"), attack.ap_cost), cost_color);

    Text(x, y + 128, SJ("◇特殊能力"), kWhite);
    DrawSpecialList(x, y + 148, attack.specials, Db().attack_specials);
}

void DrawUnitAttackPanel(int x, int y, const BattleUnit& unit) {
    const int slot = unit.selected_slot;
    if (slot < 0 || slot >= static_cast<int>(unit.attacks.size())) return;
    const AttackDef* attack = Db().Attack(unit.attacks[static_cast<size_t>(slot)].number);
    if (!attack) return;
    DrawAttackPanel(x, y, *attack, &unit);
    DrawRangeDiagram(x + 125, y, attack->range);
}
