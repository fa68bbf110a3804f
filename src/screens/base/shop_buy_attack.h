// 技購入: attacks for sale, seen through the weapon and level toggles. An offer is
// unlimited: each purchase adds one copy to the warehouse and the offer stays.
#pragma once

#include "screens/base/edit.h"

class BUYATTACK : public EDIT {
  public:
    void Update(SubScreenState& menu) override;
    void Draw(SubScreenState& menu) override;
    // Builds the filtered view of the shop and scrolls to its top.
    void Open(SubScreenState& menu) override;
};
