// The turn, move and defend commands: their operate routines (phase 1, or the sortie's
// facing step for the turn), their show routines, and the move animation.
#include "rules/battle/battle_state.h"
#include "rules/battle/line_tests.h"
#include "rules/scenario/global_state.h"

// Turns the unit toward the clicked cell. The unit must have turn_cost AP even to keep its facing,
// but AP is charged only when the direction changes. During the sortie (a negative phase) AP is
// refilled to ap_plus afterwards, so turning costs nothing there.
void BattleState::OperateTurn(BattleUnit& unit) {
    MouseState& mouse = Global().mouse;
    if (!ClickedOnly(mouse, kLeft)) return;
    const int cx = mouse.cell_x, cy = mouse.cell_y;
    if (map.Cell(cx, cy) == nullptr || (cx == unit.x && cy == unit.y)) return;
    if (unit.ap < unit.turn_cost) {
        Sound("fail");
        return;
    }
    const int direction = DirectionOfStep(cx - unit.x, cy - unit.y);
    // A negative direction means the click gave no usable direction; it is ignored without a
    // sound.
    if (direction < 0) return;
    if (direction != unit.facing) unit.ap -= unit.turn_cost;
    SetFacing(unit, direction);
    if (phase == kPhaseGiving) {
        phase = kPhaseCommand;
    } else if (phase < 0) {
        unit.ap = unit.ap_plus;
        step = 0;
    }
    ClearPlan();
    Sound("select");
    Event("turn " + std::to_string(unit.side) + " " + std::to_string(unit.id) + " to " +
          std::to_string(direction));
}

void BattleState::OperateMove(BattleUnit& unit) {
    MouseState& mouse = Global().mouse;
    const int cx = mouse.cell_x, cy = mouse.cell_y;
    // Storage gives each column only rows of its own parity, so a cell with mixed parity is
    // rejected before the click is even looked at.
    if (cx < 0 || cy < 0 || (cx & 1) != (cy & 1)) return;
    if (!ClickedOnly(mouse, kLeft)) return;
    const MapCell* cell = map.Cell(cx, cy);
    if (cell == nullptr || !cell->in_range) return;
    // The cell must carry the in_range mark set by ShowMove, and the unit must have move_cost AP.
    if (unit.ap < unit.move_cost) {
        Sound("fail");
        return;
    }
    StartMove(unit, cx, cy, kPhaseCommand);
    ClearPlan();
}

void BattleState::OperateDefend(BattleUnit& unit) {
    // With fewer than 2 AP, or when already defending, the command ends at once. Otherwise the
    // first call opens the dialog, and a later left click confirms it for 2 AP.
    if (unit.ap < 2 || unit.defending) {
        phase = kPhaseCommand;
        return;
    }
    if (!dialog_open) {
        dialog_open = 1;
        return;
    }
    if (!ClickedOnly(Global().mouse, kLeft)) return;
    unit.ap -= 2;
    unit.defending = 1;
    phase = kPhaseCommand;
    dialog_open = 0;
    ClearPlan();
    Sound("guard");
    Event("defend " + std::to_string(unit.side) + " " + std::to_string(unit.id));
}

// Puts the unit on its new cell at once and leaves a pixel slide offset that MoveAnimationFrame
// shrinks to 0 over 6 frames; base is the phase to return to. Example: one column right and two
// rows down give a slide of (42, 24) and steps of (7, 4).
void BattleState::StartMove(BattleUnit& unit, int x, int y, int base) {
    ap_cost = unit.move_cost;
    mover = &unit;
    start_x = unit.x;
    start_y = unit.y;
    target_x = x;
    target_y = y;
    unit.slide_x = 42 * (x - unit.x);
    unit.slide_y = 12 * (y - unit.y);
    step_px = unit.slide_x / 6;
    step_py = unit.slide_y / 6;
    phase = base + kPhaseMove;
    animation = 1;
    frame_count = 0;
    unit.x = x;
    unit.y = y;
    Event("move " + std::to_string(unit.side) + " " + std::to_string(unit.id) + " " +
          std::to_string(start_x) + "," + std::to_string(start_y) + " -> " + std::to_string(x) +
          "," + std::to_string(y));
}

