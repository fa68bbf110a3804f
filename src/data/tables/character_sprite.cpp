/*
 * Loads a six-frame picture into a temporary sheet and moves it into the target only on success,
 * so a failed load empties the target.
 */
#include "data/tables/character_sprite.h"

#include <utility>

void LoadCharacterSprite(const std::string& path, SpriteSheet& sheet) {
    SpriteSheet loaded;
    loaded.Set(path, 6, 1, true);
    if (!loaded.Loaded()) {
        sheet = SpriteSheet{};
        return;
    }
    if (loaded.frame_height <= 32) {
        loaded.display_width = loaded.frame_width * 2;
        loaded.display_height = loaded.frame_height * 2;
    }
    sheet = std::move(loaded);
}
