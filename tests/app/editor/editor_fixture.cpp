/*
 * Builds the content tree the editor tests run on and drives the editor through the headless game.
 * It writes three persons, two jobs with their sprite sheets, two attacks, two map kinds with
 * their pictures, a numbered story stage, a side stage and a free stage table. SetUp then starts
 * the editor, which must come up as the battle scene in its editor phase. The helpers turn clicks,
 * wheel turns, menu choices, typed names and dropped files into queued input and run enough frames
 * for that input to reach the scene.
 */
#include "app/editor/editor_fixture.h"

#include "data/tables/content_fixture.h"
#include "data/units/field_geometry.h"
#include "kit/image_header.h"
#include "kit/sjis.h"

namespace editor_test {

namespace {

void WriteContent() {
    WriteTable("data/csv/ps/ps_0.csv", {"リーゼ,10,2", "0,0,0,0,0,0", "0"});
    WriteTable("data/csv/ps/ps_1.csv", {"山賊,0,0", "0,0,0,0,0,0", "0"});
    WriteTable("data/csv/ps/ps_2.csv", {"騎士,5,1", "0,0,0,0,0,0", "0"});
    // Jobs, job sheets and attacks share the numbers 0 and 1, so each job number has a picture and
    // an attack table to go with it.
    for (int n = 0; n < 2; ++n) {
        // One step forward; one blow at the cell in front.
        WriteTable("data/csv/jb/jb_" + std::to_string(n) + ".csv",
                   JobTable(n == 0 ? "剣士,20,6,6,2,1,10" : "槍兵,25,6,4,2,1,10", "-1,-1,-1,100",
                            "1,1,1,1,1,1,0,", "0,0,0,0,0,0"));
        WriteFile("data/graph/ch/jb_" + std::to_string(n) + ".png",
                  kit::EncodeSolidPng(6 * 32, 32, 0x808080));
        WriteTable("data/csv/at/at_" + std::to_string(n) + ".csv",
                   AttackTable(n == 0 ? "斬撃,0,0,Slash" : "突き,1,1,Slash", "1,1,40,2,0,0",
                               "-1,-1,-1,50"));
    }
    WriteTable("data/csv/mp/map.csv", {"平原,7F,BF,7F", "森,3F,7F,3F"});
    WriteFile("data/graph/map/平原.png", kit::EncodeSolidPng(700, 500, 0x406020));
    WriteFile("data/graph/ob/平原.png", kit::EncodeSolidPng(40, 30, 0x808080));
    WriteFile("data/graph/map/森.png", kit::EncodeSolidPng(720, 520, 0x204010));
    WriteFile("data/graph/ob/森.png", kit::EncodeSolidPng(32, 64, 0x306030));  // a tall one

    // Story stage 7 in difficulty 1 has a sortie cell at (8, 16), an object at (4, 12) and two
    // enemy cells at (8, 8) and (9, 9), all given in field coordinates.
    WriteFile("data/csv/st/st_7_1_0.csv",
              StoryTable("森の戦い,アロック村,森,enemy,4,300,0&3,only&0",
                         {{8, 16, "sort"},
                          {4, 12, "obj"},
                          {8, 8, "1&0&1&6&0&0&-1&-1&5&1&0"},
                          {9, 9, "2&1&3&2&0&1&0&-1&0&0&9"}}));
    WriteFile("data/csv/st/st_2000.csv",
              StoryTable("外伝,アロック村,平原,enemy,2,50,,", {{6, 12, "obj"}}));
    WriteTable("data/csv/st/st_1000.csv",
               {"アロック村,平原,enemy,2,10,1,1,0,0,0", "1&0&0&0&-1&-1&-1&1&1&1"});
}

}  // namespace

// Each of the 13 text rows holds 17 cells, and a row and column map to the field cell y = 2 * row
// + column % 2, so odd columns sit half a row lower. For example, row 3 column 5 is the cell (5,
// 7). Cells inside the field outline default to "0" and the rest to "-1". A listed cell replaces
// that text, and the later entry wins when two list the same cell.
std::string StoryTable(std::string_view header,
                       std::initializer_list<std::tuple<int, int, const char*>> cells) {
    std::string out = kit::ToSjis(header) + "\r\n";
    for (int row = 0; row < 13; ++row) {
        for (int x = 0; x < 17; ++x) {
            const int y = 2 * row + x % 2;
            std::string text = CellInFieldOutline(x, y) ? "0" : "-1";
            for (const auto& [cx, cy, t] : cells)
                if (cx == x && cy == y) text = t;
            out += (x ? "," : "") + text;
        }
        out += "\r\n";
    }
    return out;
}

void EditorFixture::SetUp() {
    WriteContent();
    // StartEditor reports success as 1, and one frame lets the first scene come up before the
    // checks.
    ASSERT_EQ(game_.StartEditor(), 1);
    game_.RunFrames(1);
    ASSERT_EQ(game_.Loop().Manager()->Current()->Id(), SceneId::Battle);
    ASSERT_EQ(B().phase, kPhaseEditor);
}

void EditorFixture::ClickAt(int x, int y, int button) {
    game_.Click(x, y, button);
    // Three frames give a queued click time to reach the scene, the same allowance the world tests
    // use.
    game_.RunFrames(3);
}

void EditorFixture::ClickCell(int x, int y, int button) {
    ClickAt(CellCentreX(x), CellCentreY(y), button);
}

// A positive count sends that many -1 events, a negative count sends +1 events and zero sends
// none. Either way it runs two frames more than the number of notches, so three notches run five
// frames.
void EditorFixture::WheelAt(int x, int y, int notches) {
    game_.MoveTo(x, y);
    const int step = notches > 0 ? 1 : -1;
    // The kit counts notches away from the player; the game turns toward it into +1.
    for (int i = 0; i != notches; i += step) game_.Wheel(-step);
    game_.RunFrames((notches > 0 ? notches : -notches) + 2);
}

void EditorFixture::Choose(int item) {
    // It wheels by the distance from the current menu entry to the wanted one, then clicks the
    // same spot. With menu_index 2 and item 5, the wheel turns 3 notches.
    WheelAt(770, 330, item - E().menu_index);
    ClickAt(770, 330);
}

void EditorFixture::PlaceUnit(int x, int y, int fx, int fy) {
    // The first click picks the cell and the second picks the neighbouring cell that sets the
    // facing, as in the sortie of a battle.
    ClickCell(x, y);
    ClickCell(fx, fy);
}

void EditorFixture::Save(int item, std::string_view name, bool confirm) {
    // The name is typed only after the menu choice has opened its input, and the extra frames let
    // the typed text and the confirm flag reach the editor before the file is read back.
    Choose(item);
    game_.TypeText(name, confirm);
    game_.RunFrames(3);
}

void EditorFixture::Drop(std::string_view path) {
    game_.DropFile(path);
    game_.RunFrames(3);
}

std::string EditorFixture::Saved(std::string_view name) {
    // It reads the file back from the story table folder, so a test can compare what the editor
    // wrote byte for byte.
    return ReadBytes(std::string("data/csv/st/") + std::string(name));
}

}  // namespace editor_test
