// The base menu's side panels: stage information for story and extra stages with both
// pages, the money panel's party list, the icon legend and the special-ability lists.
#include <gtest/gtest.h>

#include "data/player/player_data.h"
#include "data/tables/database.h"
#include "data/units/battle_unit.h"
#include "rules/scenario/global_state.h"
#include "screens/base/option_panels.h"
#include "screens/panels/panels_fixture.h"

namespace {

class OptionPanels : public PanelTest {
protected:
    OptionPanels() {
        Assets().main = {kit::CreateFont("f", 20, 5), 20};
        LoadIcon(Assets().wheel_icon, "wheel", 24);
        place_.name = kit::ToSjis("北の森");
    }
    // Draws the stage information of the place with the wheel turned `wheel` this frame.
    void DrawInformation(int wheel = 0) {
        Global().mouse.wheel = wheel;
        ClearLog();
        DrawStageInformation(place_, page_);
    }
    static StageDef& Stage(StageDef& stage, const char* title) {
        stage.title = kit::ToSjis(title);
        stage.reward = 50;
        stage.sortie_limit = 4;
        stage.side_counts = {3, 2, 9};  // enemies and the third army count, allies do not
        stage.synopsis = kit::ToSjis("あらすじ本文");
        stage.hints = kit::ToSjis("ヒント本文");
        return stage;
    }

    WorldPlace place_;
    int page_ = 0;
};

}  // namespace

TEST_F(OptionPanels, StoryStageOfTheLiveDifficultyAndVariantWithBothPages) {
    Player().difficulty = 1;
    Player().stage_variant = 1;
    Stage(Db().story_stages["3_0_0"], "別の版");
    Stage(Db().story_stages["3_1_1"], "霧の森");
    place_.stage = 3;
    DrawInformation();
    EXPECT_EQ(TextAt(45, 390), "北の森");
    EXPECT_EQ(ColorAt(45, 390), 0x00FF99u);
    EXPECT_EQ(TextAt(45, 418), "◇ステージ情報");
    EXPECT_EQ(TextAt(45, 446), "第4話「霧の森」");
    EXPECT_EQ(TextAt(45, 474), "報酬");
    EXPECT_EQ(TextAt(189, 474), "： 50ルナ");
    EXPECT_EQ(ColorAt(189, 474), 0x00BFFFu);
    EXPECT_EQ(TextAt(189, 502), "：  4人");
    EXPECT_EQ(TextAt(189, 530), "：  5体");
    EXPECT_EQ(ColorAt(189, 530), 0xFF99FFu);
    EXPECT_EQ(TextAt(295, 390), "◇前回までのあらすじ");
    EXPECT_EQ(TextAt(295, 418), "あらすじ本文");
    EXPECT_TRUE(PictureAt(295, 530, Assets().wheel_icon.Frame(0)));
    EXPECT_EQ(TextAt(323, 532), "：[攻略のヒント]に切り替え");
    EXPECT_EQ(ColorAt(323, 532), 0xFFD700u);

    DrawInformation(1);  // the wheel toward the player: the hints
    EXPECT_EQ(page_, 1);
    EXPECT_EQ(TextAt(295, 390), "◇攻略のヒント");
    EXPECT_EQ(TextAt(295, 418), "ヒント本文");
    EXPECT_EQ(TextAt(323, 532), "：[前回までのあらすじ]に切り替え");
    DrawInformation(1);  // no further page
    EXPECT_EQ(page_, 1);
    DrawInformation(-1);
    EXPECT_EQ(page_, 0);
}

TEST_F(OptionPanels, ExtraStageNumbersFromOneAndAStoryStageWithoutARecord) {
    Stage(*Db().ExtraStage(2004), "秘境");
    place_.stage = 2004;
    DrawInformation();
    EXPECT_EQ(TextAt(45, 446), "ex.5「秘境」");
    EXPECT_EQ(TextAt(189, 530), "：  5体");
    EXPECT_EQ(TextAt(295, 418), "あらすじ本文");

    const size_t records = Db().story_stages.size();
    place_.stage = 7;  // no table of this stage was read
    DrawInformation();
    EXPECT_EQ(TextAt(45, 446), "第8話「」");
    EXPECT_EQ(TextAt(189, 474), "：  0ルナ");
    EXPECT_EQ(Db().story_stages.size(), records);  // drawing adds no record

    place_.stage = -1;  // a place without a stage shows its name alone
    DrawInformation();
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(TextAt(45, 390), "北の森");
}

