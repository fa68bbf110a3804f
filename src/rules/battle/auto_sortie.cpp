#include "rules/battle/auto_sortie.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int kSortieFacing = 0;  // up

// Free sortie cells, front row first; within a row from the left, so the order never
// depends on anything but the stage.
std::vector<std::pair<int, int>> FreeSortieCells(const BattleMap& map) {
    std::vector<std::pair<int, int>> cells;  // (y, x): sorts front first
    for (int i = 0; i < kFieldCells; ++i) {
        const MapCell& cell = map.At(i);
        if (cell.kind != kCellSortie || cell.occupant != nullptr) continue;
        int x, y;
        BattleMap::CellOf(i, x, y);
        cells.emplace_back(y, x);
    }
    std::sort(cells.begin(), cells.end());
    return cells;
}

}  // namespace

int AutoSortie(BattleState& b) {
    if (b.phase != kPhaseSortie || b.step != 0) return 0;
    b.Rebuild();
    const std::vector<std::pair<int, int>> cells = FreeSortieCells(b.map);
    size_t next_cell = 0;
    int placed = 0;
    for (int m = 0; m < kPartySlots && b.placements_left > 0 && next_cell < cells.size(); ++m) {
        BattleUnit& member = b.player.party[static_cast<size_t>(m)];
        // The same test the sortie screen makes: present, not kept back by the stage,
        // and not placed yet.
        if (member.Empty() || member.ap == -1 || b.placed[static_cast<size_t>(m)] >= 0) continue;
        BattleUnit* copy = nullptr;
        int slot = 0;
        for (; slot < kSlotsPerSide; ++slot) {
            BattleUnit& u = b.units[kSideParty][static_cast<size_t>(slot)];
            if (u.Empty()) {
                copy = &u;
                break;
            }
        }
        if (copy == nullptr) break;
        const auto [y, x] = cells[next_cell++];
        member.x = x;
        member.y = y;
        SetFacing(member, kSortieFacing);
        member.ap = member.ap_plus;  // turning during the sortie costs nothing
        *copy = member;
        copy->side = kSideParty;
        copy->defending = 0;
        member.defending = 0;
        b.placed[static_cast<size_t>(m)] = slot;
        --b.placements_left;
        ++b.sides[kSideParty].live;
        ++placed;
        b.Rebuild();
    }
    return placed;
}
