/*
 * Loads attack n from its CSV grid and its explanation text. Row 0 holds the name, the weapon
 * kind, the attribute and the effect. Row 1 holds the level, the weight, the power, the AP cost,
 * the stop and one more number. Row 2 holds three special codes and the price, followed by the
 * range pattern block.
 */
#include "data/tables/patterns.h"
#include "data/tables/table_loaders.h"
#include "data/tables/value_guard.h"
#include "data/text/csv_grid.h"
#include "data/text/text_file.h"
#include "data/text/text_list.h"

namespace {

// "Name" or "Name_2": the effect and the variant that picks its colours and pictures.
void ReadEffect(const std::string& text, AttackDef& attack) {
    const TextList pieces = Split(text, "_");
    attack.effect_name = pieces.Items()[0];
    // For example, "Fire_2" gives the effect "Fire" with variant 2, and "Fire" alone gives variant
    // 0.
    attack.effect_variant = pieces.Count() > 1 ? ReadNumber(pieces.Items()[1]) : 0;
}

// Kind 5 carries no level: codes 50 to 59 all mean the range moved onto the target.
SpecialCode StoredAttackSpecial(int code) {
    // For example, 53 is stored as 50; every other code goes through SpecialOrNone.
    return code >= 50 && code <= 59 ? 50 : SpecialOrNone(code);
}

}  // namespace

std::string AttackTablePath(int n) { return "data/csv/at/at_" + std::to_string(n) + ".csv"; }

bool LoadAttackSlot(int n, AttackDef& attack, std::string& explanation) {
    const CsvGrid grid = CsvGrid::Read(AttackTablePath(n));
    // When the grid cannot be read, the attack is left as it was.
    if (!grid.Loaded()) return false;
    attack.number = n;
    attack.name = grid.Text(0, 0);
    attack.weapon_kind = KindOrZero(grid.Number(0, 1));
    attack.attribute = KindOrZero(grid.Number(0, 2));
    ReadEffect(grid.Text(0, 3), attack);
    attack.level = grid.Number(1, 0);
    attack.weight = grid.Number(1, 1);
    attack.power = grid.Number(1, 2);
    attack.ap_cost = CostAtLeastOne(grid.Number(1, 3));
    attack.stop = grid.Number(1, 4);
    attack.row1_sixth = grid.Number(1, 5);
    for (int i = 0; i < 3; ++i)
        attack.specials[static_cast<size_t>(i)] = StoredAttackSpecial(grid.Number(2, i));
    attack.price = grid.Number(2, 3);
    attack.range = ReadPatternBlock(grid, kAttackRangeBlock);
    // The area depends on both the specials and the range, so it must be computed after them.
    attack.area = AttackArea(attack.specials, attack.range);
    explanation = ReadTextFile("data/exp/at/at_" + std::to_string(n) + ".txt");
    return true;
}
