// The job panel of the job shop, the job encyclopedia and the job screen: HP, AP, costs
// and the job's special abilities.
#pragma once

#include "data/tables/defs.h"

void DrawJobStatusPanel(int x, int y, const JobDef& job);
