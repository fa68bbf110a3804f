/*
 * Computes the HP and AP damage one unit's attack does to another, and decides whether an attack
 * comes from behind. DamageWithSlot starts from mastery times weapon bonus plus power, takes off
 * the target's resistance, then applies stop guard, defending and the rear rules, while Damage
 * just uses the selected slot. FromBehind is used inside the damage rules and combines a facing
 * test with a half-plane test around the target.
 */
#include "rules/battle/attack_rules.h"

#include <algorithm>

namespace {

int Clamped(int index) { return index < 0 ? 0 : index > 5 ? 5 : index; }

}  // namespace

DamageResult DamageWithSlot(const BattleUnit& attacker, int slot, const BattleUnit& target) {
    // A slot outside 0..2 falls back to slot 0 rather than indexing past the three attacks.
    const AttackDef& attack =
        attacker.attacks[static_cast<size_t>(slot < 0 || slot > 2 ? 0 : slot)];
    // Mastery defaults to level 1, so an attack without it gets the plain weapon bonus. Example:
    // mastery 2, bonus 5 and power 10 give a base of 20.
    const int mastery = AttackSpecialLevel(attack, kMastery, 1);
    const int base =
        mastery * attacker.weapon_bonus[static_cast<size_t>(Clamped(attack.weapon_kind))] +
        attack.power;
    int hp = base - target.resistances[static_cast<size_t>(Clamped(attack.attribute))];
    int ap = attack.stop;
    if (target.HasJobSpecial(kStopGuard)) {
        for (SpecialCode code : target.job_specials) {
            // The first job special coded 30..39 takes its last digit off the stop value, never
            // below 0. Example: code 34 turns a stop of 6 into 2.
            if (code >= 30 && code <= 39) {
                ap = std::max(0, ap - code % 10);
                break;
            }
        }
    }
    // A pierce attack ignores defending, both here and in the rear-guard case below.
    const bool guarded = target.defending != 0 && !HasAttackSpecial(attack, kPierce);
    if (FromBehind(attacker, target)) {
        if (guarded && target.HasJobSpecial(kRearGuard)) {
            hp -= target.defence;
            ap = 0;
        } else if (HasAttackSpecial(attack, kRearDouble)) {
            hp *= 2;
        }
    } else if (guarded) {
        hp -= target.defence;
        ap = 0;
    }
    if (hp <= 0) hp = 1;
    return {hp, ap};
}

DamageResult Damage(const BattleUnit& attacker, const BattleUnit& target) {
    return DamageWithSlot(attacker, attacker.selected_slot, target);
}

bool FromBehind(const BattleUnit& attacker, const BattleUnit& target) {
    const int tf = target.facing;
    // Wraps the facing difference into 0..11 even when it is negative. Example: attacker 0 and
    // target 10 give (-10 % 12 + 12) % 12 = 2, one step to the side.
    const int diff = ((attacker.facing - tf) % 12 + 12) % 12;
    if (diff != 0 && diff != 2 && diff != 10) return false;
    const double dx = attacker.x - target.x;
    const double dy = attacker.y - target.y;
    switch (tf) {
        case 0:
            return dy >= dx && dy >= -dx;
        case 2:
            return dx <= 0 && dy >= dx;
        case 4:
            return dx <= 0 && dy <= -dx;
        case 6:
            return dy <= dx && dy <= -dx;
        case 8:
            return dx >= 0 && dy <= dx;
        case 10:
            return dx >= 0 && dy >= -dx;
        default:
            return false;
    }
}
