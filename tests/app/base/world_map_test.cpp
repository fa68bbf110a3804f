// The world map of the base menu: markers, the place under the pointer, the place a click
// starts, the hidden base town and the full warehouse.
#include "common/case_names.h"
#include "app/base/world_fixture.h"

namespace {

class WorldMap : public WorldTest {
protected:
    // Alpha of the marker drawn centred on (x, y) (frames are 32 x 32), or -1 when none.
    int MarkerAlpha(int x, int y) {
        for (const kit::DrawCall& call : game_.Log().LastFrame())
            if (call.kind == kit::DrawCall::Kind::Picture && call.x == x - 16 && call.y == y - 16)
                return call.alpha;
        return -1;
    }
};

TEST_F(WorldMap, OverlappingMarkersHoverTheLastAndAClickStartsTheFirstWithAStage) {
    // Rows 0 and 1 offer stages, row 2 (drawn last, at 305) offers none.
    Enter([] {
        Offer("北の森", 1003);
        Offer("南の丘", 1);
    });
    game_.MoveTo(305, 200);
    game_.RunFrames(2);
    EXPECT_EQ(Menu().HoveredPlaceRow(), 2);
    EXPECT_EQ(MarkerAlpha(305, 200), 255);
    EXPECT_EQ(MarkerAlpha(300, 200), 127);
    EXPECT_EQ(MarkerAlpha(310, 200), 127);
    // A place without a stage shows its name and nothing else.
    EXPECT_EQ(ColourOf("西の湖"), 0x00FF99u);
    EXPECT_FALSE(game_.ShowsText("◇ステージ情報"));

    game_.Click(305, 200);
    game_.RunFrames(2);
    EXPECT_EQ(Player().current_stage, 1003);
    EXPECT_EQ(Pending(), SceneId::Battle);  // a free stage has no story scene
    EXPECT_EQ(Played("select"), 1);
}

TEST_F(WorldMap, FreeStageInformationAndItsPageLine) {
    Enter([] {
        Offer("北の森", 1003);
        FreeStageDef& stage = *Db().FreeStage(1003);
        stage.reward_per_enemy = 30;
        stage.enemies_min = 2;
        stage.enemies_max = 5;
    });
    game_.MoveTo(288, 200);  // only 北の森 is within 15 pixels
    game_.RunFrames(2);
    EXPECT_TRUE(game_.ShowsText("フリーステージ4"));
    EXPECT_TRUE(game_.ShowsText("：60～150ルナ"));
    EXPECT_TRUE(game_.ShowsText("：2～5体"));
    EXPECT_EQ(ColourOf("：[攻略のヒント]に切り替え"), 0xFFD700u);
    game_.Wheel(-1);  // toward the player: the hints page
    game_.RunFrames(3);
    EXPECT_EQ(Menu().State().page_toggle, 1);
    EXPECT_TRUE(game_.ShowsText("：[前回までのあらすじ]に切り替え"));
}

struct TownCase {
    int story_progress;
    bool shown;
};

class BaseTown : public WorldMap, public ::testing::WithParamInterface<TownCase> {};

TEST_P(BaseTown, AppearsWithTheSecondMapFromChapter25) {
    const TownCase c = GetParam();
    Enter([&] {
        Player().story_progress = c.story_progress;
        Offer("ノルテイン", 5);
    });
    EXPECT_EQ(World().MapNumber(), c.shown ? 1 : 0);
    game_.MoveTo(500, 300);
    game_.RunFrames(2);
    EXPECT_EQ(Menu().HoveredPlaceRow(), c.shown ? 3 : -1);
    EXPECT_EQ(MarkerAlpha(500, 300), c.shown ? 255 : -1);
    game_.Click(500, 300);
    game_.RunFrames(2);
    EXPECT_EQ(Player().current_stage, c.shown ? 5 : -1);
    // A story stage without a story scene goes straight to the battle.
    EXPECT_EQ(Pending(), c.shown ? SceneId::Battle : SceneId::None);
}

INSTANTIATE_TEST_SUITE_P(World, BaseTown, ::testing::Values(TownCase{24, false}, TownCase{25, true}), CaseIndexName());

struct WarehouseCase {
    int attacks;
    bool full;
};

class Warehouse : public WorldMap, public ::testing::WithParamInterface<WarehouseCase> {};

TEST_P(Warehouse, From34AttacksThePartyScreensAndStagesAreClosed) {
    const WarehouseCase c = GetParam();
    Enter([&] {
        AddMember(0, "アルス");
        Player().owned_attack_count = c.attacks;
        Offer("北の森", 1003);
    });
    for (MenuId id : {MenuId::Member, MenuId::EditJob, MenuId::EditAttack, MenuId::AttackSlot,
                      MenuId::Unequip, MenuId::BuyAttack})
        EXPECT_EQ(Menu().Node(id).enabled, !c.full) << static_cast<int>(id);
    EXPECT_TRUE(Menu().Node(MenuId::BuyJob).enabled);
    const std::string count = std::to_string(c.attacks) + "/36";
    if (c.full)
        EXPECT_EQ(ColourOf(count + "（要売却）"), 0xFF99FFu);
    else
        EXPECT_EQ(ColourOf(count), 0x00BFFFu);

    ClickRow(0);  // 装備編成
    ASSERT_EQ(Menu().CurrentId(), MenuId::Party);
    game_.MoveTo(40, 68);
    game_.RunFrames(2);
    EXPECT_EQ(ColourOf("アルス"), c.full ? 0x7F7F7Fu : 0x00FF99u);
    ClickRow(0);
    EXPECT_EQ(Menu().CurrentId(), c.full ? MenuId::Party : MenuId::Member);
    ClickRow(c.full ? 6 : 3);  // 拠点に戻る
    ASSERT_EQ(Menu().CurrentId(), MenuId::Root);

    game_.Click(300, 200);
    game_.RunFrames(2);
    EXPECT_EQ(Pending(), c.full ? SceneId::None : SceneId::Battle);
}

INSTANTIATE_TEST_SUITE_P(World, Warehouse,
                         ::testing::Values(WarehouseCase{33, false}, WarehouseCase{34, true}), CaseIndexName());

}  // namespace
