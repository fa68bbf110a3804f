// Beams: a thin ray that grows to full length, swells in three layers and then pulses
// until the 120th frame.
#include <array>

#include "screens/effects/effect_common.h"
#include "screens/effects/effect_players.h"

namespace effects {

namespace {

void Beam(const BattleState& b, double half_length, double half_thickness, kit::Color colour) {
    const EffectFields& e = b.effect;
    const int facing = AttackerFacing(b);
    const int index = (facing / 2) % 6;
    // The angles count counter-clockwise with y upwards; the kit turns them onto the screen,
    // whose y grows downwards.
    kit::DrawBeam(e.beam_centre_x, e.beam_centre_y, half_length, half_thickness, colour,
                  e.facing_angles[static_cast<size_t>(index)]);
}

// One frame of a beam whose thicknesses are all multiplied by `scale`.
void BeamFrame(BattleState& b, const char* sound, int scale) {
    Begin(b, sound);
    const auto& c = Colours(b);
    const EffectFields& e = b.effect;
    const int t = e.counter_b;
    const double length = e.beam_half_length;
    if (t <= 5) {
        Beam(b, length * t / 6, 1 * scale, c[kLight]);
    } else if (t <= 23) {
        const int k = t / 6;
        if (k == 3) Beam(b, length, 9 * scale, c[kDark]);
        if (k >= 2) Beam(b, length, 2 * k * scale, c[kMain]);
        Beam(b, length, k * scale, c[kLight]);
    } else {
        static constexpr std::array<int, 4> kPulse{0, 1, 0, -1};
        const int k = t / 6;
        const int w = 4 + kPulse[static_cast<size_t>(k % 4)];
        Beam(b, length, 3 * w * scale, c[kDark]);
        Beam(b, length, 2 * w * scale, c[kMain]);
        Beam(b, length, w * scale, c[kLight]);
    }
    Advance(b, b.effect.counter_b, 119);
}

}  // namespace

void PlayBeam(BattleState& b) { BeamFrame(b, "lay", 1); }

void PlayWideBeam(BattleState& b) { BeamFrame(b, "lay", 2); }

}  // namespace effects
