#include "screens/editor/editor_update.h"

#include <algorithm>

#include "kit/kit.h"
#include "kit/sjis.h"
#include "rules/scenario/global_state.h"
#include "screens/editor/editor_drop.h"
#include "screens/editor/editor_save.h"
#include "screens/editor/editor_units.h"

namespace {

constexpr kit::Color kSpawnHighlight = 0xFF99FF;

// Both kinds of mark stay visible whatever else the frame highlights.
void MarkCells(BattleMap& map) {
    for (int i = 0; i < kFieldCells; ++i) {
        MapCell& cell = map.At(i);
        if (cell.kind == kCellSortie) cell.highlight = kHighlightSortie;
        if (cell.kind == kCellSpawn) cell.highlight = kSpawnHighlight;
    }
}

// The wheel moves a value one step within [low, high]; a step that would leave it is
// not taken.
void Step(std::int32_t& value, int wheel, int low, int high) {
    const int next = value + wheel;
    if (next >= low && next <= high) value = next;
}

// The hovered cell when it exists, is open and nobody stands on it.
MapCell* FreeOpenCell(BattleState& b, const MouseState& m) {
    MapCell* cell = b.map.Cell(m.cell_x, m.cell_y);
    if (cell == nullptr || cell->occupant != nullptr || cell->kind != kCellOpen) return nullptr;
    return cell;
}

bool RightClick(MouseState& m) {
    if (!ClickedOnly(m, kRight)) return false;
    m.Consume(kRight);
    return true;
}

bool LeftClick(MouseState& m) {
    if (!ClickedOnly(m, kLeft)) return false;
    m.Consume(kLeft);
    return true;
}

// A right click leaves the mode for the menu.
bool BackToMenu(EditorState& e, MouseState& m) {
    if (!RightClick(m)) return false;
    e.mode = kModeMenu;
    return true;
}

// Leaves the facing step: the battle no longer shows the template's neighbours.
void EndFacingStep(BattleState& b, EditorState& e) {
    b.step = 0;
    b.command = kCommandMove;
    b.acting = nullptr;
    b.refresh_request = 1;
    e.mode = kModePlaceCell;
}

void EnterMode(EditorState& e, int mode) {
    if (mode == kModePlaceCell) BuildTemplate(e.selection, e.templ);
    if (mode == kModeSaveStory || mode == kModeSaveFree)
        kit::BeginTextInput(300, 300, kFileNameLimit);
    e.mode = mode;
}

void MenuFrame(EditorState& e, MouseState& m) {
    if (m.wheel != 0) {
        Step(e.menu_index, m.wheel, 0, kEditorMenuItems - 1);
        m.wheel = 0;
    }
    if (LeftClick(m)) EnterMode(e, kEditorMenuModes[static_cast<size_t>(e.menu_index)]);
}

// ---- mode 1: the four lists and the behaviour values ----------------------------------

// The list row under the pointer (rows of 25 from y 15), or -1.
int ListRow(const MouseState& m) {
    if (m.y < 15) return -1;
    const int row = (m.y - 15) / 25;
    return row < kListRows ? row : -1;
}

// A table list: the wheel scrolls it, a click gives the slot number of the row or -1.
int TableListFrame(MouseState& m, std::int32_t& scroll) {
    if (m.wheel != 0) {
        Step(scroll, m.wheel, 0, kLastScroll);
        m.wheel = 0;
        return -1;
    }
    if (!LeftClick(m)) return -1;
    const int row = ListRow(m);
    return row < 0 ? -1 : scroll + row;
}

void ToggleAttack(EditorSelection& s, int attack) {
    for (std::int32_t& slot : s.attacks)
        if (slot == attack) {
            slot = -1;
            return;
        }
    for (std::int32_t& slot : s.attacks)
        if (slot == -1) {
            slot = attack;
            return;
        }
}

void UnitSettingsFrame(EditorState& e, MouseState& m) {
    if (BackToMenu(e, m)) return;
    EditorSelection& s = e.selection;
    const int x = m.x, y = m.y;
    if (PointInRect(x, y, 10, 150, 110, 249)) {
        if (LeftClick(m)) s.side = std::clamp((y - 150) / 25, 0, kSides - 1);
    } else if (PointInRect(x, y, 130, 10, 280, 349)) {
        const int n = TableListFrame(m, s.person_scroll);
        if (n >= 0) s.person = n;
    } else if (PointInRect(x, y, 290, 10, 440, 349)) {
        const int n = TableListFrame(m, s.job_scroll);
        if (n >= 0) s.job = n;
    } else if (PointInRect(x, y, 450, 10, 600, 349)) {
        const int n = TableListFrame(m, s.attack_scroll);
        if (n >= 0) ToggleAttack(s, n);
    } else if (PointInRect(x, y, 610, 10, 710, 329) && m.wheel != 0) {
        // "atk", "dam" and "def" boxes, 110 pixels apart; turning the wheel away raises.
        const int box = (y - 10) / 110;
        if ((y - 10) % 110 < 100)
            Step(s.behaviour[static_cast<size_t>(box)], -m.wheel, 0, kBehaviourMax);
        m.wheel = 0;
    }
}

// ---- modes 10 and 11: placing units ------------------------------------------------------

void PlaceCellFrame(BattleState& b, EditorState& e, MouseState& m) {
    if (RightClick(m)) {
        e.templ.Clear();
        e.mode = kModeMenu;
        return;
    }
    if (ClickedOnly(m, kMiddle)) {
        m.Consume(kMiddle);
        const MapCell* cell = b.map.Cell(m.cell_x, m.cell_y);
        if (cell != nullptr && cell->occupant != nullptr) e.templ = *cell->occupant;
        return;
    }
    if (!ClickedOnly(m, kLeft)) return;
    MapCell* cell = FreeOpenCell(b, m);
    if (cell == nullptr || e.templ.Empty()) return;
    m.Consume(kLeft);
    e.templ.x = m.cell_x;
    e.templ.y = m.cell_y;
    e.mode = kModePlaceFacing;
    // The battle's facing step, as in the sortie: the turn command for the template.
    b.step = 1;
    b.command = kCommandTurn;
    b.acting = &e.templ;
    b.refresh_request = 1;
}

void PlaceFacingFrame(BattleState& b, EditorState& e, MouseState& m) {
    BattleUnit& t = e.templ;
    // Choosing a facing here costs nothing, whatever the job's turn cost and AP+.
    const std::int32_t ap = t.ap;
    t.ap = std::max(t.ap, t.turn_cost);
    b.OperateTurn(t);
    if (b.step == 1) {
        t.ap = ap;
        if (RightClick(m)) {
            t.x = t.y = 0;
            EndFacingStep(b, e);
        }
        return;
    }
    // The facing is chosen: a copy of the template joins its side, when a slot is free.
    if (BattleUnit* slot = FirstEmptySlot(b.units, t.side)) {
        *slot = t;
        slot->defending = 0;
        slot->slide_x = slot->slide_y = 0;
    }
    b.Rebuild();
    EndFacingStep(b, e);
}

// ---- modes 20, 30 and 40: the cells ---------------------------------------------------

void ObstacleFrame(BattleState& b, EditorState& e, MouseState& m) {
    if (BackToMenu(e, m)) return;
    if (!ClickedOnly(m, kLeft)) return;
    if (MapCell* cell = FreeOpenCell(b, m)) {
        m.Consume(kLeft);
        cell->kind = kCellObstacle;
    }
}

void MarkFrame(BattleState& b, EditorState& e, MouseState& m) {
    if (BackToMenu(e, m)) return;
    if (m.wheel != 0) {
        Step(e.mark_choice, m.wheel, 0, kMarkChoices - 1);
        m.wheel = 0;
    }
    const bool type_choice = e.mark_choice >= kFirstTypeChoice;
    EnemyTypeSlot* type =
        type_choice ? &e.types[static_cast<size_t>(e.mark_choice - kFirstTypeChoice)] : nullptr;
    if (ClickedOnly(m, kLeft)) {
        if (type != nullptr) {
            m.Consume(kLeft);
            BuildTemplate(e.selection, type->unit);
            type->text = EnemyTypeText(e.selection);
        } else if (MapCell* cell = FreeOpenCell(b, m)) {
            m.Consume(kLeft);
            cell->kind = e.mark_choice == 0 ? kCellSortie : kCellSpawn;
        }
    }
    if (type != nullptr && kit::KeyHeld(kit::Key::Space)) {
        type->unit.Clear();
        type->text.clear();
    }
}

void DeleteFrame(BattleState& b, EditorState& e, MouseState& m) {
    if (BackToMenu(e, m)) return;
    if (!ClickedOnly(m, kLeft)) return;
    MapCell* cell = b.map.Cell(m.cell_x, m.cell_y);
    if (cell == nullptr) return;
    m.Consume(kLeft);
    if (BattleUnit* unit = cell->occupant) {
        b.RemapUnit(unit, nullptr);
        unit->Clear();
    }
    *cell = MapCell{};
    b.Rebuild();
}

// ---- modes 50 and 60: the file name line -------------------------------------------------

void SaveFrame(BattleState& b, EditorState& e) {
    std::string typed;
    const kit::TextInputState state = kit::PollTextInput(typed);
    if (state == kit::TextInputState::Editing) return;
    if (state == kit::TextInputState::Confirmed) {
        // A refused name or a file that cannot be written leaves nothing behind.
        if (const std::optional<std::string> name = StageFileName(typed)) {
            b.Rebuild();
            const std::string text =
                e.mode == kModeSaveStory ? StoryTableText(b) : FreeTableText(b, e);
            WriteStageTable(*name, text);
        }
    }
    e.mode = kModeMenu;
}

// ---- dropped files ---------------------------------------------------------------------

void DropFrame(BattleState& b, EditorState& e, const EditorHooks& hooks) {
    const std::optional<std::string> path = kit::TakeDroppedFile();
    if (!path) return;
    const std::optional<std::string> key = DroppedStageKey(*path);
    if (!key) return;
    StageDef* record = DroppedStageRecord(*key, *path);
    if (record == nullptr) return;
    // The stage replaces the field: nothing of the last one stays.
    b.map.Clear();
    b.map.ApplyOutline();
    b.LoadStage(*record);
    // Setting up the stage started a sortie; the editor goes on instead.
    b.phase = kPhaseEditor;
    if (e.mode == kModePlaceFacing) {
        e.templ.x = e.templ.y = 0;
        EndFacingStep(b, e);
    }
    b.Rebuild();
    if (hooks.on_field_type) hooks.on_field_type(b.field_type);
}

}  // namespace

void EnterEditor(BattleState& b, EditorState& e) {
    e = EditorState{};
    b.phase = kPhaseEditor;
    b.field_type = SJ("平原");
    b.command = kCommandMove;
    b.step = 0;
}

void EditorFrame(BattleState& b, EditorState& e, const EditorHooks& hooks) {
    MouseState& m = Global().mouse;
    switch (e.mode) {
        case kModeMenu:
            MenuFrame(e, m);
            break;
        case kModeUnitSettings:
            UnitSettingsFrame(e, m);
            break;
        case kModePlaceCell:
            PlaceCellFrame(b, e, m);
            break;
        case kModePlaceFacing:
            PlaceFacingFrame(b, e, m);
            break;
        case kModeObstacles:
            ObstacleFrame(b, e, m);
            break;
        case kModeMarks:
            MarkFrame(b, e, m);
            break;
        case kModeDelete:
            DeleteFrame(b, e, m);
            break;
        case kModeSaveStory:
        case kModeSaveFree:
            SaveFrame(b, e);
            break;
        default:
            e.mode = kModeMenu;
            break;
    }
    DropFrame(b, e, hooks);
    // Last, so the marks show whatever the frame rebuilt (a rebuild clears highlights).
    MarkCells(b.map);
}
