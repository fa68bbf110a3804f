// Pages on the battle itself: winning and losing, the turn order, the commands, and how
// AP is spent and regained.
#include <algorithm>
#include <array>

#include "kit/sjis.h"
#include "screens/base/tactics_page.h"
#include "screens/base/tactics_pages.h"
#include "screens/common/assets.h"
#include "screens/panels/hexagon.h"
#include "screens/panels/panel_style.h"
#include "screens/panels/unit_window.h"

using namespace panel;

namespace guide {

namespace {

constexpr kit::Color kFriendBlue = 0x00BFFF;
constexpr kit::Color kEnemyPink = 0xFF99FF;
constexpr kit::Color kThirdGold = 0xFFD700;
constexpr kit::Color kAllyGreen = 0x00FF99;

// A right-pointing arrow from (x1, y) to (x2, y).
void Arrow(int x1, int x2, int y, kit::Color color) {
    kit::DrawLine(x1, y, x2 - 8, y, color, 3);
    kit::DrawTriangle(x2, y, x2 - 12, y - 8, x2 - 12, y + 8, color, true);
}

// Three neighbouring cells of one army around (cx, cy): two in one column, the third in
// the next column between them.
void Army(int cx, int cy, kit::Color color) {
    constexpr int kSize = 24;
    const int h = HexHalfHeight(kSize);
    const int dx = kSize * 3 / 4;  // half the distance between two columns
    const std::array<std::array<int, 2>, 3> cells{{{-dx, -h}, {-dx, h}, {dx, 0}}};
    for (const auto& cell : cells) {
        DrawFilledHexagon(cx + cell[0], cy + cell[1], kSize, color, 1.0, 200);
        DrawHexagonOutline(cx + cell[0], cy + cell[1], kSize, 0xFFFFFF);
    }
}

// The four armies in turn order, left to right, in the lower panel.
void TurnOrderPicture() {
    const std::array<kit::Color, 4> colours{kFriendBlue, kEnemyPink, kThirdGold, kAllyGreen};
    for (int k = 0; k < 4; ++k) {
        const int cx = 120 + 185 * k;
        Army(cx, 470, colours[static_cast<size_t>(k)]);
        if (k < 3) Arrow(cx + 55, cx + 130, 470, 0xFFFFFF);
    }
    Mark(40, 395, 760, 545, "②");
}

// The army names of the turn order on one row, with arrows between them.
void TurnOrderRow(Page& page) {
    const std::array<std::pair<const char*, kit::Color>, 4> armies{
        {{"自軍", kFriendBlue}, {"敵軍", kEnemyPink}, {"敵軍", kThirdGold}, {"友軍", kAllyGreen}}};
    constexpr int kStep = 72;  // a two-character name, then an arrow between two gaps
    const int y = page.Y();
    for (size_t k = 0; k < armies.size(); ++k)
        Text(kNumberX + kStep * static_cast<int>(k), y, SJ(armies[k].first), armies[k].second);
    for (int k = 0; k < 3; ++k) Text(kNumberX + kStep * k + 44, y, SJ("→"), kWhite);
    page.Skip(LineHeight());
}

}  // namespace

void DrawBattlePage() {
    Page page;
    page.Section("①", "戦闘の勝敗");
    page.Line("敵対ユニットを全滅させれば勝利、", kFriendBlue);
    page.Line("味方ユニットが全滅すれば敗北です。", kEnemyPink);
    page.Section("②", "ターンの順番");
    TurnOrderRow(page);
    page.Section("③", "戦闘中のコマンド");
    const int x = kNumberX + 80;
    page.Label("方向転換", "：ユニットの方向を変えます", x);
    page.Label("移動", "：ユニットを移動させます", x);
    page.Label("攻撃", "：装備している技で攻撃します", x);
    page.Label("防御", "：次の自分のターンまで防御します", x);
    page.Label("ターン終了", "：自分のターンを終了します", x);
    page.Label("自動戦闘", "：自動戦闘のOn／Offを切り替えます", x);
    page.Label("リタイア", "：戦闘を中断して編成画面に戻ります", x);
    TurnOrderPicture();
}

void DrawApPage() {
    const BattleUnit* member = FirstMember();
    Page page;
    page.Section("①", "概要");
    page.Line("ユニットのあらゆる行動は、行動力（ＡＰ）を消費します。", kCyan);
    page.Line("現在のＡＰは、各ユニットの左側に表示されています。");
    page.Line("自軍ユニットのＡＰは、自分のターンの終了時に回復します。");
    page.Section("②", "ＡＰゲージ");
    page.Line("各ユニットの下部には、ＡＰゲージが表示されています。");
    page.Line("ユニットに指示を出す際の参考にしてください。");
    const int legend_top = page.Y();
    // A swatch of each gauge colour before the line that names it.
    const std::array<std::pair<const char*, kit::Color>, 3> legend{
        {{"：現在のＡＰ", 0xFF0000},
         {"：ＡＰ回復量", 0x00FFFF},
         {"：消費ＡＰ・ＡＰダメージ", 0x8A2BE2}}};
    for (const auto& [text, colour] : legend) {
        const int y = page.Y();
        kit::DrawBox(kNumberX + 4, y, kNumberX + 20, y + 16, colour, true);
        kit::DrawBox(kNumberX + 4, y, kNumberX + 20, y + 16, 0x000000, false);
        page.AfterPicture(text);
    }
    const int legend_bottom = page.Y();
    page.Section("③", "ＡＰステータス");
    page.Label("ＡＰ", "：現在のＡＰ／最大ＡＰ", kNumberX + 48);
    page.Label("ＡＰ＋", "：ＡＰ回復量", kNumberX + 48);
    if (!member) return;
    // The member on the field at the start of its turn, about to move.
    // Beside the legend, below the longer lines above it.
    const int px = 700, py = legend_bottom;
    FieldUnit(*member, px, py, member->ap_plus, member->move_cost);
    Mark(630, legend_top - 2, 775, py + 36, "②");
    UnitWindow(*member, kUnitViewCharacter);
    Mark(218, 406, 330, 450, "③");
}

void DrawApTacticsPage() {
    Page page;
    page.Section("④", "戦闘で有利に立ち回るには");
    page.Line("現在のＡＰが少ないユニットは、何も行動せずに", kCyan);
    page.Line("次のターンまでＡＰを貯めることも作戦のひとつです。", kCyan);
    page.Line("ＡＰが多ければ、１ターン中にとることができる");
    page.Line("行動の数が多くなるからです。");
    const BattleUnit* member = FirstMember();
    if (!member) return;
    // The same member low on AP, and a turn later after waiting.
    const int low = std::max(0, member->ap_plus / 2);
    const int later = std::min(member->max_ap, low + member->ap_plus);
    FieldUnit(*member, 300, 470, low, -1);
    Arrow(370, 430, 470, 0xFFFFFF);
    FieldUnit(*member, 520, 470, later, -1);
    Mark(180, 395, 620, 545, "④");
}

}  // namespace guide
