// The save and load screens: the ten save slots with their chapter and time stamp, and
// the question that confirms the chosen slot. The load screen is also the title's.
#pragma once

#include "screens/base/edit.h"

// Saves over any slot, empty or not; stays open and shows the new time stamp.
class SAVEDATA final : public EDIT {
public:
    void Update(SubScreenState& menu) override;
    void Draw(SubScreenState& menu) override;
};

// Loads a slot that holds data, then asks its owner to close it (state -1).
class LOADDATA final : public EDIT {
public:
    void Update(SubScreenState& menu) override;
    void Draw(SubScreenState& menu) override;
};
