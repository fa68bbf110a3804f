/*
 * Decides what a computer-played unit does on its side's turn, and what markers the command phase
 * shows for a unit's likely next action. battle.estimator provides every estimate; ChooseAndMove
 * leaves its pick in battle.chosen_x, chosen_y, chosen_score and chosen_hp, and ComputerStep and
 * PlanFor read those together with battle.stay_threat. Each helper takes a carry_out flag. When it
 * is true, the action goes through BattleState (LaunchAttack, StartMove) or changes the unit
 * directly. When it is false, the helper adds plan markers, and only while the phase is
 * kPhaseCommand.
 */
#include "rules/battle/computer_player.h"

#include <cmath>

#include "rules/battle/battle_state.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

// Scores a candidate as behaviour[0] times the HP its attack would take, minus a fear term. Fear
// is behaviour[1] times the threatened HP, scaled up as the unit's HP falls below its max.
// Example: behaviour {2,1}, attack.hp 30, threat.hp 20, max_hp 50, hp 25 gives fear 20*50/25 = 40.
double MoveScore(const BattleUnit& unit, const AttackEstimate& attack, const ThreatEstimate& threat,
                 bool stay) {
    const double hp = unit.hp > 0 ? unit.hp : 1;  // a unit at 0 HP is already dead
    double fear = static_cast<double>(unit.behaviour[1]) * threat.hp * unit.max_hp / hp;
    // A moving candidate's fear halves for each kill its attack makes. With one kill, the
    // example's fear becomes 20 and the score 60 - 20 = 40.
    if (!stay) fear /= std::ldexp(1.0, attack.kills);
    return static_cast<double>(unit.behaviour[0]) * attack.hp - fear;
}

// Returns 1 if c beats kept, -1 if kept wins, and 0 on a full tie. Score decides first. A cautious
// unit then prefers fewer threatened kills, then less threatened HP, then less threatened AP. An
// aggressive unit then prefers more kills, HP and AP of its own attack. Distance settles what is
// left.
int CompareMoves(const BattleUnit& unit, const MoveCandidate& c, const MoveCandidate& kept) {
    if (c.score != kept.score) return c.score > kept.score ? 1 : -1;
    const int aggression = unit.behaviour[0], caution = unit.behaviour[1];
    if (caution != 0) {
        if (c.threat.kills != kept.threat.kills) return c.threat.kills < kept.threat.kills ? 1 : -1;
        if (c.threat.hp != kept.threat.hp) return c.threat.hp < kept.threat.hp ? 1 : -1;
        if (c.threat.ap != kept.threat.ap) return c.threat.ap < kept.threat.ap ? 1 : -1;
    }
    if (aggression != 0) {
        if (c.attack.kills != kept.attack.kills) return c.attack.kills > kept.attack.kills ? 1 : -1;
        if (c.attack.hp != kept.attack.hp) return c.attack.hp > kept.attack.hp ? 1 : -1;
        if (c.attack.ap != kept.attack.ap) return c.attack.ap > kept.attack.ap ? 1 : -1;
    }
    if (c.distance == kept.distance) return 0;
    // A candidate with no attack closes in (smaller distance wins) when it is also unthreatened or
    // the unit has no caution. Otherwise the larger distance wins.
    const bool close_in = c.attack.hp == 0 && (c.threat.hp == 0 || caution == 0);
    if (close_in) return c.distance < kept.distance ? 1 : -1;
    return c.distance > kept.distance ? 1 : -1;
}

// Maps a cell offset to one of six even values, 0 to 10, by the angle of atan2(42*dx, -12*dy).
// dx=0, dy=-1 gives angle 0 and so 0; dx=0, dy=1 gives pi and so 6; dx=1, dy=0 gives pi/2 and so
// 4.
int SectorDirection(int dx, int dy) {
    static const double kA = std::atan2(14.0, 12.0);
    static const double kB = kPi / 2 - kA;
    const double a = std::atan2(42.0 * dx, -12.0 * dy);
    if (a >= -kA && a < kA) return 0;
    if (a >= kA && a < kPi / 2) return 2;
    if (a >= kPi / 2 && a < kPi / 2 + kB) return 4;
    if ((a >= kPi / 2 + kB && a <= kPi) || (a >= -kPi && a < -kPi / 2 - kB)) return 6;
    if (a >= -kPi / 2 - kB && a < -kPi / 2) return 8;
    // What is left is [-pi/2, -kA). For dx=-1, dy=0 the angle is exactly -pi/2, which lands here
    // as 10.
    return 10;
}

