// The layers of one battle frame, drawn by BattleDisplay::Draw in this order. Each part
// reads the battle state; a few also leave marks on it (pixel positions, the turn
// command's neighbour marks, the side panel's cell mark).
#pragma once

#include <array>
#include <vector>

#include "data/tables/sprite_sheet.h"
#include "rules/battle/battle_state.h"
#include "rules/core/mouse.h"

namespace battle_display {

// The strength pictures of the side summaries, from full to a quarter.
enum StrengthPicture : int { kRatioMax = 0, kRatioMid = 1, kRatioHalf = 2, kRatioQuarter = 3 };
int StrengthPictureFor(double ratio);

struct Outline {
    int x, y;
    kit::Color colour;
};

// What one frame's parts share.
struct FrameContext {
    BattleState& b;
    const MouseState& mouse;
    const std::array<SpriteSheet, 4>& ratio_pictures;
    std::vector<Outline>& outlines;      // cells remembered for an outline (step 4 to step 6)
    BattleUnit* side_pointed = nullptr;  // the party unit pointed at in the side panel
};

// ---- the field (field_layer.cpp) -------------------------------------------------------
void DrawBackground(FrameContext& f);
void PlacePixelsAndArrows(FrameContext& f);
void MarkTurnNeighbours(FrameContext& f);
void FillCells(FrameContext& f);
void DrawGrid(FrameContext& f);
void DrawOutlines(FrameContext& f);
void DrawPlanMarkers(FrameContext& f);
void DrawPointerOutline(FrameContext& f);

// ---- the units (unit_layer.cpp) --------------------------------------------------------
void DrawUnitsAndObstacles(FrameContext& f);
void DrawHoveredUnit(FrameContext& f);
// A unit's picture for its facing at its display size, centred on px with its bottom at
// py + 3.
void DrawFigure(const BattleUnit& unit, int px, int py, int alpha = 255);
// Whether a unit record is one of the battle's unit slots (not a roster member).
bool InSlots(const BattleState& b, const BattleUnit* unit);

// ---- gauges (gauges.cpp) ---------------------------------------------------------------
// The HP and AP damage the aimed attack would do to a unit, when it stands in the area.
struct AimedDamage {
    bool hit = false;
    int hp = 0;
    int ap = 0;
};
AimedDamage AimedAt(const BattleState& b, const BattleUnit& unit);
void DrawHpBar(const BattleState& b, const BattleUnit& unit, int x, int y);
void DrawApGauge(const BattleState& b, const BattleUnit& unit, int x, int y);
// The AP the current command would cost a unit in the AP gauge's preview (0 for none).
int CommandCost(const BattleState& b, const BattleUnit& unit);

// ---- panels (command_panel.cpp, side_panel.cpp, bottom_panel.cpp) -------------------------
void DrawCommandPanel(FrameContext& f);
void DrawSidePanel(FrameContext& f);
void DrawWheelHint(FrameContext& f);
void DrawRetireButton(FrameContext& f);
void DrawBottomPanel(FrameContext& f);
// The unit the bottom panel shows, given the party unit pointed at in the side panel.
BattleUnit* UnitToShow(const BattleState& b, BattleUnit* pointed_in_side_panel);
// The bottom panel's left half for a unit: its face window, its name/job line and its status
// panel (the editor's enemy types use it too).
void DrawUnitPortrait(const BattleUnit& unit);
// Whether the bottom panel shows the shown unit's attack rather than its unit view.
bool ShowsAttackDetails(const BattleState& b, const BattleUnit& shown);

// ---- overlays (overlays.cpp, sortie_panel.cpp, end_screens.cpp) -------------------------
void DrawDialogs(FrameContext& f);
void DrawSortiePanel(FrameContext& f);
void DrawVictoryScreen(FrameContext& f);
void DrawDefeatScreen(FrameContext& f);
void DrawDamagePreview(FrameContext& f);
// The damage numbers of an attack being resolved, drawn each frame before it advances.
void DrawResolutionNumbers(FrameContext& f);

// ---- the cursor (cursor.cpp) -----------------------------------------------------------
void DrawCursor(FrameContext& f);

}  // namespace battle_display
