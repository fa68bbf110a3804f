// The computer players' estimates as the game runs them.
//
// The threat against a cell sums, over every hostile unit, its best attack from where it
// stands or from any cell it can jump to: that is tens of thousands of line-of-fire tests
// per move choice if done naively. Here the line tests are bit-set lookups in tables
// built once from the pixel walk, the cells an attack can hit from a cell are remembered
// per unit until that unit turns or a `Blocking` unit moves, and whole threat estimates
// are remembered until anything on the field changes.
//
// Random draws: the plain rules draw R(1) on every exact tie when a threat is summed. The
// draws cannot change a threat's value (tied options have equal values), so a remembered
// threat remembers how many draws its computation made and makes them again.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "rules/battle/attack_rules.h"
#include "rules/battle/battle_state.h"
#include "rules/battle/computer_player.h"
#include "rules/battle/line_tests.h"

namespace {

// The worth of one attack option against one victim: HP taken, 1 when it kills, and the ap of its
// DamageResult.
struct Value {
    int hp = 0;
    int kill = 0;
    int ap = 0;
};

// > 0 when a beats b by HP, then kills, then AP.
int Compare(const Value& a, const Value& b) {
    if (a.hp != b.hp) return a.hp > b.hp ? 1 : -1;
    if (a.kill != b.kill) return a.kill > b.kill ? 1 : -1;
    if (a.ap != b.ap) return a.ap > b.ap ? 1 : -1;
    return 0;
}

// Attack estimates rank in the same order, with their kills in the kill place.
int Compare(const AttackEstimate& a, const AttackEstimate& b) {
    return Compare(Value{a.hp, a.kills, a.ap}, Value{b.hp, b.kills, b.ap});
}

// Each kit::Random(1) call is made only to keep the random sequence in step; its result is thrown
// away.
void Draw(int count) {
    for (int i = 0; i < count; ++i) kit::Random(1);
}

// The cell index of field coordinates, or -1 for no field cell (parity checked).
int FieldIndex(int x, int y) {
    // Field cells exist only where x and y share parity, e.g. (3, 5) can be a cell but (3, 4)
    // cannot; negative and outside-the-outline positions also give -1.
    if (x < 0 || y < 0 || (x & 1) != (y & 1) || !CellInFieldOutline(x, y)) return -1;
    return BattleMap::IndexOf(x, y);
}

// Looks SectorDirection up in a table built on first use for dx -17..17 and dy -26..26, indexed
// [dx + 17][dy + 26]; differences outside that box are computed directly, so both paths agree.
int SectorOf(int dx, int dy) {
    struct Table {
        std::array<std::array<std::int8_t, 53>, 35> dir;
        Table() {
            for (int i = 0; i < 35; ++i)
                for (int j = 0; j < 53; ++j)
                    dir[static_cast<size_t>(i)][static_cast<size_t>(j)] =
                        static_cast<std::int8_t>(SectorDirection(i - 17, j - 26));
        }
    };
    static const Table table;
    if (dx < -17 || dx > 17 || dy < -26 || dy > 26) return SectorDirection(dx, dy);
    return table.dir[static_cast<size_t>(dx + 17)][static_cast<size_t>(dy + 26)];
}

// One key per unit slot on the field, key = side * kSlotsPerSide + slot, as KeyOf computes it.
constexpr int kUnitKeys = kSides * kSlotsPerSide;

// Memoized state is tied to a generation number that Sync advances whenever units or cells differ
// from the last snapshot. Public calls needing masks or hostile lists sync first; the Impl methods
// assume a Sync already ran, which lets ChooseMove lower the unit's AP temporarily without
// starting a new generation.
class FastEstimator final : public Estimator {
  public:
    // Nearest reads only b.units and the sector table, so it needs no Sync.
    NearestHostile Nearest(BattleState& b, const BattleUnit& unit, int x, int y) override {
        return NearestImpl(b, unit, x, y);
    }

