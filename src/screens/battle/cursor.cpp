// The pointer: over the field the system cursor gives way to the battle's own, with the
// icon of the current command beside it.
#include "screens/battle/display_parts.h"
#include "screens/battle/display_style.h"

namespace battle_display {

void DrawCursor(FrameContext& f) {
    const BattleState& b = f.b;
    const bool over_cell = b.map.Cell(f.mouse.cell_x, f.mouse.cell_y) != nullptr;
    kit::ShowSystemCursor(!over_cell);
    if (!over_cell) return;
    const GameAssets& a = Assets();
    if (b.phase >= 0 && b.phase != kPhaseVictory && b.command >= kCommandTurn &&
        b.command <= kCommandEndTurn)
        Picture(f.mouse.x + 24, f.mouse.y, a.command_icons[static_cast<size_t>(b.command)]);
    Picture(f.mouse.x, f.mouse.y, a.battle_cursor);
}

}  // namespace battle_display
