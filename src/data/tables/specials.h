// Special abilities (特殊能力): the code of a slot, its kind and level, the has-special
// test that fills the flags, the label the panels show, and the two name tables.
#pragma once

#include <array>
#include <span>
#include <string>

#include "data/tables/defs.h"

using SpecialCodes = std::array<SpecialCode, 3>;

// The kind a code shows: -1 for none, the code itself below 10, else code / 10.
int SpecialKind(SpecialCode code);
// True when one of the codes, normalised (30 and more divided by 10), equals `kind`.
// Codes 10 to 29 are compared unchanged, so they never match a kind.
bool HasSpecial(const SpecialCodes& codes, int kind);
// For kinds 3 and up, the last digit of the first code strictly between 10k and 10k + 10;
// otherwise, or when there is none, 0.
int SpecialLevel(const SpecialCodes& codes, int kind);
// "・――――" for -1, else "・" + the kind's name (+ the level digit for codes of 10 or more
// not ending in 0). A kind outside the table shows no name.
std::string SpecialLabel(SpecialCode code, std::span<const SpecialDef> table);

// Fills the names and descriptions from the rows of a special table; a missing file or
// row leaves them empty.
void LoadSpecialTable(const std::string& path, std::span<SpecialDef> table);