    AttackEstimate BestAttack(BattleState& b, BattleUnit& unit, int x, int y,
                              int min_reach) override {
        Sync(b);
        return BestAttackImpl(b, unit, x, y, min_reach);
    }

    ThreatEstimate Threat(BattleState& b, const BattleUnit& unit, int x, int y) override {
        Sync(b);
        return ThreatImpl(b, unit, x, y);
    }

    MoveChoice ChooseMove(BattleState& b, BattleUnit& unit,
                          const ThreatEstimate& stay_threat) override;

  private:
    // A place a hostile could attack from: the cell, its field index (-1 off the field), the AP
    // left after getting there, and whether it can be reached.
    struct Option {
        int x = 0, y = 0, index = -1, ap = 0;
        bool usable = false;
    };
    // Valid only while generation equals the estimator's generation_; draws is the count of ties
    // its computation met, replayed on each use.
    struct Threatened {
        std::uint64_t generation = 0;
        ThreatEstimate value;
        int draws = 0;
    };
    // Per-unit memo of the cells each slot can hit from each cell. An entry counts only when its
    // stamp equals epoch, so bumping epoch drops all entries at once; that happens when rotations,
    // the side's barrier, the obstacles or the bound generation change.
    struct HitCache {
        std::uint32_t rotations = 0;
        CellSet barrier;
        CellSet obstacle;
        std::uint64_t bound_generation = 0;  // 0: survives generations (unit has a uid)
        std::uint32_t epoch = 0;
        std::vector<CellSet> hits;  // [slot * kFieldCells + cell]
        std::vector<std::uint32_t> stamps;
    };

    void Sync(BattleState& b);
    int KeyOf(const BattleState& b, const BattleUnit& unit) const;
    NearestHostile NearestImpl(BattleState& b, const BattleUnit& unit, int x, int y);
    AttackEstimate BestAttackImpl(BattleState& b, BattleUnit& unit, int x, int y, int min_reach);
    ThreatEstimate ThreatImpl(BattleState& b, const BattleUnit& unit, int x, int y);
    void ComputeThreat(BattleState& b, const BattleUnit& victim, int x, int y, int index,
                       Threatened& out);
    const std::vector<Option>& OptionsOf(BattleState& b, const BattleUnit& unit, int key);
    const CellSet& Hits(const BattleUnit& unit, int key, int slot, const Option& from);
    bool Fire(int side, bool lob, int from, int x, int y) const;
    bool Path(const BattleUnit& mover, int x1, int y1, int x2, int y2) const;