void BattleState::MoveAnimationFrame() {
    // With no mover the animation ends at once, and only the move part of the phase is removed.
    if (mover == nullptr) {
        animation = 0;
        phase -= kPhaseMove;
        return;
    }
    mover->slide_x -= step_px;
    mover->slide_y -= step_py;
    // After the sixth frame the offset is zeroed, which also drops any remainder left by the
    // integer step.
    if (++frame_count < 6) return;
    mover->slide_x = mover->slide_y = 0;
    const int base = phase - kPhaseMove;
    phase = base;
    // step becomes 0 when returning to the command phase and 1 for any other base phase.
    step = base == kPhaseCommand ? 0 : 1;
    animation = 0;
    // AP is charged at the end of the animation, using the ap_cost that StartMove stored.
    mover->ap -= ap_cost;
    mover = nullptr;
    Rebuild();
    if (hovered) ShowCommand(kCommandMove, *hovered);
    // The unit now stands where it went, often under a pointer that has not moved since
    // the click: what the pointer is over is looked at again next frame.
    refresh_request = 1;
    Sound("move");
}

void BattleState::ShowCommand(int command_index, BattleUnit& unit) {
    // show_routines is indexed only within kCommandTurn..kCommandDefend, and an empty routine does
    // nothing.
    if (command_index < kCommandTurn || command_index > kCommandDefend) return;
    if (const CommandRoutine& show = show_routines[static_cast<size_t>(command_index)])
        show(*this, unit);
}

void BattleState::ShowTurn(BattleUnit& unit) {
    if (MapCell* cell = map.Cell(unit.x, unit.y)) cell->highlight = kHighlightTurn;
}

void BattleState::ShowDefend(BattleUnit&) {
    // The defend preview is a picture above the unit: the display draws it.
}

// Marks each cell of the move pattern. A cell is reachable when it is empty, open and passes
// PathTest, and the hovered one gets its own colour; all others are unusable. The in_range flag
// set here is what OperateMove checks.
void BattleState::ShowMove(BattleUnit& unit) {
    const MouseState& mouse = Global().mouse;
    const FieldMasks masks = ComputeMasks(map);
    for (const PatternCell& offset : unit.move_pattern) {
        const int x = unit.x + offset.Column(), y = unit.y + offset.Row();
        MapCell* cell = map.Cell(x, y);
        if (cell == nullptr) continue;
        if (cell->occupant == nullptr && cell->kind == kCellOpen &&
            PathTest(map, masks, unit, unit.x, unit.y, x, y)) {
            cell->in_range = 1;
            cell->highlight =
                (x == mouse.cell_x && y == mouse.cell_y) ? kHighlightMoveHovered : kHighlightMove;
        } else {
            cell->highlight = kHighlightUnusable;
        }
    }
}

// Marks the range cells that FireTest allows. If the pointer is on one, it lays the area over the
// pointer, or over the first range cell for an anchored attack, where only area cells in range are
// marked. AimAttack then reads these marks.
void BattleState::ShowAttack(BattleUnit& unit) {
    const int slot = unit.selected_slot;
    if (slot < 0 || slot > 2) return;
    const AttackDef& attack = unit.attacks[static_cast<size_t>(slot)];
    const FieldMasks masks = ComputeMasks(map);
    for (const PatternCell& offset : attack.range) {
        const int x = unit.x + offset.Column(), y = unit.y + offset.Row();
        MapCell* cell = map.Cell(x, y);
        if (cell == nullptr) continue;
        if (cell->kind == kCellOpen && FireTest(map, masks, unit, slot, unit.x, unit.y, x, y)) {
            cell->in_range = 1;
            cell->highlight = kHighlightRange;
        } else {
            cell->highlight = kHighlightUnusable;
        }
    }
    const MouseState& mouse = Global().mouse;
    const MapCell* hovered_cell = map.Cell(mouse.cell_x, mouse.cell_y);
    if (hovered_cell == nullptr || !hovered_cell->in_range) return;
    const bool anchored = HasAttackSpecial(attack, kRangeArea);
    int ox = mouse.cell_x, oy = mouse.cell_y;
    if (anchored) {
        if (attack.range.empty()) return;
        ox = unit.x + attack.range[0].Column();
        oy = unit.y + attack.range[0].Row();
    }
    for (const PatternCell& offset : attack.area) {
        MapCell* cell = map.Cell(ox + offset.Column(), oy + offset.Row());
        if (cell == nullptr) continue;
        if (cell->kind == kCellOpen && (!anchored || cell->in_range))
            cell->highlight = kHighlightArea;
    }
}
