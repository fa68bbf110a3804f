// Obstacles, marks and enemy types, and the two table formats the editor writes, read back
// through the game's own stage parsers.
#include <filesystem>

#include "app/editor/editor_fixture.h"
#include "data/tables/stage_parser.h"
#include "data/text/csv_grid.h"
#include "kit/sjis.h"
#include "screens/editor/editor_save.h"

namespace editor_test {
namespace {

using EditorTables = EditorFixture;

// Splits only on CR LF, so a last line without CR LF is not returned and leaves start short of the
// size, which the expectation reports; for "a\r\nb" the result is {"a"}, with start 3 against size
// 4.
std::vector<std::string> LinesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    EXPECT_EQ(start, bytes.size()) << "every line ends with CR LF";
    return lines;
}

// Marks go only on open cells. The wheel moves the mark choice from sortie to spawn, then through
// the three enemy-type slots.
TEST_F(EditorTables, ObstaclesMarksAndEnemyTypesMakeAFreeTable) {
    Choose(kObstacles);
    ClickCell(4, 12);
    EXPECT_EQ(B().map.Cell(4, 12)->kind, kCellObstacle);
    ClickAt(400, 300, kit::kMouseRight);

    Choose(kMarks);
    ClickCell(6, 20);  // sortie
    // One step moves the choice from sortie (0) to spawn (1), so the next cell click makes a spawn
    // cell.
    WheelAt(400, 300, 1);
    ClickCell(6, 4);   // spawn
    ClickCell(4, 12);  // an obstacle is no open cell
    EXPECT_EQ(B().map.Cell(6, 20)->kind, kCellSortie);
    EXPECT_EQ(B().map.Cell(6, 4)->kind, kCellSpawn);
    EXPECT_EQ(B().map.Cell(4, 12)->kind, kCellObstacle);
    EXPECT_EQ(B().map.Cell(6, 4)->highlight, 0xFF99FFu);
    EXPECT_EQ(B().map.Cell(6, 20)->highlight, 0x00FF99u);

    // Types in the first and the third slot; the second is set and cleared with space.
    E().selection = {.person = 1, .job = 0, .attacks = {0, -1, 1}, .behaviour = {3, 2, 1}};
    // With an enemy-type choice active, the click stores the current selection in that slot. The
    // steps count 2 for enem1, 3 for enem2 and 4 for enem3.
    WheelAt(400, 300, 1);
    ClickAt(400, 300);
    E().selection = {.person = 2, .job = 1, .behaviour = {9, 0, 4}};
    WheelAt(400, 300, 1);
    ClickAt(400, 300);
    ASSERT_TRUE(E().types[1].Set());
    // Space, held over two frames, clears the slot under the current choice, and its unit as well.
    game_.HoldKey(kit::Key::Space);
    game_.RunFrames(2);
    EXPECT_FALSE(E().types[1].Set());
    EXPECT_TRUE(E().types[1].unit.Empty());
    WheelAt(400, 300, 1);
    ClickAt(400, 300);
    // Choice 4 is the last one, so this step leaves it where it is.
    WheelAt(400, 300, 1);  // no choice after enem3
    EXPECT_EQ(E().mark_choice, 4);
    ClickAt(400, 300, kit::kMouseRight);

    // Deleting an obstacle opens the cell again.
    Choose(kDelete);
    ClickCell(4, 12);
    EXPECT_EQ(B().map.Cell(4, 12)->kind, kCellOpen);
    ClickAt(400, 300, kit::kMouseRight);

    // The saved table must leave the editor back in the menu, as the last expectation checks.
    Save(kSaveFree, "free1");
    const std::string bytes = Saved("free1.csv");
    const std::vector<std::string> lines = LinesOf(bytes);
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[0], "0,0,0,6,100,1,3,1,3,0");
    // The cleared middle slot writes no entry: the line holds only the two set types, with commas
    // between types and "&" between their fields.
    EXPECT_EQ(lines[1], "1&0&0&0&-1&1&-1&3&2&1,2&1&0&-1&-1&-1&-1&9&0&4");
    // Reading the bytes back through the game's own parser shows that the written table is one the
    // game accepts, not only one that matches the expected text.
    const FreeStageDef stage = ParseFreeStage(CsvGrid::Parse(bytes));
    ASSERT_EQ(stage.enemy_types.size(), 2u);
    EXPECT_EQ(stage.enemy_types[1].person, 2);
    ASSERT_EQ(stage.sortie_cells.size(), 1u);
    EXPECT_EQ(std::make_pair(stage.sortie_cells[0].x, stage.sortie_cells[0].y),
              std::make_pair(6, 20));
    ASSERT_EQ(stage.spawn_cells.size(), 1u);
    EXPECT_EQ(std::make_pair(stage.spawn_cells[0].x, stage.spawn_cells[0].y), std::make_pair(6, 4));
    EXPECT_EQ(E().mode, kModeMenu);
}