    const LineTables& tables_ = LineTables::Get();
    // snapshot_ holds the flattened field of the current generation; scratch_ is refilled on each
    // Sync and swapped in when it differs.
    std::vector<std::int64_t> snapshot_, scratch_;
    std::uint64_t generation_ = 0;
    // True only when every non-empty unit has a distinct uid from 1 to kUnitKeys, which lets hit
    // caches be kept per uid across generations.
    bool uids_ok_ = false;
    FieldMasks masks_;
    // hostiles_[s] points into b.units at every non-empty unit hostile to side s.
    std::array<std::vector<const BattleUnit*>, kSides> hostiles_;
    std::array<std::vector<Option>, kUnitKeys> options_;
    std::array<std::uint64_t, kUnitKeys> options_generation_{};
    std::array<std::array<Threatened, kFieldCells>, kUnitKeys> threats_{};
    // Caches 1..kUnitKeys are addressed by uid and kUnitKeys+1 onward by key; cache 0 is never
    // used since uid 0 turns uid addressing off.
    std::array<HitCache, 2 * kUnitKeys + 1> hit_caches_;
    // Damage of every unit's slots against the current victim.
    std::array<std::array<DamageResult, 3>, kUnitKeys> damage_{};
    // damage_ holds for the victim key damage_victim_ within generation damage_generation_ only.
    int damage_victim_ = -1;
    std::uint64_t damage_generation_ = 0;
};

// Every unit adds its id, and non-empty ones add side, position, facing, HP, AP, defending,
// rotations and uid; every cell adds its kind and occupant address. Any difference starts a new
// generation.
void FastEstimator::Sync(BattleState& b) {
    scratch_.clear();
    for (const auto& side : b.units)
        for (const BattleUnit& u : side) {
            scratch_.push_back(u.id);
            if (u.Empty()) continue;
            scratch_.insert(scratch_.end(), {u.side, u.x, u.y, u.facing, u.hp, u.ap, u.defending,
                                             static_cast<std::int64_t>(u.rotations),
                                             static_cast<std::int64_t>(u.uid)});
        }
    for (int i = 0; i < kFieldCells; ++i) {
        const MapCell& cell = b.map.At(i);
        scratch_.push_back(cell.kind);
        scratch_.push_back(
            static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(cell.occupant)));
    }
    // generation_ starts at 0, so the first Sync always builds, whatever the snapshot holds.
    if (scratch_ == snapshot_ && generation_ != 0) return;
    snapshot_.swap(scratch_);
    ++generation_;
    masks_ = ComputeMasks(b.map);
    std::array<bool, kUnitKeys + 1> seen{};
    uids_ok_ = true;
    for (auto& list : hostiles_) list.clear();
    for (const auto& side : b.units)
        for (const BattleUnit& u : side) {
            if (u.Empty()) continue;
            // uid > kUnitKeys is tested before seen[u.uid], so an out-of-range uid never indexes
            // seen; a zero, duplicate or too large uid turns uid-keyed caches off for this
            // generation.
            if (u.uid == 0 || u.uid > kUnitKeys || seen[u.uid]) uids_ok_ = false;
            if (u.uid <= kUnitKeys) seen[u.uid] = true;
            for (int s = 0; s < kSides; ++s)
                if (Hostile(s, u.side)) hostiles_[static_cast<size_t>(s)].push_back(&u);
        }
}

// Finds the key by the unit's address inside b.units; std::greater_equal and std::less_equal order
// any pointers, so a unit outside the array, such as a copy, safely gets -1.
int FastEstimator::KeyOf(const BattleState& b, const BattleUnit& unit) const {
    for (int s = 0; s < kSides; ++s) {
        const auto& side = b.units[static_cast<size_t>(s)];
        const BattleUnit* first = &side[0];
        const BattleUnit* last = &side[kSlotsPerSide - 1];
        if (std::greater_equal<const BattleUnit*>()(&unit, first) &&
            std::less_equal<const BattleUnit*>()(&unit, last))
            return s * kSlotsPerSide + static_cast<int>(&unit - first);
    }
    return -1;
}

// A shot needs a field target, a table-approved geometry and no obstacle on the target; a lob
// skips the barrier, any other shot fails if a cell crossed before the target is in the shooter
// side's barrier.
bool FastEstimator::Fire(int side, bool lob, int from, int x, int y) const {
    const int to = FieldIndex(x, y);
    if (to < 0 || !tables_.FireGeometryOk(from, to) || masks_.obstacle.Test(to)) return false;
    if (lob) return true;
    return !tables_.FireCells(from, to).Intersects(masks_.barrier[static_cast<size_t>(side & 3)]);
}

// Staying put passes before any table or occupancy test. kFreeMove ignores the barrier along the
// way, but every mover needs an unoccupied, obstacle-free destination.
bool FastEstimator::Path(const BattleUnit& mover, int x1, int y1, int x2, int y2) const {
    const int from = FieldIndex(x1, y1), to = FieldIndex(x2, y2);
    if (from < 0 || to < 0) return false;
    if (from == to) return true;
    if (!tables_.PathGeometryOk(from, to)) return false;
    if (!mover.HasJobSpecial(kFreeMove) &&
        tables_.PathCells(from, to).Intersects(masks_.barrier[static_cast<size_t>(mover.side & 3)]))
        return false;
    return !masks_.occupied.Test(to) && !masks_.obstacle.Test(to);
}

