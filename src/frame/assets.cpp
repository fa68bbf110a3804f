/*
 * Keeps one GameAssets for the whole program, created on first use. Width returns a cached width
 * from `widths` before measuring the text with the font.
 */
#include "frame/assets.h"

int GameAssets::Width(const std::string& text_sjis, const GameFont& font) {
    auto it = widths.find(text_sjis);
    if (it != widths.end()) return it->second;
    return kit::TextWidth(text_sjis, font.handle);
}

GameAssets& Assets() {
    static GameAssets assets;
    return assets;
}
