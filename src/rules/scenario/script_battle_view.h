// What the script engine needs of a running battle, and nothing more. The battle's state
// record implements it, so the engine never sees the battle's internals.
#pragma once

#include <string>

#include "kit/kit.h"

struct BattleState;

class ScriptBattleView {
public:
    virtual ~ScriptBattleView() = default;

    // The battle's phase value: while it is above 1 (the computer sides' turns, the end
    // screens) the script neither runs nor shows.
    virtual int Phase() const = 0;
    // Set while the battle animates something a message must not interrupt.
    virtual bool Busy() const = 0;
    // A page of the script hides the unit the pointer rests on.
    virtual void ClearHoveredUnit() = 0;

    // The field, for Attention: x is the column 0..16, y the doubled row.
    virtual bool CellExists(int x, int y) const = 0;
    // The name of the unit standing on the cell, or nullptr when nobody stands there.
    virtual const std::string* OccupantName(int x, int y) const = 0;
    virtual void SetCellOutline(int x, int y, kit::Color color) = 0;

    // The battle record itself, handed on to the tutorial triggers.
    virtual BattleState* State() = 0;
};
