// 技売却: the warehouse itself, every attack for the same fixed price. A sold attack
// leaves its slot empty until the player asks for the list to be tidied.
#pragma once

#include "screens/base/edit.h"

class SELLATTACK : public EDIT {
  public:
    void Update(SubScreenState& menu) override;
    void Draw(SubScreenState& menu) override;
};
