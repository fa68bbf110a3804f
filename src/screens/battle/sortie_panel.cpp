// The sortie panel: the roster to place, 戦闘開始, the placements left and, while a placed
// member picks its facing, its picture half-transparent on its cell.
#include "data/units/field_geometry.h"
#include "kit/sjis.h"
#include "screens/battle/display_parts.h"
#include "screens/battle/display_style.h"
#include "screens/common/window_frame.h"

namespace battle_display {

namespace {

// The row of 戦闘開始 under the party slots; at 15 + 15 * 6 = 105 it matches both its text and row 6
// of ListHit.
constexpr int kStartRow = 6;
// The alpha given to DrawFigure for the placed member still choosing its facing.
constexpr int kGhostAlpha = 159;

// An empty slot or a member whose ap is -1 is drawn grey.
bool MaySortie(const BattleUnit& member) { return !member.Empty() && member.ap != -1; }

}  // namespace

void DrawSortiePanel(FrameContext& f) {
    const BattleState& b = f.b;
    const GameFont& font = SmallFont();
    DrawWindowFrame(10, 10, 108, 115);
    for (int i = 0; i < kPartySlots; ++i) {
        const BattleUnit& member = b.player.party[static_cast<size_t>(i)];
        // The cursor's green wins over grey, so a member that may not sortie still shows where the
        // cursor is.
        const kit::Color colour = i == b.roster_cursor ? kGreen
                                  : MaySortie(member)  ? kWhite
                                                       : kGrey;
        Text(25, 15 + 15 * i, member.Empty() ? SJ("―――") : member.name, colour, font);
    }
    Text(25, 105, SJ("戦闘開始"), b.roster_cursor == kStartRow ? kGreen : kWhite, font);
    Text(13, 320, Format(SJ("あと%d人"), b.placements_left), kWhite, LargeFont());

    int column = -1, row = -1;
    ListHit(f.mouse, 13, 15, 102, 15, column, row);
    // The bar follows the pointer on any row 0..6, empty slots included; the column is not used.
    if (row >= 0 && row <= kStartRow) Picture(13, 15 + 15 * row, Assets().select_bar);

    // Only at step 1 with the cursor on a party slot, not on 戦闘開始, is the member drawn on its own
    // cell's centre.
    if (b.step == 1 && b.roster_cursor >= 0 && b.roster_cursor < kPartySlots) {
        const BattleUnit& member = b.player.party[static_cast<size_t>(b.roster_cursor)];
        if (!member.Empty())
            DrawFigure(member, CellCentreX(member.x), CellCentreY(member.y), kGhostAlpha);
    }
}

}  // namespace battle_display
