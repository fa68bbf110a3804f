// One battle frame in its order: background, cell fills and outlines, grid, plan markers,
// units over obstacles with the hovered unit last, dialogs and screens, the animation step
// and the cursor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "common/case_names.h"
#include "kit/sjis.h"
#include "rules/scenario/global_state.h"
#include "screens/battle/display_fixture.h"
#include "screens/battle/display_parts.h"
#include "screens/common/assets.h"
#include "screens/effects/effect_catalogue.h"
#include "screens/common/text_boxes.h"

using namespace battle_test;
using namespace display_test;

namespace {

class Frame : public DisplayFixture {
  protected:
    void TwoUnits() {
        // The enemy's last argument is its facing; the sprite test reads frame 10 / 2 for it.
        A().Place(kSideParty, 0, 0, {0}, 4, 12);
        A().Place(kSideEnemy, 1, 0, {0}, 12, 12, 10);
        // Start runs after both units are placed.
        A().Start();
    }
    // Triangles of a filled cell: their first corner is the cell centre.
    static std::vector<kit::DrawCall> FillOf(const std::vector<kit::DrawCall>& calls, int x,
                                             int y) {
        std::vector<kit::DrawCall> out;
        // A filled cell is six triangles sharing the cell centre as their first corner, so all six
        // are found by that corner alone.
        for (const auto& c : Only(calls, Kind::Triangle))
            if (c.x == CellCentreX(x) && c.y == CellCentreY(y)) out.push_back(c);
        return out;
    }
    // A hexagon outline is six lines, so one outlined cell adds 6 to this count.
    static int LinesOf(const std::vector<kit::DrawCall>& calls, kit::Color colour, int thickness) {
        int n = 0;
        for (const auto& c : Only(calls, Kind::Line))
            n += c.color == colour && c.thickness == thickness;
        return n;
    }
};

// PointAt(400, 590) puts the pointer off the field, as in most tests here, so no cell is hovered.
// The grid is 6 lines per cell over 157 cells.
TEST_F(Frame, StartsWithTheBackgroundCentredThenTheGrid) {
    TwoUnits();
    A().PointAt(400, 590);
    const auto& calls = Draw();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].kind, Kind::Picture);
    EXPECT_EQ(calls[0].x, 50);
    EXPECT_EQ(calls[0].y, 50);
    EXPECT_EQ(LinesOf(calls, kGridColour, 1), 157 * 6);
}

// Cells 6, 8, 10, 12 and 14 on row 12 get the five colours: the first three are filled at alpha
// 127 and the last two at 255. The turn mark on (8, 16) gets no fill.
TEST_F(Frame, FillsHighlightsHalfTransparentOrOpaqueAndSkipsTheTurnMark) {
    TwoUnits();
    A().PointAt(400, 590);
    const std::pair<kit::Color, int> cases[] = {
        {0x00FF99, 127}, {0xFF99FF, 127}, {0xFFFF00, 127}, {0x007F7F, 255}, {0xDF3F3F, 255}};
    int x = 6;
    // The comma operator sets the cell's highlight and moves x on by 2 in one statement.
    for (auto [colour, alpha] : cases) B().map.Cell(x, 12)->highlight = colour, x += 2;
    B().map.Cell(8, 16)->highlight = kHighlightTurn;
    const auto& calls = Draw();
    x = 6;
    for (auto [colour, alpha] : cases) {
        const auto fill = FillOf(calls, x, 12);
        ASSERT_EQ(fill.size(), 6u) << x;
        EXPECT_EQ(fill[0].color, colour);
        EXPECT_EQ(fill[0].alpha, alpha);
        x += 2;
    }
    EXPECT_TRUE(FillOf(calls, 8, 16).empty());
    EXPECT_EQ(LinesOf(calls, 0xFFFFFF, 2), 0) << "no white outlines in phase 0";
}

