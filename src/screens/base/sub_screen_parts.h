// Small pieces the list sub-screens share: the hovered list row, a job's picture standing
// on a line, an explanation text and a weapon icon that may be blank.
#pragma once

#include <string>

#include "data/tables/defs.h"
#include "screens/base/edit.h"

// Sets the hovered column and row from the pointer over a list whose rows start at `top`
// and are 28 pixels high; a row outside 0..rows-1 is no row (-1).
void HoverListRow(SubScreenState& menu, int left, int top, int width, int rows);

// Frame 4 of a sheet at its display size with its bottom-left corner at (left, bottom).
void DrawStandingPicture(int left, int bottom, const SpriteSheet& sheet);
// Frame 4 of a sheet at its display size, vertically centred on `middle`. Returns the
// width drawn.
int DrawPictureCentredOn(int left, int middle, const SpriteSheet& sheet);

// The icon of weapon kind `kind`, or the blank icon for -1 (a job with one weapon kind).
kit::Handle WeaponIconOrBlank(int kind);

// A job's and an attack's explanation text (Shift-JIS, "" when the entry has none).
const std::string& JobExplanation(const JobDef& job);
const std::string& AttackExplanation(const AttackDef& attack);

// Plays an effect on the effect channel.
void PlayEffect(const char* name);
