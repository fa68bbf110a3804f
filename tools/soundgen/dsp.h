// Building blocks shared by the instruments, the effects and the mixer: a seeded noise
// source, band-limited oscillators, envelopes, filters and a reverb.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundgen {

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

// The time of sample i.
inline double Seconds(int i) { return static_cast<double>(i) / kSampleRate; }

using Mono = std::vector<float>;

struct Stereo {
    Mono left, right;
};

int SamplesFor(double seconds);
double MidiToHz(double midi);  // 69 = A4 = 440 Hz
double Cents(double cents);    // frequency ratio of an interval in cents

// PCG32. The standard distributions differ between library versions, so the generator
// hands out raw bits and does its own scaling: the same seed gives the same file anywhere.
class Rng {
public:
    explicit Rng(std::uint64_t seed);
    std::uint32_t Next();
    double Uniform();  // [0, 1)
    double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
    double Bipolar() { return 2.0 * Uniform() - 1.0; }  // one white-noise sample

private:
    std::uint64_t state_ = 0;
    std::uint64_t inc_ = 0;
};

// A phase in [0, 1); Tick returns the phase before advancing by dt = hz / rate.
class Phasor {
public:
    explicit Phasor(double phase = 0.0) : phase_(phase) {}
    double Tick(double dt) {
        const double now = phase_;
        phase_ += dt;
        while (phase_ >= 1.0) phase_ -= 1.0;
        return now;
    }

private:
    double phase_;
};

// sin(2 pi phase) for any phase, from a short polynomial (error below 1e-7). Sine waves
// are most of the work of the additive instruments, and libm's sin costs several times more.
inline double Sine(double phase) {
    double p = phase - static_cast<double>(static_cast<long long>(phase));  // (-1, 1)
    if (p >= 0.5) p -= 1.0;
    if (p < -0.5) p += 1.0;
    if (p > 0.25) p = 0.5 - p;  // sin(pi - x) = sin(x)
    if (p < -0.25) p = -0.5 - p;
    const double x = kTwoPi * p;  // [-pi/2, pi/2]
    const double x2 = x * x;
    return x * (1.0 +
                x2 * (-1.0 / 6.0 +
                      x2 * (1.0 / 120.0 + x2 * (-1.0 / 5040.0 + x2 * (1.0 / 362880.0 +
                                                                      x2 * (-1.0 / 39916800.0))))));
}

// Oscillators over a phase in [0, 1). The PolyBLEP correction keeps saw and pulse free
// of the audible aliasing a naive edge would fold back at high notes.
double Triangle(double phase);
double Saw(double phase, double dt);
double Pulse(double phase, double dt, double width);

// Linear attack, then an exponential fall with time constant tau.
double AttackDecay(double t, double attack, double tau);
// 0 before `start`, rising to 1 over `ramp` seconds.
double FadeIn(double t, double start, double ramp);

// Attack (linear), decay (exponential towards sustain), release (exponential, forced to
// zero at Length so a note never ends on a click).
struct Adsr {
    double attack = 0.01;
    double decay = 0.2;
    double sustain = 0.8;
    double release = 0.1;
    double At(double t, double gate) const;
    double Length(double gate) const { return gate + 4.0 * release; }

private:
    double Held(double t) const;
};

// Topology-preserving state-variable filter: low, band and high outputs at once, stable
// under fast cutoff sweeps.
class Svf {
public:
    struct Out {
        double low, band, high;
    };
    void Set(double hz, double q);
    Out Process(double x);
    double Low(double x) { return Process(x).low; }
    double Band(double x) { return Process(x).band; }
    double High(double x) { return Process(x).high; }

private:
    double k_ = 1.0, a1_ = 1.0, a2_ = 0.0, a3_ = 0.0;
    double ic1_ = 0.0, ic2_ = 0.0;
};

class OnePole {
public:
    void Set(double hz);
    double Low(double x) {
        z_ += a_ * (x - z_);
        return z_;
    }
    double High(double x) { return x - Low(x); }

private:
    double a_ = 1.0, z_ = 0.0;
};

// Second-order section with the usual cookbook designs.
class Biquad {
public:
    static Biquad HighPass(double hz, double q);
    static Biquad HighShelf(double hz, double q, double gain_db);
    double Process(double x) {
        const double y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }

private:
    double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
    double z1_ = 0.0, z2_ = 0.0;
};

// Soft saturation that keeps |y| < 1 and the level of small signals.
double Saturate(double x, double drive);

// Schroeder-Moorer reverb (eight damped combs, four allpasses per side).
class Reverb {
public:
    Reverb(double room, double damp);
    // Mono in, stereo wet out, all the same length. With `loop` the input is treated as one
    // period of an endless signal: the reverb first runs over the end of it and then over
    // the whole, so the tail of the end flows into the start and the loop point stays
    // seamless.
    void Process(const Mono& in, Mono& out_left, Mono& out_right, bool loop);

private:
    struct Comb {
        std::vector<float> buf;
        std::size_t idx = 0;
        float store = 0.0f;
        float Tick(float in, float feedback, float damp);
    };
    struct Allpass {
        std::vector<float> buf;
        std::size_t idx = 0;
        float Tick(float in);
    };
    std::vector<Comb> combs_[2];
    std::vector<Allpass> allpasses_[2];
    float feedback_;
    float damp_;
};

// Peak and RMS of a signal.
struct Level {
    double peak = 0.0;
    double rms = 0.0;
};
Level Measure(const Mono& samples);
Level Measure(const Mono& left, const Mono& right);
// RMS after the loudness-meter weighting (bass rolled off below ~40 Hz, treble lifted
// 4 dB), which tracks how loud a mix sounds far better than plain RMS does when one
// piece is all kick drum and another a solo flute.
double WeightedRms(const Mono& left, const Mono& right);

void Scale(Mono& samples, double gain);
// Short linear ramps at both ends so a one-shot sound never starts or stops on a jump.
void FadeEdges(Mono& samples, double in_seconds, double out_seconds);

}  // namespace soundgen
