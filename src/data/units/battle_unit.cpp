/*
 * Holds the rules shared by every unit: which sides are hostile, their colours, special levels,
 * and how a unit gets its stats and patterns. BuildUnit copies stats and unrotated patterns from
 * the person, job and attack tables and sets facing 0. SetFacing then rotates those patterns by
 * the change from the current facing, so a unit must be built before it is turned. ComputeReach
 * measures the patterns, so it is meant to follow any change to them.
 */
#include "data/units/battle_unit.h"

#include <algorithm>

#include "data/tables/database.h"
#include "data/units/field_geometry.h"

bool Hostile(int side_a, int side_b) {
    if (side_a == side_b) return false;
    const bool allied = (side_a == kSideParty && side_b == kSideAlly) ||
                        (side_a == kSideAlly && side_b == kSideParty);
    return !allied;
}

kit::Color SideColor(int side) {
    switch (side) {
        case kSideParty:
            return 0x00BFFF;
        case kSideEnemy:
            return 0xFF99FF;
        case kSideAnother:
            return 0xFFD700;
        case kSideAlly:
            return 0x00FF99;
        default:
            return 0xFFFFFF;
    }
}

int AttackSpecialLevel(const AttackDef& attack, int kind, int none) {
    for (SpecialCode code : attack.specials)
        if (code > 10 * kind && code < 10 * kind + 10) return code % 10;
    return none;
}

namespace {

const AttackDef* TableAttack(int number) {
    // A table entry whose number is -1 counts as absent.
    if (number < 0 || number >= kTableSize) return nullptr;
    const AttackDef& a = Db().attacks[static_cast<size_t>(number)];
    return a.number == -1 ? nullptr : &a;
}

}  // namespace

void BuildUnit(BattleUnit& unit) {
    const PersonDef* person = unit.person;
    const JobDef* job = unit.job;
    if (person == nullptr || job == nullptr) return;
    unit.id = person->number;
    unit.name = person->name;
    unit.job_name = job->name;
    unit.max_hp = unit.hp = person->hp_bonus + job->hp;
    unit.hp_ratio = 1.0;
    unit.max_ap = job->ap;
    unit.ap = unit.ap_plus = job->ap_plus;
    unit.move_cost = job->move_cost;
    unit.turn_cost = job->turn_cost;
    unit.weight_capacity = job->weight_capacity;
    unit.defence = person->defence;
    // Facing, rotations and weight start from zero because the copies below, and the move pattern,
    // come unrotated from the tables.
    unit.facing = 0;
    unit.rotations = 0;
    unit.equipped_weight = 0;
    for (AttackDef& slot : unit.attacks) {
        if (slot.number == -1) {
            slot = AttackDef{};
            continue;
        }
        const AttackDef* def = TableAttack(slot.number);
        if (def == nullptr) {
            // A slot naming an attack absent from the table is reset to a default AttackDef and
            // adds no weight.
            slot = AttackDef{};
            continue;
        }
        // This copies the whole entry, including its range and area patterns, which SetFacing
        // later rotates in place.
        slot = *def;
        unit.equipped_weight += def->weight;
    }
    unit.job_specials = job->specials;
    for (int k = 0; k < kJobSpecialKinds; ++k)
        unit.job_flags[static_cast<size_t>(k)] = job->special_flags[static_cast<size_t>(k)] ? 1 : 0;
    unit.level_limits = job->level_limits;
    unit.resistances = job->resistances;
    unit.weapon_bonus = person->extra_damage;
    unit.face = person->face;
    unit.images = person->sprite.frames.empty() ? &job->sprite : &person->sprite;
    unit.selected_slot = 0;
    unit.move_pattern = job->move_pattern;
}

Leg RotateLeg(Leg leg, int k) {
    // k % 3 is the turn within a half turn, and k >= 3 adds a half turn by negating both offsets.
    // For example, (1, 1) with k 1 becomes (0, 2), and with k 4 it becomes (0, -2).
    k %= 6;
    if (k < 0) k += 6;
    const int r = k % 3;
    const int s = k >= 3 ? -1 : 1;
    int dx = leg.column, dy = leg.row;
    if (r == 1) {
        // Only legs on the three axes (dx == dy, dx == -dy, or dx 0 with an even dy) are rotated;
        // any other leg only has its sign changed.
        if (dx == dy) {
            dy = 2 * dx;
            dx = 0;
        } else if (dx == -dy) {
            dy = dx;
        } else if (dx == 0 && dy % 2 == 0) {
            dx = -dy / 2;
            dy = dy / 2;
        }
    } else if (r == 2) {
        if (dx == dy) {
            dx = -dx;
        } else if (dx == -dy) {
            dy = 2 * dx;
            dx = 0;
        } else if (dx == 0 && dy % 2 == 0) {
            dx = -dy / 2;
            dy = -dy / 2;
        }
    }
    return Leg{s * dx, s * dy};
}

void SetFacing(BattleUnit& unit, int facing) {
    // Facings are even, so k is the number of sixths from the current facing, between -5 and 5.
    // For example, going from 10 to 2 gives -4, which RotateLeg treats as 2.
    const int k = (facing - unit.facing) / 2;
    if (k == 0) return;
    unit.facing = facing;
    ++unit.rotations;
    auto rotate = [k](CellPattern& pattern) {
        for (PatternCell& cell : pattern) {
            cell.first = RotateLeg(cell.first, k);
            cell.second = RotateLeg(cell.second, k);
        }
    };
    rotate(unit.move_pattern);
    for (AttackDef& attack : unit.attacks) {
        // Empty slots keep their patterns unrotated.
        if (attack.number == -1) continue;
        rotate(attack.range);
        rotate(attack.area);
    }
}

int PatternReach(const CellPattern& pattern) {
    int reach = 0;
    for (const PatternCell& c : pattern)
        reach = std::max(reach, CellDistance(0, 0, c.Column(), c.Row()));
    return reach;
}

void ComputeReach(BattleUnit& unit) {
    unit.move_reach = PatternReach(unit.move_pattern);
    for (AttackDef& attack : unit.attacks) {
        if (attack.number == -1) {
            // Only party units lose the patterns of empty slots; other sides keep theirs.
            if (unit.side == kSideParty) {
                attack.range.clear();
                attack.area.clear();
            }
            continue;
        }
        // A kRangeArea attack reaches only as far as its range pattern. Any other attack adds each
        // area offset to each range offset. For example, range (0, -4) and area (1, -1) give (1,
        // -5), at distance 1 + 2 = 3.
        if (HasAttackSpecial(attack, kRangeArea)) {
            attack.reach = PatternReach(attack.range);
            continue;
        }
        int reach = 0;
        for (const PatternCell& r : attack.range)
            for (const PatternCell& a : attack.area)
                reach =
                    std::max(reach, CellDistance(0, 0, r.Column() + a.Column(), r.Row() + a.Row()));
        attack.reach = reach;
    }
}
