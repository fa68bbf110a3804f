/*
 * Checks the damage formula and the behind-the-target test with table-driven cases. Each damage
 * case builds an attacker and a target with Unit and loads one attack's power, stop and specials.
 * It also sets the target's resistance, defence, defending state and job specials. It then asserts
 * that FromBehind agrees with the case before it compares Damage's result. A second test walks the
 * six facings and checks which cells, and which attacker facings, count as behind.
 */
#include <gtest/gtest.h>

#include "rules/battle/attack_rules.h"
#include "rules/battle/battle_fixture.h"

using namespace battle_test;

namespace {

// Every unit made here gets id 1, so only position and facing tell the attacker from the target.
BattleUnit Unit(int x, int y, int facing) {
    BattleUnit u;
    u.id = 1;
    u.x = x;
    u.y = y;
    u.facing = facing;
    return u;
}

}  // namespace

TEST(Damage, Formulas) {
    struct Case {
        const char* what;
        int power, stop, bonus, resistance, defence;
        std::vector<SpecialCode> attack_specials;
        std::vector<SpecialCode> target_specials;
        bool defending, from_behind;
        // The expected result pairs the damage with the stop that is left after the target's
        // specials; for example, "stop guard 2" turns stop 3 into 1.
        DamageResult expected;
    };
    // Worked through: "plain" is power 10 plus weapon bonus 2, giving 12, and defence 4 is ignored
    // because the target is not defending. "defending, front" is 10 − 4 = 6 with the stop lost.
    // Damage never falls below 1, so resistance 15 and defence 40 both give 1, while resistance −5
    // adds to give 15. Piercing or a hit from behind skips the defence, and the rear double then
    // makes 10 into 20. The target's rear guard brings back the defending result only while it
    // defends.
    const Case cases[] = {
        {"plain", 10, 3, 2, 0, 4, {}, {}, false, false, {12, 3}},
        {"resisted to the minimum", 10, 0, 0, 15, 0, {}, {}, false, false, {1, 0}},
        {"weak spot", 10, 0, 0, -5, 0, {}, {}, false, false, {15, 0}},
        {"defending, front", 10, 3, 0, 0, 4, {}, {}, true, false, {6, 0}},
        {"defending, front, defence beyond the damage",
         10,
         3,
         0,
         0,
         40,
         {},
         {},
         true,
         false,
         {1, 0}},
        {"defending, pierced", 10, 3, 0, 0, 4, {1}, {}, true, false, {10, 3}},
        {"defending, from behind", 10, 3, 0, 0, 4, {}, {}, true, true, {10, 3}},
        {"defending, from behind, rear double", 10, 3, 0, 0, 4, {0}, {}, true, true, {20, 3}},
        {"defending, from behind, rear guard", 10, 3, 0, 0, 4, {0}, {2}, true, true, {6, 0}},
        {"rear guard not defending", 10, 3, 0, 0, 4, {0}, {2}, false, true, {20, 3}},
        {"rear double from the front", 10, 3, 0, 0, 4, {0}, {}, false, false, {10, 3}},
        {"stop guard 2", 10, 3, 0, 0, 0, {}, {32}, false, false, {10, 1}},
        {"stop guard beyond the stop", 10, 1, 0, 0, 0, {}, {35}, false, false, {10, 0}},
        {"mastery 70 counts once", 10, 0, 5, 0, 0, {70}, {}, false, false, {15, 0}},
        {"mastery 73 counts the bonus three times",
         10,
         0,
         5,
         0,
         0,
         {73},
         {},
         false,
         false,
         {25, 0}},
    };
    for (const Case& c : cases) {
        BattleUnit target = Unit(8, 12, 0);
        // Behind a unit facing up: directly below it, facing the same way.
        BattleUnit attacker = c.from_behind ? Unit(8, 14, 0) : Unit(8, 8, 6);
        attacker.attacks[0].number = 1;
        attacker.attacks[0].power = c.power;
        attacker.attacks[0].stop = c.stop;
        // Weapon kind 2 and attribute 4 are the indices that the case's bonus and resistance are
        // written to below, so both values reach the formula.
        attacker.attacks[0].weapon_kind = 2;
        attacker.attacks[0].attribute = 4;
        for (size_t i = 0; i < c.attack_specials.size(); ++i) {
            attacker.attacks[0].specials[i] = c.attack_specials[i];
            // Codes under 30 name their flag directly, and larger codes set the flag of their tens
            // digit. So 32 and 35 set flag 3, and 70 and 73 set flag 7; the cases vary only the
            // last digit, which acts as an amount.
            const int k =
                c.attack_specials[i] < 30 ? c.attack_specials[i] : c.attack_specials[i] / 10;
            attacker.attacks[0].special_flags[static_cast<size_t>(k)] = true;
        }
        attacker.weapon_bonus[2] = c.bonus;
        target.resistances[4] = c.resistance;
        target.defence = c.defence;
        target.defending = c.defending;
        for (size_t i = 0; i < c.target_specials.size(); ++i) {
            target.job_specials[i] = c.target_specials[i];
            const int k =
                c.target_specials[i] < 30 ? c.target_specials[i] : c.target_specials[i] / 10;
            target.job_flags[static_cast<size_t>(k)] = 1;
        }
        // ASSERT stops the test when the geometry is wrong, so a Damage mismatch is never reported
        // for a misplaced attacker.
        ASSERT_EQ(FromBehind(attacker, target), c.from_behind) << c.what;
        EXPECT_EQ(Damage(attacker, target), c.expected) << c.what;
    }
}

