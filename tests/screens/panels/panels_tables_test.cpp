/*
 * Checks the value tables and the job status panel through the draw log kept by PanelTest. Each
 * test draws once at a fixed corner and reads back texts, colours and pictures at offsets from
 * that corner. ExpectCells and IconAt turn those offsets into screen positions. UnitWithJob puts
 * job 3, with a loaded picture, into the database for the unit tables. ExpectJobPictures then
 * checks the move diagram and job picture those tables draw beside their values.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "data/tables/character_sprite.h"
#include "data/tables/database.h"
#include "data/units/battle_unit.h"
#include "panels_fixture.h"
#include "screens/panels/job_status_panel.h"
#include "screens/panels/value_tables.h"

namespace {

// Colours as 0xRRGGBB that the panels are expected to use; each test's expectations below set
// which value takes which colour.
constexpr kit::Color kWhite = 0xFFFFFF, kBlue = 0x00BFFF, kCyan = 0x00FFFF, kPink = 0xFF99FF,
                     kGrey = 0x7F7F7F;

// One expected text of a table: offset from the table's corner, text and colour.
using Cell = std::tuple<int, int, const char*, kit::Color>;

class ValueTables : public PanelTest {
  protected:
    static constexpr int kX = 513, kY = 30;

    // Uses EXPECT rather than ASSERT, so every cell is still checked after one fails; the streamed
    // offset names the failing cell.
    void ExpectCells(std::initializer_list<Cell> cells) {
        for (auto [dx, dy, text, color] : cells) {
            EXPECT_EQ(TextAt(kX + dx, kY + dy), text) << "at " << dx << ", " << dy;
            EXPECT_EQ(ColorAt(kX + dx, kY + dy), color) << text << " at " << dx << ", " << dy;
        }
    }
    bool IconAt(int dx, int dy, const SpriteSheet& sheet) {
        return PictureAt(kX + dx, kY + dy, sheet.Frame(0));
    }

    // Job 3 with one move cell straight up and a picture of six 32 x 32 frames.
    BattleUnit UnitWithJob() {
        // The unit keeps a pointer to this job, so the job lives in the fixture's database rather
        // than in a local that would die on return.
        JobDef& job = Db().jobs[3];
        job.number = 3;
        job.move_pattern = {{{0, 0}, {0, -2}}};
        WriteFile("jb_3.png", kit::EncodeSolidPng(192, 32, 0x4060A0));
        LoadCharacterSprite("jb_3.png", job.sprite);
        BattleUnit u;
        u.id = 0;
        u.job = &job;
        return u;
    }
    // The move diagram at (x + 115, y) and frame 4 of the job's picture, doubled to 64 x 64,
    // standing on (x + 125, y + 172).
    void ExpectJobPictures() {
        // The origin cell is drawn as six yellow triangles, and the one move cell as six more in
        // 0x007F7F.
        const auto origin = Of(Kind::Triangle, 0xFFFF00);
        ASSERT_EQ(origin.size(), 6u);
        EXPECT_EQ(origin[0].x, kX + 115 + 76);
        EXPECT_EQ(origin[0].y, kY + 96);
        EXPECT_EQ(Of(Kind::Triangle, 0x007F7F).size(), 6u);
        const auto sprites = Of(Kind::Stretched);
        ASSERT_EQ(sprites.size(), 1u);  // the window tiles are not loaded here
        EXPECT_EQ(sprites[0].handle, Db().jobs[3].sprite.Frame(4));
        // A 64 x 64 picture standing on y + 172 has its top at 172 - 64 = 108.
        EXPECT_EQ(std::tie(sprites[0].x, sprites[0].y, sprites[0].x2, sprites[0].y2),
                  std::make_tuple(kX + 125, kY + 108, kX + 189, kY + 172));
    }
};

TEST_F(ValueTables, JobValueTableSignsResistancesAndColoursLevels) {
    // The first list fills the level column under icon_lv at dx 90, and the second fills the
    // resistance column. Rows are 28 apart from dy 31, so the sixth value lands at 31 + 5 * 28 =
    // 171.
    DrawJobValueTable(kX, kY, {0, 3, -1, 0, 0, 4}, {-3, 0, 2, 0, 0, 0});
    EXPECT_TRUE(IconAt(0, 0, Assets().icon_rs));
    EXPECT_TRUE(IconAt(84, 0, Assets().icon_lv));
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(IconAt(28, 28 + 28 * i, Assets().attribute_icons[size_t(i)])) << i;
        EXPECT_TRUE(IconAt(56, 28 + 28 * i, Assets().weapon_icons[size_t(i)])) << i;
    }
    // A signed text starts at dx -2, eight pixels left of a bare 0 at 6. Negative resistances are
    // pink with a full-width minus, while a negative level stays white with a plain minus.
    ExpectCells({
        {-2, 31, "－3", kPink},
        {6, 59, "0", kWhite},
        {-2, 87, "+2", kBlue},  // zero moves right
        {90, 31, "0", kWhite},
        {90, 59, "3", kBlue},
        {90, 87, "-1", kWhite},
        {90, 171, "4", kBlue},
    });
}

TEST_F(ValueTables, UnitCharacterTableShowsExtraDamageBesideTheJob) {
    BattleUnit u = UnitWithJob();
    u.resistances = {1, 0, 0, 0, 0, -2};
    u.weapon_bonus = {-1, 0, 4, 0, 0, 0};
    DrawUnitCharacterTable(kX, kY, u);
    EXPECT_TRUE(IconAt(0, 0, Assets().icon_rs));
    EXPECT_TRUE(IconAt(84, 0, Assets().icon_at));
    // Extra damage is signed with the full-width minus like resistances and starts at dx 82
    // against 90 for a bare 0, but its negative -1 stays white.
    ExpectCells({
        {-2, 31, "+1", kBlue},
        {6, 59, "0", kWhite},
        {-2, 171, "－2", kPink},
        {82, 31, "－1", kWhite},
        {90, 59, "0", kWhite},
        {82, 87, "+4", kBlue},
    });
    ExpectJobPictures();
}

TEST_F(ValueTables, UnitJobTableShowsLevelLimitsBesideTheJob) {
    BattleUnit u = UnitWithJob();
    u.level_limits = {2, 0, 0, 0, 0, 0};
    u.resistances = {0, 0, 0, 0, 0, -1};
    DrawUnitJobTable(kX, kY, u);
    EXPECT_TRUE(IconAt(84, 0, Assets().icon_lv));
    ExpectCells({{90, 31, "2", kBlue}, {90, 59, "0", kWhite}, {-2, 171, "－1", kPink}});
    ExpectJobPictures();
}

TEST_F(ValueTables, EquipTable) {
    DrawEquipTable(kX, kY, {0, 1, 0, 0, 0, 0}, {-2, 0, 5, 0, 0, 0});
    EXPECT_TRUE(IconAt(0, 0, Assets().icon_lv));
    EXPECT_TRUE(IconAt(56, 0, Assets().icon_at));
    EXPECT_TRUE(IconAt(28, 28, Assets().weapon_icons[0]));
    EXPECT_TRUE(IconAt(28, 168, Assets().weapon_icons[5]));
    // Here the extra-damage column sits under icon_at at 56, starting at dx 54 signed and 62 bare,
    // and its negative -2 is pink.
    ExpectCells({
        {6, 31, "0", kWhite},
        {6, 59, "1", kBlue},
        {54, 31, "－2", kPink},
        {62, 59, "0", kWhite},
        {54, 87, "+5", kBlue},
    });
}

TEST_F(ValueTables, JobStatusPanel) {
    Db().job_specials[0].name = kit::ToSjis("壁");
    JobDef job;
    job.number = 1;
    job.hp = 30;
    job.ap = 7;
    job.ap_plus = 4;
    job.move_cost = 2;
    job.turn_cost = 1;
    // Code 0 is drawn as the name set on job_specials[0]; each -1 shows as grey dashes, checked
    // here for the second slot.
    job.specials = {0, -1, -1};
    DrawJobStatusPanel(kX, kY, job);
    ExpectCells({
        {0, 0, "◇基本情報", kWhite},
        {0, 60, "ＡＰ＋4", kWhite},
        {44, 20, "30", kCyan},  // just after "ＨＰ：", wider in the test font than laid out
        {44, 40, "7", kWhite},
        {0, 100, "◇消費ＡＰ", kWhite},
        {49, 120, "2", kCyan},
        {49, 140, "1", kWhite},
        {0, 180, "◇特殊能力", kWhite},
        {0, 200, "・壁", kCyan},
        {0, 220, "・――――", kGrey},
    });
}

}  // namespace
