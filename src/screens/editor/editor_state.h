// The stage editor's own state: the mode, the menu, the author's current choices of
// character, job, side, attacks and behaviour, the template unit every placement copies,
// and the three enemy types a free stage table lists. The field and the placed units
// themselves are the battle's (BattleState::map and units): the editor shows exactly what
// a battle would.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/units/battle_unit.h"

enum EditorMode : int {
    kModeMenu = 0,
    kModeUnitSettings = 1,
    kModePlaceCell = 10,    // choose the cell of the template unit
    kModePlaceFacing = 11,  // choose its facing
    kModeObstacles = 20,
    kModeMarks = 30,  // sortie cells, spawn cells and the enemy types
    kModeDelete = 40,
    kModeSaveStory = 50,
    kModeSaveFree = 60,
};

constexpr int kEditorMenuItems = 7;
// The menu, top to bottom: each item's label (UTF-8 source text) and the mode it enters.
constexpr std::array<const char*, kEditorMenuItems> kEditorMenuLabels = {
    "キャラ設定", "キャラ配置", "障害物配置", "出撃位置配置", "削除", "保存(story)", "保存(free)"};
constexpr std::array<int, kEditorMenuItems> kEditorMenuModes = {
    kModeUnitSettings, kModePlaceCell, kModeObstacles, kModeMarks,
    kModeDelete,       kModeSaveStory, kModeSaveFree};

// Mode 30's choices: a sortie cell, a spawn cell, or one of the three enemy types.
constexpr int kMarkChoices = 5;
constexpr std::array<const char*, kMarkChoices> kMarkChoiceNames = {"sortie", "enemy", "enem1",
                                                                    "enem2", "enem3"};
constexpr int kFirstTypeChoice = 2;
constexpr int kEnemyTypeSlots = 3;

// The lists of mode 1 show 12 rows of the 150 table slots; the last scroll offset shows
// the slots 138 to 149.
constexpr int kListRows = 12;
constexpr int kLastScroll = 138;
constexpr int kBehaviourMax = 9;
// The longest file name the save line takes, in bytes.
constexpr int kFileNameLimit = 32;

struct EditorSelection {
    std::int32_t person = 0;
    std::int32_t job = 0;
    std::int32_t side = kSideParty;
    std::array<std::int32_t, 3> attacks{-1, -1, -1};
    std::array<std::int32_t, 3> behaviour{};  // "atk", "dam", "def"
    std::int32_t person_scroll = 0;
    std::int32_t job_scroll = 0;
    std::int32_t attack_scroll = 0;
};

// One enemy type of a free stage table: the unit built from the choices (for the panels)
// and the table text written for it. An empty text is an empty slot.
struct EnemyTypeSlot {
    BattleUnit unit;
    std::string text;
    bool Set() const { return !text.empty(); }
};

struct EditorState {
    std::int32_t mode = kModeMenu;
    std::int32_t menu_index = 0;
    EditorSelection selection;
    BattleUnit templ;  // the unit being placed
    std::int32_t mark_choice = 0;
    std::array<EnemyTypeSlot, kEnemyTypeSlots> types;
};
