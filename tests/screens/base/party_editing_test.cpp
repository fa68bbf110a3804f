// The party screens: changing a member's job and equipping its attack slots from the
// filtered warehouse.
#include "screens/base/party_editing.h"

#include <gtest/gtest.h>

#include "screens/base/edit_attack.h"
#include "screens/base/edit_job.h"
#include "screens/base/sub_screens.h"
#include "sub_screen_fixture.h"

namespace {

// Colours compared against ColorAt: grey for an entry that cannot be chosen, pink for a mark or a
// reached limit, blue for values within limits, and green for the hovered entry.
constexpr kit::Color kGrey = 0x7F7F7F, kPink = 0xFF99FF, kBlue = 0x00BFFF, kGreen = 0x00FF99;

// Rows of the job list start at y 20, those of the attack list at y 62; 28 apart.
int JobRow(int i) { return 20 + 28 * i; }
// Attack rows sit lower than job rows, leaving room for the filter icons at y 25; AttackRow(9) =
// 314 is the tenth and last row checked.
int AttackRow(int i) { return 62 + 28 * i; }

// Shared content: jobs 1, 2 and 112 with weight limits 20, 10 and 15, and attacks 0..8. Each
// attack is given as weapon kind, level and weight, for example 大振り is kind 0, level 3, weight 7.
class PartyEditing : public SubScreenTest {
  protected:
    PartyEditing() {
        MakePerson(0, "リオ");
        MakePerson(1, "ミナ");
        MakeJob(1, "剣士", 20);
        MakeJob(2, "槍兵", 10);
        MakeJob(112, "聖騎士", 15);
        MakeAttack(0, "斬撃", 0, 1, 3);
        MakeAttack(1, "突き", 1, 1, 3);
        MakeAttack(2, "強打", 2, 3, 5);
        MakeAttack(3, "大振り", 0, 3, 7);
        MakeAttack(4, "火球", 3, 2, 4);
        MakeAttack(5, "裂空", 0, 3, 5);
        MakeAttack(6, "震撃", 2, 2, 4);
        MakeAttack(7, "重槌", 2, 3, 6);
        MakeAttack(8, "岩砕", 2, 1, 8);
    }
    // The member is set before Open, because Open runs the screen's Open and its first draw with
    // menu_.
    void OpenFor(BattleUnit& member, std::unique_ptr<EDIT> screen) {
        menu_.selected_member = &member;
        Open(std::move(screen));
    }
};

// The member (job 1) carries 大振り, 突き and 斬撃, and the warehouse holds 震撃. Owned jobs 1 and 2 put 槍兵
// on row 1. Afterwards all three attacks join 震撃, sorted by weapon kind and then by number: kind 0
// gives 斬撃(0) and 大振り(3), then 突き (kind 1), then 震撃 (kind 2). Capacity becomes job 2's 10.
TEST_F(PartyEditing, JobChangeReturnsAllThreeAttacksToTheWarehouseSorted) {
    BattleUnit& member = MakeMember(0, 0, 1, {3, 1, 0});
    OwnJobs({1, 2});
    Own({6});
    OpenFor(member, std::make_unique<EDITJOB>());

    Click(100, JobRow(1) + 5);

    EXPECT_EQ(member.job, Db().Job(2));
    EXPECT_EQ(member.job_name, kit::ToSjis("槍兵"));
    for (int slot = 0; slot < 3; ++slot) EXPECT_FALSE(member.HasSlot(slot)) << slot;
    EXPECT_EQ(member.equipped_weight, 0);
    EXPECT_EQ(member.weight_capacity, 10);
    EXPECT_EQ(Warehouse(), "斬撃,大振り,突き,震撃");
    EXPECT_EQ(Player().owned_attack_count, 4);
    EXPECT_EQ(Plays("select"), 1);
}

// Only two warehouse slots are free for three returning attacks. The whole change is refused
// rather than done in part, so job, slots and warehouse stay as they were.
TEST_F(PartyEditing, JobChangeThatWouldLoseAnAttackChangesNothing) {
    BattleUnit& member = MakeMember(0, 0, 1, {3, 1, 0});
    OwnJobs({1, 2});
    for (int i = 0; i < kOwnedSlots - 2; ++i) Own({6});  // room for two of the three
    OpenFor(member, std::make_unique<EDITJOB>());
    Click(100, JobRow(1) + 5);
    EXPECT_EQ(member.job, Db().Job(1));
    EXPECT_EQ(EquippedCount(member), 3);
    EXPECT_EQ(Player().owned_attack_count, kOwnedSlots - 2);
    EXPECT_EQ(FreeWarehouseSlots(), 2);
}

// Job 112 is held by holder, so owned jobs 1 and 112 put 聖騎士 on row 1. Even its own holder sees it
// grey with the pink "-装備済 " mark, cannot select it, and keeps both job and attack after the
// click.
TEST_F(PartyEditing, ExclusiveJobHeldByOneMemberIsGreyForEveryone) {
    BattleUnit& holder = MakeMember(0, 0, 112, {0, -1, -1});
    BattleUnit& other = MakeMember(1, 1, 1, {-1, -1, -1});
    OwnJobs({1, 112});
    for (BattleUnit* member : {&holder, &other}) {
        SCOPED_TRACE(kit::ToUtf8(member->name));
        const JobDef* before = member->job;
        OpenFor(*member, std::make_unique<EDITJOB>());
        Hover(100, JobRow(1) + 5);
        EXPECT_EQ(TextAt(77, JobRow(1)), "聖騎士");
        EXPECT_EQ(ColorAt(77, JobRow(1)), kGrey);
        EXPECT_EQ(TextAt(232, JobRow(1)), "-装備済 ");
        EXPECT_EQ(ColorAt(232, JobRow(1)), kPink);
        EXPECT_FALSE(menu_.selection_valid);
        Click(100, JobRow(1) + 5);
        EXPECT_EQ(member->job, before);
    }
    EXPECT_TRUE(holder.HasSlot(0));  // the holder keeps its attack too
}

// Eight attacks are sorted into the order of the first case. Toggles combine as weapon kinds OR'd
// with levels: icons 0, 2 and 8 mean kind 0 or 2 at level 3, which leaves 大振り, 裂空, 強打 and 重槌. Icon
// 7 alone means level 2, which leaves 震撃 and 火球.
TEST_F(PartyEditing, WeaponAndLevelTogglesFilterTheWarehouse) {
    BattleUnit& member = MakeMember(0, 0, 1, {-1, -1, -1});
    Own({0, 1, 2, 3, 4, 5, 6, 7});
    SortWarehouse();
    // Filter icon k lies at x 18 + 30 k; icons 6..9 are the levels 1..4.
    auto icon = [](int k) { return 20 + 30 * k; };
    struct Case {
        std::vector<int> icons;
        std::vector<std::string> listed;
    };
    const Case cases[] = {
        {{}, {"斬撃", "大振り", "裂空", "突き", "強打", "震撃", "重槌", "火球"}},
        {{0, 2, 8}, {"大振り", "裂空", "強打", "重槌"}},
        {{7}, {"震撃", "火球"}},
    };
    for (const Case& c : cases) {
        // Filters are cleared before each Open so that the toggles of one case do not carry into
        // the next.
        menu_.filters = {};
        OpenFor(member, std::make_unique<EDITATTACK>());
        for (int k : c.icons) Click(icon(k), 25);
        SCOPED_TRACE(::testing::Message() << c.icons.size() << " toggles");
        for (size_t i = 0; i < 10; ++i)
            EXPECT_EQ(TextAt(77, AttackRow(int(i))), i < c.listed.size() ? c.listed[i] : "(none)");
        EXPECT_EQ(Of(Kind::Box, 0x00FF00).size(), c.icons.size());  // a green frame per toggle
    }
    // The pointer on a filter icon frames it in red.
    Hover(icon(3), 25);
    // Runs after the loop, with the last case's filter (icon 7) still on. Icon 3 is not toggled,
    // yet the hover gives exactly one red frame.
    EXPECT_EQ(Of(Kind::Box, 0xFF0000).size(), 1u);
}

// Job 2 has level limit 2 and weight limit 10, and 斬撃 (weight 3) is in slot 0. 大振り fails on level
// (3 > 2), so its level shows pink, while its weight fits (3 + 7 = 10) and shows blue. 岩砕 passes
// on level but not on weight (3 + 8 = 11). The colours show which check failed, and neither click
// changes the slot, the warehouse or the weight.
TEST_F(PartyEditing, AttackOverTheLevelOrTheWeightIsRefused) {
    // Level limit 2, weight limit 10, carrying 斬撃 (3); slot 1 is chosen.
    BattleUnit& member = MakeMember(0, 0, 2, {0, -1, -1});
    Db().jobs[2].level_limits.fill(2);
    RebuildUnit(member);
    member.selected_slot = 1;
    Own({3, 8});  // 大振り: level 3, weight 7 (fits); 岩砕: level 1, weight 8 (3 + 8 > 10)
    SortWarehouse();
    OpenFor(member, std::make_unique<EDITATTACK>());
    struct Case {
        int row;
        const char* name;
        kit::Color level, weight;
    };
    for (const Case& c : {Case{0, "大振り", kPink, kBlue}, Case{1, "岩砕", kBlue, kPink}}) {
        SCOPED_TRACE(c.name);
        Hover(100, AttackRow(c.row) + 5);
        EXPECT_EQ(TextAt(77, AttackRow(c.row)), c.name);
        EXPECT_EQ(ColorAt(77, AttackRow(c.row)), kGrey);
        EXPECT_EQ(ColorAt(218, AttackRow(c.row)), c.level);  // after the label "Ｌｖ："
        EXPECT_EQ(ColorAt(294, AttackRow(c.row)), c.weight);
        EXPECT_FALSE(menu_.selection_valid);
        Click(100, AttackRow(c.row) + 5);
        EXPECT_FALSE(member.HasSlot(1));
        EXPECT_EQ(Warehouse(), "大振り,岩砕");
        EXPECT_EQ(member.equipped_weight, 3);
    }
}

// The weight check leaves out the attack being replaced: 10 - 3 = 7 ≥ 7, so the swap happens and
// the weight becomes 3 + 7 = 10. With capacity 9, 6 < 7, so it is refused and stays 3 + 5 = 8.
// Player is reset each round because the member and the warehouse live in it.
TEST_F(PartyEditing, ReplacingAnEquippedAttackWithinTheWeightLimitSwaps) {
    // 強打 (5) in the chosen slot, 斬撃 (3) beside it; 大振り (7) waits in the warehouse.
    for (int capacity : {10, 9}) {
        SCOPED_TRACE(capacity);
        Player() = PlayerData{};
        Db().jobs[1].weight_capacity = capacity;
        BattleUnit& member = MakeMember(0, 0, 1, {2, 0, -1});
        Own({3, 3});
        OpenFor(member, std::make_unique<EDITATTACK>());
        Click(100, AttackRow(0) + 5);
        const bool fits = capacity - 3 >= 7;
        EXPECT_EQ(member.attacks[0].number, fits ? 3 : 2);
        EXPECT_EQ(member.equipped_weight, fits ? 10 : 8);
        EXPECT_EQ(Warehouse(), fits ? "大振り,強打" : "大振り,大振り");
        EXPECT_EQ(Player().owned_attack_count, 2);
        if (fits) {
            // The other copy is still listed, and the weight shows its limit in pink.
            EXPECT_EQ(TextAt(77, AttackRow(0)), "大振り");
            EXPECT_EQ(TextAt(407, 332), "10/10");
            EXPECT_EQ(ColorAt(407, 332), kPink);
        }
    }
}

// The dash entry clears slot 0 whether or not it held anything. The cleared attack is returned in
// sorted order, and the select sound plays only when one was returned. The weight 3 left is 突き's
// in slot 1.
TEST_F(PartyEditing, EmptyEntryUnequipsTheChosenSlot) {
    for (bool filled : {true, false}) {
        SCOPED_TRACE(filled);
        Player() = PlayerData{};
        BattleUnit& member = MakeMember(0, 0, 1, {filled ? 0 : -1, 1, -1});
        Own({2});
        OpenFor(member, std::make_unique<EDITATTACK>());
        Hover(100, AttackRow(1) + 5);
        EXPECT_EQ(TextAt(20, AttackRow(1)), "―――――――――――");
        EXPECT_TRUE(menu_.selection_valid);
        Click(100, AttackRow(1) + 5);
        EXPECT_FALSE(member.HasSlot(0));
        EXPECT_EQ(Warehouse(), filled ? "斬撃,強打" : "強打");
        EXPECT_EQ(Player().owned_attack_count, filled ? 2 : 1);
        EXPECT_EQ(member.equipped_weight, 3);
        EXPECT_EQ(Plays("select"), filled ? 1 : 0);
        // Sound events are cleared so that Plays counts only this round.
        game_.Backend().ClearSoundEvents();
    }
}

// Hovering a warehouse attack draws it in green. It also shows the attack's explanation, its
// attack panel, the member's weight line and the icon legend.
TEST_F(PartyEditing, HoveredAttackShowsItsPanelsAndTheMembersTables) {
    BattleUnit& member = MakeMember(0, 0, 1, {-1, -1, -1});
    Own({0});
    Db().attack_explanations[0] = kit::ToSjis("基本の技。");
    OpenFor(member, std::make_unique<EDITATTACK>());
    Hover(100, AttackRow(0) + 5);
    EXPECT_EQ(ColorAt(77, AttackRow(0)), kGreen);
    EXPECT_EQ(TextAt(497, 252), "基本の技。");
    EXPECT_EQ(TextAt(503, 58), "斬撃");  // the attack panel's name line
    EXPECT_EQ(TextAt(325, 332), "装備重量:");
    EXPECT_EQ(TextAt(325, 230), "アイコン種別");
}

// Every kind listed must give a screen; no kind is expected to return null.
TEST(SubScreenFactory, MakesThePartyShopBookAndGuideScreens) {
    using K = SubScreenKind;
    for (K kind : {K::EditJob, K::EditAttack, K::BuyJob, K::BuyAttack, K::SellAttack, K::BookJob,
                   K::BookAttack, K::Tactics})
        EXPECT_NE(MakeSubScreen(kind), nullptr) << static_cast<int>(kind);
}

}  // namespace
