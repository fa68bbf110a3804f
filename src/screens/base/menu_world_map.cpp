/*
 * Decides which world places are visible and which one is under the pointer, and draws their
 * markers. Hit tests use a circle of radius 15 around each place's centre, limited to the map
 * area. The base town stays hidden until story_progress reaches kTownChapter. Hover takes the last
 * matching row, whose marker DrawPlaceMarkers draws on top; starting takes the first matching
 * place that has a stage.
 */
#include "screens/base/menu_world_map.h"

#include "data/player/player_data.h"
#include "data/tables/database.h"
#include "kit/sjis.h"
#include "screens/common/assets.h"
#include "screens/common/window_frame.h"

namespace {

constexpr int kMarkerRadius = 15;
// The base town joins the map with the chapter in which the story reaches it.
constexpr int kTownChapter = 25;

// Compares squared distances: dx 9 and dy 12 give 81 + 144 = 225 = 15², which still counts as
// under the pointer.
bool UnderPointer(const WorldPlace& place, int x, int y) {
    const int dx = place.x - x, dy = place.y - y;
    return PointerOverMap(x, y) && dx * dx + dy * dy <= kMarkerRadius * kMarkerRadius;
}

// The marker sheet that goes with a place's main colour.
const SpriteSheet& SheetFor(kit::Color main) {
    auto& sheets = Assets().world_markers;
    switch (main) {
        case 0xDF3F3F: return sheets[1];
        case 0xFFD700: return sheets[2];
        case 0x8A2BE2: return sheets[3];
        default: return sheets[0];
    }
}

}  // namespace

// The map is everything with x from 133 and y up to 374.
bool PointerOverMap(int x, int y) { return x >= 133 && y <= 374; }

bool PlaceShown(const WorldPlace& place) {
    // The base town is recognised by its name.
    return Player().story_progress >= kTownChapter || place.name != SJ("ノルテイン");
}

int PlaceRowUnderPointer(int x, int y) {
    int hovered = -1;
    for (int row = 0; row < kWorldPlaces; ++row) {
        const WorldPlace* place = Db().PlaceAt(row);
        if (place && PlaceShown(*place) && UnderPointer(*place, x, y)) hovered = row;
    }
    return hovered;
}

const WorldPlace* PlaceToStart(int x, int y) {
    for (int row = 0; row < kWorldPlaces; ++row) {
        const WorldPlace* place = Db().PlaceAt(row);
        if (place && place->stage != -1 && PlaceShown(*place) && UnderPointer(*place, x, y))
            return place;
    }
    return nullptr;
}

void DrawStageKindLegend() {
    const GameAssets& a = Assets();
    DrawWindowFrame(15, 225, 140, 120);
    kit::DrawText(30, 245, SJ("ステージ種別"), 0x00FFFF, a.medium.handle);
    struct Kind {
        const char* name;
        kit::Color colour;
    };
    constexpr Kind kKinds[] = {{"ストーリー", 0xDF3F3F}, {"フリー", 0xFFD700}, {"エクストラ", 0x8A2BE2}};
    for (int i = 0; i < 3; ++i) {
        kit::DrawCircle(37, 276 + 18 * i, 7, kKinds[i].colour, true);
        kit::DrawText(50, 268 + 18 * i, SJ(kKinds[i].name), 0xFFFFFF, a.medium.handle);
    }
}

void DrawPlaceMarkers(int hovered_row, int frame) {
    for (int row = 0; row < kWorldPlaces; ++row) {
        const WorldPlace* place = Db().PlaceAt(row);
        if (!place || !PlaceShown(*place)) continue;
        const SpriteSheet& sheet = SheetFor(place->color);
        const int half = sheet.frame_width / 2;
        // Opacity 255 for the hovered marker and 127 for the rest.
        kit::DrawPicture(place->x - half, place->y - half, sheet.Frame(frame),
                         row == hovered_row ? 255 : 127);
    }
}
