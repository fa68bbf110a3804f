// Pages on what a unit is made of: its job, its attacks, the attributes and the weapons
// its character is good with. Each shows the first member's unit window and frames the
// parts the page explains.
#include <array>

#include "kit/sjis.h"
#include "screens/base/tactics_page.h"
#include "screens/base/tactics_pages.h"
#include "screens/common/assets.h"
#include "screens/panels/panel_style.h"
#include "screens/panels/unit_window.h"

using namespace panel;

namespace guide {

namespace {

// The unit window of the first member in a view; nullptr when the party is empty.
const BattleUnit* Illustration(int view) {
    const BattleUnit* member = FirstMember();
    if (member) UnitWindow(*member, view);
    return member;
}

// Where the unit window puts the parts the pages point at.
struct Area {
    int x1, y1, x2, y2;
};
constexpr Area kBasicInfo{218, 366, 330, 470};    // HP, AP, AP+, defence
constexpr Area kApCosts{218, 476, 330, 562};      // move, turn and defend costs
constexpr Area kAttackSlots{328, 366, 500, 474};  // the three equipped attacks
constexpr Area kJobSpecials{328, 476, 500, 562};  // the job's special abilities
constexpr Area kResistances{509, 363, 567, 561};  // resistance column and attribute icons
constexpr Area kKindColumn{567, 363, 627, 561};   // weapon icons and the second value column
constexpr Area kAttackInfo{499, 361, 627, 577};   // the attack panel of the chosen slot

void MarkArea(const Area& a, const char* number) { Mark(a.x1, a.y1, a.x2, a.y2, number); }

// The kind column's top-right corner holds the level or extra-damage header icon: its
// number goes beside the frame, in the empty corner of the move diagram.
void MarkKindColumn(const char* number) {
    Mark(kKindColumn.x1, kKindColumn.y1, kKindColumn.x2, kKindColumn.y2, number, 633, 368);
}

}  // namespace

void DrawJobPage() {
    Page page;
    page.Section("①", "概要");
    page.Line("ユニットは、いずれかの職業に属します。");
    page.Line("職業はどのキャラクターも自由に変更することができます。");
    page.Section("②", "基本情報");
    const int x = kNumberX + 48;
    page.Label("ＨＰ", "：ユニットの体力（キャラクターごとにボーナス値が加算）", x);
    page.Label("ＡＰ", "：移動や攻撃などに必要な行動力", x);
    page.Label("ＡＰ＋", "：ターンの終わりに回復するＡＰの量", x);
    page.Label("防御力", "：防御時に軽減できるダメージの量（キャラクターに依存）", x);
    page.Section("③", "消費ＡＰ");
    page.Label("移動", "：ユニットを移動させるときのＡＰ消費量", x);
    page.Label("方向", "：ユニットの方向を変えるときのＡＰ消費量", x);
    page.Label("防御", "：防御を行うときのＡＰ消費量", x);
    if (!Illustration(kUnitViewJob)) return;
    MarkArea(kBasicInfo, "②");
    MarkArea(kApCosts, "③");
}

void DrawJobDetailsPage() {
    Page page;
    page.Section("④", "技");
    page.Line("装備している技が表示されます。");
    page.Line("技は最大３つまで装備することができます。");
    page.Section("⑤", "特殊能力");
    page.Line("職業固有の特殊能力が表示されます。");
    page.Line("詳しくは『データ集』の『特殊能力』を参照してください。");
    page.Section("⑥", "属性耐性");
    page.Line("数値分、その属性のダメージを軽減できます。", kBlue);
    page.Line("数値がマイナスの属性は、ダメージが増加します。", kPink);
    page.Section("⑦", "装備可能レベル");
    page.Line("装備することができる技の上限レベルが表示されます。");
    if (!Illustration(kUnitViewJob)) return;
    MarkArea(kAttackSlots, "④");
    MarkArea(kJobSpecials, "⑤");
    MarkArea(kResistances, "⑥");
    MarkKindColumn("⑦");
}

void DrawAttackPage() {
    Page page;
    page.Section("①", "概要");
    page.Line("技は剣・槍・槌・杖・本・原始魔法の６種類に分類されます。");
    page.Line("剣・槍・槌は接近戦を得意とします。", kCyan);
    page.Line("杖・本・原始魔法は中・遠距離の魔法攻撃を得意とします。", kCyan);
    page.Section("②", "武器ごとの特徴");
    static constexpr std::array<const char*, kWeaponKinds> kFeatures{
        "：消費ＡＰが低く、近接武器の中で最も扱いやすい",
        "：他の近接武器と比べてリーチが長い",
        "：威力が非常に高く、敵の防御を無視して攻撃できる技が多い",
        "：消費ＡＰが低い　射程や攻撃範囲は技によって異なる",
        "：消費ＡＰと威力が高い　複数の敵を巻き込む大技が多い",
        "：ユニークな技が多い　威力はキャラクターに大きく依存する",
    };
    for (int kind = 0; kind < kWeaponKinds; ++kind)
        page.AfterIcon(WeaponIcon(kind), kFeatures[static_cast<size_t>(kind)]);
    if (!Illustration(kUnitViewAttack)) return;
    MarkArea(kAttackSlots, "①");
}

void DrawAttackInfoPage() {
    Page page;
    page.Section("③", "技情報");
    const int x = kNumberX + 64;
    page.Label("Ｌｖ", "：技のレベル　職業によって装備可能な技のレベルは異なる", x);
    page.Label("重量", "：この値が装備重量に収まるように技を装備する必要がある", x);
    page.Label("威力", "：ＨＰダメージ（キャラクターごとにボーナス値が加算）", x);
    page.Label("足止", "：ＡＰダメージ　防御状態の敵にはダメージを与えられない", x);
    page.Label("消費", "：消費するＡＰ", x);
    page.Label("特殊能力", "：技固有の特殊能力　『データ集』の『特殊能力』を参照", x);
    const BattleUnit* member = Illustration(kUnitViewAttack);
    if (member && member->HasSlot(member->selected_slot)) MarkArea(kAttackInfo, "③");
}

void DrawAttributePage() {
    Page page;
    page.Section("①", "概要");
    page.Line("ひとつの技にはひとつの属性が付与されています。");
    page.Line("属性は斬・貫・衝・陽・月・星の６種類存在します。");
    page.Line("敵の弱点となる属性を持つ技で攻撃することで", kCyan);
    page.Line("大ダメージを与えることができます。", kCyan);
    // The six attribute icons in their order, framed with the overview they belong to.
    const int icons_y = page.Y() + 8;
    for (int attribute = 0; attribute < kAttributes; ++attribute)
        kit::DrawPicture(kNumberX + 8 + 32 * attribute, icons_y, AttributeIcon(attribute));
    Mark(kNumberX, icons_y - 6, kNumberX + 8 + 32 * kAttributes + 34, icons_y + 34, "①");
    page.Skip(48);
    page.Section("②", "属性耐性");
    page.Line("職業には属性耐性があります。");
    page.Line("耐性の数値分、その属性の技のダメージを軽減できます。", kBlue);
    page.Line("数値がマイナスの属性は、ダメージが増加します。", kPink);
    page.Line("職業ごとに耐性の高い属性や弱点属性は異なります。");
    if (!Illustration(kUnitViewJob)) return;
    MarkArea(kResistances, "②");
}

void DrawWeaponPage() {
    Page page;
    page.Section("①", "概要");
    page.Line("キャラクターごとに得意な武器は異なります。");
    page.Line("武器の得意・不得意は、追加ダメージを見て判断しましょう。");
    page.Line("得意な武器の技を装備することで、敵に大きなダメージを", kCyan);
    page.Line("与えることができるようになります。", kCyan);
    page.Section("②", "追加ダメージ");
    page.Line("技を装備したとき、その技の威力は追加ダメージの数値分上昇します。", kCyan);
    page.Line("追加ダメージ値の高い武器の技を装備することで、");
    page.Line("技の威力を大きく上昇させることができます。");
    if (!Illustration(kUnitViewCharacter)) return;
    MarkKindColumn("②");
}

}  // namespace guide
