// The panels the base menu draws beside its list: stage information for the place under
// the pointer, money and party, the icon legend, the special-ability lists, difficulty,
// volumes (the one panel that reads input) and the return-to-title question.
#pragma once

#include "data/tables/defs.h"
#include "kit/kit.h"

// Mode name (Shift-JIS) and colour of a difficulty: 0 the standard mode, else the hard.
const std::string& ModeName(int difficulty);
kit::Color ModeColour(int difficulty);

// The place's name and what its stage offers; the wheel turns `page` between the
// synopsis (0) and the hints (1).
void DrawStageInformation(const WorldPlace& place, int& page);
// Money, licences, warehouse count, the six members and the mode.
void DrawMoneyPanel();
// What the three small icons of the unit tables mean.
void DrawIconLegend();

enum class SpecialTable { Job, Attack };
void DrawSpecialAbilities(SpecialTable table);

// The mode in use, and the description of the mode whose row (0 or 1) is hovered.
void DrawDifficultyPanel(int hovered_row);
// The music and effect volumes as bars; the wheel over a bar changes it at once.
void UpdateAndDrawVolumePanel();
void DrawReturnToTitleQuestion();
