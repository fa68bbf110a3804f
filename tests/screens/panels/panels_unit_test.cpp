/*
 * Checks the unit status panel, the attack panel and panel::Signed against the PanelTest draw log.
 * Attack and Unit build fixed values: an attack of power 12 costing 4 AP, and a unit with 40/40
 * HP, 5 of 8 AP, move cost 3 and turn cost 1. Each test then changes only the field it is about.
 * Tests draw at a fixed corner and read texts, colours and pictures at offsets from it. Loops
 * clear the log before each case, so a match cannot come from an earlier draw.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/tables/database.h"
#include "data/tables/specials.h"
#include "data/units/battle_unit.h"
#include "panels_fixture.h"
#include "screens/panels/attack_panel.h"
#include "screens/panels/panel_style.h"
#include "screens/panels/unit_status_panel.h"

namespace {

constexpr kit::Color kWhite = 0xFFFFFF, kBlue = 0x00BFFF, kCyan = 0x00FFFF, kPink = 0xFF99FF,
                     kGreen = 0x00FF99, kGold = 0xFFD700, kGrey = 0x7F7F7F;

// Level 2, weight 3, power 12, AP cost 4 and stop 1 are fixed; only the number, name, weapon kind
// and attribute vary.
AttackDef Attack(int number, const char* name_utf8, int weapon, int attribute) {
    AttackDef a;
    a.number = number;
    a.name = kit::ToSjis(name_utf8);
    a.weapon_kind = weapon;
    a.attribute = attribute;
    a.level = 2;
    a.weight = 3;
    a.power = 12;
    a.ap_cost = 4;
    a.stop = 1;
    return a;
}

BattleUnit Unit() {
    BattleUnit u;
    u.id = 0;
    u.name = kit::ToSjis("アリア");
    u.job_name = kit::ToSjis("剣士");
    u.max_hp = 40;
    u.hp = 40;
    u.max_ap = 8;
    u.ap = 5;
    u.ap_plus = 3;
    u.defence = 4;
    u.move_cost = 3;
    u.turn_cost = 1;
    return u;
}

class UnitStatusPanel : public PanelTest {
  protected:
    static constexpr int kX = 222, kY = 370;
};

// The text stays 40/40 in every case, so the colour follows hp_ratio and not hp against max_hp:
// blue at 1.0, green from 0.5, gold from 0.25 and pink below that.
TEST_F(UnitStatusPanel, HpColourByTheShareLeft) {
    const std::pair<double, kit::Color> cases[] = {
        {1.0, kBlue},  {0.99, kGreen}, {0.5, kGreen}, {0.49, kGold},
        {0.25, kGold}, {0.24, kPink},  {0.0, kPink},
    };
    for (auto [ratio, color] : cases) {
        ClearLog();
        BattleUnit u = Unit();
        u.hp_ratio = ratio;
        DrawUnitStatusPanel(kX, kY, u);
        EXPECT_EQ(TextAt(kX + 44, kY + 20), "40/40");
        EXPECT_EQ(ColorAt(kX + 44, kY + 20), color) << "ratio " << ratio;
    }
}

TEST_F(UnitStatusPanel, CostsTurnPinkWhenTheApIsShort) {
    // Move costs 3, a turn 1, defending 2.
    struct Case {
        int ap;
        kit::Color move, turn, defend;
    };
    // A cost turns blue once AP reaches it. With AP 2, the turn (1) and defending (2) are
    // affordable, but the move (3) is not.
    const Case cases[] = {
        {0, kPink, kPink, kPink},
        {1, kPink, kBlue, kPink},
        {2, kPink, kBlue, kBlue},
        {3, kBlue, kBlue, kBlue},
    };
    for (const Case& c : cases) {
        ClearLog();
        BattleUnit u = Unit();
        u.ap = c.ap;
        DrawUnitStatusPanel(kX, kY, u);
        EXPECT_EQ(TextAt(kX + 49, kY + 130), "3");
        EXPECT_EQ(TextAt(kX + 49, kY + 170), "2");
        EXPECT_EQ(ColorAt(kX + 49, kY + 130), c.move) << "AP " << c.ap;
        EXPECT_EQ(ColorAt(kX + 49, kY + 150), c.turn) << "AP " << c.ap;
        EXPECT_EQ(ColorAt(kX + 49, kY + 170), c.defend) << "AP " << c.ap;
    }
}

TEST_F(UnitStatusPanel, BasicValuesAndJobSpecials) {
    Db().job_specials[1].name = kit::ToSjis("迅速");
    Db().job_specials[3].name = kit::ToSjis("鉄壁");
    BattleUnit u = Unit();
    // A -1 shows grey dashes, 1 shows the bare name of job_specials[1], and 32 shows the name of
    // job_specials[3] followed by 2.
    u.job_specials = {-1, 1, 32};
    DrawUnitStatusPanel(kX, kY, u);
    EXPECT_EQ(TextAt(kX, kY + 60), "ＡＰ＋3");
    EXPECT_EQ(TextAt(kX, kY + 80), "防御力：4");
    EXPECT_EQ(TextAt(kX + 44, kY + 40), "5/8");
    EXPECT_EQ(ColorAt(kX + 44, kY + 40), kWhite);
    EXPECT_EQ(TextAt(kX + 110, kY + 110), "◇特殊能力");
    const std::tuple<int, const char*, kit::Color> specials[] = {
        {130, "・――――", kGrey}, {150, "・迅速", kCyan}, {170, "・鉄壁2", kCyan}};
    for (auto [dy, label, color] : specials) {
        EXPECT_EQ(TextAt(kX + 110, kY + dy), label);
        EXPECT_EQ(ColorAt(kX + 110, kY + dy), color) << label;
    }
}

TEST_F(UnitStatusPanel, AttackSlotsWithIconsCentredOnTheFont) {
    BattleUnit u = Unit();
    u.attacks[0] = Attack(5, "一閃", 2, 4);
    u.attacks[2] = Attack(6, "雷鳴", 3, 1);
    u.selected_slot = 2;
    // 24-pixel icons lifted by (24 - font size) / 2.
    for (auto [font_size, lift] : {std::pair{16, 4}, std::pair{20, 2}}) {
        ClearLog();
        // The font size is changed on the shared assets and stays 20 for the text checks after the
        // loop.
        Assets().medium.size = font_size;
        DrawUnitStatusPanel(kX, kY, u);
        // With font 16 the lift is (24 - 16) / 2 = 4, and with 20 it is 2. Slot i's row is at dy
        // 28 + 28 * i, so slot 2 sits at 84.
        EXPECT_TRUE(PictureAt(kX + 126, kY + 28 - lift, Assets().weapon_icons[2].Frame(0)))
            << "font " << font_size;
        EXPECT_TRUE(PictureAt(kX + 154, kY + 28 - lift, Assets().attribute_icons[4].Frame(0)));
        EXPECT_TRUE(PictureAt(kX + 126, kY + 84 - lift, Assets().weapon_icons[3].Frame(0)));
    }
    // Names after the weapon icon's width (24); the selected slot green, an empty one grey.
    EXPECT_EQ(TextAt(kX + 110, kY), "◇武器・技");
    EXPECT_EQ(TextAt(kX + 183, kY + 28), "一閃");
    EXPECT_EQ(ColorAt(kX + 183, kY + 28), kWhite);
    EXPECT_EQ(TextAt(kX + 126, kY + 56), "―――――――");
    EXPECT_EQ(ColorAt(kX + 126, kY + 56), kGrey);
    EXPECT_EQ(TextAt(kX + 183, kY + 84), "雷鳴");
    EXPECT_EQ(ColorAt(kX + 183, kY + 84), kGreen);
}

class AttackPanel : public PanelTest {
  protected:
    static constexpr int kX = 40, kY = 60;
};

TEST_F(AttackPanel, PowerBonusIsTheExtraDamageTimesTheMasteryLevel) {
    struct Case {
        SpecialCodes specials;
        int extra;
        const char* power;
    };
    // Weapon kind 2 reads weapon_bonus[2]. Extra 3 at mastery level 2 gives 3 * 2 = 6, and the
    // pair {61, 73} gives 3 * 3 = 9.
    const Case cases[] = {
        {{72, -1, -1}, 3, "12＋6"},                              // kind 7 level 2
        {{70, -1, -1}, 3, "12＋3"},                              // level 0: the extra damage once
        {{-1, -1, -1}, 3, "12＋3"}, {{61, 73, -1}, 3, "12＋9"},  // the mastery need not come first
        {{72, -1, -1}, 0, "12＋0"},
    };
    for (const Case& c : cases) {
        ClearLog();
        AttackDef a = Attack(5, "一閃", 2, 0);
        a.specials = c.specials;
        BattleUnit u = Unit();
        u.weapon_bonus[2] = c.extra;
        u.weapon_bonus[0] = 50;  // another weapon kind's bonus never counts
        DrawAttackPanel(kX, kY, a, &u);
        EXPECT_EQ(TextAt(kX + 49, kY + 68), c.power) << c.specials[0] << " extra " << c.extra;
        EXPECT_EQ(ColorAt(kX + 49, kY + 68), kCyan);
    }
}

TEST_F(AttackPanel, WithoutAUnitEverythingIsPlain) {
    Db().attack_specials[6].name = kit::ToSjis("消耗");
    AttackDef a = Attack(5, "一閃", 2, 4);
    a.specials = {63, -1, -1};
    // No unit is passed, so power shows a bare 12 with no bonus, and the AP cost stays white
    // instead of being checked against AP.
    DrawAttackPanel(kX, kY, a);
    EXPECT_TRUE(PictureAt(kX, kY, Assets().weapon_icons[2].Frame(0)));
    EXPECT_TRUE(PictureAt(kX + 28, kY, Assets().attribute_icons[4].Frame(0)));
    // Code 63 is drawn as the name of attack_specials[6] followed by 3.
    const std::tuple<int, int, const char*, kit::Color> texts[] = {
        {0, 28, "一閃", kWhite},       {0, 48, "Ｌｖ：", kWhite},  {44, 48, "2", kWhite},
        {61, 48, "重量：", kWhite},    {105, 48, "3", kWhite},
        {0, 68, "威力：", kWhite},     {49, 68, "12", kCyan},      {0, 88, "足止：", kWhite},
        {49, 88, "1", kWhite},         {0, 108, "消費：", kWhite}, {49, 108, "4", kWhite},
        {0, 128, "◇特殊能力", kWhite}, {0, 148, "・消耗3", kCyan}, {0, 168, "・――――", kGrey},
    };
    for (auto [dx, dy, text, color] : texts) {
        EXPECT_EQ(TextAt(kX + dx, kY + dy), text);
        EXPECT_EQ(ColorAt(kX + dx, kY + dy), color) << text;
    }
}

// Texts side by side never run together, whatever their width: a value starts inside its
// label's "：" cell, and the next label keeps half a character from the value before it,
// at the laid-out x while the value is short enough.
TEST_F(AttackPanel, LevelAndWeightReadApart) {
    struct Case {
        int level;
        int weight_x;
    };
    // Test font: "Ｌｖ：" 48 wide, value from 44, digits 8 wide, gap 8.
    for (const Case& c : {Case{2, 61}, Case{10, 68}, Case{12345, 92}}) {
        ClearLog();
        AttackDef a = Attack(5, "一閃", 2, 4);
        a.level = c.level;
        DrawAttackPanel(kX, kY, a);
        EXPECT_EQ(TextAt(kX + 44, kY + 48), std::to_string(c.level));
        // The weight label sits at the larger of 61 and 44 + 8 * digits + 8. Level 2 gives 60, so
        // the label stays at 61; level 10 gives 68; level 12345 gives 44 + 40 + 8 = 92.
        EXPECT_EQ(TextAt(kX + c.weight_x, kY + 48), "重量：") << c.level;
        EXPECT_EQ(TextAt(kX + c.weight_x + 44, kY + 48), "3") << c.level;
    }
}

TEST_F(AttackPanel, ApCostShowsWhetherTheUnitCanPay) {
    const AttackDef a = Attack(5, "一閃", 2, 4);  // costs 4
    // Pink only when AP is below the cost of 4; AP equal to the cost already counts as enough.
    for (auto [ap, color] : {std::pair{3, kPink}, std::pair{4, kBlue}, std::pair{9, kBlue}}) {
        ClearLog();
        BattleUnit u = Unit();
        u.ap = ap;
        DrawAttackPanel(kX, kY, a, &u);
        EXPECT_EQ(ColorAt(kX + 49, kY + 108), color) << "AP " << ap;
    }
}

TEST_F(AttackPanel, UnitAttackPanelOfAnEmptySlotDrawsNothing) {
    Db().attacks[5] = Attack(5, "一閃", 2, 4);
    BattleUnit u = Unit();
    u.attacks[0] = Db().attacks[5];
    u.attacks[2] = Db().attacks[5];
    // Slot 1 is empty while its neighbours hold attacks, so the log must stay empty rather than
    // show a neighbouring slot.
    u.selected_slot = 1;
    DrawUnitAttackPanel(503, 365, u);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(AttackPanel, UnitAttackPanelShowsTheTablesAttackAndRange) {
    // The panel draws the database entry for the slot's attack number, not the unit's copy. The
    // copy's name 写し is never drawn, and the range diagram follows the table's upward range rather
    // than the copy's downward one.
    AttackDef& table = Db().attacks[5] = Attack(5, "一閃", 2, 4);
    table.range = {{{0, 0}, {0, -2}}};
    BattleUnit u = Unit();
    u.attacks[1] = table;
    u.attacks[1].name = kit::ToSjis("写し");
    u.attacks[1].range = {{{0, 0}, {0, 2}}};  // turned to face down
    u.selected_slot = 1;
    DrawUnitAttackPanel(503, 365, u);
    EXPECT_EQ(TextAt(503, 393), "一閃");
    EXPECT_EQ(FindText("写し"), nullptr);
    EXPECT_EQ(TextAt(503 + 49, 365 + 68), "12＋0");  // drawn for the unit
    // The range diagram beside it: the target cell one step above the attacker.
    const auto targets = Of(Kind::Triangle, 0xDF3F3F);
    ASSERT_EQ(targets.size(), 6u);
    EXPECT_EQ(targets[0].x, 503 + 125 + 76);
    EXPECT_EQ(targets[0].y, 365 + 160 - 16);
}

TEST(PanelSigned, SignedValues) {
    // The expression -2147483647 - 1 spells the most negative int, since 2147483648 alone does not
    // fit an int literal; its full magnitude must still print.
    const std::pair<int, const char*> cases[] = {
        {5, "+5"}, {-3, "－3"}, {0, "0"}, {-2147483647 - 1, "－2147483648"}};
    for (auto [value, text] : cases) EXPECT_EQ(kit::ToUtf8(panel::Signed(value)), text);
}

}  // namespace
