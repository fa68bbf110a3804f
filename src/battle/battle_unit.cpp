/*
 * Fills a battle unit from its person and job definitions, and rotates its move, range and area
 * patterns when its facing changes. BuildUnit copies the stats, resets facing to 0 and recopies
 * each equipped attack from the database with its unturned patterns. SetFacing then turns the move
 * pattern and every equipped attack's patterns by the difference between the new and the stored
 * facing.
 */
#include "battle/battle_unit.h"

#include "gamedata/database.h"

namespace {

// Turns one leg by `sixths` sixth-turns clockwise (0..5). Legs lie on the hex axes:
// (0, 2k) vertically, (k, k) and (k, -k) diagonally; a leg on no axis only follows a half
// turn.
Leg TurnLeg(Leg leg, int sixths) {
    // A half turn is 3 sixths, so 3 to 5 are done as 0 to 2 and then negated. For example, leg (1,
    // 1) turned 4 sixths becomes (0, 2), then (0, -2).
    const int r = sixths % 3;
    const int s = sixths >= 3 ? -1 : 1;
    const int dx = leg.column, dy = leg.row;
    Leg out = leg;
    if (r == 1) {
        if (dx == dy)
            out = {0, 2 * dx};
        else if (dx == -dy)
            out = {dx, dx};
        else if (dx == 0 && dy % 2 == 0)
            out = {-dy / 2, dy / 2};
    } else if (r == 2) {
        if (dx == dy)
            out = {-dx, dx};
        else if (dx == -dy)
            out = {0, 2 * dx};
        else if (dx == 0 && dy % 2 == 0)
            out = {-dy / 2, -dy / 2};
    }
    return {s * out.column, s * out.row};
}

void TurnPattern(CellPattern& pattern, int sixths) {
    for (PatternCell& cell : pattern) {
        cell.first = TurnLeg(cell.first, sixths);
        cell.second = TurnLeg(cell.second, sixths);
    }
}

}  // namespace

void BuildUnit(BattleUnit& unit) {
    const PersonDef& person = *unit.person;
    const JobDef& job = *unit.job;
    unit.id = person.number;
    unit.name = person.name;
    unit.job_name = job.name;
    // Both hp and max_hp start at the person's bonus plus the job's hp.
    unit.max_hp = unit.hp = person.hp_bonus + job.hp;
    unit.max_ap = job.ap;
    // ap starts at ap_plus, not at max_ap.
    unit.ap = unit.ap_plus = job.ap_plus;
    unit.move_cost = job.move_cost;
    unit.turn_cost = job.turn_cost;
    unit.weight_capacity = job.weight_capacity;
    unit.defence = person.defence;
    // Facing is reset to 0 because the slots and move pattern below are copied fresh, with
    // unturned patterns.
    unit.facing = 0;
    unit.equipped_weight = 0;
    for (AttackDef& slot : unit.attacks) {
        // Each filled slot is replaced by a fresh table copy, or emptied when its number is
        // unknown. Weight sums only what remains.
        if (slot.number == -1) continue;
        const AttackDef* attack = Db().Attack(slot.number);
        slot = attack ? *attack : AttackDef{};
        unit.equipped_weight += slot.weight;
    }
    unit.job_specials = job.specials;
    for (size_t k = 0; k < kJobSpecialKinds; ++k) unit.job_flags[k] = job.special_flags[k] ? 1 : 0;
    unit.level_limits = job.level_limits;
    unit.resistances = job.resistances;
    unit.weapon_bonus = person.extra_damage;
    unit.face = person.face;
    // The person's own sprite is used when it has loaded; otherwise the job's sprite is used.
    unit.images = person.sprite.Loaded() ? &person.sprite : &job.sprite;
    unit.selected_slot = 0;
    unit.move_pattern = job.move_pattern;
}

void SetFacing(BattleUnit& unit, int facing) {
    // Facing moves 2 per sixth turn, so going from 0 to 10 gives k = 5. A difference under 2 gives
    // k = 0 and changes nothing, not even the stored facing.
    int k = (facing - unit.facing) / 2;
    if (k == 0) return;
    unit.facing = facing;
    // Brings a negative k into range: k = -2 becomes 4.
    k = ((k % 6) + 6) % 6;
    TurnPattern(unit.move_pattern, k);
    for (AttackDef& attack : unit.attacks) {
        if (attack.number == -1) continue;
        TurnPattern(attack.range, k);
        TurnPattern(attack.area, k);
    }
}