// With no hostile within distance 255 the default comes back: dx 17, dy 26, distance 255,
// direction 0.
NearestHostile FastEstimator::NearestImpl(BattleState& b, const BattleUnit& unit, int x, int y) {
    NearestHostile best;
    for (const auto& side : b.units)
        for (const BattleUnit& other : side) {
            if (other.Empty() || !Hostile(unit.side, other.side)) continue;
            const int d = CellDistance(x, y, other.x, other.y);
            // Farther units are skipped outright; at equal distance NearestReplaces and its tie
            // rule decide.
            if (d > best.distance) continue;
            const int dx = other.x - x, dy = other.y - y;
            const int direction = SectorOf(dx, dy);
            if (d == best.distance && !NearestReplaces(unit.facing, direction, best.direction))
                continue;
            best = NearestHostile{dx, dy, d, direction};
        }
    return best;
}

// Chooses a slot and range offset for attacking from (x, y) with the unit's current AP. Each
// slot's offsets are ranked by Compare and one tied offset is drawn, then slot winners are ranked
// the same way and one is drawn, so each slot passing the filters costs one draw and the call one
// more.
AttackEstimate FastEstimator::BestAttackImpl(BattleState& b, BattleUnit& unit, int x, int y,
                                             int min_reach) {
    // Zero AP returns an empty estimate with no draw and selected_slot untouched.
    if (unit.ap == 0) return {};
    const int from = FieldIndex(x, y);
    std::vector<AttackEstimate> slot_ties;
    std::vector<int> offset_ties;
    for (int s = 0; s < 3; ++s) {
        unit.selected_slot = s;
        if (!unit.HasSlot(s)) continue;
        const AttackDef& attack = unit.attacks[static_cast<size_t>(s)];
        // Slots with reach below min_reach are skipped; ChooseMove passes the nearest hostile's
        // distance here.
        if (attack.ap_cost > unit.ap || attack.reach < min_reach) continue;
        const bool anchored = HasAttackSpecial(attack, kRangeArea);
        const bool lob = HasAttackSpecial(attack, kLob);
        // A kRangeArea attack uses only its first range offset and scores even without a line of
        // fire to it; other attacks try every offset.
        const size_t offsets =
            anchored ? std::min<size_t>(1, attack.range.size()) : attack.range.size();
        if (offsets == 0) continue;
        const int repeat = RepeatFactor(unit.ap, attack.ap_cost);
        AttackEstimate slot_best;
        offset_ties.clear();
        for (size_t r = 0; r < offsets; ++r) {
            AttackEstimate e;
            e.slot = s;
            e.index = static_cast<int>(r);
            const int tx = x + attack.range[r].Column(), ty = y + attack.range[r].Row();
            const bool lof = from >= 0 && Fire(unit.side, lob, from, tx, ty);
            if (lof || anchored) {
                for (size_t j = 0; j < attack.area.size(); ++j) {
                    const int cx = tx + attack.area[j].Column(), cy = ty + attack.area[j].Row();
                    const MapCell* cell = b.map.Cell(cx, cy);
                    if (cell == nullptr || cell->occupant == nullptr) continue;
                    const BattleUnit& victim = *cell->occupant;
                    if (!Hostile(unit.side, victim.side)) continue;
                    // The first area cell is the aimed cell and needs the line of fire; further
                    // area cells need their own line only for anchored attacks.
                    if (j == 0 ? !lof
                               : (anchored && !(from >= 0 && Fire(unit.side, lob, from, cx, cy))))
                        continue;
                    const DamageResult d = DamageWithSlot(unit, s, victim);
                    // Damage repeats as often as the AP allows and is capped at the victim's HP:
                    // 12 per hit, 7 AP at cost 3 gives 24, so a 20 HP victim counts 20 HP and one
                    // kill.
                    int h = d.hp * repeat;
                    if (victim.hp <= h) {
                        h = victim.hp;
                        ++e.kills;
                    }
                    e.hp += h;
                    e.ap += d.ap;
                }
            }
            // The first offset always becomes the slot's best, so offset_ties is never empty at
            // the draw.
            const int c = r == 0 ? 1 : Compare(e, slot_best);
            if (c > 0) {
                slot_best = e;
                offset_ties.assign(1, static_cast<int>(r));
            } else if (c == 0) {
                offset_ties.push_back(static_cast<int>(r));
            }
        }
        // kit::Random is called even for a single tie, keeping one draw per slot.
        slot_best.index =
            offset_ties[static_cast<size_t>(kit::Random(static_cast<int>(offset_ties.size()) - 1))];
        // A slot ties only by matching the first kept winner.
        const int c = slot_ties.empty() ? 1 : Compare(slot_best, slot_ties.front());
        if (c > 0) {
            slot_ties.assign(1, slot_best);
        } else if (c == 0) {
            slot_ties.push_back(slot_best);
        }
    }
    if (slot_ties.empty()) return {};
    return slot_ties[static_cast<size_t>(kit::Random(static_cast<int>(slot_ties.size()) - 1))];
}

