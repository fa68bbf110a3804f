// Phase -1: the player places party members on the sortie cells, turns each to a facing,
// and starts the battle or withdraws.
#include "rules/battle/battle_state.h"
#include "rules/core/scene_changer.h"
#include "rules/scenario/global_state.h"

namespace {

// A member can be placed when its slot holds a unit and LoadStage has not set its ap to -1 to keep
// it out of this stage.
bool Placeable(const BattleUnit& member) { return !member.Empty() && member.ap != -1; }

// Every sortie cell gets the sortie highlight again; cells of other kinds keep the highlight they
// have.
void HighlightSortieCells(BattleMap& map) {
    for (int i = 0; i < kFieldCells; ++i)
        if (map.At(i).kind == kCellSortie) map.At(i).highlight = kHighlightSortie;
}

// Removes a placed member's copy from the party slots; the member is available again.
void TakeBack(BattleState& b, int member) {
    // placed maps a roster index to the party slot that holds its copy, or -1 when the member is
    // not on the field; in that case there is nothing to undo.
    const int slot = b.placed[static_cast<size_t>(member)];
    if (slot < 0) return;
    BattleUnit& copy = b.units[kSideParty][static_cast<size_t>(slot)];
    b.RemapUnit(&copy, nullptr);
    copy.Clear();
    // These lines undo the counters that placing changed, and restore defending 1, the value
    // ResetForStage gives every member who is off the field.
    b.placed[static_cast<size_t>(member)] = -1;
    ++b.placements_left;
    --b.sides[kSideParty].live;
    b.player.party[static_cast<size_t>(member)].defending = 1;
}

}  // namespace

void BattleState::SortieFrame() {
    MouseState& mouse = Global().mouse;
    const int member_index = roster_cursor;
    BattleUnit* member = member_index >= 0 && member_index < kPartySlots
                             ? &player.party[static_cast<size_t>(member_index)]
                             : nullptr;

    // In step 1 the member stands on its chosen cell while the player picks a facing; a step other
    // than 1 after OperateTurn means the facing is chosen.
    if (step == 1) {
        if (member == nullptr) {
            step = 0;
            return;
        }
        OperateTurn(*member);
        if (step == 1) {
            // A right click cancels the turn: the member goes back to 0,0 and the roster step
            // resumes with nothing placed.
            if (ClickedOnly(mouse, kRight)) {
                member->x = member->y = 0;
                command = kCommandMove;
                step = 0;
                acting = member;
                Rebuild();
                Sound("cancel");
            }
            return;
        }
        // The facing is chosen: the member's copy joins the party slots.
        for (int slot = 0; slot < kSlotsPerSide; ++slot) {
            BattleUnit& copy = units[kSideParty][static_cast<size_t>(slot)];
            if (!copy.Empty()) continue;
            copy = *member;
            copy.side = kSideParty;
            copy.defending = 0;
            placed[static_cast<size_t>(member_index)] = slot;
            break;
        }
        member->defending = 0;
        command = kCommandMove;
        --placements_left;
        ++sides[kSideParty].live;
        Rebuild();
        HighlightSortieCells(map);
        return;
    }

    // Roster step.
    acting = (member != nullptr && Placeable(*member) && hovered == nullptr) ? member : nullptr;
    HighlightSortieCells(map);
    bool start_asked = false;
    // The wheel moves the cursor over rows 0..6, with row 6 as the start entry; a step past either
    // end is ignored.
    if (mouse.wheel != 0) {
        const int next = roster_cursor + mouse.wheel;
        if (next >= 0 && next <= 6) roster_cursor = next;
        mouse.wheel = 0;
        Sound("scroll");
    } else if (ClickedOnly(mouse, kLeft)) {
        int column, row;
        // Rows are 15 pixels high from y 15, in one 108-pixel column from x 13; for example, y 110
        // gives row (110-15)/15 = 6.
        ListHit(mouse, 13, 15, 108, 15, column, row);
        if (row >= 0 && row <= 6) {
            // Clicking the start row when it is already selected asks for the start; the first
            // click only selects it.
            if (row == 6 && roster_cursor == 6) start_asked = true;
            roster_cursor = row;
            mouse.Consume(kLeft);
            Sound("select");
        } else if (roster_cursor == 6 && !PointInRect(mouse.x, mouse.y, 655, 295, 785, 360)) {
            start_asked = true;
            mouse.Consume(kLeft);
            Sound("select");
        }
    }
    // A click consumed above now reads as held, so only a click the roster did not take reaches
    // the withdraw box. Withdrawing sets every member's ap to ap_plus, which also lifts the -1 of
    // excluded members. Music is unloaded unless the world track is already playing.
    if (ClickedOnly(mouse, kLeft) && PointInRect(mouse.x, mouse.y, 655, 295, 785, 360)) {
        for (BattleUnit& m : player.party) m.ap = m.ap_plus;
        RequestScene(SceneId::World);
        if (!Global().sound->IsPlaying("world")) Global().sound->UnloadAll(kMusic);
        mouse.Consume(kLeft);
        Sound("select");
        return;
    }
    if (roster_cursor == 6) {
        // The battle starts only when at least one member is placed or no placements are left.
        if (start_asked && (sides[kSideParty].live > 0 || placements_left <= 0)) BattleStart();
        return;
    }
    if (member == nullptr) return;
    const int slot = placed[static_cast<size_t>(member_index)];
    if (slot >= 0) {
        const BattleUnit& copy = units[kSideParty][static_cast<size_t>(slot)];
        if (MapCell* cell = map.Cell(copy.x, copy.y)) cell->highlight = kHighlightActing;
    }
    // A left click on an empty sortie cell places the selected member. Any earlier placement is
    // taken back first, so the member moves instead of appearing twice; then step 1 begins with
    // the turn command.
    if (ClickedOnly(mouse, kLeft) && placements_left > 0 && Placeable(*member)) {
        MapCell* cell = map.Cell(mouse.cell_x, mouse.cell_y);
        if (cell != nullptr && cell->kind == kCellSortie && cell->occupant == nullptr) {
            TakeBack(*this, member_index);
            member->x = mouse.cell_x;
            member->y = mouse.cell_y;
            step = 1;
            acting = hovered = member;
            command = kCommandTurn;
            Rebuild();
            ShowCommand(kCommandTurn, *member);
            Sound("select");
            return;
        }
    }
    // A right click takes a placed member back off the field.
    if (ClickedOnly(mouse, kRight) && placed[static_cast<size_t>(member_index)] >= 0) {
        TakeBack(*this, member_index);
        member->x = member->y = 0;
        Rebuild();
        Sound("cancel");
    }
}
