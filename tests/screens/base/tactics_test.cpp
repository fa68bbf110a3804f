// The tactics guide: the page of a title is shown only while the title is hovered, and
// each page's sections, texts and illustration.
#include "screens/base/tactics.h"

#include <gtest/gtest.h>

#include <vector>

#include "sub_screen_fixture.h"

namespace {

// Colour the section numbers are drawn in; the first test picks them out at x 235 by this colour.
constexpr kit::Color kGold = 0xFFD700;

// Top y of the i-th title in the list: rows sit 28 pixels apart from y 28, so title 0 is at 28 and
// title 8 at 252; the tests hover 5 pixels below a row's top to land inside it, and TitleRow(9)
// and TitleRow(11) fall below the nine titles.
int TitleRow(int i) { return 28 + 28 * i; }

// Builds one person, one job, one attack and party member 0 before the screen opens; the unit
// window on the AP page later reads "リオ/剣士" from that member.
class Tactics : public SubScreenTest {
  protected:
    Tactics() {
        MakePerson(0, "リオ");
        MakeJob(1, "剣士", 10);
        MakeAttack(0, "斬撃", 0, 1, 3);
        MakeMember(0, 0, 1, {0, -1, -1});
        // Opened last, so the screen starts with the person, job, attack and member made above
        // already in place.
        Open(std::make_unique<TACTICS>());
    }
    // Texts drawn in the right window (x 220 and beyond, above the lower panel), in order.
    std::vector<std::string> PageTexts() {
        std::vector<std::string> out;
        for (const auto& c : Calls())
            if (c.kind == Kind::Text && c.x >= 220 && c.y < 360) out.push_back(kit::ToUtf8(c.text));
        return out;
    }
    // Texts drawn at x with the colour, in order.
    std::vector<std::string> TextsAt(int x, kit::Color color) {
        // Matches x exactly, so numbers at 235 and headings at 265 are kept apart; y below 360
        // leaves out the lower panel.
        std::vector<std::string> out;
        for (const auto& c : Calls())
            if (c.kind == Kind::Text && c.x == x && c.color == color && c.y < 360)
                out.push_back(kit::ToUtf8(c.text));
        return out;
    }
    // True when every drawn text sits in the title column at x 30; any page text makes it false,
    // and a frame with no text counts as true.
    bool OnlyTitlesDrawn() {
        for (const auto& c : Calls())
            if (c.kind == Kind::Text && c.x != 30) return false;
        return true;
    }
};

// For each of the nine titles in list order: hovering its row turns the title green, and its page
// shows the section numbers in gold at x 235 and their headings in white at x 265, both in order.
TEST_F(Tactics, EachTitleShowsItsSectionsWhileHovered) {
    struct Case {
        const char* title;
        std::vector<std::string> numbers, headings;
    };
    const Case pages[] = {
        {"戦闘について", {"①", "②", "③"}, {"戦闘の勝敗", "ターンの順番", "戦闘中のコマンド"}},
        {"ＡＰについて①", {"①", "②", "③"}, {"概要", "ＡＰゲージ", "ＡＰステータス"}},
        {"ＡＰについて②", {"④"}, {"戦闘で有利に立ち回るには"}},
        {"職業について①", {"①", "②", "③"}, {"概要", "基本情報", "消費ＡＰ"}},
        {"職業について②", {"④", "⑤", "⑥", "⑦"}, {"技", "特殊能力", "属性耐性", "装備可能レベル"}},
        {"技について①", {"①", "②"}, {"概要", "武器ごとの特徴"}},
        {"技について②", {"③"}, {"技情報"}},
        {"属性について", {"①", "②"}, {"概要", "属性耐性"}},
        {"得意武器について", {"①", "②"}, {"概要", "追加ダメージ"}},
    };
    // The count 9 matches the entries of pages; SCOPED_TRACE tags each failure with the page's
    // title.
    for (int i = 0; i < 9; ++i) {
        const Case& page = pages[i];
        SCOPED_TRACE(page.title);
        Hover(100, TitleRow(i) + 5);
        EXPECT_EQ(TextAt(30, TitleRow(i)), page.title);
        EXPECT_EQ(ColorAt(30, TitleRow(i)), 0x00FF99u);
        EXPECT_EQ(TextsAt(235, kGold), page.numbers);
        EXPECT_EQ(TextsAt(265, 0xFFFFFF), page.headings);
        // Every gold section number is drawn in the large font.
        for (const auto& c : Calls()) {
            if (c.kind != Kind::Text || c.x != 235 || c.color != kGold) continue;
            EXPECT_EQ(c.handle, Assets().large.handle);
        }
    }
}

// First makes sure a page is shown, then tries four points: right of the list, the empty rows 9
// and 11 below the titles, and x 10 left of the list on row 1; each must leave the titles alone on
// screen.
TEST_F(Tactics, PageClearsOffTheListAndOnTheEmptyRows) {
    Hover(100, TitleRow(0) + 5);
    ASSERT_FALSE(OnlyTitlesDrawn());
    for (auto [x, y] : {std::pair{300, 100}, std::pair{100, TitleRow(9) + 5},
                        std::pair{100, TitleRow(11) + 5}, std::pair{10, TitleRow(1) + 5}}) {
        Hover(x, y);
        EXPECT_TRUE(OnlyTitlesDrawn()) << x << "," << y;
        // Exactly nine texts: the titles, and nothing from any page.
        EXPECT_EQ(Of(Kind::Text).size(), 9u);
    }
}

TEST_F(Tactics, BattlePageTextsInOrderAndColour) {
    Hover(100, TitleRow(0) + 5);
    const std::vector<std::string> expected{"①",
                                            "戦闘の勝敗",
                                            "敵対ユニットを全滅させれば勝利、",
                                            "味方ユニットが全滅すれば敗北です。",
                                            "②",
                                            "ターンの順番",
                                            "自軍",
                                            "敵軍",
                                            "敵軍",
                                            "友軍",
                                            "→",
                                            "→",
                                            "→",
                                            "③",
                                            "戦闘中のコマンド",
                                            "方向転換",
                                            "：ユニットの方向を変えます",
                                            "移動",
                                            "：ユニットを移動させます",
                                            "攻撃",
                                            "：装備している技で攻撃します",
                                            "防御",
                                            "：次の自分のターンまで防御します",
                                            "ターン終了",
                                            "：自分のターンを終了します",
                                            "自動戦闘",
                                            "：自動戦闘のOn／Offを切り替えます",
                                            "リタイア",
                                            "：戦闘を中断して編成画面に戻ります"};
    // The whole right window is compared, so the turn-order names and the three arrows count too,
    // and any added or moved text changes the result.
    EXPECT_EQ(PageTexts(), expected);
    const kit::DrawCall* self = FindText("自軍");
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->color, 0x00BFFFu);
    EXPECT_EQ(FindText("友軍")->color, 0x00FF99u);
    EXPECT_EQ(FindText("方向転換")->color, 0x00FFFFu);
    EXPECT_EQ(FindText("味方ユニットが全滅すれば敗北です。")->color, 0xFF99FFu);
}

