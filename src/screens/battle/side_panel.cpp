// The side panel (top right): the party's names and HP bars and the auto-battle switch.
#include "kit/sjis.h"
#include "screens/battle/display_parts.h"
#include "screens/battle/display_style.h"
#include "screens/common/window_frame.h"

namespace battle_display {

namespace {

constexpr int kAutoBattleRow = 6;

}  // namespace

void DrawSidePanel(FrameContext& f) {
    BattleState& b = f.b;
    const GameFont& font = SmallFont();
    DrawWindowFrame(682, 10, 108, 115);
    auto& party = b.units[kSideParty];
    for (int i = 0; i < kSlotsPerSide && i < kAutoBattleRow; ++i) {
        BattleUnit& u = party[static_cast<size_t>(i)];
        if (u.Empty()) break;
        // The mark of a unit picked here last frame; it is set again below while pointed at.
        if (b.phase == kPhaseCommand)
            if (MapCell* cell = b.map.Cell(u.x, u.y); cell && cell->highlight == kHighlightActing)
                cell->highlight = 0;
        const int y = 15 + 15 * i;
        Text(697, y, u.name, b.panel_choice == i ? kGreen : kWhite, font);
        DrawHpBar(b, u, 755, y + (font.size - 6) / 2);
    }
    static const std::string kAuto = SJ("自動戦闘");
    Text(697, 105, kAuto, b.panel_choice == kAutoBattleRow ? kGreen : kWhite, font);
    Text(757, 105, b.auto_battle ? "On" : "Off", b.auto_battle ? kBlue : kPink, font);

    int column = -1, row = -1;
    ListHit(f.mouse, 685, 15, 102, 15, column, row);
    const bool party_row =
        row >= 0 && row < kAutoBattleRow && !party[static_cast<size_t>(row)].Empty();
    if (!party_row && row != kAutoBattleRow) return;
    Picture(685, 15 + 15 * row, Assets().select_bar);
    if (!party_row || b.phase != kPhaseCommand) return;
    BattleUnit& u = party[static_cast<size_t>(row)];
    f.side_pointed = &u;
    if (MapCell* cell = b.map.Cell(u.x, u.y)) cell->highlight = kHighlightActing;
}

}  // namespace battle_display
