// The three special-ability lines that the unit, job and attack panels end with.
#pragma once

#include <span>

#include "data/tables/specials.h"

// One line per code, 20 pixels apart from (x, y): an empty slot in grey, any other code
// its label (names from `table`, the attack or the job special table) in cyan.
void DrawSpecialList(int x, int y, const SpecialCodes& codes, std::span<const SpecialDef> table);