// Once per generation per hostile key: its own cell with full AP first, then, only when move cost
// is below AP, each move-pattern cell with the AP left after moving. A hostile whose AP equals its
// move cost gets only its own cell.
const std::vector<FastEstimator::Option>& FastEstimator::OptionsOf(BattleState&,
                                                                   const BattleUnit& unit,
                                                                   int key) {
    std::vector<Option>& options = options_[static_cast<size_t>(key)];
    if (options_generation_[static_cast<size_t>(key)] == generation_) return options;
    options_generation_[static_cast<size_t>(key)] = generation_;
    options.clear();
    options.push_back(Option{unit.x, unit.y, FieldIndex(unit.x, unit.y), unit.ap, true});
    if (unit.move_cost < unit.ap) {
        for (const PatternCell& offset : unit.move_pattern) {
            Option o;
            o.x = unit.x + offset.Column();
            o.y = unit.y + offset.Row();
            o.index = FieldIndex(o.x, o.y);
            o.ap = unit.ap - unit.move_cost;
            // Unusable options stay in the list; ComputeThreat scores them as zero and they still
            // take part in its tie count.
            o.usable = (o.x == unit.x && o.y == unit.y) || Path(unit, unit.x, unit.y, o.x, o.y);
            options.push_back(o);
        }
    }
    return options;
}

// The field cells slot `slot` of `unit` can hit when standing on from's cell, over all range
// offsets and area cells; AP and reach are left to the caller.
const CellSet& FastEstimator::Hits(const BattleUnit& unit, int key, int slot, const Option& from) {
    const bool by_uid = uids_ok_;
    // With valid uids the cache index is the uid and the cache outlives generations; otherwise it
    // is kUnitKeys + 1 + key and bound_generation ties it to the current generation.
    HitCache& cache =
        hit_caches_[static_cast<size_t>(by_uid ? static_cast<int>(unit.uid) : kUnitKeys + 1 + key)];
    const CellSet& barrier = masks_.barrier[static_cast<size_t>(unit.side & 3)];
    const std::uint64_t bound = by_uid ? 0 : generation_;
    // A fresh cache starts at epoch 1 with all stamps 0, so every entry is computed on first use.
    if (cache.hits.empty()) {
        cache.hits.resize(3 * kFieldCells);
        cache.stamps.assign(3 * kFieldCells, 0);
        cache.epoch = 1;
        cache.rotations = unit.rotations;
        cache.barrier = barrier;
        cache.obstacle = masks_.obstacle;
        cache.bound_generation = bound;
    } else if (cache.rotations != unit.rotations || !(cache.barrier == barrier) ||
               !(cache.obstacle == masks_.obstacle) || cache.bound_generation != bound) {
        ++cache.epoch;
        cache.rotations = unit.rotations;
        cache.barrier = barrier;
        cache.obstacle = masks_.obstacle;
        cache.bound_generation = bound;
    }
    const size_t at = static_cast<size_t>(slot * kFieldCells + from.index);
    CellSet& hit = cache.hits[at];
    if (cache.stamps[at] == cache.epoch) return hit;
    cache.stamps[at] = cache.epoch;
    hit = CellSet{};
    const AttackDef& attack = unit.attacks[static_cast<size_t>(slot)];
    const bool anchored = HasAttackSpecial(attack, kRangeArea);
    const bool lob = HasAttackSpecial(attack, kLob);
    const size_t offsets =
        anchored ? std::min<size_t>(1, attack.range.size()) : attack.range.size();
    for (size_t r = 0; r < offsets; ++r) {
        const int tx = from.x + attack.range[r].Column(), ty = from.y + attack.range[r].Row();
        const bool lof = Fire(unit.side, lob, from.index, tx, ty);
        if (!lof && !anchored) continue;
        for (size_t j = 0; j < attack.area.size(); ++j) {
            const int cx = tx + attack.area[j].Column(), cy = ty + attack.area[j].Row();
            const int ci = FieldIndex(cx, cy);
            // A cell already hit by an earlier offset is not tested again.
            if (ci < 0 || hit.Test(ci)) continue;
            const bool ok = j == 0 ? lof : (!anchored || Fire(unit.side, lob, from.index, cx, cy));
            if (ok) hit.Set(ci);
        }
    }
    return hit;
}