// A new hostile in the facing direction wins over a kept one that is not. A kept one in the facing
// direction is never replaced by a new one outside it. Every other pairing is decided by
// kit::Random(1) returning 1.
bool NearestReplaces(int facing, int new_direction, int kept_direction) {
    if (facing == new_direction && facing != kept_direction) return true;
    if (facing != new_direction && facing != kept_direction && kit::Random(1) == 1) return true;
    return new_direction == kept_direction && kit::Random(1) == 1;
}

// Returns true whenever a worthwhile attack from the current cell exists, including in plan mode.
// It returns false when the best estimate takes no HP.
bool TryAttack(BattleState& battle, BattleUnit& unit, bool carry_out) {
    Estimator& e = *battle.estimator;
    const NearestHostile nearest = e.Nearest(battle, unit, unit.x, unit.y);
    const AttackEstimate best = e.BestAttack(battle, unit, unit.x, unit.y, nearest.distance);
    if (best.hp <= 0) return false;
    const PatternCell& r =
        unit.attacks[static_cast<size_t>(best.slot)].range[static_cast<size_t>(best.index)];
    // The target is the unit's cell plus the offset of the chosen range cell of the chosen attack
    // slot.
    const int x = unit.x + r.Column(), y = unit.y + r.Row();
    if (carry_out) {
        battle.LaunchAttack(unit, best.slot, x, y, true);
    } else if (battle.phase == kPhaseCommand) {
        battle.AddPlan(&unit, kPlanAttack, best.slot, x, y);
    }
    return true;
}

void TurnTowardEnemy(BattleState& battle, BattleUnit& unit, bool carry_out) {
    if (unit.ap < unit.turn_cost) return;
    const NearestHostile nearest = battle.estimator->Nearest(battle, unit, unit.x, unit.y);
    if (nearest.direction == unit.facing) return;
    if (carry_out) {
        SetFacing(unit, nearest.direction);
        unit.ap -= unit.turn_cost;
        battle.Event("turn " + std::to_string(unit.side) + " " + std::to_string(unit.id) + " to " +
                     std::to_string(nearest.direction));
    } else if (battle.phase == kPhaseCommand) {
        int dx, dy;
        StepOfDirection(nearest.direction, dx, dy);
        // The facing marker sits on the neighbouring cell in the new direction.
        battle.AddPlan(&unit, kPlanFacing, nearest.direction, unit.x + dx, unit.y + dy);
    }
}

void TryDefend(BattleState& battle, BattleUnit& unit, bool carry_out) {
    // Defending costs 2 AP. With guard 3, a threat of at least 70% of max HP triggers it: max_hp
    // 40 with threat.hp 28 gives 0.7. It also triggers when AP plus ap_plus reaches max_ap + 2.
    if (unit.ap < 2 || unit.defending) return;
    const ThreatEstimate threat = battle.estimator->Threat(battle, unit, unit.x, unit.y);
    const int guard = unit.behaviour[2];
    const double share = unit.max_hp > 0 ? static_cast<double>(threat.hp) / unit.max_hp : 0.0;
    const bool defend =
        (guard != 0 && share >= 1 - 0.1 * guard) || unit.ap + unit.ap_plus >= unit.max_ap + 2;
    if (!defend) return;
    if (carry_out) {
        unit.ap -= 2;
        unit.defending = 1;
        battle.Event("defend " + std::to_string(unit.side) + " " + std::to_string(unit.id));
    } else if (battle.phase == kPhaseCommand) {
        battle.AddPlan(&unit, kPlanDefend, 0, unit.x, unit.y);
    }
}

