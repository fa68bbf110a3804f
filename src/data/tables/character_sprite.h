// The six-facing pictures of characters and jobs.
#pragma once

#include <string>

#include "data/tables/sprite_sheet.h"

// Loads a picture of six frames side by side (frame n faces direction 2n). Frames 32
// pixels high or lower are shown at twice their size. A missing picture leaves the sheet
// empty.
void LoadCharacterSprite(const std::string& path, SpriteSheet& sheet);
