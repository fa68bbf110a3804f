// The command panel (top left), the wheel hint and the retire button.
#include "kit/sjis.h"
#include "screens/battle/display_parts.h"
#include "screens/battle/display_style.h"
#include "screens/common/window_frame.h"

namespace battle_display {

namespace {

bool ChoosingAttack(const BattleState& b) {
    // The acting check lets DrawCommandPanel dereference b.acting without testing it again.
    return b.phase == kPhaseGiving && b.command == kCommandAttack && b.acting != nullptr;
}

const std::string& Prompt(const BattleState& b) {
    static const std::string kChoose = SJ("コマンドの選択");
    static const std::string kPrompts[4] = {SJ("方向の選択"), SJ("移動先の選択"),
                                            SJ("攻撃技の選択"), ""};
    // The command value indexes kPrompts directly, so commands from kCommandTurn to kCommandDefend
    // rely on lying within its four entries. Any other command in the giving phase gets the empty
    // fourth entry, and every other phase gets the command-choice prompt.
    if (b.phase == kPhaseGiving && b.command >= kCommandTurn && b.command <= kCommandDefend)
        return kPrompts[b.command];
    return b.phase == kPhaseGiving ? kPrompts[3] : kChoose;
}

// The name is static so a pointer to it can be kept in highlighted after the loop.
const std::string& EmptySlotName() {
    static const std::string kEmpty = SJ("―――――");
    return kEmpty;
}

}  // namespace

void DrawCommandPanel(FrameContext& f) {
    const BattleState& b = f.b;
    const GameFont& font = SmallFont();
    DrawWindowFrame(10, 10, 108, 115);
    Text(13, 15, Format(SJ("ターン%d"), b.turn_counter), kGold, font);
    Text(13, 30, Prompt(b), kCyan, font);

    const std::string* highlighted = nullptr;
    int usable_rows = 5;
    int row_hit = -1, column = -1;
    // ListHit yields the row under the pointer in 15-pixel rows starting at y 45. Outside the
    // attack choice, all five command rows can take the bar.
    ListHit(f.mouse, 13, 45, 102, 15, column, row_hit);
    bool row_usable = row_hit >= 0 && row_hit < 5;
    if (ChoosingAttack(b)) {
        const BattleUnit& unit = *b.acting;
        usable_rows = 3;
        for (int i = 0; i < 3; ++i) {
            const bool chosen = i == unit.selected_slot;
            const std::string& name =
                unit.HasSlot(i) ? unit.attacks[static_cast<size_t>(i)].name : EmptySlotName();
            Text(25, 45 + 15 * i, name, chosen ? kGreen : kWhite, font);
            if (chosen) highlighted = &name;
        }
        // While an attack is chosen, only the three slot rows count, and only those holding an
        // attack. Pointing at an empty slot shows no bar.
        row_usable = row_hit >= 0 && row_hit < usable_rows && unit.HasSlot(row_hit);
    } else {
        for (int i = 0; i < 5; ++i)
            Text(25, 45 + 15 * i, b.command_names[static_cast<size_t>(i)],
                 i == b.command ? kGreen : kWhite, font);
        // A command outside command_names, such as a negative one, leaves no large name at the
        // bottom.
        if (b.command >= 0 && b.command < static_cast<int>(b.command_names.size()))
            highlighted = &b.command_names[static_cast<size_t>(b.command)];
    }
    if (highlighted != nullptr) Text(13, 320, *highlighted, kWhite, LargeFont());
    if (row_usable) Picture(13, 45 + 15 * row_hit, Assets().select_bar);
}

void DrawWheelHint(FrameContext& f) {
    const BattleState& b = f.b;
    const SpriteSheet& wheel = Assets().wheel_icon;
    // The wheel icon is stretched to twice its frame size, and the text position is worked out
    // from that doubled size.
    const int w = 2 * wheel.frame_width, h = 2 * wheel.frame_height;
    kit::DrawPictureStretched(13, 265, 13 + w, 265 + h, wheel.Frame(0));
    static const std::string kUnits = SJ("ユニット\n切り替え");
    static const std::string kAttacks = SJ("攻撃技\n切り替え");
    static const std::string kCommands = SJ("コマンド\n切り替え");
    // The sortie phase takes precedence over the attack choice, and the command hint is the
    // fallback.
    const std::string& hint = b.phase == kPhaseSortie ? kUnits
                              : ChoosingAttack(b)     ? kAttacks
                                                      : kCommands;
    const GameFont& font = MainFont();
    // The two-line hint is centred vertically on the icon: (h - 2 * font size) / 2 below its top.
    Text(13 + w + 4, 265 + (h - 2 * font.size) / 2, hint, kWhite, font);
}

void DrawRetireButton(FrameContext& f) {
    DrawWindowFrame(655, 295, 130, 65);
    // The hit rectangle is the 130 by 65 window frame drawn just above.
    const bool pointed = PointInRect(f.mouse.x, f.mouse.y, 655, 295, 785, 360);
    static const std::string kWithdraw = SJ("撤退");
    static const std::string kRetire = SJ("リタイア");
    // The same button reads as a withdrawal during the sortie and as a retirement once the battle
    // runs.
    Text(675, 317, f.b.phase == kPhaseSortie ? kWithdraw : kRetire, pointed ? kGreen : kWhite,
         MainFont());
}

}  // namespace battle_display
