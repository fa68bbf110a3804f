// A whole story battle through the real frame loop with the mouse alone: the sortie with a
// placement and a facing, a move, two turns, an aimed attack with its effect and damage
// numbers, the end of the turn, the computer's turn, and the winning attack.
#include <gtest/gtest.h>

#include <string>

#include "common/temp_dir.h"
#include "data/player/player_data.h"
#include "data/tables/database.h"
#include "data/units/field_geometry.h"
#include "kit/sjis.h"
#include "rules/scenario/global_state.h"
#include "screens/scene/scene.h"
#include "screens/scenes/battle_scene.h"
#include "support/headless_game.h"

namespace {

std::string Lines(std::initializer_list<std::string> lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\r\n";
    return kit::ToSjis(out);
}

// A pattern block of `rows` x `columns` zeros with ones at (row, column).
std::vector<std::string> Block(int rows, int columns,
                               std::initializer_list<std::pair<int, int>> ones) {
    std::vector<std::string> block;
    for (int r = 0; r < rows; ++r) {
        std::string line;
        for (int c = 0; c < columns; ++c) {
            bool one = false;
            for (auto [orow, ocol] : ones) one |= orow == r && ocol == c;
            line += (c ? "," : "") + std::string(one ? "1" : "0");
        }
        block.push_back(line);
    }
    return block;
}

void WriteTable(const std::string& path, std::initializer_list<std::string> head,
                const std::vector<std::string>& block) {
    std::string out;
    for (const std::string& line : head) out += line + "\r\n";
    for (const std::string& line : block) out += line + "\r\n";
    WriteFile(path, kit::ToSjis(out));
}

// Story stage 0: the hero's sortie cells in the lower middle, one weak slime that cannot
// move at (8, 12), facing down at them.
void WriteStage() {
    std::string out = "試練,平原,平原,,1,120,,\r\n";
    for (int i = 1; i <= 13; ++i) {
        for (int j = 0; j < 17; ++j) {
            const int y = 2 * (i - 1) + j % 2;
            std::string cell = "0";
            if (j == 8 && y == 12) cell = "1&1&1&6&0&0&-1&-1&3&1&2";
            if (i == 10 && j >= 6 && j <= 10) cell = "sort";
            out += (j ? "," : "") + cell;
        }
        out += "\r\n";
    }
    WriteFile("data/csv/st/st_0_0_0.csv", kit::ToSjis(out));
}

class DisplayWholeBattle : public ::testing::Test {
  protected:
    DisplayWholeBattle() {
        WriteFile("data/csv/sn/bgi.csv", Lines({"村"}));
        WriteFile("data/csv/mp/map.csv", Lines({"平原,7F,BF,7F"}));
        WriteFile("data/csv/ps/ps_0.csv", Lines({"リオ,0,0", "0,0,0,0,0,0", "0"}));
        WriteFile("data/csv/ps/ps_1.csv", Lines({"スライム,0,0", "0,0,0,0,0,0", "0"}));
        // The hero's job: the usual hop pattern (one and two cells ahead, the sides).
        WriteTable("data/csv/jb/jb_0.csv",
                   {"剣士,40,12,10,2,1,8", "-1,-1,-1,100", "1,1,1,1,1,1,0,-1", "0,0,0,0,0,0"},
                   Block(14, 9,
                         {{2, 4},
                          {3, 3},
                          {3, 5},
                          {4, 2},
                          {4, 4},
                          {4, 6},
                          {5, 3},
                          {5, 5},
                          {7, 3},
                          {7, 5},
                          {8, 4}}));
        WriteTable("data/csv/jb/jb_1.csv",
                   {"スライム,10,6,6,2,1,8", "-1,-1,-1,100", "1,1,1,1,1,1,0,-1", "0,0,0,0,0,0"},
                   Block(14, 9, {}));
        // A shot straight ahead up to four cells.
        WriteTable("data/csv/at/at_0.csv", {"光弾,3,3,Shoot_0", "1,2,6,3,1,0", "-1,-1,-1,50"},
                   Block(18, 7, {{14, 3}, {12, 3}, {10, 3}, {8, 3}}));
        WriteStage();
    }

    BATTLE* Battle() { return dynamic_cast<BATTLE*>(game_.Loop().Manager()->Current()); }
    BattleState& B() { return Battle()->State(); }
    static int X(int cx) { return CellCentreX(cx); }
    static int Y(int cy) { return CellCentreY(cy); }
    void ClickCell(int x, int y) {
        game_.Click(X(x), Y(y));
        game_.RunFrames(2);
    }
    void ClickAt(int px, int py) {
        game_.Click(px, py);
        game_.RunFrames(2);
    }
    // Runs frames until the battle is back in the player's command phase.
    void RunUntilCommandPhase(int limit) {
        for (int i = 0; i < limit && B().phase != kPhaseCommand; ++i) game_.RunFrames(1);
    }
    int CommandRow(int row) { return 45 + 15 * row + 7; }
    // A text of the last frame at a position, or nullptr.
    const kit::DrawCall* TextAt(std::string_view utf8, int x, int y) {
        const std::string sjis = kit::ToSjis(utf8);
        for (const auto& c : game_.Log().LastFrame())
            if (c.kind == kit::DrawCall::Kind::Text && c.text == sjis && c.x == x && c.y == y)
                return &c;
        return nullptr;
    }

