/*
 * Implements the sound primitives declared in dsp.h: a PCG generator, PolyBLEP-corrected
 * oscillators, envelopes, a state-variable filter, one-pole and cookbook biquad filters, a
 * saturator, a comb and allpass reverb, and level meters. Every rate is taken from kSampleRate,
 * and the filters clamp their cutoff below 0.45 of it. Filters and the reverb keep state from
 * sample to sample, so one object serves one stream, and its samples must be fed in order.
 */
#include "dsp.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace soundgen {

// Rounds to the nearest sample and never returns 0: 0.00001 s gives 1 sample and 0.5 s gives
// 22050.
int SamplesFor(double seconds) {
    return std::max(1, static_cast<int>(std::lround(seconds * kSampleRate)));
}

// Midi 81 is 12 semitones above 69, which gives 880 Hz.
double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

double Cents(double cents) { return std::pow(2.0, cents / 1200.0); }

// The increment must be odd, hence the shifted seed with its low bit set. The state is stepped,
// mixed with the seed and stepped again, so a nearby seed does not start on a nearby state.
Rng::Rng(std::uint64_t seed) : inc_((seed << 1u) | 1u) {
    Next();
    state_ += seed ^ 0x853c49e6748fea9bULL;
    Next();
}

std::uint32_t Rng::Next() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    // The output is taken from the old state: a xorshift down to 32 bits, then a rotation by the
    // top five bits of that state.
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

// Multiplies by 1/2^32, so the result stays in [0, 1) and never reaches 1.
double Rng::Uniform() { return Next() * (1.0 / 4294967296.0); }

// Rises from -1 at phase 0 to 1 at phase 0.5, then falls back; phase 0.25 gives 0.
double Triangle(double phase) { return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase; }

