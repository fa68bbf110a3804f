// 図鑑: the encyclopedias of the jobs and attacks the player has met. Read-only; each keeps
// the list of met entries as it was when the screen was opened.
#pragma once

#include <vector>

#include "screens/base/edit.h"

class BOOKJOB : public EDIT {
  public:
    // Takes the met jobs from the player's marks, in table order.
    BOOKJOB();
    void Update(SubScreenState& menu) override;
    void Draw(SubScreenState& menu) override;

  private:
    std::vector<const JobDef*> jobs_;
};

class BOOKATTACK : public EDIT {
  public:
    // Takes the met attacks from the player's marks, in table order.
    BOOKATTACK();
    void Update(SubScreenState& menu) override;
    void Draw(SubScreenState& menu) override;

  private:
    std::vector<const AttackDef*> attacks_;
};