// Two columns of three: an empty slot is a grey dash line; a member shows its picture,
// its name, "/" and its job's picture and name.
TEST_F(OptionPanels, MoneyPanelPartyList) {
    PersonDef& person = Db().persons[0];
    person.number = 0;
    person.name = kit::ToSjis("リーゼ");
    JobDef& job = Db().jobs[2];
    job.number = 2;
    job.name = kit::ToSjis("剣士");
    WriteFile("jb_2.png", kit::EncodeSolidPng(160, 40, 0x808080));
    job.sprite.Set("jb_2.png", 5, 1, true);
    job.sprite.display_width = 32;
    job.sprite.display_height = 40;
    for (int slot : {1, 5}) {
        BattleUnit& member = Player().party[size_t(slot)];
        member = BattleUnit{};
        member.person = Db().Person(0);
        member.job = Db().Job(2);
        BuildUnit(member);
    }
    ClearLog();
    DrawMoneyPanel();
    for (int slot : {0, 2, 3, 4}) {
        const int x = 165 + 300 * (slot / 3), y = 390 + 56 * (slot % 3);
        SCOPED_TRACE(slot);
        EXPECT_EQ(TextAt(x, y), "―――");
        EXPECT_EQ(ColorAt(x, y), 0x7F7F7Fu);
    }
    for (int slot : {1, 5}) {
        SCOPED_TRACE(slot);
        const int x = 165 + 300 * (slot / 3), y = 390 + 56 * (slot % 3);
        const int name_x = x + 32;  // after the picture
        EXPECT_EQ(TextAt(name_x, y), "リーゼ");
        EXPECT_EQ(ColorAt(name_x, y), 0x00BFFFu);
        EXPECT_EQ(TextAt(name_x + 80, y), "/");
        EXPECT_EQ(TextAt(name_x + 100 + 32, y), "剣士");
        int pictures = 0;
        for (const auto& c : Of(Kind::Stretched)) {
            if (c.handle != job.sprite.Frame(4) || c.y != y - 20 || c.y2 != y + 20) continue;
            EXPECT_TRUE(c.x == x || c.x == name_x + 100) << c.x;
            ++pictures;
        }
        EXPECT_EQ(pictures, 2);  // the member's own picture and its job's
    }
}

TEST_F(OptionPanels, IconLegend) {
    ClearLog();
    DrawIconLegend();
    EXPECT_EQ(TextAt(30, 240), "アイコン種別");
    EXPECT_EQ(ColorAt(30, 240), 0x00FFFFu);
    const struct {
        int y;
        const char* text;
        const SpriteSheet& icon;
    } rows[] = {{268, "追加ダメージ", Assets().icon_at},
                {296, "軽減ダメージ", Assets().icon_rs},
                {324, "装備レベル", Assets().icon_lv}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(TextAt(58, row.y), row.text);
        EXPECT_EQ(ColorAt(58, row.y), 0xFFFFFFu);
        EXPECT_TRUE(PictureAt(30, row.y - 4, row.icon.Frame(0)));
    }
}

// Every row of the chosen table, 28 pixels apart: the name in cyan, "：" and the text.
TEST_F(OptionPanels, SpecialAbilityTables) {
    for (size_t i = 0; i < Db().job_specials.size(); ++i)
        Db().job_specials[i] = {kit::ToSjis("職" + std::to_string(i)), kit::ToSjis("説明")};
    for (size_t i = 0; i < Db().attack_specials.size(); ++i)
        Db().attack_specials[i] = {kit::ToSjis("技" + std::to_string(i)), kit::ToSjis("効果")};
    const struct {
        SpecialTable table;
        const char* heading;
        const char* prefix;
        const char* text;
        int rows;
    } cases[] = {{SpecialTable::Job, "職業の特殊能力", "職", "：説明", 4},
                 {SpecialTable::Attack, "技の特殊能力", "技", "：効果", 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        ClearLog();
        DrawSpecialAbilities(c.table);
        EXPECT_EQ(TextAt(158, 35), c.heading);
        int texts = 0;
        for (const auto& call : Of(Kind::Text)) texts += call.x == 258 ? 1 : 0;
        EXPECT_EQ(texts, c.rows);
        for (int i = 0; i < c.rows; ++i) {
            EXPECT_EQ(TextAt(158, 63 + 28 * i), c.prefix + std::to_string(i)) << i;
            EXPECT_EQ(ColorAt(158, 63 + 28 * i), 0x00FFFFu);
            EXPECT_EQ(TextAt(258, 63 + 28 * i), c.text) << i;
        }
    }
}
