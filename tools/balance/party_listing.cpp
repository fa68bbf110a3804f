/*
 * Writes the player's party and the units still standing, one '#' line each, for the balance
 * tool's listings. Empty slots are skipped, and each attack is shown as its damage before
 * resistance over its AP cost.
 */
#include "balance/party_listing.h"

#include "kit/sjis.h"

namespace {

constexpr int kMasteryKind = 7;

// Mastery level times the member's bonus for the attack's weapon kind, plus the attack's power:
// mastery 2, bonus 3 and power 10 give 16. The target's resistance is not applied.
int DamageBeforeResistance(const BattleUnit& member, const AttackDef& attack) {
    const int mastery = AttackSpecialLevel(attack, kMasteryKind, 1);
    return mastery * member.weapon_bonus[static_cast<size_t>(attack.weapon_kind)] + attack.power;
}

}  // namespace

void WriteParty(std::ostream& out, const PlayerData& player) {
    for (const BattleUnit& m : player.party) {
        if (m.Empty()) continue;
        out << "#   " << kit::ToUtf8(m.name) << ' ' << kit::ToUtf8(m.job_name) << " HP " << m.max_hp
            << " AP " << m.max_ap << '+' << m.ap_plus << " def " << m.defence << " |";
        for (const AttackDef& a : m.attacks)
            if (a.number != -1)
                out << ' ' << kit::ToUtf8(a.name) << ' ' << DamageBeforeResistance(m, a) << '/'
                    << a.ap_cost;
        // An AP of -1 marks a member that the stage's before script keeps out.
        if (m.ap == -1) out << " (kept out)";
        out << '\n';
    }
}

void WriteStandingUnits(std::ostream& out, const UnitSlots& units) {
    static const char* const kSideNames[kSides] = {"party", "enemy", "another", "ally"};
    for (int side = 0; side < kSides; ++side)
        for (const BattleUnit& u : units[static_cast<size_t>(side)]) {
            if (u.Empty()) continue;
            out << "#     " << kSideNames[side] << ' ' << kit::ToUtf8(u.name) << ' '
                << kit::ToUtf8(u.job_name) << " HP " << u.hp << '/' << u.max_hp << " AP " << u.ap
                << " at " << u.x << ',' << u.y << '\n';
        }
}
