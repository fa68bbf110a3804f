// The band: pitched instruments and a drum kit, each rendering one note as a mono buffer.
#pragma once

#include <array>

#include "dsp.h"

namespace soundgen {

enum class Inst {
    kTrumpet,     // bright brass lead
    kHorn,        // warm, rounder brass
    kStrings,     // detuned string ensemble pad
    kDrone,       // dark, slow string pad
    kSpiccato,    // string ensemble, short bowed notes for ostinatos
    kTremolo,     // string ensemble, bowed fast and quivering
    kChoir,       // "ah" voices through formant filters
    kOrgan,       // drawbar organ
    kFlute,       // breathy sine-like lead
    kReed,        // clarinet-like hollow lead
    kOboe,        // nasal double reed
    kViolin,      // solo bowed lead with vibrato
    kSquareLead,  // chiptune-flavoured pulse lead
    kSawLead,     // driven detuned saw lead
    kSynthPluck,  // short filtered synth arpeggio note
    kGuitar,      // plucked string (bright)
    kHarp,        // plucked string (mellow, long)
    kPizz,        // plucked string (short, dark)
    kEPiano,      // FM electric piano
    kBell,        // glockenspiel-like bell
    kSynthBass,   // filtered saw bass
    kRoundBass,   // soft fingered bass
    kTimpani,
    kTom,
    kCount
};

enum class Drum { kKick, kSoftKick, kSnare, kClosedHat, kOpenHat, kShaker, kRim, kCrash, kCount };

// Instruments are levelled against each other once, at construction: every pitched
// instrument's loudest 50 ms at full velocity in its home register sits at one level, so
// the scores set balance with plain gains instead of compensating for synthesis details.
class Orchestra {
public:
    Orchestra();
    // One note held for `gate` seconds, followed by the instrument's own release.
    // Velocity 0..1. The seed makes each note's noise and phases reproducible.
    Mono Play(Inst inst, double midi, double gate, double velocity, Rng& rng) const;
    Mono Hit(Drum drum, double velocity, Rng& rng) const;

private:
    std::array<double, static_cast<int>(Inst::kCount)> trim_{};
};

}  // namespace soundgen
