/*
 * Checks movement and fire lines by stepping along the pixel line between two cell centres and
 * testing the cell under each sample point. It then builds the computer player's estimates on
 * those tests. ThreatOfOne scores one attacker's best slot against one victim. Plain's Threat sums
 * that over every hostile, letting each also try its move pattern, and ChooseMove ranks staying
 * against each reachable move cell using Nearest, BestAttack and Threat. ThreatOfOne restores the
 * slot it changes, and Threat and ChooseMove restore the AP they lower. Exact ties go to
 * kit::Random, so the number and order of draws is part of the result.
 */
#include "rules/battle/reference_ai.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "kit/kit.h"
#include "rules/battle/attack_rules.h"
#include "rules/battle/battle_state.h"

namespace reference {

namespace {

// Used by Sector to place its sector boundaries.
constexpr double kPi = 3.14159265358979323846;

// Walks the pixel line between two cell centres; calls sample(px, py) for every sample
// point and offset. Returns false when the geometry refuses the pair.
template <typename Sample>
bool Walk(bool path, int x1, int y1, int x2, int y2, Sample&& sample) {
    const int dx = x2 - x1, dy = y2 - y1;
    // Cell (x, y) has its centre at pixel (64 + 42x, 39 + 12y); e.g. cell (2, 12) is at (148,
    // 183), and the deltas apply the same scaling to the cell difference.
    const int start_x = 64 + 42 * x1, start_y = 39 + 12 * y1;
    const int end_x = 64 + 42 * x2, end_y = 39 + 12 * y2;
    const int delta_x = 42 * dx, delta_y = 12 * dy;
    bool along_x;
    int x_step;
    if (path) {
        // Path lines that are exact pixel diagonals are refused outright; e.g. dx = 4, dy = 14
        // gives |168| == |168|.
        if (std::abs(delta_x) == std::abs(delta_y)) return false;
        along_x = std::abs(delta_x) > std::abs(delta_y);
        x_step = 21;
    } else {
        // h is dy halved and rounded away from zero (dy = 3 gives 2, dy = -3 gives -2); the line
        // runs along x unless |dx| < |h|.
        const int h = dy / 2 + dy % 2;
        along_x = !(std::abs(dx) < std::abs(h));
        // The stepped delta is zero only when h is zero, which needs dy == 0 and then dx == 0, so
        // fire lines refuse only a cell paired with itself.
        if ((along_x ? delta_x : delta_y) == 0) return false;
        x_step = 14;
    }
    // On these lines each sample point is probed four times, at y offsets 0, -1, +1 and 0 again;
    // otherwise it is probed once at offset 0.
    const bool fine = (dx % 2 == 0 && dy == 0) || (dx != 0 && dy % 3 == 0);
    const int offsets[4] = {0, -1, 1, 0};
    const int count = fine ? 4 : 1;
    if (along_x) {
        const int step = delta_x > 0 ? x_step : -x_step;
        const double slope = static_cast<double>(delta_y) / delta_x;
        const double intercept = start_y - start_x * slope;
        // Samples start one step past the start centre and stop before the end centre, so neither
        // end's centre is sampled; e.g. a path from (2,12) to (6,12) samples x = 169, 190, ...
        // 295, seven points. The cast truncates y toward zero.
        for (int x = start_x + step; step > 0 ? x < end_x : x > end_x; x += step) {
            const int y = static_cast<int>(x * slope + intercept);
            // A sample returning false skips only the remaining offsets of this point; the walk
            // still goes on to the next point.
            for (int o = 0; o < count; ++o)
                if (!sample(x, y + offsets[o])) break;
        }
    } else {
        // Steep lines step 12 pixels in y, one row, for both path and fire tests.
        const int step = delta_y > 0 ? 12 : -12;
        const double slope = static_cast<double>(delta_x) / delta_y;
        const double intercept = start_x - start_y * slope;
        for (int y = start_y + step; step > 0 ? y < end_y : y > end_y; y += step) {
            const int x = static_cast<int>(y * slope + intercept);
            for (int o = 0; o < count; ++o)
                if (!sample(x, y + offsets[o])) break;
        }
    }
    return true;
}

// Both ends must exist on the map with non-negative coordinates, and each end's x and y must share
// parity; e.g. (3, 5) passes and (3, 4) does not.
bool Usable(const BattleMap& map, int x1, int y1, int x2, int y2) {
    if (x1 < 0 || y1 < 0 || x2 < 0 || y2 < 0) return false;
    if (map.Cell(x1, y1) == nullptr || map.Cell(x2, y2) == nullptr) return false;
    return (x1 & 1) == (y1 & 1) && (x2 & 1) == (y2 & 1);
}

// Only a hostile occupant whose job has kBlocking blocks; friendly or non-blocking units never do.
bool BlocksFor(const BattleUnit* occupant, int side) {
    return occupant != nullptr && Hostile(occupant->side, side) &&
           occupant->HasJobSpecial(kBlocking);
}

// a beats b (> 0), ties (0) or loses by HP, then kills, then AP.
int Order(int hp_a, int kill_a, int ap_a, int hp_b, int kill_b, int ap_b) {
    // Lexicographic: e.g. (10, 0, 2) against (10, 1, 0) gives -1, because kills decide once HP
    // ties.
    if (hp_a != hp_b) return hp_a > hp_b ? 1 : -1;
    if (kill_a != kill_b) return kill_a > kill_b ? 1 : -1;
    if (ap_a != ap_b) return ap_a > ap_b ? 1 : -1;
    return 0;
}

}  // namespace

// A move passes when both cells are usable, the walk is not refused, and no sampled cell is an
// obstacle or holds a blocking hostile. kFreeMove movers ignore both of those checks. The end cell
// must also be empty and not an obstacle. A cell to itself passes once usable, even though it
// holds the mover.
bool PathTest(const BattleMap& map, const BattleUnit& mover, int x1, int y1, int x2, int y2) {
    if (!Usable(map, x1, y1, x2, y2)) return false;
    if (x1 == x2 && y1 == y2) return true;
    const bool free = mover.HasJobSpecial(kFreeMove);
    bool refused = false;
    const bool walked = Walk(true, x1, y1, x2, y2, [&](int px, int py) {
        int cx, cy;
        PickCell(px, py, cx, cy);
        // Points PickCell maps to a negative column lie on no cell and are ignored.
        if (cx < 0) return true;
        const MapCell* cell = map.Cell(cx, cy);
        if (!free && cell->kind == kCellObstacle) refused = true;
        if (!free && BlocksFor(cell->occupant, mover.side)) refused = true;
        return true;
    });
    if (!walked || refused) return false;
    const MapCell* end = map.Cell(x2, y2);
    return end->occupant == nullptr && end->kind != kCellObstacle;
}

// Lob attacks ignore obstacles and blocking hostiles along the line, but the target cell must not
// be an obstacle, lob or not.
bool FireTest(const BattleMap& map, const BattleUnit& unit, int slot, int x1, int y1, int x2,
              int y2) {
    if (!Usable(map, x1, y1, x2, y2)) return false;
    const bool lob = HasAttackSpecial(unit.attacks[static_cast<size_t>(slot)], kLob);
    bool refused = false;
    const bool walked = Walk(false, x1, y1, x2, y2, [&](int px, int py) {
        int cx, cy;
        PickCell(px, py, cx, cy);
        if (cx < 0) return true;
        const MapCell* cell = map.Cell(cx, cy);
        if (cell->kind == kCellObstacle && !lob) refused = true;
        // The obstacle check above runs first, so it applies here too, but an occupant of the
        // target cell never refuses the line because the blocking check below is skipped there.
        if (cx == x2 && cy == y2) return false;
        if (BlocksFor(cell->occupant, unit.side) && !lob) refused = true;
        return true;
    });
    if (!walked || refused) return false;
    return map.Cell(x2, y2)->kind != kCellObstacle;
}

// Measures the pixel-scaled angle clockwise from straight up (negative dy) and maps it to one of
// 0, 2, ... 10. Worked: (0, -2) gives angle 0, so 0; (1, -1) gives about 1.29, past A (about
// 0.86), so 2; (1, 1) gives about 1.85, below pi/2 + B (about 2.28), so 4; (0, 2) gives pi, so 6.
int Sector(int dx, int dy) {
    const double a = std::atan2(42.0 * dx, -12.0 * dy);
    const double A = std::atan2(14.0, 12.0);
    const double B = kPi / 2 - A;
    if (-A <= a && a < A) return 0;
    if (A <= a && a < kPi / 2) return 2;
    if (kPi / 2 <= a && a < kPi / 2 + B) return 4;
    if ((kPi / 2 + B <= a && a <= kPi) || (-kPi <= a && a < -kPi / 2 - B)) return 6;
    if (-kPi / 2 - B <= a && a < -kPi / 2) return 8;
    return 10;
}

// Returns the default (zero damage, slot -1) when attacker and victim share a cell or H cannot
// walk from its own cell to (px, py). Otherwise returns the best of H's slots that are defined,
// affordable with H's present AP and in reach of the victim.
OneThreat ThreatOfOne(BattleState& battle, BattleUnit& h, int px, int py, const BattleUnit& v,
                      int vx, int vy) {
    OneThreat best;
    if (px == vx && py == vy) return best;
    if (!(px == h.x && py == h.y) && !reference::PathTest(battle.map, h, h.x, h.y, px, py))
        return best;
    const int saved_slot = h.selected_slot;
    bool any = false;
    for (int s = 0; s < 3; ++s) {
        const AttackDef& attack = h.attacks[static_cast<size_t>(s)];
        if (attack.number == -1 || attack.ap_cost > h.ap) continue;
        if (attack.reach < CellDistance(px, py, vx, vy)) continue;
        h.selected_slot = s;
        // With kRangeArea only the first range offset is tried and its area counts even without
        // line of fire to the target; area cells after the first then need their own fire line.
        // Without it, offsets lacking line of fire are skipped and every area cell counts.
        const bool anchored = HasAttackSpecial(attack, kRangeArea);
        bool matched = false;
        for (size_t r = 0; r < attack.range.size() && !matched; ++r) {
            if (anchored && r > 0) break;
            const int tx = px + attack.range[r].Column(), ty = py + attack.range[r].Row();
            const bool lof = reference::FireTest(battle.map, h, s, px, py, tx, ty);
            if (!lof && !anchored) continue;
            for (size_t j = 0; j < attack.area.size(); ++j) {
                const int cx = tx + attack.area[j].Column(), cy = ty + attack.area[j].Row();
                if (cx != vx || cy != vy) continue;
                const bool ok =
                    j == 0 ? lof
                           : (!anchored || reference::FireTest(battle.map, h, s, px, py, cx, cy));
                if (ok) {
                    matched = true;
                    break;
                }
            }
        }
        if (!matched) continue;
        const DamageResult d = Damage(h, v);
        // Damage is multiplied by how many times the attack fits in H's AP, with a zero cost
        // counting as 1; e.g. 5 HP at cost 3 with 8 AP gives 5 * 2 = 10. The AP part is not
        // multiplied.
        OneThreat t{d.hp * (h.ap / (attack.ap_cost > 0 ? attack.ap_cost : 1)), d.ap, 0, s};
        // Capping at the victim's HP makes every killing slot tie on HP, so kills and then AP
        // decide between them.
        if (v.hp <= t.hp) {
            t.hp = v.hp;
            t.kill = 1;
        }
        if (!any) {
            best = t;
            any = true;
            continue;
        }
        const int c = Order(t.hp, t.kill, t.ap, best.hp, best.kill, best.ap);
        // A later slot wins when it orders higher, or on an exact tie when the draw gives 1; no
        // draw is made unless the tie is exact.
        if (c > 0 || (c == 0 && kit::Random(1) == 1)) best = t;
    }
    // H leaves with the slot it had on entry.
    h.selected_slot = saved_slot;
    return best;
}

namespace {

// Answers each estimate by brute force over every unit and pattern offset, using the pixel-walking
// tests above.
class Plain final : public Estimator {
  public:
    // Equal distances are settled by facing. A unit in u's facing direction beats a kept one that
    // is not. When neither is in that direction, a coin draw decides, and if it fails while both
    // share a direction, a second draw does. A kept unit already in the facing direction is
    // replaced only by one in the same direction, on a draw.
    NearestHostile Nearest(BattleState& b, const BattleUnit& u, int x, int y) override {
        NearestHostile kept;
        for (auto& side : b.units)
            for (BattleUnit& other : side) {
                if (other.Empty() || !Hostile(u.side, other.side)) continue;
                const int dx = other.x - x, dy = other.y - y;
                const int d = CellDistance(x, y, other.x, other.y);
                const int dir = Sector(dx, dy);
                bool replace = d < kept.distance;
                if (d == kept.distance) {
                    replace =
                        (u.facing == dir && u.facing != kept.direction) ||
                        (u.facing != dir && u.facing != kept.direction && kit::Random(1) == 1) ||
                        (dir == kept.direction && kit::Random(1) == 1);
                }
                if (replace) kept = NearestHostile{dx, dy, d, dir};
            }
        return kept;
    }

