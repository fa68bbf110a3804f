/*
 * Checks UnitWindow, which always draws the member's name and job, the status panel and the
 * equipment weight, then adds the panel its view selects. The fixture's unit has id 2, attack 7 in
 * slot 0 and 4 of 10 weight.
 */
#include <gtest/gtest.h>

#include "data/tables/database.h"
#include "data/units/battle_unit.h"
#include "panels_fixture.h"
#include "screens/panels/unit_window.h"

namespace {

class UnitWindowPanel : public PanelTest {
  protected:
    UnitWindowPanel() {
        AttackDef& a = Db().attacks[7];
        a.number = 7;
        a.name = kit::ToSjis("一閃");
        unit_.id = 2;
        unit_.name = kit::ToSjis("リオ");
        unit_.job_name = kit::ToSjis("槍兵");
        unit_.attacks[0] = a;
        unit_.weight_capacity = 10;
        unit_.equipped_weight = 4;
    }
    BattleUnit unit_;
};

TEST_F(UnitWindowPanel, EachViewChoosesItsPanel) {
    const kit::Handle at = Assets().icon_at.Frame(0), lv = Assets().icon_lv.Frame(0);
    struct Case {
        int view;
        kit::Handle header;  // the second header icon of the table at (513, 365)
        bool attack;         // the attack panel at (503, 365)
    };
    // View 3 selects no panel: only the parts drawn for every view appear, with neither header
    // icon nor attack.
    const Case cases[] = {
        {kUnitViewCharacter, at, false},
        {kUnitViewAttack, kit::kNoHandle, true},
        {kUnitViewJob, lv, false},
        {3, kit::kNoHandle, false},
    };
    for (const Case& c : cases) {
        ClearLog();
        UnitWindow(unit_, c.view);
        SCOPED_TRACE(testing::Message() << "view " << c.view);
        // Always: name and job, the status panel and the equipment weight.
        EXPECT_EQ(TextAt(20, 562), "リオ/槍兵");
        EXPECT_EQ(TextAt(222, 370), "◇基本情報");
        EXPECT_EQ(TextAt(628, 562), "装備重量：");
        EXPECT_EQ(TextAt(710, 562), "4/10");
        // Both pictures are compared, so each view must draw its own header icon and never the
        // other one.
        EXPECT_EQ(PictureAt(597, 365, at), c.header == at);
        EXPECT_EQ(PictureAt(597, 365, lv), c.header == lv);
        EXPECT_EQ(TextAt(503, 393), c.attack ? "一閃" : "(none)");
    }
}

TEST_F(UnitWindowPanel, WeightAtTheLimitIsPink) {
    // A weight of 4 of 10 is blue; weight equal to the capacity already turns pink.
    for (auto [weight, color] : {std::pair{4, 0x00BFFFu}, std::pair{10, 0xFF99FFu}}) {
        ClearLog();
        unit_.equipped_weight = weight;
        UnitWindow(unit_, kUnitViewCharacter);
        EXPECT_EQ(ColorAt(710, 562), color) << "weight " << weight;
    }
}

TEST_F(UnitWindowPanel, FaceOnItsBackgroundOnlyWhenTheCharacterHasOne) {
    const kit::Handle back = Assets().face_back.Frame(0);
    UnitWindow(unit_, kUnitViewJob);
    EXPECT_FALSE(PictureAt(22, 367, back));

    ClearLog();
    // The face background is drawn only once unit_.face holds a loaded picture, and then at the
    // same corner as the face.
    WriteFile("face.png", kit::EncodeSolidPng(192, 192, 0xC0A080));
    unit_.face = kit::LoadPicture("face.png");
    UnitWindow(unit_, kUnitViewJob);
    EXPECT_TRUE(PictureAt(22, 367, back));
    EXPECT_TRUE(PictureAt(22, 367, unit_.face));
}

TEST_F(UnitWindowPanel, EmptyMemberDrawsNothing) {
    // An id of -1 marks an empty member, so none of views 0 to 2 may draw anything.
    unit_.id = -1;
    for (int view = 0; view < 3; ++view) UnitWindow(unit_, view);
    EXPECT_TRUE(Calls().empty());
}

}  // namespace
