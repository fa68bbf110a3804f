// The comfort settings of the base menu (設定 → 快適設定): battle speed, the colour-safe
// palette, auto-advance of script pages and rewinding on the hard mode. Each row offers
// its choices side by side; a left click on a choice takes it at once.
#pragma once

#include <cstddef>

struct ComfortSettings;

// The panel's rows, top to bottom.
enum class ComfortRow : int { BattleSpeed, ColourSafe, AutoAdvance, RewindOnHard, Count };

struct ComfortChoice {
    int row = -1;     // a ComfortRow, or -1 off every choice
    int choice = -1;  // index of the choice within its row
};

// The choice under the point, if any.
ComfortChoice ComfortChoiceAt(int x, int y);
// The row whose label, choices or the space between lies under (x, y); -1 for none.
int ComfortRowAt(int x, int y);
// How many choices a row offers, and which one the settings hold now.
int ComfortChoiceCount(ComfortRow row);
int ComfortChosen(const ComfortSettings& settings, ComfortRow row);
// Puts the choice into the settings.
void ApplyComfortChoice(ComfortSettings& settings, ComfortChoice choice);

// Reads this frame's click on a choice and draws the panel.
void UpdateAndDrawComfortPanel();
