#include "rules/tutorial/tutorial_triggers.h"

#include <cstdlib>

#include "data/tables/database.h"
#include "data/text/csv_grid.h"
#include "data/units/field_geometry.h"
#include "rules/battle/battle_state.h"
#include "rules/scenario/global_state.h"

namespace {

int Arg(const TextList& a, int i) { return ReadNumber(a[i]); }

// Firing ends the wait; the script goes on with its next line in the same frame.
void Fire() {
    ScriptState& s = Global().script;
    s.waiting = false;
    s.trigger_wait = false;
}

// The battle does not see a swallowed click.
void Swallow(int button) { Global().mouse.Consume(button); }

// A right click is swallowed while the trigger waits for a left click.
bool LeftClickOrSwallowRight() {
    MouseState& m = Global().mouse;
    if (ClickedOnly(m, kLeft)) return true;
    if (ClickedOnly(m, kRight)) Swallow(kRight);
    return false;
}

const MapCell* HoveredCell(BattleState& battle) {
    const MouseState& m = Global().mouse;
    return battle.map.Cell(m.cell_x, m.cell_y, true);
}

bool Click(const TextList& a, BattleState*) {
    MouseState& m = Global().mouse;
    m.wheel = 0;
    if (!ClickedOnly(m, kLeft) && !ClickedOnly(m, kMiddle) && !ClickedOnly(m, kRight)) return false;
    if (ClickedOnly(m, Arg(a, 1))) {
        Fire();  // the click stays visible to the battle
    } else {
        m.left = m.middle = m.right = kUp;
    }
    return false;
}

bool SelectCommand(const TextList& a, BattleState* battle) {
    MouseState& m = Global().mouse;
    if (!battle || !ClickedOnly(m, kLeft)) return false;
    const int wanted = Arg(a, 1);
    if (PointInRect(m.x, m.y, 655, 295, 785, 360)) {
        Swallow(kLeft);
        return false;
    }
    if (PointInRect(m.x, m.y, 13, 45, 115, 120)) {
        int column = -1, row = -1;
        ListHit(m, 13, 45, 102, 15, column, row);
        if (column != 0 || row < 0 || row > 4) {
            Swallow(kLeft);
        } else if (wanted == 4 && battle->command == 4) {
            Fire();
        }
        return false;  // otherwise the battle selects the clicked command
    }
    if (wanted >= 5) return false;
    if (wanted == 4) {
        if (battle->command == 4)
            Fire();
        else
            Swallow(kLeft);
        return false;
    }
    // The unit under the pointer now: a click that comes in the same frame as the motion
    // onto the unit is seen here before the battle's hover step has caught up with it.
    const MapCell* cell = HoveredCell(*battle);
    const BattleUnit* unit = cell ? cell->occupant : nullptr;
    if (battle->command == wanted && unit && unit->name == a[2] && unit->side == kSideParty)
        Fire();
    else
        Swallow(kLeft);
    return false;
}

bool SelectDir(const TextList& a, BattleState* battle) {
    if (!battle || !LeftClickOrSwallowRight()) return false;
    const MouseState& m = Global().mouse;
    const MapCell* cell = HoveredCell(*battle);
    const BattleUnit* unit = battle->acting;
    if (cell && cell->in_range && unit &&
        DirectionOfStep(m.cell_x - unit->x, m.cell_y - unit->y) == Arg(a, 1))
        Fire();
    else
        Swallow(kLeft);
    return false;
}

bool SelectMove(const TextList& a, BattleState* battle) {
    if (!battle || !LeftClickOrSwallowRight()) return false;
    const MouseState& m = Global().mouse;
    const MapCell* cell = HoveredCell(*battle);
    if (cell && cell->in_range && m.cell_x == Arg(a, 1) && m.cell_y == Arg(a, 2))
        Fire();
    else
        Swallow(kLeft);
    return false;
}

bool SelectAttack(const TextList& a, BattleState* battle) {
    if (!battle || !LeftClickOrSwallowRight()) return false;
    MouseState& m = Global().mouse;
    BattleUnit* unit = battle->acting;
    if (!unit) {
        Swallow(kLeft);
        return false;
    }
    // The attack list in the command panel while the pointer is there, else the one in
    // the unit panel.
    int column = -1, row = -1;
    if (PointInRect(m.x, m.y, 13, 45, 115, 90))
        ListHit(m, 13, 45, 102, 15, column, row);
    else
        ListHit(m, 332, kPanelListTop, 165, 26, column, row);
    if (column == 0 && row >= 0 && row <= 2) {
        if (unit->attacks[static_cast<size_t>(row)].number == -1) {
            battle->Sound("fail");
        } else {
            if (unit->selected_slot != row) battle->refresh_request = 1;
            unit->selected_slot = row;
            battle->Sound("select");
        }
        Swallow(kLeft);  // chosen here; the battle need not choose it again
        return false;
    }
    const int x = Arg(a, 2), y = Arg(a, 3);
    const MapCell* cell = HoveredCell(*battle);
    const AttackDef& copy = unit->attacks[static_cast<size_t>(unit->selected_slot)];
    const AttackDef* table = Db().Attack(copy.number);
    if (unit->selected_slot != Arg(a, 1) || m.cell_x != x || m.cell_y != y || !cell ||
        !cell->in_range || !table || table->area.empty()) {
        Swallow(kLeft);
        return false;
    }
    // The area as the table stores it, not turned to the unit's facing.
    for (const PatternCell& p : table->area) {
        const MapCell* target = battle->map.Cell(x + p.Column(), y + p.Row(), true);
        if (target && target->occupant && Hostile(unit->side, target->occupant->side)) {
            Fire();
            return false;
        }
    }
    Swallow(kLeft);
    return false;
}

}  // namespace

void RegisterTutorialTriggers(GlobalState& state) {
    state.triggers["Click"] = Click;
    state.triggers["SelectCommand"] = SelectCommand;
    state.triggers["SelectDir"] = SelectDir;
    state.triggers["SelectMove"] = SelectMove;
    state.triggers["SelectAttack"] = SelectAttack;
}
