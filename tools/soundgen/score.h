// A small score format and the arranger that turns it into a seamless stereo loop.
//
// A piece is a list of sections played in order, the last leading back into the first, so
// a piece can state a theme, answer it, change key or instruments, break down and return.
// Time runs in steps of a sixteenth note. Each section has its own chord progression and
// parts:
//  - Line: written-out notes, e.g. "e5:4 d5:2 c5:2 r:8 |" (pitch with octave, or r for a
//    rest, then the length in steps; a missing length repeats the previous one). A bar
//    line "|" must fall on a bar boundary.
//  - Pad, Stab, Arp, Bass: patterns over the chords, one character per step, repeating
//    from the start of the section. Pad holds each chord; Stab strikes it on "x"; Arp plays
//    voicing tone 0-9 (counted upwards from `floor`); Bass plays R root, 3 third, 5 fifth,
//    7 seventh, O octave, L fifth below. "." holds, "-" silences.
//  - Beat: a drum on "x" (normal), "X" (accent) or "o" (ghost).
// Line lengths must add up to their section; the arranger refuses anything else so a
// miscounted bar shows up at build time instead of as a loop that drifts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "instruments.h"

namespace soundgen {

enum class PartKind { kLine, kPad, kStab, kArp, kBass, kBeat };

struct Part {
    PartKind kind = PartKind::kLine;
    Inst inst = Inst::kStrings;
    Drum drum = Drum::kKick;
    std::string text;
    int floor = 48;     // lowest MIDI note of chord voicings and bass notes
    int transpose = 0;  // semitones, for doubling a line in another octave
    double gain = 0.5;
    double pan = 0.0;   // -1 left .. 1 right
    double send = 0.2;  // reverb send
    double gate = 1.0;  // share of the written length a note is held
    // Loudness at the start and at the end of the section, for a crescendo or a fade.
    double swell_from = 1.0;
    double swell_to = 1.0;

    Part& Gain(double v) {
        gain = v;
        return *this;
    }
    Part& Pan(double v) {
        pan = v;
        return *this;
    }
    Part& Send(double v) {
        send = v;
        return *this;
    }
    Part& Gate(double v) {
        gate = v;
        return *this;
    }
    Part& Transpose(int v) {
        transpose = v;
        return *this;
    }
    Part& Swell(double from, double to) {
        swell_from = from;
        swell_to = to;
        return *this;
    }
};

Part Line(Inst inst, std::string notes);
Part Pad(Inst inst, int floor);
Part Stab(Inst inst, int floor, std::string pattern);
Part Arp(Inst inst, int floor, std::string pattern);
Part Bass(Inst inst, int floor, std::string pattern);
Part Beat(Drum drum, std::string pattern);

struct Section {
    std::string name;  // for messages and the stats
    int bars = 8;
    // Chord symbols with optional lengths in steps (default one bar): "Am F:8 G:8 C/E".
    std::string chords;
    std::vector<Part> parts;
    int transpose = 0;  // semitones for the chords and lines: a key change
};

struct Piece {
    std::string name;
    double bpm = 120.0;
    int steps_per_bar = 16;  // 16 for 4/4, 12 for 3/4
    std::vector<Section> sections;
    double room = 0.7;   // reverb size 0..1
    double damp = 0.5;   // reverb high damping 0..1
    double wet = 1.0;    // reverb return level
    double level = 1.0;  // loudness relative to the other pieces
    std::uint64_t seed = 1;

    int Bars() const;
    int StepSamples() const;  // samples of one step, rounded: the loop is a whole number of them
    std::size_t Samples() const;
};

// Renders one period of the loop; every tail that runs past the end is folded back onto
// the start, so playing the result end-to-end is seamless. Throws std::runtime_error on a
// malformed score. Notes that sound alike (same instrument, pitch, length and strength)
// are synthesized once and placed wherever they occur, with their own timing and level.
Stereo Arrange(const Piece& piece, const Orchestra& band);

// Scales to a common weighted loudness, keeping peaks under full scale with a soft knee.
void Master(Stereo& audio, double target_rms);

// Repeats a fragment, for ostinatos and multi-bar rests.
std::string Repeat(const std::string& fragment, int times);

}  // namespace soundgen
