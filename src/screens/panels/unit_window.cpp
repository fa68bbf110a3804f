/*
 * Draws the lower unit window at fixed screen positions. The face and name go on the left, then
 * the status panel. On the right goes either a view-dependent table or the attack panel. The
 * equipment weight runs along the bottom.
 */
#include "screens/panels/unit_window.h"

#include "kit/sjis.h"
#include "screens/common/assets.h"
#include "screens/common/window_frame.h"
#include "screens/panels/attack_panel.h"
#include "screens/panels/panel_style.h"
#include "screens/panels/unit_status_panel.h"
#include "screens/panels/value_tables.h"

using namespace panel;

void UnitWindow(const BattleUnit& unit, int view) {
    if (unit.Empty()) return;
    DrawWindowFrame(20, 365, 196, 196);
    // Zero and the no-handle value both mean the unit has no face. The face background is drawn
    // first so the face sits over it.
    if (unit.face != 0 && unit.face != kit::kNoHandle) {
        Icon(22, 367, Assets().face_back);
        kit::DrawPicture(22, 367, unit.face);
    }
    Text(20, 562, unit.name + "/" + unit.job_name, kWhite);
    DrawUnitStatusPanel(222, 370, unit);
    switch (view) {
        case kUnitViewCharacter:
            DrawUnitCharacterTable(513, 365, unit);
            break;
        case kUnitViewAttack:
            DrawUnitAttackPanel(503, 365, unit);
            break;
        case kUnitViewJob:
            DrawUnitJobTable(513, 365, unit);
            break;
        // An unknown view leaves the right area empty.
        default:
            break;
    }
    Text(628, 562, SJ("装備重量："), kWhite);
    const bool full = unit.equipped_weight == unit.weight_capacity;
    Text(710, 562, Format(SJ("%d/%d"), unit.equipped_weight, unit.weight_capacity),
         full ? kPink : kBlue);
}
