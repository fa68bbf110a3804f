// 職業変更: the selected member takes one of the licensed jobs. A new job sends the
// member's attacks back to the warehouse, since its weight and levels differ.
#pragma once

#include "screens/base/edit.h"

class EDITJOB : public EDIT {
  public:
    void Update(SubScreenState& menu) override;
    void Draw(SubScreenState& menu) override;
};
