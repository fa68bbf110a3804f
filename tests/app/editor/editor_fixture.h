// The stage editor through the real frame loop: a tiny content tree written by the test
// (three characters, two jobs, two attacks, the field types 平原 and 森, a story, an extra
// and a free stage), the editor started as its own entry point starts it, and scripted
// mouse, wheel, keyboard, typed text and dropped files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "common/temp_dir.h"
#include "screens/scenes/battle_scene.h"
#include "support/headless_game.h"

namespace editor_test {

// Menu items.
enum Item : int { kSettings = 0, kPlace, kObstacles, kMarks, kDelete, kSaveStory, kSaveFree };

// A story table in the editor's own format: the header, then every cell "-1" off the
// rounded field, the given text on the listed cells and "0" elsewhere; CR LF throughout.
std::string StoryTable(std::string_view header_utf8,
                       std::initializer_list<std::tuple<int, int, const char*>> cells);

class EditorFixture : public ::testing::Test {
  protected:
    void SetUp() override;

    BATTLE& Scene() { return *static_cast<BATTLE*>(game_.Loop().Manager()->Current()); }
    BattleState& B() { return Scene().State(); }
    EditorState& E() { return Scene().Editor().State(); }

    // A click of one button, then the frames it takes to act.
    void ClickAt(int x, int y, int button = kit::kMouseLeft);
    void ClickCell(int x, int y, int button = kit::kMouseLeft);
    // Wheel steps over a point, one per frame; positive toward the player (down a list).
    void WheelAt(int x, int y, int notches);
    // From the menu: the wheel to the item, then a click.
    void Choose(int item);
    // In the placing mode: the unit onto (x, y), facing the neighbour (fx, fy).
    void PlaceUnit(int x, int y, int fx, int fy);
    // Saves through the menu item with a typed name (confirmed, or cancelled).
    void Save(int item, std::string_view name_utf8, bool confirm = true);
    void Drop(std::string_view path_utf8);
    // The bytes of a file under data/csv/st/ (empty when absent).
    static std::string Saved(std::string_view name_utf8);

    TempDir dir_;
    HeadlessGame game_{3};
};

}  // namespace editor_test