    // For each range offset, sums HP, kills and AP over every hostile in the area, capping each
    // victim as ThreatOfOne does. Offsets tied on (HP, kills, AP) are kept and one is drawn. The
    // slots' picks are then compared the same way and one of the tied ones is drawn. Returns the
    // empty estimate with no AP or no usable slot.
    AttackEstimate BestAttack(BattleState& b, BattleUnit& u, int x, int y, int min_reach) override {
        if (u.ap == 0) return {};
        std::vector<AttackEstimate> slots_tied;
        for (int s = 0; s < 3; ++s) {
            // selected_slot is set before the filters, so when u has AP it ends on slot 2
            // whichever slot is returned.
            u.selected_slot = s;
            const AttackDef& attack = u.attacks[static_cast<size_t>(s)];
            if (attack.number == -1 || attack.ap_cost > u.ap || attack.reach < min_reach) continue;
            const bool anchored = HasAttackSpecial(attack, kRangeArea);
            std::vector<AttackEstimate> offsets_tied;
            for (size_t r = 0; r < attack.range.size(); ++r) {
                if (anchored && r > 0) break;
                AttackEstimate e;
                e.slot = s;
                e.index = static_cast<int>(r);
                const int tx = x + attack.range[r].Column(), ty = y + attack.range[r].Row();
                const bool lof = reference::FireTest(b.map, u, s, x, y, tx, ty);
                if (lof || anchored) {
                    for (size_t j = 0; j < attack.area.size(); ++j) {
                        const int cx = tx + attack.area[j].Column(), cy = ty + attack.area[j].Row();
                        const MapCell* cell = b.map.Cell(cx, cy);
                        if (cell == nullptr || cell->occupant == nullptr) continue;
                        const BattleUnit& v = *cell->occupant;
                        if (!Hostile(u.side, v.side)) continue;
                        bool ok = true;
                        if (j == 0) {
                            ok = lof;
                        } else if (anchored) {
                            ok = reference::FireTest(b.map, u, s, x, y, cx, cy);
                        }
                        if (!ok) continue;
                        const DamageResult d = Damage(u, v);
                        int hp = d.hp * (u.ap / (attack.ap_cost > 0 ? attack.ap_cost : 1));
                        if (v.hp <= hp) {
                            hp = v.hp;
                            ++e.kills;
                        }
                        e.hp += hp;
                        e.ap += d.ap;
                    }
                }
                // An offset that hits no hostile still enters with zero HP, so any usable slot
                // with a range offset yields an estimate.
                if (offsets_tied.empty()) {
                    offsets_tied.push_back(e);
                    continue;
                }
                const AttackEstimate& k = offsets_tied.front();
                const int c = Order(e.hp, e.kills, e.ap, k.hp, k.kills, k.ap);
                if (c > 0) {
                    offsets_tied.assign(1, e);
                } else if (c == 0) {
                    offsets_tied.push_back(e);
                }
            }
            if (offsets_tied.empty()) continue;
            // kit::Random is called even when only one estimate is tied, one call per slot with
            // any estimate.
            const int pick = kit::Random(static_cast<int>(offsets_tied.size()) - 1);
            const AttackEstimate slot_pick = offsets_tied[static_cast<size_t>(pick)];
            if (slots_tied.empty()) {
                slots_tied.push_back(slot_pick);
                continue;
            }
            const AttackEstimate& k = slots_tied.front();
            const int c = Order(slot_pick.hp, slot_pick.kills, slot_pick.ap, k.hp, k.kills, k.ap);
            if (c > 0) {
                slots_tied.assign(1, slot_pick);
            } else if (c == 0) {
                slots_tied.push_back(slot_pick);
            }
        }
        if (slots_tied.empty()) return {};
        return slots_tied[static_cast<size_t>(
            kit::Random(static_cast<int>(slots_tied.size()) - 1))];
    }

