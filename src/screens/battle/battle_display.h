// The battle's drawing: one frame of field, units, panels and overlays in a fixed order,
// then the per-frame animation steps of the battle, then the pointer. It also holds the
// pictures only a battle shows, from the scene's start to its end.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/tables/sprite_sheet.h"
#include "rules/battle/battle_state.h"
#include "screens/battle/display_parts.h"

class BattleDisplay {
  public:
    explicit BattleDisplay(BattleState& battle);
    // Releases every picture the battle loaded, its own and the shared ones.
    ~BattleDisplay();
    BattleDisplay(const BattleDisplay&) = delete;
    BattleDisplay& operator=(const BattleDisplay&) = delete;

    // When the scene is set up: the field type's pictures, the pointer pictures and the
    // effect sheets (the sortie already shows the field and the pointer).
    void LoadScenePictures();
    // When the battle proper starts: the strength pictures and the command icons.
    void LoadBattlePictures();

    // A stage loaded into the field later brought another field type: its pictures take
    // the place of the ones loaded so far.
    void UseFieldType(const std::string& field_type);

    // One frame: everything in drawing order, then the animation steps, then the cursor.
    void Draw();
    // One frame of the stage editor: the field, the units and the bottom panel, then the
    // editor's own layer, then the cursor.
    void DrawEditorFrame(const std::function<void()>& editor_layer);

    // Drawn over the battle, under the pointer (the rewind button and list).
    std::function<void()> overlay;

    const std::array<SpriteSheet, 4>& RatioPictures() const { return ratio_pictures_; }

  private:
    BattleState& b_;
    std::array<SpriteSheet, 4> ratio_pictures_;
    std::vector<battle_display::Outline> outlines_;
    std::string loaded_field_;  // the field type whose pictures were loaded
};
