// 職業購入: job licences for sale. A licence is sold once: buying moves it from the shop
// to the player's licences.
#pragma once

#include "screens/base/edit.h"

class BUYJOB : public EDIT {
  public:
    void Update(SubScreenState& menu) override;
    void Draw(SubScreenState& menu) override;
};
