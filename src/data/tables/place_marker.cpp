/*
 * Maps a stage number's kind to a pair of marker colours, and stores the stage and its colours
 * together on a world place.
 */
#include "data/tables/place_marker.h"

#include "data/tables/database.h"

MarkerColors MarkerColorsOf(int stage) {
    switch (StageKindOf(stage)) {
        case StageKind::Story: return {0xDF3F3F, 0xDF7F7F};
        case StageKind::Free: return {0xFFD700, 0xFFE97F};
        case StageKind::Extra: return {0x8A2BE2, 0xC495F0};
        case StageKind::None: break;
    }
    return {0x3F3FFF, 0x3F7FFF};
}

void OfferStage(WorldPlace& place, int stage) {
    place.stage = stage;
    const MarkerColors c = MarkerColorsOf(stage);
    place.color = c.main;
    place.highlight = c.light;
}

// Stage -1 is of kind None, so the place returns to the default colours.
void ClearStage(WorldPlace& place) { OfferStage(place, -1); }
