/*
 * Helpers the effect players share for sound, frame counting and picking colours, sheets and
 * facing; the effect step stored in the battle carries their progress between frames.
 */
#include "screens/effects/effect_common.h"

#include <algorithm>

#include "rules/scenario/global_state.h"
#include "screens/common/sound_manager.h"

namespace effects {

void Begin(BattleState& b, const char* sound) {
    // Any step but 0 means the sound already played.
    if (b.effect.step != 0) return;
    b.Sound(sound);
    b.effect.step = 1;
}

void PlayOver(BattleState& b, const char* sound) {
    Sounds().PlayOverSound(sound, kChannelSecond, false);
    if (b.on_sound) b.on_sound(sound);
}

bool Advance(BattleState& b, std::int32_t& counter, int last) {
    // With last 11 the counter runs 0 to 11: twelve drawn frames.
    if (counter >= last) {
        b.effect.step = kFinished;
        counter = 0;
        return true;
    }
    ++counter;
    return false;
}

const std::array<kit::Color, 3>& Colours(const BattleState& b) {
    // A variant past the end uses the last set, e.g. variant 5 with three sets uses set 2.
    const int last = static_cast<int>(b.effect.colours.size()) - 1;
    return b.effect.colours[static_cast<std::size_t>(std::clamp(b.effect.variant, 0, last))];
}

void DrawFrame(const SpriteSheet* sheet, int frame, int x, int y) {
    if (sheet == nullptr) return;
    kit::DrawPicture(x, y, sheet->Frame(frame));
}

int AttackerFacing(const BattleState& b) {
    return b.effect.attacker ? b.effect.attacker->facing : 0;
}

}  // namespace effects
