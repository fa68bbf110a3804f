// Dropped stage files and the editor's drawing.
#include "app/editor/editor_fixture.h"
#include "data/tables/database.h"
#include "data/units/field_geometry.h"
#include "kit/sjis.h"
#include "screens/common/assets.h"
#include "screens/editor/editor_drop.h"

namespace editor_test {
namespace {

using Kind = kit::DrawCall::Kind;
using DroppedFiles = EditorFixture;
using EditorDrawing = EditorFixture;

// Only the last path part counts, after "/" or "\\". It must start with "st_" and continue with
// digit groups joined by single underscores, with or without ".csv". Empty groups ("st_7__0"),
// letters ("st_a_1") and an empty last part are refused.
TEST(DroppedStageKeys, ComeFromStageFileNamesOnly) {
    const std::pair<const char*, const char*> cases[] = {
        {"st_7_1_0.csv", "7_1_0"},
        {"/home/author/st_2000.csv", "2000"},
        {"C:\\stages\\st_3_0_0.csv", "3_0_0"},
        {"st_3_0_0", "3_0_0"},
        {"/data/表/st_5_0_0.csv", "5_0_0"},
        {"表st_5_0_0.csv", ""},  // the second byte of 表 is no "\"
        {"map.csv", ""},
        {"st_.csv", ""},
        {"st", ""},
        {"st_a_1.csv", ""},
        {"st_7__0.csv", ""},
        {"/stages/", ""},
    };
    for (const auto& [path, key] : cases)
        EXPECT_EQ(DroppedStageKey(kit::ToSjis(path)).value_or(""), key) << path;
}

// The same key resolves to the same story stage whatever the difficulty. The drop puts the battle
// into the editor phase with the stage's field type, units, obstacles and sorties.
TEST_F(DroppedFiles, LoadTheStageOfTheKeyWhateverTheDifficulty) {
    for (int difficulty : {0, 1, 2}) {
        Player().difficulty = difficulty;
        Drop("/elsewhere/st_7_1_0.csv");
        ASSERT_EQ(B().stage, &Db().story_stages["7_1_0"]) << difficulty;
        EXPECT_EQ(B().phase, kPhaseEditor);
        EXPECT_EQ(B().field_type, kit::ToSjis("森"));
        EXPECT_EQ(B().units[kSideEnemy][0].id, 1);
        EXPECT_EQ(B().units[kSideAlly][0].facing, 2);
        EXPECT_EQ(B().map.Cell(4, 12)->kind, kCellObstacle);
        EXPECT_EQ(B().map.Cell(8, 16)->kind, kCellSortie);

        // Loading the extra stage rebuilds the field rather than merging into it. The obstacle and
        // the enemy from 7_1_0 are gone.
        Drop("st_2000.csv");  // the extra stage replaces the whole field
        ASSERT_EQ(B().stage, Db().ExtraStage(2000));
        EXPECT_EQ(B().map.Cell(4, 12)->kind, kCellOpen);
        EXPECT_EQ(B().map.Cell(6, 12)->kind, kCellObstacle);
        EXPECT_TRUE(B().units[kSideEnemy][0].Empty());
    }
    // A key with no stage in the database, or a name that gives no key, leaves the last loaded
    // stage in place.
    for (const char* other : {"st_1000.csv", "map.csv", "st_50.csv"}) {
        Drop(other);
        EXPECT_EQ(B().stage, Db().ExtraStage(2000)) << other;
    }
    EXPECT_EQ(E().mode, kModeMenu);
}

// The dropped file is read itself, not the content tree's copy of 7_1_0. The title 改訂, the unit on
// row 4 and the open cell (4, 12) all come from the file written here.
TEST_F(DroppedFiles, AreReadSoATableSavedSinceTheStartOpensAsSaved) {
    WriteFile("elsewhere/st_7_1_0.csv",
              StoryTable("改訂,アロック村,森,enemy,2,80,,", {{8, 4, "1&0&1&0&0&-1&-1&-1&0&0&0"}}));
    Drop("elsewhere/st_7_1_0.csv");
    ASSERT_NE(B().stage, nullptr);
    EXPECT_EQ(B().stage->title, kit::ToSjis("改訂"));
    EXPECT_EQ(B().units[kSideEnemy][0].y, 4);
    EXPECT_EQ(B().map.Cell(4, 12)->kind, kCellOpen);
}

// The background drawn in the last frame: its left-top corner tells the picture.
bool DrawsBackgroundAt(const kit::DrawLog& log, int corner) {
    // The corner marks a picture centred on the 800 by 600 screen: 700 by 500 gives (800 - 700) /
    // 2 = 50, and 720 by 520 gives 40.
    for (const kit::DrawCall& c : log.LastFrame())
        if (c.kind == Kind::Picture && c.x == corner && c.y == corner) return true;
    return false;
}

// Only the current field type's pictures stay loaded. The drop of the 森 stage unloads 平原, and the
// drop of the 平原 stage reverses it.
TEST_F(DroppedFiles, BringTheirFieldTypesPictures) {
    const FieldType& plain = Assets().field_types[kit::ToSjis("平原")];
    const FieldType& forest = Assets().field_types[kit::ToSjis("森")];
    EXPECT_TRUE(DrawsBackgroundAt(game_.Log(), 50));  // 700 x 500, centred
    Drop("st_7_1_0.csv");
    EXPECT_FALSE(plain.background.Loaded());
    EXPECT_TRUE(forest.background.Loaded());
    EXPECT_TRUE(forest.obstacle.Loaded());
    EXPECT_TRUE(DrawsBackgroundAt(game_.Log(), 40));  // 720 x 520
    EXPECT_FALSE(DrawsBackgroundAt(game_.Log(), 50));
    Drop("st_2000.csv");
    EXPECT_TRUE(plain.background.Loaded());
    EXPECT_FALSE(forest.background.Loaded());
    EXPECT_TRUE(DrawsBackgroundAt(game_.Log(), 50));
}

// ---- drawing -----------------------------------------------------------------------------

TEST_F(EditorDrawing, TheMenuShowsItsItemAndWhetherAModeRuns) {
    // Two wheel steps from item 0 land on item 2, the only label drawn in the hover colour; the
    // rows are 15 apart from y 15, so item 6 is at y 105.
    WheelAt(770, 330, 2);
    const char* labels[] = {"キャラ設定", "キャラ配置",  "障害物配置", "出撃位置配置",
                            "削除",       "保存(story)", "保存(free)"};
    for (int i = 0; i < 7; ++i) {
        const kit::DrawCall* label = game_.FindText(labels[i]);
        ASSERT_NE(label, nullptr) << labels[i];
        EXPECT_EQ(std::make_pair(label->x, label->y), std::make_pair(13, 15 + 15 * i));
        EXPECT_EQ(label->color, i == 2 ? 0x00FF99u : 0xFFFFFFu) << labels[i];
    }
    // The line at (13, 320) names the current item. It is white in the menu and turns yellow once
    // a click starts that item's mode.
    auto status = [&] {
        for (const kit::DrawCall& c : game_.Log().LastFrame())
            if (c.kind == Kind::Text && c.x == 13 && c.y == 320) return c;
        return kit::DrawCall{};
    };
    EXPECT_EQ(kit::ToUtf8(status().text), "障害物配置");
    EXPECT_EQ(status().color, 0xFFFFFFu);
    ClickAt(770, 330);
    EXPECT_EQ(status().color, 0xFFFF00u);

    // The obstacle under the pointer, half seen where it would stand: a low picture on
    // its cell, a tall one (森) reaching up like the obstacle at (4, 12).
    auto picture_at = [&](int x, int y, int alpha) {
        for (const kit::DrawCall& c : game_.Log().LastFrame())
            if (c.kind == Kind::Picture && c.x == x && c.y == y && c.alpha == alpha) return true;
        return false;
    };
    // Under the pointer in obstacle mode, at (8, 12), the picture is drawn at alpha 159. A low
    // picture sits at x = 48 + 42 * 8 = 384 and y = 10 + 12 * 12 = 154; a tall one at y = 12 * 12
    // - 22 = 122.
    game_.MoveTo(CellCentreX(8), CellCentreY(12));
    game_.RunFrames(2);
    EXPECT_TRUE(picture_at(48 + 42 * 8, 10 + 12 * 12, 159));
    Drop("st_7_1_0.csv");
    EXPECT_TRUE(picture_at(48 + 42 * 4, 12 * 12 - 22, 255));
    EXPECT_TRUE(picture_at(48 + 42 * 8, 12 * 12 - 22, 159));
}

// The seven filled boxes at alpha 63 sit behind the lists. List rows are 25 apart from y 15, and
// the chosen entries are drawn in the hover colour: side Ally, character 1, job 0 and attack 1.
// The "atk" value 4 is drawn in blue.
TEST_F(EditorDrawing, UnitSettingsShowTheListsAndTheChoices) {
    E().selection = {
        .person = 1, .job = 0, .side = kSideAlly, .attacks = {-1, 1, -1}, .behaviour = {4, 0, 0}};
    Choose(kSettings);
    int boxes = 0;
    for (const kit::DrawCall& c : game_.Log().LastFrame())
        boxes += c.kind == Kind::Box && c.filled && c.alpha == 63 && c.color == 0;
    EXPECT_EQ(boxes, 7);
    struct Row {
        const char* text;
        int x, y;
        kit::Color color;
    };
    const Row rows[] = {
        {"Party", 15, 155, 0xFFFFFF},
        {"Ally", 15, 230, 0x00FF99},
        {"リーゼ", 135, 15, 0xFFFFFF},
        {"山賊", 135, 40, 0x00FF99},
        {"剣士", 295, 15, 0x00FF99},
        {"槍兵", 295, 40, 0xFFFFFF},
        {"斬撃", 455, 15, 0xFFFFFF},
        {"突き", 455, 40, 0x00FF99},
        {"sl:  1, sc:  0", 135, 320, 0xFFFFFF},
        {"sl:  0, sc:  0", 295, 320, 0xFFFFFF},
        {"atk", 615, 15, 0xFFFFFF},
        {"4", 615, 40, 0x00BFFF},
    };
    for (const Row& r : rows) {
        const kit::DrawCall* call = game_.FindText(r.text);
        ASSERT_NE(call, nullptr) << r.text;
        EXPECT_EQ(std::make_tuple(call->x, call->y, call->color),
                  std::make_tuple(r.x, r.y, r.color))
            << r.text;
    }
    // The attack list names its first chosen attack.
    bool attack_line = false;
    // The character list draws the same text at (135, 320) and FindText may return that one, so
    // the attack column's line is searched by its position.
    for (const kit::DrawCall& c : game_.Log().LastFrame())
        attack_line |=
            c.kind == Kind::Text && c.x == 455 && c.y == 320 && c.text == "sl:  1, sc:  0";
    EXPECT_TRUE(attack_line);
}

// After the cell click, while the facing is chosen, the template is drawn at alpha 159 as a
// picture or a stretched picture.
TEST_F(EditorDrawing, TheTemplateAndTheEnemyTypesAreShown) {
    E().selection = {.person = 1, .job = 0, .side = kSideEnemy};
    Choose(kPlace);
    ClickCell(8, 12);
    bool ghost = false;
    for (const kit::DrawCall& c : game_.Log().LastFrame())
        ghost |= (c.kind == Kind::Picture || c.kind == Kind::Stretched) && c.alpha == 159;
    EXPECT_TRUE(ghost);
    ClickCell(8, 14);
    ClickAt(770, 330, kit::kMouseRight);

    Choose(kMarks);
    // From sortie (0), two steps reach enem1 (2); the click stores the selection there. Its name
    // is drawn as character/job below the field.
    WheelAt(770, 330, 2);
    ClickAt(770, 330);  // enemy type 1 from the choices
    const kit::DrawCall* choice = game_.FindText("enem1");
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(std::make_pair(choice->x, choice->y), std::make_pair(620, 320));
    const kit::DrawCall* name = game_.FindText("山賊/剣士");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(std::make_pair(name->x, name->y), std::make_pair(20, 562));
}

}  // namespace
}  // namespace editor_test