    // For each hostile, takes the strongest single threat it poses to u at (x, y), from where it
    // stands and from each move-pattern cell, then sums these. Ties between positions go to a coin
    // draw.
    ThreatEstimate Threat(BattleState& b, const BattleUnit& u, int x, int y) override {
        ThreatEstimate total;
        for (auto& side : b.units)
            for (BattleUnit& h : side) {
                if (h.Empty() || !Hostile(u.side, h.side)) continue;
                OneThreat kept = ThreatOfOne(b, h, h.x, h.y, u, x, y);
                // Strictly less: with AP equal to the move cost no move is tried; e.g. 8 AP and
                // cost 3 tries the moves with 5 AP, and the 8 is put back afterwards.
                if (h.move_cost < h.ap) {
                    const int saved_ap = h.ap;
                    h.ap -= h.move_cost;
                    for (const PatternCell& offset : h.move_pattern) {
                        const OneThreat t =
                            ThreatOfOne(b, h, h.x + offset.Column(), h.y + offset.Row(), u, x, y);
                        const int c = Order(t.hp, t.kill, t.ap, kept.hp, kept.kill, kept.ap);
                        if (c > 0 || (c == 0 && kit::Random(1) == 1)) kept = t;
                    }
                    h.ap = saved_ap;
                }
                total.hp += kept.hp;
                total.ap += kept.ap;
                total.kills += kept.kill;
            }
        return total;
    }