TEST_F(EditorTables, AStoryTableReadsBackToTheSamePlacements) {
    Choose(kObstacles);
    ClickCell(10, 10);
    ClickAt(400, 300, kit::kMouseRight);
    Choose(kMarks);
    ClickCell(8, 20);
    WheelAt(400, 300, 1);
    // The story table keeps only obstacles, sorties and units, so the expected bytes below have no
    // cell for (6, 6).
    ClickCell(6, 6);  // spawn cells have no place in the story format
    ClickAt(400, 300, kit::kMouseRight);
    E().selection = {
        .person = 1, .job = 1, .side = kSideAnother, .attacks = {1, -1, 0}, .behaviour = {7, 0, 3}};
    Choose(kPlace);
    // (8, 6) is the neighbour up and to the left of (9, 7).
    PlaceUnit(9, 7, 8, 6);  // facing upper left
    ClickAt(400, 300, kit::kMouseRight);

    Save(kSaveStory, "story1");
    const std::string bytes = Saved("story1.csv");
    const std::vector<std::string> lines = LinesOf(bytes);
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0], kit::ToSjis(",アロック村,平原,enemy,6,100"));
    // Comparing the whole file against StoryTable also checks every other cell: "-1" off the field
    // and "0" elsewhere, with CR LF throughout.
    EXPECT_EQ(bytes,
              StoryTable(",アロック村,平原,enemy,6,100",
                         {{10, 10, "obj"}, {8, 20, "sort"}, {9, 7, "1&1&2&10&0&1&-1&0&7&0&3"}}));

    const StageDef stage = ParseStageTable(CsvGrid::Parse(bytes));
    // A table from the editor carries no exclusions and a job restriction of -1.
    EXPECT_EQ(stage.exclusions, (std::array<std::uint8_t, 6>{}));
    EXPECT_EQ(stage.job_restriction, -1);
    ASSERT_EQ(stage.placements.size(), 3u);
    // Row 7 comes before the sortie on row 10 and the obstacle on row 20, so the unit is entry 0.
    const PlacementEntry& unit = stage.placements[0];  // the highest row comes first
    const BattleUnit& placed = B().units[kSideAnother][0];
    EXPECT_EQ(unit.what, placed.id);
    EXPECT_EQ(unit.side, placed.side);
    EXPECT_EQ(unit.facing, placed.facing);
    EXPECT_EQ(unit.behaviour, placed.behaviour);
    EXPECT_EQ(std::make_pair(unit.x, unit.y), std::make_pair(placed.x, placed.y));
    // The one unit on kSideAnother is the only count.
    EXPECT_EQ(stage.side_counts, (std::array<std::int32_t, 3>{0, 1, 0}));
}

TEST_F(EditorTables, ADroppedStageIsSavedBackAsItWas) {
    // Read before the drop, from the content tree the fixture wrote.
    const std::string original = Saved("st_7_1_0.csv");
    Drop("/home/author/stages/st_7_1_0.csv");
    ASSERT_NE(B().stage, nullptr);
    Save(kSaveStory, "st_7_1_0");  // over the file it came from
    EXPECT_EQ(Saved("st_7_1_0.csv"), original);
    EXPECT_FALSE(std::filesystem::exists("data/csv/st/st_7_1_0.csv.tmp"));
}

// ---- file names ----------------------------------------------------------------------------

struct NameCase {
    const char* typed;  // UTF-8
    const char* file;   // UTF-8; "" when refused
};

// Names are passed as Shift JIS. ".csv" is added to "stage" and "表" but not to "stage.csv" or
// "a.csv.bak". Any "..", "/", "\\", ":", tab, 0x7F or an empty name is refused.
TEST(StageFileNames, AreCheckedAndGetCsvOnce) {
    const NameCase cases[] = {
        {"stage", "stage.csv"},
        {"stage.csv", "stage.csv"},
        {"a.csv.bak", "a.csv.bak"},
        {"表", "表.csv"},
        {"表示.csv", "表示.csv"},
        {"..", ""},
        {"../stage", ""},
        {"a..b", ""},
        {"sub/stage", ""},
        {"sub\\stage", ""},
        {"c:stage", ""},
        {"a\tb", ""},
        {"a\x7f", ""},
        {"", ""},
    };
    for (const NameCase& c : cases) {
        const std::optional<std::string> name = StageFileName(kit::ToSjis(c.typed));
        EXPECT_EQ(name ? kit::ToUtf8(*name) : "", c.file) << c.typed;
    }
    // A lead byte without its second byte is no character.
    EXPECT_FALSE(StageFileName("st\x95"));
}

TEST_F(EditorTables, TypedNamesThroughTheFileLine) {
    // 0x5C is the byte of "\\", so the file can only exist if the check reads whole two-byte
    // characters rather than single bytes.
    Save(kSaveStory, "表");  // its second byte is 0x5C
    EXPECT_FALSE(Saved("表.csv").empty());
    // These refused names and the cancelled save must write nothing, neither outside st/ nor in a
    // subfolder.
    Save(kSaveStory, "../escape");
    Save(kSaveFree, "sub/free");
    Save(kSaveFree, "cancelled", false);
    EXPECT_FALSE(std::filesystem::exists("data/csv/escape.csv"));
    EXPECT_FALSE(std::filesystem::exists("data/csv/st/sub"));
    EXPECT_FALSE(std::filesystem::exists("data/csv/st/cancelled.csv"));
    // The line takes 32 bytes.
    Save(kSaveFree, "abcdefghijklmnopqrstuvwxyz0123456789");
    // The name is cut after 26 letters and 6 digits, 32 bytes in all, before ".csv" is added.
    EXPECT_FALSE(Saved("abcdefghijklmnopqrstuvwxyz012345.csv").empty());
    EXPECT_EQ(E().mode, kModeMenu);
}

}  // namespace
}  // namespace editor_test