    TempDir dir_;
    HeadlessGame game_;
};

TEST_F(DisplayWholeBattle, PlayedWithTheMouseToTheVictoryScreen) {
    ASSERT_EQ(game_.Start(), 1);
    PlayerData& player = Player();
    BattleUnit& hero = player.party[0];
    hero.Clear();
    hero.person = Db().Person(0);
    hero.job = Db().Job(0);
    hero.attacks[0].number = 0;
    BuildUnit(hero);
    player.current_stage = 0;
    RequestScene(SceneId::Battle);
    game_.MoveTo(400, 590);
    game_.RunFrames(2);
    ASSERT_NE(Battle(), nullptr);
    ASSERT_EQ(B().phase, kPhaseSortie);
    EXPECT_TRUE(game_.ShowsText("あと1人"));

    // Sortie: place the hero below the slime, face up, start.
    ClickCell(8, 18);
    ASSERT_EQ(B().step, 1);
    ClickCell(8, 16);
    ASSERT_EQ(B().step, 0);
    EXPECT_TRUE(game_.ShowsText("あと0人"));
    ClickAt(20, 15 + 15 * 6 + 5);
    ClickAt(20, 15 + 15 * 6 + 5);
    ASSERT_EQ(B().phase, kPhaseCommand);
    BattleUnit* unit = &B().units[kSideParty][0];
    EXPECT_EQ(unit->ap, 10);
    EXPECT_TRUE(game_.ShowsText("ターン0"));

    // Move one cell ahead: six frames of sliding, then the AP is spent.
    ClickCell(8, 18);
    ASSERT_EQ(B().phase, kPhaseGiving);
    EXPECT_TRUE(game_.ShowsText("移動先の選択"));
    ClickCell(8, 16);
    game_.RunFrames(8);
    EXPECT_EQ(B().phase, kPhaseCommand);
    EXPECT_EQ(unit->y, 16);
    EXPECT_EQ(unit->ap, 8);

    // Turn to the upper right and back.
    ClickAt(20, CommandRow(0));
    EXPECT_EQ(B().command, kCommandTurn);
    ClickCell(8, 16);
    ClickCell(9, 15);
    EXPECT_EQ(unit->facing, 2);
    ClickCell(8, 16);
    ClickCell(8, 14);
    EXPECT_EQ(unit->facing, 0);
    EXPECT_EQ(unit->ap, 6);

    // Aim at the slime: its damage shows over it; the click launches the shot.
    ClickAt(20, CommandRow(2));
    ClickCell(8, 16);
    EXPECT_TRUE(game_.ShowsText("攻撃技の選択"));
    game_.MoveTo(X(8), Y(12));
    game_.RunFrames(2);
    ASSERT_TRUE(B().hostile_in_area);
    const kit::DrawCall* preview = TextAt("6", 42 * 8 + 60, 12 * 12 + 38 - 12);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->color, 0xFF99FFu);
    game_.Click(X(8), Y(12));
    game_.RunFrames(2);  // input reaches the game one frame after it is queued
    ASSERT_EQ(B().phase, kPhaseAttack);
    bool shot_drawn = false, numbers_shown = false;
    for (int i = 0; i < 60 && B().phase == kPhaseAttack; ++i) {
        game_.RunFrames(1);
        for (const auto& c : game_.Log().LastFrame())
            shot_drawn |=
                c.kind == kit::DrawCall::Kind::Line && c.thickness == 3 && c.color == 0x00BFFF;
        numbers_shown |= TextAt("6", 42 * 8 + 69, 12 * 12 + 43 - 16) != nullptr;
    }
    EXPECT_TRUE(shot_drawn);
    EXPECT_TRUE(numbers_shown);
    ASSERT_EQ(B().phase, kPhaseCommand);
    EXPECT_EQ(B().units[kSideEnemy][0].hp, 4);
    EXPECT_EQ(unit->ap, 3);

    // End the turn: the first click chooses it, the second asks, the third confirms.
    ClickAt(20, CommandRow(4));
    ClickAt(20, CommandRow(4));
    EXPECT_TRUE(game_.ShowsText("ターンを終了しますか？"));
    ClickAt(400, 500);
    EXPECT_NE(B().phase, kPhaseCommand);
    RunUntilCommandPhase(3000);
    ASSERT_EQ(B().phase, kPhaseCommand);
    EXPECT_TRUE(game_.ShowsText("ターン1"));

    // The second shot wins.
    unit = &B().units[kSideParty][0];
    ClickAt(20, CommandRow(2));
    ClickCell(unit->x, unit->y);
    game_.MoveTo(X(8), Y(12));
    game_.RunFrames(2);
    ASSERT_TRUE(B().hostile_in_area);
    game_.Click(X(8), Y(12));
    for (int i = 0; i < 80 && B().phase != kPhaseVictory; ++i) game_.RunFrames(1);
    ASSERT_EQ(B().phase, kPhaseVictory);
    game_.RunFrames(1);
    EXPECT_TRUE(game_.ShowsText("正義は勝つ！"));
    EXPECT_TRUE(game_.ShowsText("120ルナ"));
}

}  // namespace
