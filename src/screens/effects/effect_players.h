// The players of the effect kinds, each run once per drawn frame while the effect step is
// 0 to 8. Each plays its sound on its first frame, draws, counts the frame on its counter
// (A or B) and finally sets the step to 9, which hands over to the damage display.
#pragma once

#include "rules/battle/battle_state.h"

namespace effects {

// Projectiles (counter B).
void PlayShot(BattleState& b);     // "Shoot": 12 frames, a 3-pixel line
void PlayRapid(BattleState& b);    // "Rapid": 6 frames, a 1-pixel line
void PlayLaser(BattleState& b);    // "Laser": 6 frames, three lines on top of each other
void PlayExplode(BattleState& b);  // "Explode": a gold shot, then the explosion
void PlayBomb(BattleState& b);     // "Bomb": a ball thrown in an arc, then the explosion
void PlayBlast(BattleState& b);    // "Blast": the explosion alone

// Pictures on every area cell (counter A).
void PlayBlow(BattleState& b);     // "Crash"
void PlaySlash(BattleState& b);    // "Slash": a sword cut
void PlaySword(BattleState& b);    // "Sword": a sword cut with its own sound
void PlayCross(BattleState& b);    // "Cross": a crossed cut
void PlayThrust(BattleState& b);   // "Thrust"
void PlayBite(BattleState& b);     // "Bite"
void PlayLight(BattleState& b);    // "Light"
void PlayIce(BattleState& b);      // "Freeze"
void PlayAlchemy(BattleState& b);  // "Alchemy"

// Beams (counter B), 120 frames.
void PlayBeam(BattleState& b);      // "Lay"
void PlayWideBeam(BattleState& b);  // "Cannon"

}  // namespace effects