// Sums, over every hostile of the victim's side, the best value any of its options reaches against
// (x, y), counting exact ties instead of drawing. The damage table is rebuilt when victim or
// generation changes, and on every call for a victim without a key.
void FastEstimator::ComputeThreat(BattleState& b, const BattleUnit& victim, int x, int y, int index,
                                  Threatened& out) {
    const int victim_key = KeyOf(b, victim);
    if (victim_key < 0 || damage_victim_ != victim_key || damage_generation_ != generation_) {
        damage_victim_ = victim_key;
        damage_generation_ = generation_;
        for (const BattleUnit* h : hostiles_[static_cast<size_t>(victim.side & 3)]) {
            const int hk = KeyOf(b, *h);
            for (int s = 0; s < 3; ++s)
                damage_[static_cast<size_t>(hk)][static_cast<size_t>(s)] =
                    h->HasSlot(s) ? DamageWithSlot(*h, s, victim) : DamageResult{};
        }
    }
    ThreatEstimate total;
    int draws = 0;
    for (const BattleUnit* attacker : hostiles_[static_cast<size_t>(victim.side & 3)]) {
        const BattleUnit& h = *attacker;
        const int key = KeyOf(b, h);
        const std::vector<Option>& options = OptionsOf(b, h, key);
        Value kept;
        for (size_t k = 0; k < options.size(); ++k) {
            const Option& o = options[k];
            Value best;
            // An option on the threatened cell itself, or an unusable one, contributes a zero
            // value.
            if (!(o.x == x && o.y == y) && o.usable) {
                bool any = false;
                for (int s = 0; s < 3; ++s) {
                    if (!h.HasSlot(s)) continue;
                    const AttackDef& attack = h.attacks[static_cast<size_t>(s)];
                    if (attack.ap_cost > o.ap || attack.reach < CellDistance(o.x, o.y, x, y))
                        continue;
                    if (index < 0 || !Hits(h, key, s, o).Test(index)) continue;
                    const DamageResult& d =
                        damage_[static_cast<size_t>(key)][static_cast<size_t>(s)];
                    // 8 per hit with 6 AP at cost 2 gives 24; a 15 HP victim counts 15 and one
                    // kill.
                    Value v{d.hp * RepeatFactor(o.ap, attack.ap_cost), 0, d.ap};
                    if (victim.hp <= v.hp) {
                        v.hp = victim.hp;
                        v.kill = 1;
                    }
                    if (!any) {
                        best = v;
                        any = true;
                        continue;
                    }
                    const int c = Compare(v, best);
                    if (c > 0) {
                        best = v;
                    } else if (c == 0) {
                        // The first usable slot sets best without a draw; each later slot tying it
                        // counts one.
                        ++draws;
                    }
                }
            }
            // Option 0, the own cell, sets the kept value; each later tie adds a draw, zero values
            // included, e.g. three options that cannot hit give two draws.
            if (k == 0) {
                kept = best;
                continue;
            }
            const int c = Compare(best, kept);
            if (c > 0) {
                kept = best;
            } else if (c == 0) {
                ++draws;
            }
        }
        total.hp += kept.hp;
        total.ap += kept.ap;
        total.kills += kept.kill;
    }
    out.value = total;
    out.draws = draws;
    out.generation = generation_;
}

