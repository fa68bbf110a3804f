/*
 * Draws the stage editor's overlay from the editor's and the battle's state, without changing
 * either. DrawEditor always draws the menu, then picks one mode's extra drawing: the translucent
 * template while its facing is chosen, the seven boxes and lists of the unit settings, the
 * obstacle under the pointer, or the mark choice with its enemy type. The modes for choosing a
 * cell, deleting and saving add nothing beyond the menu. Positions are fixed screen pixels.
 */
#include "screens/editor/editor_draw.h"

#include <algorithm>

#include "data/tables/database.h"
#include "data/units/field_geometry.h"
#include "kit/sjis.h"
#include "screens/battle/display_parts.h"
#include "screens/battle/display_style.h"
#include "screens/panels/value_tables.h"

using namespace battle_display;

namespace {

constexpr kit::Color kModeActive = 0xFFFF00;
constexpr int kGhostAlpha = 159;
constexpr int kBoxAlpha = 63;

// The status line is in the main font: in the large one it would run into the character
// list's counts below the lists of the unit settings.
void DrawMenu(const EditorState& e) {
    // One 15-pixel row per menu item in the small font, with the chosen item in green.
    for (int i = 0; i < kEditorMenuItems; ++i)
        Text(13, 15 + 15 * i, SJ(kEditorMenuLabels[static_cast<size_t>(i)]),
             i == e.menu_index ? kGreen : kWhite, SmallFont());
    // The status line repeats the chosen label; it turns yellow once a mode other than the menu is
    // active.
    Text(13, 320, SJ(kEditorMenuLabels[static_cast<size_t>(e.menu_index)]),
         e.mode != kModeMenu ? kModeActive : kWhite, MainFont());
}

// ---- mode 1 ----------------------------------------------------------------------------

template <typename Name, typename Chosen>
void DrawTableList(int left, int scroll, int shown_index, Name name, Chosen chosen) {
    const GameFont& font = MediumFont();
    // Rows start at the scroll offset and stop at the table's end. With scroll 138 and the 150
    // slots, for example, it shows 138 to 149.
    for (int row = 0; row < kListRows; ++row) {
        const int index = scroll + row;
        if (index >= kTableSize) break;
        Text(left + 5, 15 + 25 * row, name(index), chosen(index) ? kGreen : kWhite, font);
    }
    // The status line gives the highlighted index and the scroll offset.
    Text(left + 5, 320, Format("sl:%3d, sc:%3d", shown_index, scroll), kWhite, font);
}

void DrawUnitSettings(const EditorState& e) {
    // Translucent black backdrops: the side list, the person, job and attack lists, and the three
    // behaviour boxes.
    static constexpr int kBoxes[7][4] = {
        {10, 150, 110, 255}, {130, 10, 280, 350},  {290, 10, 440, 350}, {450, 10, 600, 350},
        {610, 10, 710, 110}, {610, 120, 710, 220}, {610, 230, 710, 330}};
    for (const auto& box : kBoxes)
        kit::DrawBox(box[0], box[1], box[2], box[3], 0x000000, true, kBoxAlpha);

    const EditorSelection& s = e.selection;
    const GameFont& font = MediumFont();
    static constexpr const char* kSideNames[kSides] = {"Party", "Enemy", "Another", "Ally"};
    for (int i = 0; i < kSides; ++i)
        Text(15, 155 + 25 * i, kSideNames[i], i == s.side ? kGreen : kWhite, font);

    const GameDatabase& db = Db();
    DrawTableList(
        130, s.person_scroll, s.person,
        [&](int i) { return db.persons[static_cast<size_t>(i)].name; },
        [&](int i) { return i == s.person; });
    DrawTableList(
        290, s.job_scroll, s.job, [&](int i) { return db.jobs[static_cast<size_t>(i)].name; },
        [&](int i) { return i == s.job; });
    // The attack list's status shows the first attack that is set, or -1 when all three are empty.
    // Every chosen attack is drawn green.
    const auto first_attack =
        std::find_if(s.attacks.begin(), s.attacks.end(), [](std::int32_t a) { return a != -1; });
    DrawTableList(
        450, s.attack_scroll, first_attack == s.attacks.end() ? -1 : *first_attack,
        [&](int i) { return db.attacks[static_cast<size_t>(i)].name; },
        [&](int i) { return std::find(s.attacks.begin(), s.attacks.end(), i) != s.attacks.end(); });

    static constexpr const char* kBehaviourNames[3] = {"atk", "dam", "def"};
    // Each behaviour name and value sits in its own box, 110 pixels apart: y 15 and 40 in the box
    // at 10, then 125 and 150, and so on.
    for (int i = 0; i < 3; ++i) {
        Text(615, 15 + 110 * i, kBehaviourNames[i], kWhite, MainFont());
        Text(615, 40 + 110 * i, Format("%d", s.behaviour[static_cast<size_t>(i)]), kBlue,
             MainFont());
    }
}

// ---- modes 11, 20 and 30 ------------------------------------------------------------------

// Where the obstacle would stand: low pictures sit on the cell (their top 10 pixels above
// the cell's top corner row), taller ones reach 32 pixels higher, as the field draws them.
void DrawObstacleGhost(const BattleState& b, const MouseState& m) {
    // Nothing is drawn when the pointer is off the field, the field type has no pictures or the
    // picture's size cannot be read.
    if (b.map.Cell(m.cell_x, m.cell_y) == nullptr) return;
    auto it = Assets().field_types.find(b.field_type);
    if (it == Assets().field_types.end()) return;
    const kit::Handle picture = it->second.obstacle.Frame(0);
    int w = 0, h = 0;
    if (!kit::PictureSize(picture, w, h)) return;
    // For example, cell y 5 gives top 70 for a picture 32 pixels high, and 38 for one 48 high.
    const int top = 10 + 12 * m.cell_y - (h < 33 ? 0 : 32);
    kit::DrawPicture(48 + 42 * m.cell_x, top, picture, kGhostAlpha);
}

// The enemy type of the chosen slot where the bottom panel shows a unit.
void DrawEnemyType(const BattleUnit& unit) {
    DrawUnitPortrait(unit);
    DrawUnitCharacterTable(497, 365, unit);
}

void DrawMarks(const BattleState& b, const EditorState& e) {
    Text(620, 320, kMarkChoiceNames[static_cast<size_t>(e.mark_choice)], kWhite, MainFont());
    // Only the three enemy type choices show a unit, and only while no unit is hovered or acting.
    if (e.mark_choice < kFirstTypeChoice || b.hovered != nullptr || b.acting != nullptr) return;
    // Choice 3 ("enem2"), for example, reads slot 1.
    const EnemyTypeSlot& type = e.types[static_cast<size_t>(e.mark_choice - kFirstTypeChoice)];
    if (type.Set() && !type.unit.Empty()) DrawEnemyType(type.unit);
}

}  // namespace

void DrawEditor(const BattleState& b, const EditorState& e, const MouseState& mouse) {
    DrawMenu(e);
    if (e.mode == kModePlaceFacing)
        DrawFigure(e.templ, CellCentreX(e.templ.x), CellCentreY(e.templ.y), kGhostAlpha);
    if (e.mode == kModeUnitSettings) DrawUnitSettings(e);
    if (e.mode == kModeObstacles) DrawObstacleGhost(b, mouse);
    if (e.mode == kModeMarks) DrawMarks(b, e);
}