// Clicking the party unit under the turn command enters the giving phase and marks its six
// neighbours. Rows step by 2 straight up and down and by 1 on the slants, so from (4, 12) straight
// up is (4, 10) and up-right is (5, 11).
TEST_F(Frame, TurnCommandMarksTheNeighboursAndOutlinesTheChoices) {
    TwoUnits();
    B().command = kCommandTurn;
    A().Hover(4, 12);
    A().Click(kLeft);
    const auto& calls = Step();
    ASSERT_EQ(B().phase, kPhaseGiving);
    for (auto [x, y] : {std::pair{4, 10}, {5, 11}, {5, 13}, {4, 14}, {3, 13}, {3, 11}}) {
        EXPECT_EQ(B().map.Cell(x, y)->highlight, kHighlightTurn);
        EXPECT_TRUE(B().map.Cell(x, y)->in_range);
    }
    // Two arrow triangles on each neighbour plus the units' own arrows; white outlines
    // around the six neighbours (the unit's own cell is the yellow acting mark).
    EXPECT_EQ(LinesOf(calls, 0xFFFFFF, 2), 6 * 6);
    // Party-colour triangles: 2 arrows on each of the 6 neighbours, 12, plus 2 more, 14 in all.
    int arrows = 0;
    for (const auto& c : Only(calls, Kind::Triangle)) arrows += c.color == SideColor(kSideParty);
    EXPECT_EQ(arrows, 2 * 6 + 2);
}

TEST_F(Frame, PointerOnAnEmptyCellIsOutlinedYellow) {
    TwoUnits();
    A().Hover(8, 12);
    const auto& calls = Step();
    EXPECT_EQ(LinesOf(calls, 0xFFFF00, 2), 6);
}

// The enemy on the lower row would come after the party unit in field order, but hovering the
// party unit moves it to the end. The order is checked through the AP numbers both units draw at x
// 400 - 22.
TEST_F(Frame, HoveredUnitIsDrawnLastWithAYellowOutline) {
    A().Place(kSideParty, 0, 0, {0}, 8, 12);
    A().Place(kSideEnemy, 1, 0, {0}, 8, 14);  // lower: drawn after the first in field order
    A().Start();
    A().Hover(8, 12);
    const auto& calls = Step();
    ASSERT_EQ(B().hovered, &B().units[kSideParty][0]);
    // Each unit's AP number in its side colour; the hovered one comes last.
    int party_ap = -1, enemy_ap = -1;
    for (size_t i = 0; i < calls.size(); ++i) {
        const auto& c = calls[i];
        if (c.kind != Kind::Text || c.handle != Assets().main.handle || c.x != 400 - 22) continue;
        if (c.y == CellCentreY(12) - 10) party_ap = static_cast<int>(i);
        if (c.y == CellCentreY(14) - 10) enemy_ap = static_cast<int>(i);
    }
    ASSERT_GE(party_ap, 0);
    ASSERT_GE(enemy_ap, 0);
    // A larger index means drawn later.
    EXPECT_GT(party_ap, enemy_ap);
    EXPECT_EQ(calls[static_cast<size_t>(party_ap)].color, SideColor(kSideParty));
    EXPECT_EQ(LinesOf(calls, 0xFFFF00, 2), 6);
}

// The enemy faces 10, which picks sprite frame 5. Its picture is 64 high, centred by shifting left
// 32, with its bottom 3 pixels below the cell centre.
TEST_F(Frame, UnitPictureStandsOnItsCellAtDisplaySize) {
    TwoUnits();
    A().PointAt(400, 590);
    const auto& calls = Draw();
    const SpriteSheet& sprite = Db().jobs[0].sprite;
    bool found = false;
    for (const auto& c : Only(calls, Kind::Stretched)) {
        if (c.handle != sprite.Frame(10 / 2)) continue;  // the enemy faces 10
        found = true;
        EXPECT_EQ(c.x, CellCentreX(12) - 32);
        EXPECT_EQ(c.y2, CellCentreY(12) + 3);
        EXPECT_EQ(c.y2 - c.y, 64);
    }
    EXPECT_TRUE(found);
}

TEST_F(Frame, ObstaclesStandOnTheirCell) {
    TwoUnits();
    A().Obstacle(8, 12);
    A().PointAt(400, 590);
    const auto& calls = Draw();
    const kit::Handle rock = Assets().field_types["plain"].obstacle.Frame(0);
    auto it =
        std::find_if(calls.begin(), calls.end(), [&](const auto& c) { return c.handle == rock; });
    ASSERT_NE(it, calls.end());
    // x 42 * 8 + 48 = 384 and y 12 * 12 - 22 + 32 = 154 for the 40 × 30 rock on (8, 12).
    EXPECT_EQ(it->x, 42 * 8 + 48);
    EXPECT_EQ(it->y, 12 * 12 - 22 + 32) << "a picture below 33 pixels stands 32 lower";
}

