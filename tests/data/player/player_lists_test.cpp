// The four job and attack lists: additions take the first empty slot, counts follow, and
// the sorts put empty slots last.
#include <gtest/gtest.h>

#include <vector>

#include "data/player/player_data.h"

namespace {

JobDef MakeJob(int number) {
    JobDef job;
    job.number = number;
    return job;
}

AttackDef MakeAttack(int number, int kind) {
    AttackDef attack;
    attack.number = number;
    attack.weapon_kind = kind;
    return attack;
}

// SortJobSlots orders by job number, keeps duplicates (j3 goes in twice and comes out twice) and
// moves every null to the end. The check compares pointers, so the same objects must come back.
TEST(PlayerLists, SortJobsByIdWithEmptySlotsLast) {
    const JobDef j3 = MakeJob(3), j0 = MakeJob(0), j12 = MakeJob(12);
    std::array<const JobDef*, 6> slots{nullptr, &j12, &j3, nullptr, &j0, &j3};
    SortJobSlots(slots);
    EXPECT_EQ(slots, (std::array<const JobDef*, 6>{&j0, &j3, &j3, &j12, nullptr, nullptr}));
}

// Weapon kind is the first key and number the second: kinds come out as 0, 0, 1, 5, and within
// kind 0 number 1 comes before 9.
TEST(PlayerLists, SortAttacksByWeaponKindThenId) {
    const AttackDef sword9 = MakeAttack(9, 0), sword1 = MakeAttack(1, 0);
    const AttackDef spear2 = MakeAttack(2, 1), magic0 = MakeAttack(0, 5);
    std::array<const AttackDef*, 6> slots{&magic0, nullptr, &sword9, &spear2, &sword1, nullptr};
    SortAttackSlots(slots);
    EXPECT_EQ(slots, (std::array<const AttackDef*, 6>{&sword1, &sword9, &spear2, &magic0, nullptr,
                                                      nullptr}));
}

TEST(PlayerLists, AddTakesTheFirstEmptySlotAndCounts) {
    const JobDef job = MakeJob(4);
    const AttackDef attack = MakeAttack(7, 2);
    PlayerData p;
    p.owned_jobs[0] = &job;
    p.owned_jobs[2] = &job;
    // Recount takes the count from the filled slots, here 0 and 2, so the adds that follow take
    // slot 1 and then slot 3.
    p.Recount();
    EXPECT_EQ(p.owned_job_count, 2);
    EXPECT_EQ(p.AddOwnedJob(job), 1);
    EXPECT_EQ(p.AddOwnedJob(job), 3);
    EXPECT_EQ(p.owned_job_count, 4);

    // Each list keeps its own count: filling every shop attack leaves the owned attacks and shop
    // jobs untouched, so their first add still returns slot 0.
    for (int i = 0; i < kShopSlots; ++i) ASSERT_EQ(p.AddShopAttack(attack), i);
    EXPECT_EQ(p.AddShopAttack(attack), -1);  // full
    EXPECT_EQ(p.shop_attack_count, kShopSlots);
    EXPECT_EQ(p.AddOwnedAttack(attack), 0);
    EXPECT_EQ(p.AddShopJob(job), 0);
    EXPECT_EQ((std::array{p.owned_attack_count, p.shop_job_count}), (std::array{1, 1}));
}

}  // namespace