    // Ranks staying against each move-pattern cell u can walk to and keeps every candidate tied
    // with the best; picked is a drawn index into collected. Nothing is examined when u lacks the
    // AP for one move.
    MoveChoice ChooseMove(BattleState& b, BattleUnit& u,
                          const ThreatEstimate& stay_threat) override {
        MoveChoice choice;
        if (u.ap < u.move_cost) return choice;
        choice.examined = true;
        // behaviour[0] weights damage dealt and behaviour[1] weights damage taken in the score.
        const int aggression = u.behaviour[0], caution = u.behaviour[1];
        // HP of zero or less counts as 1, keeping the division defined. The threat term grows as u
        // is hurt; e.g. at half of max_hp it counts double.
        const double hp = u.hp > 0 ? u.hp : 1;
        MoveCandidate stay;
        // The nearest hostile's distance is also the minimum reach BestAttack accepts here. Stay
        // uses the threat the caller passed in rather than computing one.
        stay.distance = Nearest(b, u, u.x, u.y).distance;
        stay.attack = BestAttack(b, u, u.x, u.y, stay.distance);
        stay.threat = stay_threat;
        stay.score = static_cast<double>(aggression) * stay.attack.hp -
                     static_cast<double>(caution) * stay.threat.hp * u.max_hp / hp;
        choice.collected.push_back(stay);
        // Move candidates are judged with the move cost already paid, so BestAttack sees the AP
        // left after moving; it is added back after the loop.
        u.ap -= u.move_cost;
        for (size_t i = 0; i < u.move_pattern.size(); ++i) {
            const int mx = u.x + u.move_pattern[i].Column(), my = u.y + u.move_pattern[i].Row();
            const MapCell* cell = b.map.Cell(mx, my);
            if (cell == nullptr || cell->occupant != nullptr ||
                !reference::PathTest(b.map, u, u.x, u.y, mx, my))
                continue;
            MoveCandidate c;
            c.move = static_cast<int>(i);
            c.distance = Nearest(b, u, mx, my).distance;
            c.attack = BestAttack(b, u, mx, my, c.distance);
            c.threat = Threat(b, u, mx, my);
            // Unlike the stay score, the threat term is halved once per kill the attack from this
            // cell would make; e.g. two kills divide it by 4.
            c.score = static_cast<double>(aggression) * c.attack.hp -
                      (static_cast<double>(caution) * c.threat.hp * u.max_hp / hp) /
                          std::pow(2.0, c.attack.kills);
            // Each candidate is ranked against the front of collected, which starts as stay.
            const MoveCandidate& k = choice.collected.front();
            int order = 0;
            if (c.score != k.score) order = c.score > k.score ? 1 : -1;
            // Score ties go first, when caution is non-zero, to fewer threatened kills, then less
            // threatened HP, then AP, the negation making the smaller threat rank higher. Then,
            // when aggression is non-zero, they go to more kills, HP and AP dealt.
            if (order == 0 && caution != 0)
                order = -Order(c.threat.kills, 0, 0, k.threat.kills, 0, 0);
            if (order == 0 && caution != 0) order = -Order(c.threat.hp, 0, 0, k.threat.hp, 0, 0);
            if (order == 0 && caution != 0) order = -Order(c.threat.ap, 0, 0, k.threat.ap, 0, 0);
            if (order == 0 && aggression != 0)
                order = Order(c.attack.kills, c.attack.hp, c.attack.ap, k.attack.kills, k.attack.hp,
                              k.attack.ap);
            // Distance decides last. With no damage to deal and either no threat or zero caution,
            // the closer cell wins, otherwise the farther; e.g. 3 against 5 with close_in gives
            // order 1.
            if (order == 0 && c.distance != k.distance) {
                const bool close_in = c.attack.hp == 0 && (c.threat.hp == 0 || caution == 0);
                order = (close_in ? c.distance < k.distance : c.distance > k.distance) ? 1 : -1;
            }
            // A better candidate replaces the whole tied list; an equal one joins it.
            if (order > 0) {
                choice.collected.assign(1, c);
            } else if (order == 0) {
                choice.collected.push_back(c);
            }
        }
        u.ap += u.move_cost;
        // kit::Random is called even when only stay is collected.
        choice.picked = kit::Random(static_cast<int>(choice.collected.size()) - 1);
        return choice;
    }
};

}  // namespace

// Each call returns a new Plain; Plain holds no state of its own.
std::unique_ptr<Estimator> MakeEstimator() { return std::make_unique<Plain>(); }

}  // namespace reference
