// What a victory writes into the player's data and the world map, and the victory screen's
// click: loot and the next scene.
#include <gtest/gtest.h>

#include "common/temp_dir.h"
#include "data/tables/place_marker.h"
#include "kit/sjis.h"
#include "rules/battle/battle_fixture.h"
#include "rules/battle/end_of_battle.h"
#include "rules/core/scene_requests.h"
#include "rules/scenario/global_state.h"
#include "rules/scenario/script_file.h"

using namespace battle_test;

namespace {

class EndOfBattle : public ::testing::Test {
protected:
    void SetUp() override {
        ResetContent();
        AddPerson(0, 10);
        AddJob(0, 20, 6, 4, 2, 1, Ahead(1));
        AddJob(4, 20, 6, 4, 2, 1, Ahead(1));
        AddAttack(7, 5, 2, 0, Ahead(1));
        AddAttack(9, 5, 2, 0, Ahead(1));
        AddPlace(0, "村");
        AddPlace(1, "砦");
        StageDef& three = Db().StoryStage("3_0_0");
        three.title = kit::ToSjis("三");
        three.place = kit::ToSjis("村");
        StageDef& four = Db().StoryStage("4_0_0");
        four.title = kit::ToSjis("四");
        four.place = kit::ToSjis("砦");
        OfferStage(*Db().Place(kit::ToSjis("村")), 3);
        arena_.Player().money = 100;
    }
    void AddPlace(int row, const char* name) {
        const std::string sjis = kit::ToSjis(name);
        WorldPlace& p = Db().places[sjis];
        p.index = row;
        p.name = sjis;
        Db().place_order[static_cast<size_t>(row)] = sjis;
    }
    void Win(int stage, int reward) {
        arena_.Player().current_stage = stage;
        arena_.B().stage_number = stage;
        arena_.B().reward = reward;
        arena_.B().recorded_jobs = {0, 4, -1, 0};
        arena_.B().recorded_attacks = {9, -1, 7};
        ApplyVictory(arena_.B());
    }
    TempDir dir_;  // no script files: every stage's scripts are absent
    Arena arena_;
};

}  // namespace

TEST_F(EndOfBattle, StoryVictoryPaysRecordsAndAdvancesTheStory) {
    Win(3, 250);
    PlayerData& p = arena_.Player();
    EXPECT_EQ(p.money, 350);
    EXPECT_EQ(p.seen_jobs[0], Db().Job(0));
    EXPECT_EQ(p.seen_jobs[4], Db().Job(4));
    EXPECT_EQ(p.seen_attacks[9], Db().Attack(9));
    EXPECT_EQ(p.seen_attacks[7], nullptr);  // after the list's end mark
    EXPECT_EQ(p.story_progress, 4);
    EXPECT_EQ(p.current_stage, 4);
    const WorldPlace& village = *Db().Place(kit::ToSjis("村"));
    EXPECT_EQ(village.stage, -1);
    EXPECT_EQ(village.color, 0x3F3FFFu);
    const WorldPlace& fort = *Db().Place(kit::ToSjis("砦"));
    EXPECT_EQ(fort.stage, 4);
    EXPECT_EQ(fort.color, 0xDF3F3Fu);
}

TEST_F(EndOfBattle, LastChapterLeavesTheMapAlone) {
    Win(4, 0);  // stage 5 has no table: nothing is offered
    EXPECT_EQ(arena_.Player().story_progress, 5);
    for (const auto& [name, place] : Db().places) EXPECT_NE(place.stage, 5) << name;
    // Looking for the next chapter adds no empty record for it.
    EXPECT_EQ(Db().story_stages.count("5_0_0"), 0u);
}

TEST_F(EndOfBattle, StageRecordsAreLookedUpWithoutAddingAny) {
    arena_.Player().difficulty = 1;  // no table of difficulty 1: neither stage has a record
    const size_t records = Db().story_stages.size();
    Win(3, 0);
    EXPECT_EQ(Db().story_stages.size(), records);
    EXPECT_EQ(arena_.Player().story_progress, 4);
}

TEST_F(EndOfBattle, FreeVictoryOnlyPays) {
    Win(1002, 90);
    EXPECT_EQ(arena_.Player().money, 190);
    EXPECT_EQ(arena_.Player().story_progress, 0);
    EXPECT_EQ(Db().Place(kit::ToSjis("村"))->stage, 3);
}

TEST_F(EndOfBattle, StoryWithoutAfterScriptGoesStraightToTheWorld) {
    SceneRequests manager;
    Win(3, 0);
    Global().mouse.left = kPressed;
    LeaveVictoryScreen(arena_.B());
    EXPECT_EQ(manager.Pending(), SceneId::World);
}

TEST_F(EndOfBattle, LootGoesIntoTheFirstEmptyWarehouseSlotsUntilItIsFull) {
    SceneRequests manager;
    PlayerData& p = arena_.Player();
    struct Case {
        int stage;
        size_t free_types;
        int filled_before;
        int expected_count;
    };
    FreeStageDef free_stage;
    const Case cases[] = {
        {1000, 3, 0, 2},    // two of three types dropped something
        {1000, 3, 35, 36},  // only one slot left: the second drop is lost
        {1000, 3, 36, 36},  // full: everything is lost
        {3, 0, 0, 0},       // a story stage has one drop slot, and it is never filled
    };
    for (const Case& c : cases) {
        p.owned_attacks.fill(nullptr);
        for (int i = 0; i < c.filled_before; ++i) p.owned_attacks[size_t(i)] = Db().Attack(7);
        p.owned_attack_count = c.filled_before;
        free_stage.enemy_types.assign(c.free_types, EnemyType{});
        arena_.B().stage_number = c.stage;
        arena_.B().free_stage = c.stage == 1000 ? &free_stage : nullptr;
        arena_.B().drops = c.stage == 1000
                               ? std::vector<const AttackDef*>{Db().Attack(9), nullptr, Db().Attack(9)}
                               : std::vector<const AttackDef*>{nullptr};
        LeaveVictoryScreen(arena_.B());
        EXPECT_EQ(p.owned_attack_count, c.expected_count) << c.stage << " " << c.filled_before;
    }
}