// A defending unit gets the solid shield (sheet 1); a unit with a planned defend gets the preview
// shield (sheet 0). Both sit 12 left of the cell centre and 19 + 24 above it.
TEST_F(Frame, DefendingUnitsCarryTheSolidShieldAndMarkedOnesThePreview) {
    TwoUnits();
    B().units[kSideEnemy][0].defending = 1;
    B().AddPlan(&B().units[kSideParty][0], kPlanDefend, 0, 4, 12);
    A().PointAt(400, 590);
    const auto& calls = Draw();
    auto at = [&](const SpriteSheet& s) {
        std::vector<std::pair<int, int>> out;
        for (const auto& c : Only(calls, Kind::Picture))
            if (c.handle == s.Frame(0)) out.push_back({c.x, c.y});
        return out;
    };
    const auto preview = at(Assets().shields[0]);
    const auto solid = at(Assets().shields[1]);
    ASSERT_EQ(preview.size(), 1u);
    ASSERT_EQ(solid.size(), 1u);
    EXPECT_EQ(preview[0], (std::pair{CellCentreX(4) - 12, CellCentreY(12) - 19 - 24}));
    EXPECT_EQ(solid[0], (std::pair{CellCentreX(12) - 12, CellCentreY(12) - 19 - 24}));
}

// Three plans give one cyan outline for the move, one red outline for the attack and two blue
// triangles for the facing.
TEST_F(Frame, PlanMarkersUpToTheFirstEmptyOne) {
    TwoUnits();
    BattleUnit* party = &B().units[kSideParty][0];
    B().AddPlan(party, kPlanMove, 0, 6, 12);
    B().AddPlan(party, kPlanFacing, 4, 6, 12);
    B().AddPlan(party, kPlanAttack, 0, 10, 12);
    B().plan[5] = PlanMarker{party, kPlanMove, 0, 8, 8};  // after a gap: not drawn
    A().PointAt(400, 590);
    // Taken by value, because calls is assigned again by the second Draw.
    auto calls = Draw();
    EXPECT_EQ(LinesOf(calls, 0x00FFFF, 2), 6);
    EXPECT_EQ(LinesOf(calls, 0xFF0000, 2), 6);
    int blue = 0;
    for (const auto& c : Only(calls, Kind::Triangle)) blue += c.color == 0x0000FF;
    EXPECT_EQ(blue, 2);
    // With the attack command and the planned unit hovered, the attack marker turns pink.
    B().command = kCommandAttack;
    B().hovered = party;
    calls = Draw();
    EXPECT_EQ(LinesOf(calls, 0xFF5FDF, 2), 6);
}

struct DialogCase {
    int phase;
    int command;
    const char* title;
    kit::Color colour;
    const char* line;
};

class Dialogs : public Frame, public ::testing::WithParamInterface<DialogCase> {};

// The title sits at y 130, centred in the 400-pixel band from x 200: x = 200 + (400 - width) / 2
// in the main font. The action line sits at (250, 230) and the cancel line at y 260.
TEST_P(Dialogs, AskWithTheirTitleAndLines) {
    const DialogCase& c = GetParam();
    TwoUnits();
    B().phase = c.phase;
    B().command = c.command;
    B().acting = &B().units[kSideParty][0];
    B().dialog_open = 1;
    A().PointAt(400, 590);
    const auto& calls = Draw();
    const kit::DrawCall* title = FindText(calls, c.title);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->y, 130);
    EXPECT_EQ(title->color, c.colour);
    EXPECT_EQ(title->x,
              200 + (400 - kit::TextWidth(kit::ToSjis(c.title), Assets().main.handle)) / 2);
    const kit::DrawCall* line = FindText(calls, c.line);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->x, 250);
    EXPECT_EQ(line->y, 230);
    EXPECT_EQ(FindText(calls, "右クリック：キャンセル")->y, 260);
}