// Facings run 0 to 10 in steps of 2 modulo 12. A cell behind the target stays behind for attacker
// facings within one step (±2) of the target's facing. It stops counting at two or three steps off
// (+4 and +6).
TEST(FromBehind, SixWedges) {
    // For each facing of the target at (8, 12): cells that are behind it (with the
    // attacker facing the same way) and cells that are not.
    struct Case {
        int facing;
        std::vector<std::pair<int, int>> behind, not_behind;
    };
    const Case cases[] = {
        {0, {{7, 13}, {8, 14}, {9, 13}, {8, 20}, {10, 14}}, {{9, 11}, {8, 10}, {10, 12}}},
        {2, {{7, 13}, {8, 14}, {7, 11}, {6, 12}}, {{9, 11}, {9, 13}, {8, 10}}},
        {4, {{7, 11}, {8, 10}, {7, 13}, {6, 12}}, {{9, 13}, {8, 14}, {9, 11}}},
        {6, {{7, 11}, {8, 10}, {9, 11}, {8, 4}}, {{8, 14}, {7, 13}, {10, 12}}},
        {8, {{9, 11}, {8, 10}, {9, 13}, {10, 12}}, {{7, 13}, {8, 14}, {7, 11}}},
        {10, {{9, 13}, {8, 14}, {9, 11}, {10, 12}}, {{7, 11}, {8, 10}, {7, 13}}},
    };
    for (const Case& c : cases) {
        const BattleUnit target = Unit(8, 12, c.facing);
        for (auto [x, y] : c.behind) {
            EXPECT_TRUE(FromBehind(Unit(x, y, c.facing), target))
                << c.facing << ": " << x << "," << y;
            EXPECT_TRUE(FromBehind(Unit(x, y, (c.facing + 2) % 12), target)) << c.facing;
            EXPECT_TRUE(FromBehind(Unit(x, y, (c.facing + 10) % 12), target)) << c.facing;
            EXPECT_FALSE(FromBehind(Unit(x, y, (c.facing + 4) % 12), target)) << c.facing;
            EXPECT_FALSE(FromBehind(Unit(x, y, (c.facing + 6) % 12), target)) << c.facing;
        }
        for (auto [x, y] : c.not_behind)
            EXPECT_FALSE(FromBehind(Unit(x, y, c.facing), target))
                << c.facing << ": " << x << "," << y;
    }
    // Facing up with the attacker right below and facing lower right: two steps apart.
    EXPECT_FALSE(FromBehind(Unit(8, 14, 4), Unit(8, 12, 0)));
}
