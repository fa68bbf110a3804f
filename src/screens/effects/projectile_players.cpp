// Shots, thrown balls and the explosion they end in.
#include "screens/common/assets.h"
#include "screens/effects/effect_common.h"
#include "screens/effects/effect_players.h"

namespace effects {

namespace {

constexpr kit::Color kExplodeShot = 0xFFD700;  // "Explode" flies gold whatever its variant
constexpr kit::Color kBall = 0xFF99FF;

// The projectile's line from its point back one step, then the point moves on.
void ShotLine(BattleState& b, kit::Color colour, int thickness) {
    EffectFields& e = b.effect;
    kit::DrawLine(e.point_x, e.point_y, e.point_x - e.step_x, e.point_y - e.step_y, colour,
                  thickness);
}

void MovePoint(EffectFields& e) {
    e.point_x += e.step_x;
    e.point_y += e.step_y;
}

// The bomb sheet's frame counter / 4 centred on every area cell; 40 frames.
void Explosion(BattleState& b) {
    const SpriteSheet& bomb = Assets().bomb_effect;
    const int frame = b.effect.counter_b / 4;
    const int w = bomb.frame_width;
    ForEachAreaCell(b, [&](int c, int r) {
        DrawFrame(&bomb, frame, 64 + 42 * c - w / 2, 39 + 12 * r - w / 2);
    });
    Advance(b, b.effect.counter_b, 39);
}

// Ends a first stage after its last frame: the counter starts again for the explosion,
// which plays "blast" on its first frame.
void EndFirstStage(BattleState& b, int last) {
    EffectFields& e = b.effect;
    if (e.counter_b >= last) {
        e.counter_b = 0;
        e.step = 2;
    } else {
        ++e.counter_b;
    }
}

void SecondStageExplosion(BattleState& b, bool over_running_sound) {
    if (b.effect.counter_b == 0) {
        if (over_running_sound) {
            PlayOver(b, "blast");
        } else {
            b.Sound("blast");
        }
    }
    Explosion(b);
}

}  // namespace

void PlayShot(BattleState& b) {
    Begin(b, "shoot");
    ShotLine(b, Colours(b)[kMain], 3);
    MovePoint(b.effect);
    Advance(b, b.effect.counter_b, 11);
}

void PlayRapid(BattleState& b) {
    Begin(b, "rapid");
    ShotLine(b, Colours(b)[kMain], 1);
    MovePoint(b.effect);
    Advance(b, b.effect.counter_b, 5);
}

void PlayLaser(BattleState& b) {
    Begin(b, "laser");
    const auto& c = Colours(b);
    ShotLine(b, c[kDark], 7);
    ShotLine(b, c[kMain], 5);
    ShotLine(b, c[kLight], 1);
    MovePoint(b.effect);
    Advance(b, b.effect.counter_b, 5);
}

void PlayExplode(BattleState& b) {
    Begin(b, "shoot");
    if (b.effect.step >= 2) {
        // The blast sounds over the shot that may still be ringing.
        SecondStageExplosion(b, true);
        return;
    }
    ShotLine(b, kExplodeShot, 3);
    MovePoint(b.effect);
    EndFirstStage(b, 11);
}

void PlayBomb(BattleState& b) {
    Begin(b, "cannon");
    EffectFields& e = b.effect;
    if (e.step >= 2) {
        SecondStageExplosion(b, false);
        return;
    }
    kit::DrawCircle(e.point_x, e.point_y + e.arc_offset, 3, kBall, true);
    // The ball moves every other frame, rising and falling under a constant pull.
    if (e.counter_b % 2 == 0) {
        MovePoint(e);
        e.arc_offset += e.arc_speed;
        e.arc_speed += 1;
    }
    if (e.counter_b >= 39) {
        e.point_x = 64 + 42 * e.target_x;
        e.point_y = 39 + 12 * e.target_y;
    }
    EndFirstStage(b, 39);
}

void PlayBlast(BattleState& b) {
    Begin(b, "blast");
    Explosion(b);
}

}  // namespace effects