// Phase 0 with command 4 asks to end the turn, and with 5 to retire (pink title); phase 1 with
// command 3 asks to defend. Cases are named by their index.
INSTANTIATE_TEST_SUITE_P(
    Situations, Dialogs,
    ::testing::Values(DialogCase{0, 4, "ターンを終了しますか？", 0xFFFFFF,
                                 "左クリック：ターン終了"},
                      DialogCase{0, 5, "リタイアしますか？", 0xFF99FF, "左クリック：リタイア"},
                      DialogCase{1, 3, "防御しますか？", 0xFFFFFF, "左クリック：防御"}), CaseIndexName());

// Drops go one per row 28 apart from y 220; the empty middle slot takes no row, so A0 lands at 248
// rather than 276.
TEST_F(Frame, VictoryScreenListsRewardAndDropsSkippingEmptySlots) {
    TwoUnits();
    B().phase = kPhaseVictory;
    B().reward = 250;
    B().drops = {&Db().attacks[1], nullptr, &Db().attacks[0]};
    A().PointAt(400, 590);
    const auto& calls = Draw();
    const kit::DrawCall* title = FindText(calls, "正義は勝つ！");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->handle, Assets().large.handle);
    EXPECT_EQ(title->y, 130);
    const kit::DrawCall* reward = FindText(calls, "250ルナ");
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->color, 0x00BFFFu);
    EXPECT_EQ(reward->x, 220);
    EXPECT_EQ(FindText(calls, "A1")->y, 220);
    EXPECT_EQ(FindText(calls, "A0")->y, 248);
}

TEST_F(Frame, DefeatScreenGivesTheAdvice) {
    TwoUnits();
    B().phase = kPhaseDefeat;
    B().advice = kit::ToSjis("囲まれる前に動こう");
    A().PointAt(400, 590);
    const auto& calls = Draw();
    EXPECT_EQ(FindText(calls, "負ける日もあるさ")->y, 130);
    // The heading and the advice share x 220; the advice's place and font must equal the defeat
    // text box the content checker measures with.
    EXPECT_EQ(FindText(calls, "戦術アドバイス")->x, 220);
    const kit::DrawCall* advice = FindText(calls, "囲まれる前に動こう");
    ASSERT_NE(advice, nullptr);
    EXPECT_EQ(advice->color, 0x00FFFFu);
    EXPECT_EQ(advice->y, 220);
    // Where the content checker measures the advice texts.
    EXPECT_EQ(advice->x, text_box::kDefeatAdvice.x);
    EXPECT_EQ(advice->y, text_box::kDefeatAdvice.y);
    EXPECT_EQ(advice->handle, Assets().main.handle);
    EXPECT_EQ(Assets().main.size, text_box::kDefeatAdvice.font_size);
}

// Over the field the system pointer is hidden. The frame ends with the command icon 24 right of
// the pointer, then the battle cursor at the pointer's point.
TEST_F(Frame, CursorHidesTheSystemPointerOverTheFieldAndShowsTheCommandIcon) {
    TwoUnits();
    B().command = kCommandAttack;
    A().Hover(8, 12);
    auto calls = Draw();
    EXPECT_FALSE(game_.Backend().CursorShown());
    ASSERT_GE(calls.size(), 2u);
    const auto& icon = calls[calls.size() - 2];
    const auto& pointer = calls.back();
    EXPECT_EQ(icon.handle, Assets().command_icons[2].Frame(0));
    EXPECT_EQ(icon.x, 400 + 24);
    EXPECT_EQ(pointer.handle, Assets().battle_cursor.Frame(0));
    EXPECT_EQ(pointer.x, 400);
    EXPECT_EQ(pointer.y, 183);
    // No command icon on the victory screen; the system pointer again off the field.
    B().phase = kPhaseVictory;
    calls = Draw();
    EXPECT_EQ(calls.back().handle, Assets().battle_cursor.Frame(0));
    EXPECT_NE(calls[calls.size() - 2].handle, Assets().command_icons[2].Frame(0));
    A().PointAt(400, 590);
    calls = Draw();
    EXPECT_TRUE(game_.Backend().CursorShown());
    EXPECT_NE(calls.back().handle, Assets().battle_cursor.Frame(0));
}

