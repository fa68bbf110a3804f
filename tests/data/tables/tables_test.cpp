// The person, job and attack tables, the special tables and the derived values, loaded
// through GameDatabase::LoadAll from small content trees.
#include <gtest/gtest.h>

#include "data/tables/content_fixture.h"
#include "data/tables/specials.h"
#include "kit/image_header.h"

namespace {

using Tables = ContentTest;

// Pairs are the totals of both legs, column first.
std::vector<std::pair<int, int>> Offsets(const CellPattern& pattern) {
    std::vector<std::pair<int, int>> out;
    for (const PatternCell& cell : pattern) out.emplace_back(cell.Column(), cell.Row());
    return out;
}

// Row 0 is name, weapon kind, attribute and effect. Row 1 is level, weight, power, AP cost, stop
// and a sixth value. Row 2 is three special codes and the price. "Slash_2" splits into Slash and
// variant 2, and "Bomb_3_7" into Bomb and 3.
TEST_F(Tables, AttackFieldsEffectTextAndGaps) {
    WriteTable("data/csv/at/at_8.csv",
               AttackTable("炎の剣,2,3,Slash_2", "3,4,30,5,2,9", "71,-1,,250"));
    WriteTable("data/csv/at/at_9.csv", AttackTable("突き,1,1,Thrust", "1,1,1,1,1,1", "-1,-1,-1,0"));
    WriteTable("data/csv/at/at_10.csv", AttackTable("名だけ,4", "", "", {}));
    WriteTable("data/csv/at/at_11.csv",
               AttackTable("x,0,0,Bomb_3_7", "", "55,-1,-1,0", {{15, 3}, {18, 4}, {20, 3}}));
    // The Shift-JIS explanation with CR LF comes back with LF breaks and no final break. An attack
    // with no file gets an empty string.
    WriteFile("data/exp/at/at_8.txt", kit::ToSjis("一行目\r\n二行目\r\n"));
    const GameDatabase& db = Load();

    // Attacks are indexed by number. Slot 7 has no file, so it keeps number -1 and Attack returns
    // null for it.
    EXPECT_EQ(db.Attack(7), nullptr);  // a gap does not stop the enumeration
    EXPECT_EQ(db.attacks[7].number, -1);
    const AttackDef& a = *db.Attack(8);
    EXPECT_EQ(a.number, 8);
    EXPECT_EQ(kit::ToUtf8(a.name), "炎の剣");
    EXPECT_EQ(a.weapon_kind, 2);
    EXPECT_EQ(a.attribute, 3);
    EXPECT_EQ(a.effect_name, "Slash");
    EXPECT_EQ(a.effect_variant, 2);
    EXPECT_EQ((std::array{a.level, a.weight, a.power, a.ap_cost, a.stop, a.row1_sixth}),
              (std::array{3, 4, 30, 5, 2, 9}));
    EXPECT_EQ(a.specials, (std::array<SpecialCode, 3>{71, -1, 0}));  // empty cell: kind 0
    EXPECT_EQ(a.price, 250);
    // The default mark at row 17, column 3 lies two rows ahead of the origin at row 19, so the
    // range is (0, -2).
    EXPECT_EQ(Offsets(a.range), (std::vector<std::pair<int, int>>{{0, -2}}));
    EXPECT_EQ(a.reach, 0);
    EXPECT_EQ(kit::ToUtf8(db.attack_explanations[8]), "一行目\n二行目");
    EXPECT_EQ(db.attack_explanations[9], "");

    EXPECT_EQ(db.Attack(9)->effect_name, "Thrust");
    EXPECT_EQ(db.Attack(9)->effect_variant, 0);
    const AttackDef& bare = *db.Attack(10);
    // A row 0 with only name and weapon kind leaves attribute 0 and no effect, and an empty row 2
    // reads three zeros.
    EXPECT_EQ(bare.attribute, 0);
    EXPECT_EQ(bare.effect_name, "");
    EXPECT_EQ(bare.effect_variant, 0);
    EXPECT_EQ(bare.specials, (std::array<SpecialCode, 3>{0, 0, 0}));

    const AttackDef& moved = *db.Attack(11);
    EXPECT_EQ(moved.effect_name, "Bomb");
    EXPECT_EQ(moved.effect_variant, 3);
    // Attack codes are normalised: 55 is kind 5, which carries no level, so it is stored as 50.
    EXPECT_EQ(moved.specials, (std::array<SpecialCode, 3>{50, -1, -1}));
    EXPECT_EQ(moved.range, (CellPattern{{{0, 0}, {0, -4}}, {{1, -1}, {0, 0}}, {{0, 0}, {0, 1}}}));
    // Kind 5 moves the range so its first cell, (0, -4), sits on the target. (1, -1) becomes (1,
    // 3) and (0, 1) becomes (0, 5).
    EXPECT_EQ(Offsets(moved.area), (std::vector<std::pair<int, int>>{{0, 0}, {1, 3}, {0, 5}}));
    EXPECT_TRUE(moved.special_flags[kRangeArea]);
}

TEST_F(Tables, JobFieldsIconCellsAndPicture) {
    const std::string row0 = "剣士,30,8,5,2,1,12";
    // Row 0 is name, HP, AP, AP plus, move cost, turn cost and weight capacity. Row 1 is three
    // specials and the price. Row 2 is six level limits, then two icon kinds. Row 3 is six
    // resistances.
    WriteTable("data/csv/jb/jb_0.csv",
               JobTable(row0, "1,20,-1,500", "1,2,3,4,5,6", "1,-2,0,0,0,5"));
    WriteTable("data/csv/jb/jb_1.csv", JobTable(row0, "", "1,1,1,1,1,1,3,", ""));
    WriteTable("data/csv/jb/jb_2.csv", JobTable(row0, "", "1,1,1,1,1,1,,4", ""));
    WriteTable("data/csv/jb/jb_3.csv", JobTable(row0, "", "1,1,1,1,1,1,-1,0", ""));
    WriteFile("data/graph/ch/jb_0.png", kit::EncodeSolidPng(192, 32, 0));
    WriteFile("data/graph/ch/jb_1.png", kit::EncodeSolidPng(384, 96, 0));
    WriteFile("data/exp/jb/jb_0.txt", "Leads.\r\n");
    const GameDatabase& db = Load();

    const JobDef& j = *db.Job(0);
    EXPECT_EQ(kit::ToUtf8(j.name), "剣士");
    EXPECT_EQ((std::array{j.hp, j.ap, j.ap_plus, j.move_cost, j.turn_cost, j.weight_capacity}),
              (std::array{30, 8, 5, 2, 1, 12}));
    EXPECT_EQ(j.specials, (std::array<SpecialCode, 3>{1, 20, -1}));  // no normalising
    EXPECT_EQ(j.price, 500);
    EXPECT_EQ(j.level_limits, (std::array{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(j.resistances, (std::array{1, -2, 0, 0, 0, 5}));
    EXPECT_EQ(Offsets(j.move_pattern), (std::vector<std::pair<int, int>>{{0, -2}}));
    EXPECT_EQ(db.job_explanations[0], "Leads.");

    // Icon kinds are row 2, columns 6 and 7. A missing or empty cell reads -1, and a written -1 or
    // 0 stays as it is.
    const std::pair<int, std::array<int, 2>> icons[] = {
        {0, {-1, -1}}, {1, {3, -1}}, {2, {-1, 4}}, {3, {-1, 0}}};
    for (auto [n, kinds] : icons) EXPECT_EQ(db.Job(n)->icon_kinds, kinds) << "job " << n;

    struct Sheet {
        int job, frame_w, frame_h, shown_w, shown_h;
    };
    // A sheet is six frames across. A 192 by 32 picture gives 32-pixel frames shown at 64 by 64. A
    // 384 by 96 picture gives 64 by 96 frames shown at that same size.
    for (Sheet s : {Sheet{0, 32, 32, 64, 64}, Sheet{1, 64, 96, 64, 96}}) {
        const SpriteSheet& sheet = db.Job(s.job)->sprite;
        EXPECT_EQ(sheet.count, 6);
        EXPECT_TRUE(sheet.Loaded());
        EXPECT_EQ((std::array{sheet.frame_width, sheet.frame_height, sheet.display_width,
                              sheet.display_height}),
                  (std::array{s.frame_w, s.frame_h, s.shown_w, s.shown_h}));
    }
    EXPECT_TRUE(db.Job(2)->sprite.frames.empty());  // no picture: an empty sheet
}

TEST_F(Tables, PersonsAndTheirReload) {
    // Row 0 is name, HP bonus and defence, row 1 is six extra damage values, and row 2 begins with
    // row2_first.
    WriteTable("data/csv/ps/ps_0.csv", {"アレン,5,3", "10,0,0,0,0,20", "7"});
    WriteTable("data/csv/ps/ps_2.csv", {"敵"});
    WriteFile("data/graph/ch/ps_0.png", kit::EncodeSolidPng(192, 32, 0));
    GameDatabase& db = Load();
    const PersonDef& p = *db.Person(0);
    EXPECT_EQ(kit::ToUtf8(p.name), "アレン");
    EXPECT_EQ(p.hp_bonus, 5);
    EXPECT_EQ(p.defence, 3);
    EXPECT_EQ(p.extra_damage, (std::array{10, 0, 0, 0, 0, 20}));
    EXPECT_EQ(p.row2_first, 7);
    EXPECT_EQ(p.face, 0);
    EXPECT_EQ(p.sprite.display_height, 64);
    // Person 1 has no file, and -1 and 150 fall outside the table, so all three give null.
    EXPECT_EQ(db.Person(1), nullptr);
    EXPECT_EQ(db.Person(-1), nullptr);
    EXPECT_EQ(db.Person(150), nullptr);

    // A saved game reloads the party from the files; the face picture stays.
    db.persons[0].hp_bonus = 99;
    db.persons[0].face = 42;
    db.persons[2].hp_bonus = 99;
    WriteTable("data/csv/ps/ps_1.csv", {"新顔"});
    // The range -5..2 is clipped at 0 and stops before 2. Persons 0 and 1 are read again: hp_bonus
    // returns to 5 and the new ps_1 appears, while face keeps its value in memory and person 2 is
    // untouched.
    db.LoadPersons(-5, 2);
    EXPECT_EQ(db.Person(0)->hp_bonus, 5);
    EXPECT_EQ(db.Person(0)->face, 42);
    EXPECT_NE(db.Person(1), nullptr);
    EXPECT_EQ(db.persons[2].hp_bonus, 99);  // outside the range
    db.LoadPersons(149, 500);               // clamped to the table
}

TEST_F(Tables, SpecialTablesAndDerivedValues) {
    // Each row holds the name and description of one kind. The job file has two rows, so kind 2
    // keeps an empty name.
    WriteTable("data/csv/at/at_special.csv", {"背後,d0", "貫通,d1", "曲射,d2", "直線,d3", "範囲,d4",
                                              "射程,d5", "消耗,d6", "熟練,d7", "余分,x"});
    WriteTable("data/csv/jb/jb_special.csv", {"壁,a", "自由,b"});
    WriteTable("data/csv/jb/jb_4.csv", JobTable("j,1,1,1,1,1,1", "1,32,12,0", "", ""));
    WriteTable("data/csv/at/at_0.csv", AttackTable("a", "", "-1,-1,43,0"));
    WriteTable("data/csv/at/at_1.csv", AttackTable("b", "", "12,34,66,0"));
    const GameDatabase& db = Load();

    EXPECT_EQ(kit::ToUtf8(db.attack_specials[7].name), "熟練");
    EXPECT_EQ(db.attack_specials[7].description, "d7");
    EXPECT_EQ(kit::ToUtf8(db.job_specials[1].name), "自由");
    EXPECT_EQ(db.job_specials[2].name, "");
    // Code 34 is kind 3, the fourth row, so the label is that row's name followed by the level
    // digit 4.
    EXPECT_EQ(kit::ToUtf8(SpecialLabel(34, db.attack_specials)), "・直線4");

    // Job codes 1, 32 and 12 set kind 1 from the bare 1 and kind 3 from 32. 12 lies in 10..29 and
    // sets nothing.
    EXPECT_EQ(db.Job(4)->special_flags, (std::array{false, true, false, true}));
    EXPECT_EQ(db.Attack(0)->special_flags[kHexArea], true);
    // Codes 12, 34 and 66 set only kinds 3 and 6.
    EXPECT_EQ(db.Attack(1)->special_flags,
              (std::array{false, false, false, true, false, false, true, false}));
    EXPECT_EQ(db.Attack(1)->area.size(), 1u);  // 12 decides: a single cell
    // largest_area is the biggest area over all loaded attacks: the 19-cell hexagon of code 43.
    EXPECT_EQ(db.largest_area, 19);
}

// Values outside their ranges are fitted at load so nothing later indexes past a table.
TEST_F(Tables, OutOfRangeValuesAreFittedAtLoad) {
    // Weapon kind 6 and attribute -1 become 0, while 5 is kept for both. An AP cost below 1
    // becomes 1. Codes 150 and -5 become -1, while 34 and 99 stay.
    WriteTable("data/csv/at/at_0.csv", AttackTable("a,6,-1,Shoot", "1,1,1,0", "150,-5,34,0"));
    WriteTable("data/csv/at/at_1.csv", AttackTable("b,5,5,Shoot", "1,1,1,-3", "99,-1,-1,0"));
    WriteTable("data/csv/jb/jb_0.csv",
               JobTable("j,1,1,1,0,-2,1", "100,-7,3,0", "0,0,0,0,0,0,9,-2", ""));
    const GameDatabase& db = Load();
    const AttackDef& a = *db.Attack(0);
    EXPECT_EQ(a.weapon_kind, 0);
    EXPECT_EQ(a.attribute, 0);
    EXPECT_EQ(a.ap_cost, 1);
    EXPECT_EQ(a.specials, (std::array<SpecialCode, 3>{-1, -1, 34}));
    // The kept 34 still builds a four-cell line.
    EXPECT_EQ(a.area.size(), 4u);
    const AttackDef& b = *db.Attack(1);
    EXPECT_EQ((std::array{b.weapon_kind, b.attribute, b.ap_cost}), (std::array{5, 5, 1}));
    EXPECT_EQ(b.specials[0], 99);
    // Move and turn costs below 1 become 1, codes 100 and -7 become -1, and icon kinds 9 and -2
    // become -1.
    const JobDef& j = *db.Job(0);
    EXPECT_EQ(j.move_cost, 1);
    EXPECT_EQ(j.turn_cost, 1);
    EXPECT_EQ(j.specials, (std::array<SpecialCode, 3>{-1, -1, 3}));
    EXPECT_EQ(j.icon_kinds, (std::array{-1, -1}));
}

// Two calls to Db return the same address.
TEST(GameDatabaseInstance, IsOneForTheRun) { EXPECT_EQ(&Db(), &Db()); }

}  // namespace
