// What lies over the field and panels: the confirmation dialogs, the damage numbers of an
// aimed or resolving attack, and the victory and defeat screens.
#include "kit/sjis.h"
#include "screens/battle/display_parts.h"
#include "screens/battle/display_style.h"
#include "screens/common/window_frame.h"

namespace battle_display {

namespace {

// Calls f(column, row, i) for every area cell i of the unit's selected attack around the
// target that holds a unit; with an area that is the whole range, only cells that can be hit.
template <typename F>
void ForEachStruckCell(const BattleState& b, const BattleUnit& attacker, int slot, F f) {
    if (!attacker.HasSlot(slot)) return;
    const AttackDef& attack = attacker.attacks[static_cast<size_t>(slot)];
    const bool anchored = HasAttackSpecial(attack, kRangeArea);
    for (size_t i = 0; i < attack.area.size() && i < b.hp_damage.size(); ++i) {
        if (anchored && !b.cell_flags[i]) continue;
        const int x = b.target_x + attack.area[i].Column(), y = b.target_y + attack.area[i].Row();
        const MapCell* cell = b.map.Cell(x, y);
        if (cell != nullptr && cell->occupant != nullptr) f(x, y, i);
    }
}

// A title centred in the dialog window at y 130.
void CentredTitle(const std::string& text, kit::Color colour, const GameFont& font) {
    const int w = Assets().Width(text, font);
    Text(200 + (400 - w) / 2, 130, text, colour, font);
}

// A number over a unit: it lies on the unit's HP bar, AP gauge and AP number, so a dark
// halo twice the font's own edge keeps it readable on any of them (same colour, same place).
void NumberOverUnit(int x, int y, const std::string& text, kit::Color colour,
                    const GameFont& font) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx != 0 || dy != 0) Text(x + dx, y + dy, text, 0x000000, font);
    Text(x, y, text, colour, font);
}

}  // namespace

void DrawDialogs(FrameContext& f) {
    const BattleState& b = f.b;
    if (!b.dialog_open) return;
    static const std::string kEndQ = SJ("ターンを終了しますか？"),
                             kEndL = SJ("左クリック：ターン終了");
    static const std::string kRetireQ = SJ("リタイアしますか？"),
                             kRetireL = SJ("左クリック：リタイア");
    static const std::string kDefendQ = SJ("防御しますか？"), kDefendL = SJ("左クリック：防御");
    if (b.phase == kPhaseCommand && b.command == kCommandEndTurn) {
        DrawConfirmDialog({&kEndQ, &kEndL});
    } else if (b.phase == kPhaseCommand && b.command == kCommandRetire) {
        DrawConfirmDialog({&kRetireQ, &kRetireL, nullptr, kPink});
    } else if (b.phase == kPhaseGiving && b.command == kCommandDefend) {
        DrawConfirmDialog({&kDefendQ, &kDefendL});
    }
}

void DrawDamagePreview(FrameContext& f) {
    const BattleState& b = f.b;
    if (b.phase != kPhaseGiving || b.command != kCommandAttack || !b.hostile_in_area ||
        b.acting == nullptr)
        return;
    const GameFont& font = SmallFont();
    ForEachStruckCell(b, *b.acting, b.acting->selected_slot, [&](int x, int y, size_t i) {
        NumberOverUnit(42 * x + 60, 12 * y + 38 - font.size, Format("%d", b.hp_damage[i]), kPink,
                       font);
    });
}

void DrawResolutionNumbers(FrameContext& f) {
    const BattleState& b = f.b;
    if (b.phase < kPhaseAttack || b.phase > kPhaseAttack + 9 || !b.animation || b.effect.step < 9 ||
        b.attacker == nullptr)
        return;
    const GameFont& font = MediumFont();
    ForEachStruckCell(b, *b.attacker, b.attack_slot, [&](int x, int y, size_t i) {
        NumberOverUnit(42 * x + 69, 12 * y + 43 - font.size, Format("%d", b.hp_damage[i]), kPink,
                       font);
        NumberOverUnit(42 * x + 56, 12 * y + 35, Format("%d", b.ap_damage[i]), kBlue, font);
    });
}

void DrawVictoryScreen(FrameContext& f) {
    const BattleState& b = f.b;
    DrawWindowFrame(200, 80, 400, 250);
    CentredTitle(SJ("正義は勝つ！"), kWhite, LargeFont());
    const GameFont& font = MainFont();
    Text(220, 180, SJ("報酬"), kWhite, font);
    Text(220, 220, Format(SJ("%dルナ"), b.reward), kBlue, font);
    Text(420, 180, SJ("ドロップ"), kWhite, font);
    int y = 220;
    for (const AttackDef* drop : b.drops) {
        if (drop == nullptr || drop->number == -1) continue;
        Text(420, y, drop->name, kBlue, font);
        y += 28;
    }
}

void DrawDefeatScreen(FrameContext& f) {
    DrawWindowFrame(200, 80, 400, 250);
    CentredTitle(SJ("負ける日もあるさ"), kWhite, LargeFont());
    const GameFont& font = MainFont();
    Text(220, 180, SJ("戦術アドバイス"), kWhite, font);
    Text(220, 220, f.b.advice, kCyan, font);
}

}  // namespace battle_display