namespace {

// The correction is nonzero only within dt of a wrap, just after it (t < dt) or just before it (t
// > 1 - dt). dt is the phase step per sample, so higher notes widen the corrected span.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

double Saw(double phase, double dt) { return 2.0 * phase - 1.0 - PolyBlep(phase, dt); }

// Two edges are corrected: the rise at phase 0, and the fall at width, which is reached by
// shifting the phase so that this edge lands on the wrap.
double Pulse(double phase, double dt, double width) {
    double v = phase < width ? 1.0 : -1.0;
    v += PolyBlep(phase, dt);
    double shifted = phase + 1.0 - width;
    if (shifted >= 1.0) shifted -= 1.0;
    v -= PolyBlep(shifted, dt);
    // For width 0.25 the mean is -0.5, so 0.5 is added.
    return v - (2.0 * width - 1.0);  // without the DC of an uneven pulse
}

// With attack 0 the ramp is skipped, and the fall starts at 1 from t = 0.
double AttackDecay(double t, double attack, double tau) {
    if (t < 0.0) return 0.0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

double FadeIn(double t, double start, double ramp) {
    return std::clamp((t - start) / ramp, 0.0, 1.0);
}

// The level is 1 at t = attack and then tends to sustain; with sustain 0.8, one decay constant
// later it is about 0.874.
double Adsr::Held(double t) const {
    if (t < attack) return t / attack;
    return sustain + (1.0 - sustain) * std::exp(-(t - attack) / decay);
}

// Release starts from the held level at gate. It is an exponential times a linear ramp that
// reaches 0 at four release constants, the same end Length reports.
double Adsr::At(double t, double gate) const {
    if (t < 0.0) return 0.0;
    if (t < gate) return Held(t);
    const double since = t - gate;
    const double tail = 4.0 * release;
    if (since >= tail) return 0.0;
    return Held(gate) * std::exp(-since / release) * (1.0 - since / tail);
}

// The cutoff is clamped to 10 Hz up to 0.45 of the rate, where the tan prewarp is still finite.
// The damping is k = 1/q, so q must not be 0.
void Svf::Set(double hz, double q) {
    hz = std::clamp(hz, 10.0, 0.45 * kSampleRate);
    const double g = std::tan(kPi * hz / kSampleRate);
    k_ = 1.0 / q;
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

// One trapezoidal step. Both integrator states are updated from the new outputs, and high is what
// remains of x after the low part and the damped band part are taken off.
Svf::Out Svf::Process(double x) {
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {v2, v1, x - k_ * v1 - v2};
}

// The coefficient comes from the exponential mapping of the cutoff, with hz clamped to 1 Hz up to
// 0.45 of the rate.
void OnePole::Set(double hz) {
    a_ = 1.0 - std::exp(-kTwoPi * std::clamp(hz, 1.0, 0.45 * kSampleRate) / kSampleRate);
}

// Every coefficient is divided by a0, so Process works as if a0 were 1.
Biquad Biquad::HighPass(double hz, double q) {
    const double w = kTwoPi * hz / kSampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    Biquad f;
    f.b0_ = (1.0 + std::cos(w)) / 2.0 / a0;
    f.b1_ = -(1.0 + std::cos(w)) / a0;
    f.b2_ = f.b0_;
    f.a1_ = -2.0 * std::cos(w) / a0;
    f.a2_ = (1.0 - alpha) / a0;
    return f;
}

Biquad Biquad::HighShelf(double hz, double q, double gain_db) {
    // The gain is 10^(dB/40), the square root of the linear gain, which is the form the shelf
    // formulas use.
    const double a = std::pow(10.0, gain_db / 40.0);
    const double w = kTwoPi * hz / kSampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    const double root = 2.0 * std::sqrt(a) * alpha;
    const double a0 = (a + 1.0) - (a - 1.0) * c + root;
    Biquad f;
    f.b0_ = a * ((a + 1.0) + (a - 1.0) * c + root) / a0;
    f.b1_ = -2.0 * a * ((a - 1.0) + (a + 1.0) * c) / a0;
    f.b2_ = a * ((a + 1.0) + (a - 1.0) * c - root) / a0;
    f.a1_ = 2.0 * ((a - 1.0) - (a + 1.0) * c) / a0;
    f.a2_ = ((a + 1.0) - (a - 1.0) * c - root) / a0;
    return f;
}

namespace {

// Pade approximant of tanh, exact at 0 and meeting +-1 smoothly at +-3: indistinguishable
// by ear and far cheaper than libm's tanh.
double SoftTanh(double x) {
    if (x >= 3.0) return 1.0;
    if (x <= -3.0) return -1.0;
    const double x2 = x * x;
    return x * (27.0 + x2) / (27.0 + 9.0 * x2);
}

}  // namespace

// Dividing by SoftTanh(drive) keeps full scale at full scale: x = 1 maps to 1 for any drive. With
// drive of 3 or more the divisor is exactly 1.
double Saturate(double x, double drive) { return SoftTanh(x * drive) / SoftTanh(drive); }

namespace {

// Delay lengths tuned for 44.1 kHz; the right side is spread a little to decorrelate.
constexpr int kCombTuning[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllpassTuning[] = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;

}  // namespace

// Reads the sample from one delay length ago, low-passes it into store, and writes back the input
// plus the filtered feedback. With damp 0, store follows out directly.
float Reverb::Comb::Tick(float in, float feedback, float damp) {
    const float out = buf[idx];
    store = out * (1.0f - damp) + store * damp;
    buf[idx] = in + store * feedback;
    if (++idx == buf.size()) idx = 0;
    return out;
}

// A fixed allpass gain of 0.5; the delay line holds the input plus half of what it gave back.
float Reverb::Allpass::Tick(float in) {
    const float delayed = buf[idx];
    buf[idx] = in + delayed * 0.5f;
    if (++idx == buf.size()) idx = 0;
    return delayed - in;
}

// Room 0 gives feedback 0.7 and room 1 gives 0.98, and damp is scaled by 0.4. The right side's
// lines are kStereoSpread samples longer.
Reverb::Reverb(double room, double damp)
    : feedback_(static_cast<float>(0.7 + 0.28 * room)), damp_(static_cast<float>(0.4 * damp)) {
    for (int side = 0; side < 2; ++side) {
        const int spread = side * kStereoSpread;
        for (int len : kCombTuning) {
            combs_[side].push_back(Comb{std::vector<float>(len + spread, 0.0f)});
        }
        for (int len : kAllpassTuning) {
            allpasses_[side].push_back(Allpass{std::vector<float>(len + spread, 0.0f)});
        }
    }
}

void Reverb::Process(const Mono& in, Mono& out_left, Mono& out_right, bool loop) {
    constexpr float kInputGain = 0.015f;
    out_left.assign(in.size(), 0.0f);
    out_right.assign(in.size(), 0.0f);
    Mono* outs[2] = {&out_left, &out_right};
    // A loop first runs over its last 20 seconds (the longest tail has fallen 90 dB by
    // then), so the start begins from the state the end leaves.
    const std::size_t warm = std::min(in.size(), static_cast<std::size_t>(20 * kSampleRate));
    const int passes = loop ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        const bool keep = pass == passes - 1;
        // In the warm-up pass, i starts at in.size() - warm, so only the last 20 s (or the whole
        // input if it is shorter) primes the delay lines. Outputs are written only in the kept
        // pass.
        for (std::size_t i = keep ? 0 : in.size() - warm; i < in.size(); ++i) {
            const float x = in[i] * kInputGain;
            for (int side = 0; side < 2; ++side) {
                float sum = 0.0f;
                // The combs run in parallel on the same input and are summed, and the allpasses
                // then run in series over that sum.
                for (Comb& comb : combs_[side]) sum += comb.Tick(x, feedback_, damp_);
                for (Allpass& ap : allpasses_[side]) sum = ap.Tick(sum);
                if (keep) (*outs[side])[i] = sum;
            }
        }
    }
}

Level Measure(const Mono& samples) {
    Level level;
    double sum = 0.0;
    for (float s : samples) {
        level.peak = std::max(level.peak, static_cast<double>(std::fabs(s)));
        sum += static_cast<double>(s) * s;
    }
    // An empty signal leaves both peak and rms at 0, with no division by zero.
    if (!samples.empty()) level.rms = std::sqrt(sum / static_cast<double>(samples.size()));
    return level;
}

Level Measure(const Mono& left, const Mono& right) {
    const Level l = Measure(left);
    const Level r = Measure(right);
    // The combined rms is the root of the mean of the two channels' mean squares, which weights
    // them equally.
    return {std::max(l.peak, r.peak), std::sqrt(0.5 * (l.rms * l.rms + r.rms * r.rms))};
}

double WeightedRms(const Mono& left, const Mono& right) {
    double sum = 0.0;
    for (const Mono* ch : {&left, &right}) {
        // Fresh filters for each channel, so the left channel's filter state does not carry into
        // the right.
        Biquad shelf = Biquad::HighShelf(1681.0, 0.707, 4.0);
        Biquad rumble = Biquad::HighPass(38.0, 0.5);
        for (float s : *ch) {
            const double y = rumble.Process(shelf.Process(s));
            sum += y * y;
        }
    }
    const double n = static_cast<double>(left.size() + right.size());
    // Two empty channels give 0.
    return n > 0.0 ? std::sqrt(sum / n) : 0.0;
}

void Scale(Mono& samples, double gain) {
    for (float& s : samples) s = static_cast<float>(s * gain);
}

void FadeEdges(Mono& samples, double in_seconds, double out_seconds) {
    const auto n = static_cast<int>(samples.size());
    // Each ramp is at most the signal's length; an empty signal gives 0 for both, so the loops do
    // nothing.
    const int fade_in = std::min(n, SamplesFor(in_seconds));
    const int fade_out = std::min(n, SamplesFor(out_seconds));
    // With a fade-in of 4 samples, samples 0 to 3 are scaled by 0, 0.25, 0.5 and 0.75.
    for (int i = 0; i < fade_in; ++i) samples[i] *= static_cast<float>(i) / fade_in;
    // The fade-out counts back from the end with factor i/fade_out, so the last sample becomes
    // exactly 0.
    for (int i = 0; i < fade_out; ++i) samples[n - 1 - i] *= static_cast<float>(i) / fade_out;
}

}  // namespace soundgen
