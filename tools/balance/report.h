// The figures of a balance run as a text table or as CSV, one row per stage and
// difficulty, written as the rows come in.
#pragma once

#include <ostream>

#include "balance/simulator.h"

class BalanceReport {
  public:
    BalanceReport(std::ostream& out, bool csv) : out_(out), csv_(csv) {}
    void Header(int seeds, int max_frames);
    void Row(const StageFigures& figures);
    // Closing notes of the table (nothing for CSV): story rows off their goal, and what an
    // asterisk on the story point means when one was shown.
    void Footer();

  private:
    std::ostream& out_;
    bool csv_;
    int story_rows_ = 0;
    int off_target_ = 0;
    bool unoffered_ = false;
};
