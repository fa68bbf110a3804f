/*
 * Draws the battle scene and manages the pictures only it uses. The field type's background and
 * obstacle sheets are loaded by name and remembered in loaded_field_, so a later UseFieldType or
 * the destructor knows which pair to release. Each frame builds a FrameContext from the battle,
 * the global mouse, the strength pictures and the reused outline buffer, and every drawing step
 * reads it in a fixed order.
 */
#include "screens/battle/battle_display.h"

#include "rules/scenario/global_state.h"
#include "screens/common/assets.h"
#include "screens/effects/effect_catalogue.h"

using namespace battle_display;

namespace {

FieldType* FieldOf(const std::string& name) {
    auto it = Assets().field_types.find(name);
    // An unknown name gives nullptr, which every caller here skips.
    return it == Assets().field_types.end() ? nullptr : &it->second;
}

// Steps 1 to 10 of a frame: the field with its marks, then the units and obstacles.
void DrawFieldAndUnits(FrameContext& f) {
    DrawBackground(f);
    PlacePixelsAndArrows(f);
    MarkTurnNeighbours(f);
    FillCells(f);
    DrawGrid(f);
    DrawOutlines(f);
    DrawPlanMarkers(f);
    DrawPointerOutline(f);
    DrawUnitsAndObstacles(f);
    DrawHoveredUnit(f);
}

}  // namespace

BattleDisplay::BattleDisplay(BattleState& battle) : b_(battle) {
    static const char* const kRatioNames[4] = {"max", "mid", "hlf", "qtr"};
    for (size_t i = 0; i < ratio_pictures_.size(); ++i)
        ratio_pictures_[i].Set(std::string("data/graph/ratio/ratio_") + kRatioNames[i] + ".png", 1,
                               1, false);
    // Reserved once so filling the outline list each frame needs no reallocation up to one entry
    // per field cell.
    outlines_.reserve(kFieldCells);
}

BattleDisplay::~BattleDisplay() {
    if (FieldType* field = FieldOf(loaded_field_)) {
        field->background.Release();
        field->obstacle.Release();
    }
    GameAssets& a = Assets();
    for (SpriteSheet& icon : a.command_icons) icon.Release();
    a.battle_cursor.Release();
    ReleaseEffectPictures();
    // The strength pictures are the display's own and go with it.
}

void BattleDisplay::LoadScenePictures() {
    if (FieldType* field = FieldOf(b_.field_type)) {
        if (!field->background.Loaded()) field->background.Load();
        if (!field->obstacle.Loaded()) field->obstacle.Load();
        // An unknown field type leaves loaded_field_ as it was.
        loaded_field_ = b_.field_type;
    }
    GameAssets& a = Assets();
    if (!a.battle_cursor.Loaded()) a.battle_cursor.Load();
    LoadEffectPictures();
}

void BattleDisplay::UseFieldType(const std::string& field_type) {
    if (field_type == loaded_field_) return;
    if (FieldType* old = FieldOf(loaded_field_)) {
        old->background.Release();
        old->obstacle.Release();
    }
    // Cleared before loading, so an unknown new type leaves nothing for the destructor to release.
    loaded_field_.clear();
    if (FieldType* field = FieldOf(field_type)) {
        if (!field->background.Loaded()) field->background.Load();
        if (!field->obstacle.Loaded()) field->obstacle.Load();
        loaded_field_ = field_type;
    }
}

void BattleDisplay::LoadBattlePictures() {
    for (SpriteSheet& s : ratio_pictures_)
        if (!s.Loaded()) s.Load();
    for (SpriteSheet& icon : Assets().command_icons)
        if (!icon.Loaded()) icon.Load();
}

void BattleDisplay::Draw() {
    FrameContext f{b_, Global().mouse, ratio_pictures_, outlines_};
    DrawFieldAndUnits(f);

    // The command panel stays hidden during the sortie, whose own panel is drawn later.
    if (b_.phase != kPhaseSortie) DrawCommandPanel(f);
    DrawSidePanel(f);
    DrawWheelHint(f);
    DrawRetireButton(f);
    DrawBottomPanel(f);

    DrawDialogs(f);
    // The phase screens come after the dialogs, so they lie over them.
    if (b_.phase == kPhaseSortie) DrawSortiePanel(f);
    if (b_.phase == kPhaseVictory) DrawVictoryScreen(f);
    if (b_.phase == kPhaseDefeat) DrawDefeatScreen(f);
    DrawDamagePreview(f);

    DrawResolutionNumbers(f);
    // The animation advances once per drawn frame, after this frame's pictures and numbers are on
    // screen.
    b_.AnimationStep();

    if (overlay) overlay();
    DrawCursor(f);
}

void BattleDisplay::DrawEditorFrame(const std::function<void()>& editor_layer) {
    FrameContext f{b_, Global().mouse, ratio_pictures_, outlines_};
    DrawFieldAndUnits(f);
    DrawBottomPanel(f);
    if (editor_layer) editor_layer();
    DrawCursor(f);
}
