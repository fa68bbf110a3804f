/*
 * Creates fonts of the game's face and keeps one GameAssets per process, whose width cache lets
 * centred text reuse a width measured at start-up rather than asking the kit again.
 */
#include "screens/common/assets.h"

#include "kit/sjis.h"

GameFont CreateGameFont(int size) { return {kit::CreateFont(SJ(kFontFace), size, 5), size}; }

void GameAssets::Measure(const std::string& text_sjis, const GameFont& font) {
    widths[{font.size, text_sjis}] = kit::TextWidth(text_sjis, font.handle);
}

int GameAssets::Width(const std::string& text_sjis, const GameFont& font) {
    auto it = widths.find({font.size, text_sjis});
    if (it != widths.end()) return it->second;
    return kit::TextWidth(text_sjis, font.handle);
}

GameAssets& Assets() {
    static GameAssets assets;
    return assets;
}
