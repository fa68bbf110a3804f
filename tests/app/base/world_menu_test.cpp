// The base menu's tree: going in and back, the callbacks of its nodes, the difficulty,
// the volumes and the return to the title.
#include "common/case_names.h"
#include "app/base/world_fixture.h"
#include "screens/base/comfort_panel.h"
#include "screens/common/sound_manager.h"

namespace {

using WorldMenu = WorldTest;

// At the root a right click does nothing and plays no cancel sound, while each deeper node goes
// back one level with a cancel. The party screen puts the tavern's first frame behind the menu,
// and coming back to the root brings the map picture back.
TEST_F(WorldMenu, RightClickGoesBackExceptAtTheRootAndTheRootRowShowsTheMapAgain) {
    Enter([] { AddMember(0, "アルス"); });
    const kit::Handle map = World().MapPicture();
    ASSERT_GT(map, 0);
    EXPECT_EQ(Global().script.background, map);
    RightClick();
    EXPECT_EQ(Menu().CurrentId(), MenuId::Root);
    EXPECT_EQ(Played("cancel"), 0);

    ClickRow(0);  // 装備編成
    EXPECT_EQ(Global().script.background, Assets().tavern.Frame(0));
    ClickRow(0);  // the member
    ClickRow(1);  // 技変更
    ASSERT_EQ(Menu().CurrentId(), MenuId::EditAttack);
    EXPECT_TRUE(game_.ShowsText("――――"));  // the three empty slots
    RightClick();
    EXPECT_EQ(Menu().CurrentId(), MenuId::Member);
    EXPECT_EQ(Played("cancel"), 1);

    RightClick();
    ASSERT_EQ(Menu().CurrentId(), MenuId::Party);
    ClickRow(6);  // 拠点に戻る
    EXPECT_EQ(Menu().CurrentId(), MenuId::Root);
    EXPECT_EQ(Global().script.background, map);
    EXPECT_TRUE(game_.ShowsText("拠点"));
}

// Only party slot 1 is filled. Slot 0 is drawn greyed with dashes, a click on it stays in the
// party list, and row 1 opens the member with selected_member pointing at party[1].
TEST_F(WorldMenu, EmptyPartyRowsCannotBeEntered) {
    Enter([] { AddMember(1, "リナ"); });
    ClickRow(0);
    EXPECT_EQ(ColourOf("―――"), 0x7F7F7Fu);
    ClickRow(0);  // empty slot 0
    EXPECT_EQ(Menu().CurrentId(), MenuId::Party);
    ClickRow(1);
    EXPECT_EQ(Menu().CurrentId(), MenuId::Member);
    EXPECT_EQ(Menu().State().selected_member, &Player().party[1]);
}

// The member wears 打撃 in slot 0 and 斬撃 in slot 2, weighing 4 + 3 = 7, and the player already owns
// one 打撃. Unequipping returns both, which makes three owned attacks sorted by number as 0, 1, 1.
// Every slot is then cleared to number -1 and the equipped weight drops to 0.
TEST_F(WorldMenu, UnequipPutsEveryAttackBackSortedAndReturnsToTheMember) {
    Enter([] {
        GameDatabase& db = Db();
        db.attacks[0] = {.number = 0, .name = kit::ToSjis("斬撃"), .weapon_kind = 0, .weight = 3};
        db.attacks[1] = {.number = 1, .name = kit::ToSjis("打撃"), .weapon_kind = 2, .weight = 4};
        BattleUnit& m = AddMember(0, "アルス");
        m.attacks[0] = db.attacks[1];
        m.attacks[2] = db.attacks[0];
        m.equipped_weight = 7;
        Player().AddOwnedAttack(db.attacks[1]);
    });
    ClickRow(0);
    ClickRow(0);
    ClickRow(1);  // 技変更 lists the equipped attacks
    EXPECT_TRUE(game_.ShowsText("打撃"));
    EXPECT_TRUE(game_.ShowsText("斬撃"));
    RightClick();
    ClickRow(2);  // 技を外す
    EXPECT_EQ(Menu().CurrentId(), MenuId::Member);
    const PlayerData& p = Player();
    EXPECT_EQ(p.owned_attack_count, 3);
    ASSERT_NE(p.owned_attacks[2], nullptr);
    EXPECT_EQ(p.owned_attacks[0]->number, 0);
    EXPECT_EQ(p.owned_attacks[1]->number, 1);
    EXPECT_EQ(p.owned_attacks[2]->number, 1);
    for (const AttackDef& slot : p.party[0].attacks) EXPECT_EQ(slot.number, -1);
    EXPECT_EQ(p.party[0].equipped_weight, 0);
}

// Mode 1 is current, so its name is drawn in the chosen colour. The hovered row gains a ◇ mark at
// y 35, and a click switches to mode 0 without leaving the list.
TEST_F(WorldMenu, StandardModeIsChosenAndTheDifficultyListStays) {
    Enter([] { Player().difficulty = 1; });
    ClickRow(6);  // システム
    ClickRow(0);  // 設定
    ClickRow(0);  // 難易度
    ASSERT_EQ(Menu().CurrentId(), MenuId::Difficulty);
    EXPECT_EQ(ColourOf("ヴァルネスタモード"), 0xFF99FFu);
    game_.MoveTo(40, 68);
    game_.RunFrames(2);
    const kit::DrawCall* hovered = game_.FindText("◇スタンダードモード");
    ASSERT_NE(hovered, nullptr);
    EXPECT_EQ(hovered->y, 35);
    ClickRow(0);
    EXPECT_EQ(Player().difficulty, 0);
    EXPECT_EQ(Menu().CurrentId(), MenuId::Difficulty);
    EXPECT_EQ(ColourOf("スタンダードモード"), 0x00BFFFu);
}

// One wheel turn over one bar. The case gives the bar, its starting volume, the notches turned,
// the volume expected after them and the select sounds expected.
struct VolumeCase {
    int kind;  // kMusic or kEffect
    int start;
    int notches;  // positive: away from the player
    int expected;
    int selects;
};

class Volume : public WorldTest, public ::testing::WithParamInterface<VolumeCase> {};

// The pointer rests at y 50 for the music bar and at y 130 for the effect bar. The cases show a
// step of 5 per notch, with 50 - 5 = 45 and 50 + 5 = 55, and show that values stay within 0 to
// 100. Only the effect bar plays a select sound, and it plays one even when the value is already
// at its limit.
TEST_P(Volume, TheWheelOverABarChangesItWithinItsLimits) {
    const VolumeCase c = GetParam();
    Enter([&] { Sounds().SetVolume(c.start, c.kind); });
    ClickRow(6);
    ClickRow(0);
    ClickRow(1);  // 音量設定
    ASSERT_EQ(Menu().CurrentId(), MenuId::Volume);
    // The menu clicks above already played select sounds, so the count starts again here.
    game_.Backend().ClearSoundEvents();
    game_.MoveTo(300, c.kind == kMusic ? 50 : 130);
    game_.Wheel(c.notches);
    game_.RunFrames(3);
    EXPECT_EQ(Sounds().GetVolume(c.kind), c.expected);
    EXPECT_EQ(Played("select"), c.selects);
    EXPECT_EQ(ColourOf(c.kind == kMusic ? "◇BGM音量" : "◇SE音量"), 0x00FF99u);
    EXPECT_TRUE(game_.ShowsText(std::to_string(c.expected)));
}

INSTANTIATE_TEST_SUITE_P(World, Volume,
                         ::testing::Values(VolumeCase{kMusic, 100, 1, 100, 0},
                                           VolumeCase{kMusic, 50, -1, 45, 0},
                                           VolumeCase{kEffect, 0, -1, 0, 1},
                                           VolumeCase{kEffect, 50, 1, 55, 1}), CaseIndexName());

// 設定 → 快適設定: every comfort setting is a click away, and each row marks its choice
// with a filled circle, not by colour alone.
TEST_F(WorldMenu, ComfortSettingsTakeAClickedChoiceAtOnce) {
    Enter([] {});
    ClickRow(6);
    ClickRow(0);
    ClickRow(2);  // 快適設定
    ASSERT_EQ(Menu().CurrentId(), MenuId::Comfort);
    EXPECT_TRUE(game_.ShowsText("◇戦闘速度"));
    EXPECT_TRUE(game_.ShowsText("●標準"));
    EXPECT_TRUE(game_.ShowsText("○最速"));
    const struct {
        ComfortRow row;
        int choice;
    } clicks[] = {{ComfortRow::BattleSpeed, 2}, {ComfortRow::ColourSafe, 1},
                  {ComfortRow::AutoAdvance, 1}, {ComfortRow::RewindOnHard, 1}};
    for (const auto& c : clicks) {
        // The middle of the choice, found by the panel's own hit test.
        int x = 0, y = 0;
        // The scan runs row by row from the top left, finds the first pixel the panel maps to the
        // wanted row and choice, and clicks 10 pixels right of it and 10 below. The outer loop
        // stops once x is set, and x is never 0 after a hit because of the added 10.
        for (int py = 0; py < 600 && x == 0; ++py)
            for (int px = 0; px < 800; ++px) {
                const ComfortChoice hit = ComfortChoiceAt(px, py);
                if (hit.row == static_cast<int>(c.row) && hit.choice == c.choice) {
                    x = px + 10;
                    y = py + 10;
                    break;
                }
            }
        game_.Click(x, y);
        game_.RunFrames(2);
    }
    // Choice 2 of the speed row is Fastest, and choice 1 of each of the other three rows turns
    // that setting on.
    const ComfortSettings& s = Global().comfort;
    EXPECT_EQ(s.battle_speed, BattleSpeed::Fastest);
    EXPECT_TRUE(s.colour_safe);
    EXPECT_TRUE(s.auto_advance);
    EXPECT_TRUE(s.rewind_on_hard);
    EXPECT_TRUE(game_.ShowsText("●最速"));
    // The row under the pointer says what it does, below the rows.
    EXPECT_TRUE(game_.ShowsText("Ｖネスタモードでも、ターンの巻き戻しを使えるようにします。"));
    EXPECT_FALSE(game_.ShowsText("会話のページを、読む時間をおいて自動でめくります。"));
    EXPECT_EQ(Menu().CurrentId(), MenuId::Comfort);  // the clicks stayed in the panel
    RightClick();
    EXPECT_EQ(Menu().CurrentId(), MenuId::Settings);
}

// The question is drawn in the large font while the world music keeps playing. A left click clears
// current_stage to -1 and requests the title. One more frame switches the scene, which clears the
// script background and stops the music.
TEST_F(WorldMenu, TitleAsksThenAnyLeftClickReturnsToTheTitle) {
    Enter([] { Player().current_stage = 3; });
    ClickRow(6);
    ClickRow(1);  // タイトル
    const kit::DrawCall* question = game_.FindText("タイトルに戻りますか？");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->handle, Assets().large.handle);
    EXPECT_TRUE(Sounds().IsPlaying("world"));
    game_.Click(400, 300);
    game_.RunFrames(2);
    EXPECT_EQ(Player().current_stage, -1);
    EXPECT_EQ(Pending(), SceneId::Title);
    game_.RunFrames(1);
    EXPECT_EQ(Scene(), SceneId::Title);
    EXPECT_EQ(Global().script.background, 0);
    EXPECT_FALSE(Sounds().IsPlaying("world"));
}

}  // namespace