// With the effect finished, each Draw (which also runs the animation step) shows the HP loss in
// pink and the AP loss in light blue. On the 30th frame the damage lands and the phase returns to
// command.
TEST_F(Frame, ResolutionNumbersShowForThirtyFramesBeforeTheDamageLands) {
    TwoUnits();
    RegisterEffects(B());
    BattleUnit& party = B().units[kSideParty][0];
    BattleUnit& enemy = B().units[kSideEnemy][0];
    enemy.x = 4, enemy.y = 10;  // straight ahead
    B().Rebuild();
    B().LaunchAttack(party, 0, 4, 10, false);
    B().hp_damage[0] = 7;
    B().ap_damage[0] = 2;
    B().phase = kPhaseAttack;
    B().effect.step = 9;  // the effect has finished
    const int hp = enemy.hp;
    A().PointAt(400, 590);
    // The number in its colour, last of its copies: the dark ones around it are its halo.
    auto number = [](const std::vector<kit::DrawCall>& calls, const char* text, kit::Color colour) {
        const kit::DrawCall* found = nullptr;
        for (const kit::DrawCall& c : calls)
            if (c.kind == kit::DrawCall::Kind::Text && c.text == text && c.color == colour)
                found = &c;
        return found;
    };
    auto halo = [](const std::vector<kit::DrawCall>& calls, const kit::DrawCall& n) {
        int copies = 0;
        for (const kit::DrawCall& c : calls)
            copies += c.kind == kit::DrawCall::Kind::Text && c.text == n.text && c.color == 0 &&
                      std::abs(c.x - n.x) <= 1 && std::abs(c.y - n.y) <= 1 && &c < &n;
        return copies;
    };
    for (int frame = 0; frame < 30; ++frame) {
        const auto& calls = Draw();
        const kit::DrawCall* hp_number = number(calls, "7", 0xFF99FF);
        const kit::DrawCall* ap_number = number(calls, "2", 0x00BFFF);
        ASSERT_NE(hp_number, nullptr) << frame;
        // x 42 * 4 + 69 = 237 and y 12 * 10 + 43 - 16 = 147; the AP number sits at 42 * 4 + 56 =
        // 224.
        EXPECT_EQ(hp_number->x, 42 * 4 + 69);
        EXPECT_EQ(hp_number->y, 12 * 10 + 43 - 16);
        EXPECT_EQ(halo(calls, *hp_number), 8);
        ASSERT_NE(ap_number, nullptr) << frame;
        EXPECT_EQ(ap_number->x, 42 * 4 + 56);
        EXPECT_EQ(halo(calls, *ap_number), 8);
    }
    EXPECT_EQ(B().phase, kPhaseCommand) << "the 30th drawn frame applied the damage";
    EXPECT_EQ(B().units[kSideEnemy][0].hp, hp - 7);
}

// AP -1 bars the second member, so P1 is grey. The pointer at y 15 + 15 * 6 + 2 lies on row 6 with
// the roster cursor, and that row's "戦闘開始" turns green.
TEST_F(Frame, SortiePanelListsTheRosterAndThePlacementsLeft) {
    A().Player().party[0] = BattleUnit{};
    BattleUnit& member = A().Player().party[0];
    member.person = &Db().persons[0];
    member.job = &Db().jobs[0];
    BuildUnit(member);
    BattleUnit& barred = A().Player().party[1];
    barred.person = &Db().persons[1];
    barred.job = &Db().jobs[0];
    BuildUnit(barred);
    barred.ap = -1;
    B().phase = kPhaseSortie;
    B().placements_left = 2;
    B().roster_cursor = 6;
    A().PointAt(20, 15 + 15 * 6 + 2);
    const auto& calls = Draw();
    EXPECT_EQ(FindText(calls, "P0")->color, 0xFFFFFFu);
    EXPECT_EQ(FindText(calls, "P1")->color, 0x7F7F7Fu);
    EXPECT_EQ(FindText(calls, "―――")->y, 15 + 30);
    EXPECT_EQ(FindText(calls, "戦闘開始")->color, 0x00FF99u);
    const kit::DrawCall* left = FindText(calls, "あと2人");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->x, 13);
    EXPECT_EQ(left->y, 320);
    EXPECT_EQ(left->handle, Assets().large.handle);
    EXPECT_NE(FindText(calls, "撤退"), nullptr);
    EXPECT_NE(FindText(calls, "ユニット\n切り替え"), nullptr);
    EXPECT_EQ(FindText(calls, "ターン0"), nullptr)
        << "the sortie panel takes the command panel's place";
}

}  // namespace
