// The fonts and picture tables every scene draws with, loaded by StartupLoad.
#pragma once

#include <array>
#include <map>
#include <vector>
#include <string>
#include <utility>

#include "data/tables/sprite_sheet.h"
#include "kit/kit.h"

struct GameFont {
    kit::Handle handle = kit::kNoHandle;
    int size = 0;
};

// The face all four fonts use.
inline constexpr const char* kFontFace = "UD デジタル 教科書体 NK-B";
inline constexpr const char* kFontFile = "init/UDDigiKyokashoNK-B.ttf";
// The sizes of the four fonts.
inline constexpr int kSmallFontSize = 12;
inline constexpr int kMediumFontSize = 16;
inline constexpr int kMainFontSize = 20;
inline constexpr int kLargeFontSize = 28;

// A font of the game's face at a size; the face file in init/ is used when it has been
// registered with the kit (the start-up loader does that first).
GameFont CreateGameFont(int size);

struct FieldType {
    std::string name;
    SpriteSheet background;  // "data/graph/map/" name ".png"
    SpriteSheet obstacle;    // "data/graph/ob/" name ".png"
    kit::Color grid = 0;
};

struct GameAssets {
    GameFont small;   // 12: popup message
    GameFont medium;  // 16: lists and panels
    GameFont main;    // 20: message window, menus, loading screen
    GameFont large;   // 28: title menu, dialog questions, headings

    std::map<std::string, FieldType> field_types;  // map.csv, in name order
    std::vector<std::string> field_type_order;     // map.csv row order
    std::map<std::string, SpriteSheet> backgrounds;  // bgi.csv and "logo"
    std::map<std::string, SpriteSheet> faces;        // person name "_" expression

    SpriteSheet tavern;      // "data/graph/sn/酒場.jpg"
    SpriteSheet logo;        // "data/graph/sn/logo.png"
    SpriteSheet face_back;   // "data/graph/fc/back.png"
    std::array<std::array<SpriteSheet, 5>, 5> window;  // [r + 1][c + 1], r and c -1..3
    std::array<SpriteSheet, 2> shields;
    SpriteSheet middle_icon, wheel_icon, select_bar;
    SpriteSheet icon_at, icon_lv, icon_rs, icon_blank;
    std::array<SpriteSheet, 6> weapon_icons;
    std::array<SpriteSheet, 6> attribute_icons;
    std::array<SpriteSheet, 4> level_icons;  // "data/graph/ic/1.png" .. "4.png"
    std::array<SpriteSheet, 4> world_markers;  // 5 x 4 frames, loaded by the world
    std::array<SpriteSheet, 5> command_icons;  // loaded by the battle
    SpriteSheet battle_cursor;
    std::array<SpriteSheet, 8> sword_effects, cross_effects;
    std::array<SpriteSheet, 2> spear_effects;
    SpriteSheet blow_effect, bite_effect, ice_effect, bomb_effect, light_effect;
    std::array<SpriteSheet, 9> alchemy_effects;

    // Widths measured once for centring, by font size and Shift-JIS text.
    std::map<std::pair<int, std::string>, int> widths;

    kit::Handle Tile(int r, int c) const {
        return window[static_cast<size_t>(r + 1)][static_cast<size_t>(c + 1)].Frame(0);
    }
    // Measures a text once and keeps its width.
    void Measure(const std::string& text_sjis, const GameFont& font);
    // Width measured at start-up, or measured now when it was not.
    int Width(const std::string& text_sjis, const GameFont& font);
};

GameAssets& Assets();
