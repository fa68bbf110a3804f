// The stage a world place offers and the marker colours that go with its kind.
#pragma once

#include "data/tables/defs.h"

struct MarkerColors {
    kit::Color main;
    kit::Color light;
};

// Story red, free gold, extra violet; a place without a stage (or a stage of kind None)
// is blue.
MarkerColors MarkerColorsOf(int stage);

// The place offers `stage`, coloured by its kind.
void OfferStage(WorldPlace& place, int stage);
// The place offers nothing any more (stage -1, blue).
void ClearStage(WorldPlace& place);
