// The save and load screens inside the base menu: the slot list, saving over a slot,
// loading one, and the question that a right click cancels.
#include "app/base/world_fixture.h"

#include <filesystem>

namespace {

class SaveScreens : public WorldTest {
protected:
    // Slot rows start at y 57 and are 28 pixels apart, the same formula ClickSlot uses, so slot 3
    // is at y 141.
    static int SlotY(int slot) { return 57 + 28 * slot; }
    // The key's last part is 0, and a record keyed this way is what the slot list reads for a slot
    // saved at that chapter and mode.
    static void Chapter(int stage, int difficulty, std::string_view title) {
        StageDef& record = Db().StoryStage(StageKey(stage, difficulty, 0));
        record.title = kit::ToSjis(title);
        record.synopsis = kit::ToSjis("あらすじ");
    }
};

// Slot 0 holds stage 4 in mode 1 with a titled record, and slot 1 holds stage 0 in mode 0 with
// none. Chapters number from one, so they read 第5話 and 第1話.
TEST_F(SaveScreens, SlotsShowModeMarkChapterAndLabel) {
    Enter([] {
        FillSlot(0, 4, 1);
        FillSlot(1, 0, 0);
        Chapter(4, 1, "嵐の夜");
    });
    ClickRow(2);  // セーブ
    ASSERT_NE(Menu().SubScreen(), nullptr);
    const kit::DrawCall* mark = game_.FindText("Ｖ");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->color, 0xFF99FFu);
    EXPECT_EQ(mark->y, SlotY(0));
    EXPECT_EQ(ColourOf("Ｓ"), 0x00BFFFu);
    const kit::DrawCall* chapter = game_.FindText("第5話「嵐の夜」");
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->x, 49);
    EXPECT_TRUE(game_.ShowsText("第1話「」"));  // no record for that key
    EXPECT_TRUE(game_.ShowsText("データなし"));

    // Hovering slot 0 recolours its label and shows the chapter's synopsis lower on the screen.
    game_.MoveTo(100, SlotY(0) + 5);
    game_.RunFrames(2);
    EXPECT_EQ(ColourOf("2025/12/24 18:30:00"), 0x00FF99u);
    const kit::DrawCall* lower = game_.FindText("あらすじ");
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(lower->y, 418);
    // SlotY(10) is 337, just past the last of the ten rows, so no row counts as hovered.
    game_.MoveTo(100, SlotY(10) + 5);  // below the tenth row
    game_.RunFrames(2);
    EXPECT_EQ(Menu().State().hovered_row, -1);
}

TEST_F(SaveScreens, SavingOverAnEmptySlotShowsTheNewLabelAtOnce) {
    Enter([] { Player().story_progress = 7; });
    ClickRow(2);
    ClickSlot(3);
    // State 1 is the confirmation question, and a second click on the same slot answers it.
    ASSERT_EQ(Menu().State().state, 1);
    EXPECT_TRUE(game_.ShowsText("セーブしますか？"));
    EXPECT_TRUE(game_.ShowsText("選択項目：データなし"));
    ClickSlot(3);
    EXPECT_EQ(Menu().State().state, 0);
    ASSERT_NE(Menu().SubScreen(), nullptr);  // the screen stays open
    // The fixture fixes the save clock, so the new label reads that fixed time as soon as the save
    // is made.
    const kit::DrawCall* label = game_.FindText("2026/03/09 07:05:03");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->y, SlotY(3));
    EXPECT_EQ(Saves().Slot(3)->story_progress, 7);
    EXPECT_TRUE(std::filesystem::exists("playdata/pldat_3.vq"));
    EXPECT_EQ(Played("select"), 3);  // the menu row, the slot, the confirmation
}

TEST_F(SaveScreens, RightClickCancelsTheQuestionThenClosesTheScreen) {
    Enter([] { FillSlot(2, 1, 0); });
    ClickRow(3);  // ロード
    ClickSlot(2);
    ASSERT_EQ(Menu().State().state, 1);
    // With the question open, a right click only drops the question, and a second right click
    // closes the screen and returns to the root.
    ClickSlot(2, kit::kMouseRight);
    EXPECT_EQ(Menu().State().state, 0);
    EXPECT_NE(Menu().SubScreen(), nullptr);
    ClickSlot(2, kit::kMouseRight);
    EXPECT_EQ(Menu().SubScreen(), nullptr);
    EXPECT_EQ(Menu().CurrentId(), MenuId::Root);
    EXPECT_EQ(Played("cancel"), 2);
}

TEST_F(SaveScreens, EmptySlotsCannotBeLoadedAndLoadingChapter25SwapsTheMap) {
    Enter([] { FillSlot(2, 25, 0); });
    ASSERT_EQ(World().MapNumber(), 0);
    ClickRow(3);
    ClickSlot(0);  // データなし
    // A slot without data raises no question on the load screen.
    EXPECT_EQ(Menu().State().state, 0);
    ClickSlot(2);
    ASSERT_EQ(Menu().State().state, 1);
    EXPECT_TRUE(game_.ShowsText("ロードしますか？"));
    ClickSlot(2);
    EXPECT_EQ(Menu().SubScreen(), nullptr);
    EXPECT_EQ(Menu().CurrentId(), MenuId::Root);
    EXPECT_EQ(Player().story_progress, 25);
    // Loading chapter 25 switches to the second map, and the script background follows the new map
    // picture.
    EXPECT_EQ(World().MapNumber(), 1);
    EXPECT_EQ(Global().script.background, World().MapPicture());
}

}  // namespace