TEST_F(Tactics, ApPageUsesTheFirstMemberAsItsExample) {
    Hover(100, TitleRow(1) + 5);
    // AP+ of the member's job, in the party's colour beside the unit on the field.
    const kit::DrawCall* ap = nullptr;
    for (const auto& c : Calls())
        if (c.kind == Kind::Text && c.text == "4" && c.color == 0x00BFFF && c.y < 360) ap = &c;
    EXPECT_NE(ap, nullptr);
    // y 562 is below 360, in the lower panel, outside the page area.
    EXPECT_EQ(TextAt(20, 562), "リオ/剣士");  // the unit window
    // Red frames numbered after the sections they illustrate.
    std::vector<std::string> marks;
    for (const auto& c : Calls())
        if (c.kind == Kind::Text && c.color == 0xFF0000) marks.push_back(kit::ToUtf8(c.text));
    EXPECT_EQ(marks, (std::vector<std::string>{"②", "③"}));
    // The legend's swatch and the move cost (2) over the last of the 4 AP in the gauge.
    EXPECT_EQ(Of(Kind::Box, 0x8A2BE2).size(), 3u);
    EXPECT_EQ(Of(Kind::Box, 0x00FFFF).size(), 3u);  // swatch, and 4 - 2 AP to regain

    // Replacing the member with a default unit leaves no member; hovering a different point on the
    // same row then gives the page again.
    Player().party[0] = BattleUnit{};  // no member: the texts without the illustration
    Hover(100, TitleRow(1) + 6);
    // No red frame marks without a member, while the page's texts, such as the legend line, are
    // still drawn.
    for (const auto& c : Calls()) EXPECT_FALSE(c.kind == Kind::Text && c.color == 0xFF0000);
    EXPECT_NE(FindText("：消費ＡＰ・ＡＰダメージ"), nullptr);
}

}  // namespace
