// The computer players: the estimates they work with (nearest hostile, best attack, threat
// against a cell, the choice of a move) and the decisions built on them.
//
// The estimates sit behind an interface so that the game's fast implementation can be
// checked against a plain one: both must make the same choices and draw the same random
// numbers in the same order (a draw happens on every exact tie, even where it cannot
// change the outcome).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct BattleState;
struct BattleUnit;

struct NearestHostile {
    int dx = 17;
    int dy = 26;
    int distance = 255;
    int direction = 0;
};

struct AttackEstimate {
    int hp = 0;
    int ap = 0;
    int kills = 0;
    int slot = 0;
    int index = 0;  // range offset
};

struct ThreatEstimate {
    int hp = 0;
    int ap = 0;
    int kills = 0;
    bool operator==(const ThreatEstimate&) const = default;
};

struct MoveCandidate {
    double score = 0;
    AttackEstimate attack;
    ThreatEstimate threat;
    int move = -1;  // move-pattern offset; -1 stays
    int distance = 0;
};

// Steps 1 to 5 of choosing a move: the candidates that tied for best and the one drawn.
struct MoveChoice {
    bool examined = false;  // false when the AP did not allow a move
    std::vector<MoveCandidate> collected;
    int picked = -1;  // index into collected
    const MoveCandidate* Picked() const {
        return picked >= 0 ? &collected[static_cast<size_t>(picked)] : nullptr;
    }
};

class Estimator {
  public:
    virtual ~Estimator() = default;
    virtual NearestHostile Nearest(BattleState& battle, const BattleUnit& unit, int x, int y) = 0;
    // Leaves the unit's selected slot on the last slot it examined.
    virtual AttackEstimate BestAttack(BattleState& battle, BattleUnit& unit, int x, int y,
                                      int min_reach) = 0;
    virtual ThreatEstimate Threat(BattleState& battle, const BattleUnit& unit, int x, int y) = 0;
    // `stay_threat` is the threat against the unit's own cell, worked out just before.
    virtual MoveChoice ChooseMove(BattleState& battle, BattleUnit& unit,
                                  const ThreatEstimate& stay_threat) = 0;
};

// The game's implementation.
std::unique_ptr<Estimator> MakeFastEstimator();

// The score of a move candidate. `stay` leaves out the halving per kill.
double MoveScore(const BattleUnit& unit, const AttackEstimate& attack, const ThreatEstimate& threat,
                 bool stay);
// Whether `candidate` beats `kept` (> 0), ties with it (0) or loses (< 0) by the score and
// the tie-breaks of the move choice.
int CompareMoves(const BattleUnit& unit, const MoveCandidate& candidate, const MoveCandidate& kept);
// The direction of the nearest-hostile sectors for a cell difference.
int SectorDirection(int dx, int dy);
// Nearest-hostile tie rule: whether a unit at equal distance replaces the kept one
// (draws R(1) as the rule says).
bool NearestReplaces(int facing, int new_direction, int kept_direction);
// The factor "AP div cost" of the estimates; a cost of 0 counts as 1.
inline int RepeatFactor(int ap, int cost) { return ap / (cost > 0 ? cost : 1); }

// Decisions (Part of the battle flow; each may add plan markers when not carrying out).
bool TryAttack(BattleState& battle, BattleUnit& unit, bool carry_out);
void TurnTowardEnemy(BattleState& battle, BattleUnit& unit, bool carry_out);
void TryDefend(BattleState& battle, BattleUnit& unit, bool carry_out);
bool ChooseAndMove(BattleState& battle, BattleUnit& unit, bool carry_out);
// One frame of the computer turn for the cursor's unit; true when the unit has finished.
bool ComputerStep(BattleState& battle, BattleUnit& unit);
// The computer's plan for a party unit, shown as plan markers.
void PlanFor(BattleState& battle, BattleUnit& unit);
