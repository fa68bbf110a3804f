// Effects that play a picture sequence on every area cell: blows, cuts, thrusts, bites,
// light, ice and alchemy.
#include "screens/common/assets.h"
#include "screens/effects/effect_common.h"
#include "screens/effects/effect_players.h"

namespace effects {

namespace {

// The cut sheets hold one row per facing; a cut from straight above or below is shifted so
// it lands on the cell rather than beside it.
void Cut(BattleState& b, const char* sound, const SpriteSheet* sheet) {
    Begin(b, sound);
    const int facing = AttackerFacing(b);
    const int frame = b.effect.counter_a / 2 + 10 * (facing / 2);
    const int e = facing == 0 ? -5 : facing == 6 ? 5 : 0;
    ForEachAreaCell(
        b, [&](int c, int r) { DrawFrame(sheet, frame, 64 + 42 * c - 30, 39 + 12 * r - 30 - e); });
    Advance(b, b.effect.counter_a, 19);
}

// A sheet's frame counter / `per_frame` at (42c + dx, 12r + dy) on every area cell.
void Sequence(BattleState& b, const char* sound, const SpriteSheet* sheet, int per_frame, int dx,
              int dy, int last) {
    Begin(b, sound);
    const int frame = b.effect.counter_a / per_frame;
    ForEachAreaCell(b, [&](int c, int r) { DrawFrame(sheet, frame, 42 * c + dx, 12 * r + dy); });
    Advance(b, b.effect.counter_a, last);
}

}  // namespace

void PlayBlow(BattleState& b) {
    Begin(b, "crash");
    const SpriteSheet& blow = Assets().blow_effect;
    const int frame = b.effect.counter_a / 4;
    const int w = blow.frame_width;
    ForEachAreaCell(b, [&](int c, int r) {
        DrawFrame(&blow, frame, 64 + 42 * c - w / 2, 39 + 12 * r - w / 2);
    });
    Advance(b, b.effect.counter_a, 39);
}

void PlaySlash(BattleState& b) {
    Cut(b, "slash", SheetOf(Assets().sword_effects, b.effect.variant));
}

void PlaySword(BattleState& b) {
    Cut(b, "sword", SheetOf(Assets().sword_effects, b.effect.variant));
}

void PlayCross(BattleState& b) {
    Cut(b, "slash", SheetOf(Assets().cross_effects, b.effect.variant));
}

void PlayThrust(BattleState& b) {
    Begin(b, "thrust");
    const SpriteSheet* sheet = SheetOf(Assets().spear_effects, b.effect.variant);
    const int frame = b.effect.counter_a / 2 + 7 * (AttackerFacing(b) / 2);
    ForEachAreaCell(b, [&](int c, int r) { DrawFrame(sheet, frame, 42 * c + 48, 12 * r + 23); });
    Advance(b, b.effect.counter_a, 13);
}

void PlayBite(BattleState& b) { Sequence(b, "bite", &Assets().bite_effect, 2, 32, 7, 15); }

void PlayLight(BattleState& b) { Sequence(b, "shoot", &Assets().light_effect, 3, 32, -5, 23); }

void PlayIce(BattleState& b) { Sequence(b, "freeze", &Assets().ice_effect, 3, 48, 23, 29); }

void PlayAlchemy(BattleState& b) {
    Sequence(b, "shoot", SheetOf(Assets().alchemy_effects, b.effect.variant), 3, 32, -8, 29);
}

}  // namespace effects
