// A plain implementation of the computer players' estimates, written straight from the
// rules with no caching: every line test walks its pixels and picks the cell under each
// sample. The game's fast estimates must make the same choices and the same random draws.
#pragma once

#include <memory>

#include "rules/battle/battle_map.h"
#include "rules/battle/computer_player.h"

namespace reference {

// The line tests by walking pixels.
bool PathTest(const BattleMap& map, const BattleUnit& mover, int x1, int y1, int x2, int y2);
bool FireTest(const BattleMap& map, const BattleUnit& unit, int slot, int x1, int y1, int x2,
              int y2);

// The direction of the nearest-hostile sector of a cell difference.
int Sector(int dx, int dy);

struct OneThreat {
    int hp = 0;
    int ap = 0;
    int kill = 0;
    int slot = -1;
};
// Threat of one attacker H standing at (px, py), with its present AP, against victim V at
// (vx, vy).
OneThreat ThreatOfOne(BattleState& battle, BattleUnit& h, int px, int py, const BattleUnit& v,
                      int vx, int vy);

std::unique_ptr<Estimator> MakeEstimator();

}  // namespace reference