bool ChooseAndMove(BattleState& battle, BattleUnit& unit, bool carry_out) {
    const MoveChoice choice = battle.estimator->ChooseMove(battle, unit, battle.stay_threat);
    if (!choice.examined) return false;
    const MoveCandidate* picked = choice.Picked();
    // A negative move index means staying put. When nothing moves, the chosen_* fields keep their
    // earlier values.
    const bool moved = picked != nullptr && picked->move >= 0;
    if (moved) {
        const PatternCell& offset = unit.move_pattern[static_cast<size_t>(picked->move)];
        battle.chosen_x = unit.x + offset.Column();
        battle.chosen_y = unit.y + offset.Row();
        battle.chosen_score = picked->score;
        battle.chosen_hp = picked->attack.hp;
    }
    if (carry_out) {
        if (moved) battle.StartMove(unit, battle.chosen_x, battle.chosen_y, battle.phase);
    } else if (battle.phase == kPhaseCommand) {
        bool stay = false;
        // If any collected candidate stays put, no move markers are shown.
        for (const MoveCandidate& c : choice.collected) stay = stay || c.move < 0;
        if (!stay)
            for (const MoveCandidate& c : choice.collected) {
                const PatternCell& offset = unit.move_pattern[static_cast<size_t>(c.move)];
                battle.AddPlan(&unit, kPlanMove, 0, unit.x + offset.Column(),
                               unit.y + offset.Row());
            }
    }
    return moved;
}

// Returns false once it has started an attack or a move, and true when the unit has nothing more
// to start. Only attacks, moves and turns are checked against AP here; defending is the last
// resort.
bool ComputerStep(BattleState& battle, BattleUnit& unit) {
    Estimator& e = *battle.estimator;
    if (battle.step == 1) {
        if (TryAttack(battle, unit, true)) return false;
        battle.step = 0;
    }
    battle.stay_threat = e.Threat(battle, unit, unit.x, unit.y);
    const bool chosen = ChooseAndMove(battle, unit, false);
    // Waiting means the unit lacks full AP and is unthreatened where it stands, so it holds its
    // move unless that move brings an attack.
    const bool wait = unit.ap < unit.max_ap && battle.stay_threat.hp == 0;
    if (chosen && battle.chosen_hp > 0) {
        battle.StartMove(unit, battle.chosen_x, battle.chosen_y, battle.phase);
        return false;
    }
    if (unit.ap < unit.turn_cost ||
        e.Nearest(battle, unit, unit.x, unit.y).direction == unit.facing) {
        if (chosen && !wait) {
            battle.StartMove(unit, battle.chosen_x, battle.chosen_y, battle.phase);
            return false;
        }
    } else {
        TurnTowardEnemy(battle, unit, true);
        if (TryAttack(battle, unit, true)) return false;
        if ((!wait || unit.ap >= unit.max_ap) && ChooseAndMove(battle, unit, true)) return false;
    }
    if (TryAttack(battle, unit, true)) return false;
    TryDefend(battle, unit, true);
    return true;
}

// Mirrors the order in ComputerStep without acting, so markers appear only in the command phase.
// The plan is cleared first.
void PlanFor(BattleState& battle, BattleUnit& unit) {
    battle.ClearPlan();
    const int saved_slot = unit.selected_slot;
    TryAttack(battle, unit, false);
    battle.stay_threat = battle.estimator->Threat(battle, unit, unit.x, unit.y);
    const bool chosen = ChooseAndMove(battle, unit, false);
    const bool wait = unit.ap < unit.max_ap && battle.stay_threat.hp == 0;
    if (!chosen || battle.chosen_hp <= 0) TurnTowardEnemy(battle, unit, false);
    // The compaction drops empty markers as well, so the kept ones fill the front of the plan.
    if (chosen && wait) {
        // Waiting for AP: the move markers go again, the others close up.
        std::array<PlanMarker, kPlanMarkers> kept{};
        size_t n = 0;
        for (const PlanMarker& m : battle.plan)
            if (m.kind != kPlanNone && m.kind != kPlanMove) kept[n++] = m;
        battle.plan = kept;
    }
    // A defend marker appears only when nothing else was planned.
    if (battle.plan[0].kind == kPlanNone) TryDefend(battle, unit, false);
    // The slot from before planning is restored, then replaced by the slot of the first attack
    // marker, if there is one.
    unit.selected_slot = saved_slot;
    for (const PlanMarker& m : battle.plan) {
        if (m.kind == kPlanNone) break;
        if (m.kind == kPlanAttack) {
            unit.selected_slot = m.value;
            break;
        }
    }
}
