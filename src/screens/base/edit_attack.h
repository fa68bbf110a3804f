// 技変更 → slot: equips the member's chosen slot from the warehouse, swaps, or empties it.
// The list is the warehouse seen through the weapon and level toggles.
#pragma once

#include "screens/base/edit.h"

class EDITATTACK : public EDIT {
  public:
    void Update(SubScreenState& menu) override;
    void Draw(SubScreenState& menu) override;
    // Builds the filtered view of the warehouse and scrolls to its top.
    void Open(SubScreenState& menu) override;
};
