// The sound effects: interface blips, movement, defence and every attack.
#pragma once

#include <string>
#include <vector>

#include "dsp.h"

namespace soundgen {

struct Effect {
    std::string name;  // also the file name without ".wav"
    Mono samples;      // mono, kSampleRate, peak-normalised
};

std::vector<Effect> RenderEffects();

}  // namespace soundgen
