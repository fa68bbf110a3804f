/*
 * Draws a unit's detail window. It shows a framed face at the lower left, the name with the job,
 * the status panel, one of three right-hand tables chosen by view, and the equipped weight against
 * capacity.
 */
#include "gamedata/panels/unit_window.h"

#include "frame/assets.h"
#include "frame/window_frame.h"
#include "gamedata/panels/attack_panel.h"
#include "gamedata/panels/panel_style.h"
#include "gamedata/panels/unit_status_panel.h"
#include "gamedata/panels/value_tables.h"
#include "kit/sjis.h"

using namespace panel;

void UnitWindow(const BattleUnit& unit, int view) {
    // Nothing at all is drawn for an empty unit.
    if (unit.Empty()) return;
    DrawWindowFrame(20, 365, 196, 196);
    // The face is skipped when its handle is 0 or kNoHandle. Otherwise the face background goes
    // under it.
    if (unit.face != 0 && unit.face != kit::kNoHandle) {
        Icon(22, 367, Assets().face_back);
        kit::DrawPicture(22, 367, unit.face);
    }
    Text(20, 562, unit.name + "/" + unit.job_name, kWhite);
    DrawUnitStatusPanel(222, 370, unit);
    // Any view value other than the three named ones draws no right-hand table.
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
        default:
            break;
    }
    Text(628, 562, SJ("装備重量："), kWhite);
    // Pink only at exactly full capacity: 30/30 is pink, while 29/30 is blue.
    const bool full = unit.equipped_weight == unit.weight_capacity;
    Text(710, 562, Format(SJ("%d/%d"), unit.equipped_weight, unit.weight_capacity),
         full ? kPink : kBlue);
}