// A keyed unit on a field cell has its threat remembered per key and cell for the current
// generation; anything else is computed into a local entry on each call.
ThreatEstimate FastEstimator::ThreatImpl(BattleState& b, const BattleUnit& unit, int x, int y) {
    const int key = KeyOf(b, unit);
    const int index = FieldIndex(x, y);
    Threatened scratch;
    Threatened* entry = &scratch;
    if (key >= 0 && index >= 0)
        entry = &threats_[static_cast<size_t>(key)][static_cast<size_t>(index)];
    if (entry == &scratch || entry->generation != generation_)
        ComputeThreat(b, unit, x, y, index, *entry);
    // Replayed on every call, fresh or remembered, so the random sequence advances by the same
    // count either way.
    Draw(entry->draws);
    return entry->value;
}

// Staying comes first, scored with stay_threat; then each reachable move-pattern cell gets its own
// distance, attack and threat. A better candidate replaces the list, an equal one joins it, and
// one draw picks from the list.
MoveChoice FastEstimator::ChooseMove(BattleState& b, BattleUnit& unit,
                                     const ThreatEstimate& stay_threat) {
    MoveChoice choice;
    // Below the move cost nothing is examined, synced or drawn.
    if (unit.ap < unit.move_cost) return choice;
    Sync(b);
    choice.examined = true;
    MoveCandidate stay;
    stay.distance = NearestImpl(b, unit, unit.x, unit.y).distance;
    stay.attack = BestAttackImpl(b, unit, unit.x, unit.y, stay.distance);
    stay.threat = stay_threat;
    stay.score = MoveScore(unit, stay.attack, stay.threat, true);
    choice.collected.push_back(stay);
    MoveCandidate kept = stay;
    // AP is lowered while moves are scored so BestAttackImpl sees the AP left after moving; Sync
    // already ran and the Impl calls do not sync, so this does not start a new generation. It is
    // restored before the draw.
    const int saved_ap = unit.ap;
    unit.ap -= unit.move_cost;
    for (size_t i = 0; i < unit.move_pattern.size(); ++i) {
        const int mx = unit.x + unit.move_pattern[i].Column(),
                  my = unit.y + unit.move_pattern[i].Row();
        const MapCell* cell = b.map.Cell(mx, my);
        // A move needs a field cell with no occupant and a passing Path test.
        if (cell == nullptr || cell->occupant != nullptr || !Path(unit, unit.x, unit.y, mx, my))
            continue;
        MoveCandidate c;
        c.move = static_cast<int>(i);
        c.distance = NearestImpl(b, unit, mx, my).distance;
        c.attack = BestAttackImpl(b, unit, mx, my, c.distance);
        c.threat = ThreatImpl(b, unit, mx, my);
        c.score = MoveScore(unit, c.attack, c.threat, false);
        const int cmp = CompareMoves(unit, c, kept);
        if (cmp > 0) {
            kept = c;
            choice.collected.assign(1, c);
        } else if (cmp == 0) {
            choice.collected.push_back(c);
        }
    }
    unit.ap = saved_ap;
    // collected always holds at least the stay candidate, so picked is a valid index.
    choice.picked = kit::Random(static_cast<int>(choice.collected.size()) - 1);
    return choice;
}

}  // namespace

std::unique_ptr<Estimator> MakeFastEstimator() { return std::make_unique<FastEstimator>(); }
