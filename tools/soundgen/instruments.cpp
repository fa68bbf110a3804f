/*
 * Synthesises notes for each Inst and hits for each Drum, and sets their levels. Render maps an
 * instrument to one of the voice functions below. Each voice builds a mono note from a frequency,
 * a gate in seconds and a velocity, drawing start phases, wobble rates and noise from the Rng it
 * is given. Orchestra's constructor renders each instrument once at its HomeNote, with a 0.6 s
 * gate and velocity 1. It measures the loudest 50 ms with LoudestWindow and stores a gain that
 * brings that RMS to 0.25; Play applies this gain to every later note. Drums are instead scaled by
 * their own peak on each Hit.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {

double Vibrato(double t, double rate, double depth, double delay) {
    // Returns a multiplier on the note frequency. With depth 0.005 and FadeIn at 1, the pitch
    // swings between 0.995 and 1.005 times hz at `rate` cycles a second.
    return 1.0 + depth * FadeIn(t, delay, 0.35) * Sine(rate * t);
}

// The slow parameters (vibrato, filter sweeps) only need refreshing every few samples;
// that keeps tan() and sin() out of the inner loop.
constexpr int kControlRate = 16;

// Detuned saw stack through a 24 dB lowpass: the string pads.
Mono Ensemble(double hz, double gate, double vel, double cutoff, const Adsr& env, Rng& rng) {
    constexpr int kVoices = 5;
    constexpr double kDetune[kVoices] = {-11.0, -5.0, 0.0, 6.0, 12.0};
    Phasor osc[kVoices];
    double lfo_rate[kVoices];
    double lfo_phase[kVoices];
    for (int v = 0; v < kVoices; ++v) {
        // Random start phases keep the five saws from lining up at the onset, which would give a
        // sharp transient.
        osc[v] = Phasor(rng.Uniform());
        lfo_rate[v] = rng.Range(4.5, 6.0);
        lfo_phase[v] = rng.Uniform();
    }
    double dt[kVoices] = {};
    Svf lp1, lp2;
    // Q values 0.54 and 1.3 are those of a fourth-order Butterworth split into two second-order
    // stages, so the passband stays flat with no resonant bump.
    lp1.Set(cutoff, 0.54);
    lp2.Set(cutoff, 1.3);
    // The buffer length comes from the envelope for this gate, so the note lasts as long as its
    // release needs.
    Mono out(SamplesFor(env.Length(gate)));
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        const double t = Seconds(i);
        // `dt` starts at zero. Refreshing at i = 0 sets it before the first Tick, and then on
        // every kControlRate-th sample after that.
        if (i % kControlRate == 0) {
            for (int v = 0; v < kVoices; ++v) {
                // Each voice drifts ±0.25% at its own 4.5–6 Hz rate and phase, so the detuned
                // stack never settles into a fixed beat.
                const double wobble = 1.0 + 0.0025 * Sine(lfo_rate[v] * t + lfo_phase[v]);
                dt[v] = hz * Cents(kDetune[v]) * wobble / kSampleRate;
            }
        }
        double s = 0.0;
        for (int v = 0; v < kVoices; ++v) s += Saw(osc[v].Tick(dt[v]), dt[v]);
        // Dividing by the voice count keeps the sum of the five saws near the range of a single
        // one.
        out[i] = static_cast<float>(lp2.Low(lp1.Low(s / kVoices)) * env.At(t, gate) * vel);
    }
    return out;
}

// The ensemble with its loudness trembling twelve times a second: a bowed tremolo.
Mono Tremolo(double hz, double gate, double vel, Rng& rng) {
    // The cutoff is six times the pitch, capped at 3 kHz. Middle C (261.6 Hz) gives about 1570 Hz,
    // while 880 Hz would give 5280 Hz and is capped.
    Mono out = Ensemble(hz, gate, vel, std::min(hz * 6.0, 3000.0), Adsr{0.06, 0.4, 0.9, 0.3}, rng);
    const double rate = rng.Range(11.0, 13.0);
    for (int i = 0; i < static_cast<int>(out.size()); ++i)
        out[i] = static_cast<float>(out[i] * (0.6 + 0.4 * Sine(rate * Seconds(i))));
    return out;
}

// A narrow pulse, whose even harmonics a clarinet lacks, through a nose-like resonance
// around 1.3 kHz.
Mono Oboe(double hz, double gate, double vel, Rng& rng) {
    const Adsr env{0.035, 0.3, 0.85, 0.08};
    Phasor osc(rng.Uniform());
    Svf lp, nose;
    nose.Set(1300.0, 2.5);
    double dt = hz / kSampleRate;
    Mono out(SamplesFor(env.Length(gate)));
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        const double t = Seconds(i);
        if (i % kControlRate == 0) {
            dt = hz * Vibrato(t, 5.4, 0.005, 0.25) / kSampleRate;
            // The lowpass is set inside the control block, so at i = 0 it is configured before the
            // first Low call.
            lp.Set(std::min(hz * 7.0, 6000.0), 0.7);
        }
        const double s = lp.Low(Pulse(osc.Tick(dt), dt, 0.28) + 0.02 * rng.Bipolar());
        out[i] = static_cast<float>((0.6 * s + 0.8 * nose.Band(s)) * env.At(t, gate) * vel);
    }
    return out;
}

// Three saws with a filter that opens on the attack, like a lip buzz settling.
Mono Brass(double hz, double gate, double vel, double bright, double attack, Rng& rng) {
    const Adsr env{attack, 0.3, 0.75, 0.12};
    constexpr double kDetune[3] = {-6.0, 0.0, 7.0};
    Phasor osc[3] = {Phasor(rng.Uniform()), Phasor(rng.Uniform()), Phasor(rng.Uniform())};
    double dt[3] = {};
    Svf lp;
    Mono out(SamplesFor(env.Length(gate)));
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        const double t = Seconds(i);
        if (i % kControlRate == 0) {
            // The pitch starts 35 cents flat and rises into tune with a 25 ms time constant.
            const double scoop = Cents(-35.0 * std::exp(-t / 0.025));
            const double vib = Vibrato(t, 5.2, 0.004, 0.25);
            for (int k = 0; k < 3; ++k) dt[k] = hz * Cents(kDetune[k]) * scoop * vib / kSampleRate;
            // `fenv` ramps from 0 to 1 over the attack, multiplied by a factor that sags from 1.0
            // toward 0.55. For a trumpet (bright 6) at 440 Hz and velocity 1, the cutoff is about
            // 3145 Hz at 30 ms and settles near 2090 Hz.
            const double fenv = std::min(t / attack, 1.0) * (0.55 + 0.45 * std::exp(-t / 0.25));
            lp.Set(200.0 + hz * (1.0 + bright * (0.3 + 0.7 * vel) * fenv), 0.75);
        }
        double s = 0.0;
        for (int k = 0; k < 3; ++k) s += Saw(osc[k].Tick(dt[k]), dt[k]);
        out[i] = static_cast<float>(lp.Low(s / 3.0) * env.At(t, gate) * vel);
    }
    return out;
}

Mono Flute(double hz, double gate, double vel, Rng& rng) {
    const Adsr env{0.05, 0.3, 0.85, 0.1};
    Phasor osc(rng.Uniform());
    Svf breath;
    // The breath noise is band-passed at 2.2 times the pitch, with the centre capped at 12 kHz.
    breath.Set(std::min(hz * 2.2, 12000.0), 1.5);
    double dt = hz / kSampleRate;
    Mono out(SamplesFor(env.Length(gate)));
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        const double t = Seconds(i);
        if (i % kControlRate == 0) dt = hz * Vibrato(t, 5.0, 0.005, 0.2) / kSampleRate;
        const double p = osc.Tick(dt);
        double s = Sine(p) + 0.22 * Sine(2.0 * p) + 0.07 * Sine(3.0 * p);
        // The breath level starts at 0.62 and falls toward 0.12 with a 40 ms time constant: a
        // chiff on the attack, then a steady hiss.
        s += breath.Band(rng.Bipolar()) * (0.12 + 0.5 * std::exp(-t / 0.04));
        out[i] = static_cast<float>(s * env.At(t, gate) * vel);
    }
    return out;
}

// A square wave has only odd harmonics, which is most of what makes a clarinet hollow.
Mono Reed(double hz, double gate, double vel, Rng& rng) {
    const Adsr env{0.03, 0.3, 0.85, 0.08};
    Phasor osc(rng.Uniform());
    Svf lp;
    double dt = hz / kSampleRate;
    Mono out(SamplesFor(env.Length(gate)));
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        const double t = Seconds(i);
        if (i % kControlRate == 0) {
            dt = hz * Vibrato(t, 4.8, 0.003, 0.3) / kSampleRate;
            // The cutoff is three times the pitch, plus up to twice the pitch more at full
            // velocity, and that extra decays over 0.15 s.
            lp.Set(hz * (3.0 + 2.0 * vel * std::exp(-t / 0.15)), 0.7);
        }
        const double s = Pulse(osc.Tick(dt), dt, 0.5) + 0.03 * rng.Bipolar();
        out[i] = static_cast<float>(lp.Low(s) * env.At(t, gate) * vel);
    }
    return out;
}

Mono Violin(double hz, double gate, double vel, Rng& rng) {
    const Adsr env{0.09, 0.4, 0.85, 0.22};
    Phasor osc[2] = {Phasor(rng.Uniform()), Phasor(rng.Uniform())};
    double dt[2] = {};
    Svf lp;
    lp.Set(std::min(hz * 5.0, 4000.0), 0.8);
    OnePole body;
    // The high output of the 180 Hz one-pole takes away the low end below the saws.
    body.Set(180.0);
    Mono out(SamplesFor(env.Length(gate)));
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        const double t = Seconds(i);
        if (i % kControlRate == 0) {
            const double vib = Vibrato(t, 5.6, 0.006, 0.15);
            dt[0] = hz * vib / kSampleRate;
            // The second saw is 4 cents sharp, and both share the same vibrato.
            dt[1] = hz * Cents(4.0) * vib / kSampleRate;
        }
        double s = 0.5 * (Saw(osc[0].Tick(dt[0]), dt[0]) + Saw(osc[1].Tick(dt[1]), dt[1]));
        s += 0.04 * rng.Bipolar();  // bow noise
        out[i] = static_cast<float>(body.High(lp.Low(s)) * env.At(t, gate) * vel);
    }
    return out;
}

Mono SquareLead(double hz, double gate, double vel, Rng& rng) {
    const Adsr env{0.005, 0.25, 0.7, 0.06};
    Phasor osc[2] = {Phasor(rng.Uniform()), Phasor(rng.Uniform())};
    double dt[2] = {};
    Svf lp;
    lp.Set(std::min(hz * 8.0, 7000.0), 0.7);
    Mono out(SamplesFor(env.Length(gate)));
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        const double t = Seconds(i);
        if (i % kControlRate == 0) {
            const double vib = Vibrato(t, 5.5, 0.004, 0.18);
            dt[0] = hz * vib / kSampleRate;
            dt[1] = hz * Cents(6.0) * vib / kSampleRate;
        }
        const double s =
            Pulse(osc[0].Tick(dt[0]), dt[0], 0.5) + 0.5 * Pulse(osc[1].Tick(dt[1]), dt[1], 0.25);
        out[i] = static_cast<float>(lp.Low(s) * env.At(t, gate) * vel);
    }
    return out;
}

Mono SawLead(double hz, double gate, double vel, Rng& rng) {
    const Adsr env{0.006, 0.3, 0.8, 0.08};
    Phasor osc[3] = {Phasor(rng.Uniform()), Phasor(rng.Uniform()), Phasor(rng.Uniform())};
    double dt[3] = {};
    Svf lp;
    Mono out(SamplesFor(env.Length(gate)));
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        const double t = Seconds(i);
        if (i % kControlRate == 0) {
            const double vib = Vibrato(t, 5.8, 0.005, 0.2);
            dt[0] = hz * Cents(-9.0) * vib / kSampleRate;
            dt[1] = hz * Cents(9.0) * vib / kSampleRate;
            // The third oscillator is a sine an octave below, which gives the lead weight.
            dt[2] = 0.5 * hz * vib / kSampleRate;
            // The cutoff opens by up to five times the pitch at full velocity and closes with a
            // 0.3 s time constant.
            lp.Set(300.0 + hz * (2.0 + 5.0 * vel * std::exp(-t / 0.3)), 0.9);
        }
        const double s = 0.5 * (Saw(osc[0].Tick(dt[0]), dt[0]) + Saw(osc[1].Tick(dt[1]), dt[1])) +
                         0.35 * Sine(osc[2].Tick(dt[2]));
        out[i] = static_cast<float>(Saturate(lp.Low(s), 2.0) * env.At(t, gate) * vel);
    }
    return out;
}

Mono SynthPluck(double hz, double gate, double vel, Rng& rng) {
    // Sustain is 0, so the note dies away on its own. The gate is capped at 0.6 s, both for the
    // buffer length and in At, so long notes do not leave a silent tail.
    const Adsr env{0.002, 0.25, 0.0, 0.04};
    Phasor osc[2] = {Phasor(rng.Uniform()), Phasor(rng.Uniform())};
    // The steps are fixed: this voice has no vibrato.
    const double dt[2] = {hz / kSampleRate, hz * Cents(7.0) / kSampleRate};
    Svf lp;
    Mono out(SamplesFor(env.Length(std::min(gate, 0.6))));
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        const double t = Seconds(i);
        if (i % kControlRate == 0)
            lp.Set(200.0 + hz * (1.0 + 12.0 * vel * std::exp(-t / 0.07)), 1.2);
        const double s =
            Saw(osc[0].Tick(dt[0]), dt[0]) + 0.6 * Pulse(osc[1].Tick(dt[1]), dt[1], 0.3);
        out[i] = static_cast<float>(lp.Low(s) * env.At(t, std::min(gate, 0.6)) * vel);
    }
    return out;
}

// Karplus-Strong string: a burst of filtered noise circulating in a tuned delay line.
// The allpass supplies the fractional part of the period so high notes stay in tune.
Mono Pluck(double hz, double gate, double vel, double bright_hz, double rho, double release,
           Rng& rng) {
    // For example, a period of 100.3 samples gives len = floor(100.7) = 100, frac = 0.8 and c ≈
    // 0.111. The 0.4 offset keeps frac within [0.1, 1.1), which keeps c below about 0.82.
    const double period = kSampleRate / hz;
    // The line must hold at least two samples, because each step reads the sample after `idx`.
    const int len = std::max(2, static_cast<int>(std::floor(period + 0.4)));
    const double frac = period + 0.5 - len;  // averaging filter adds half a sample
    const double c = (1.0 - frac) / (1.0 + frac);
    std::vector<double> line(len);
    OnePole tone;
    // The burst's brightness scales with velocity, from 40% of bright_hz at velocity 0 to all of
    // it at velocity 1.
    tone.Set(bright_hz * (0.4 + 0.6 * vel));
    double mean = 0.0;
    for (double& s : line) {
        s = tone.Low(rng.Bipolar());
        mean += s;
    }
    mean /= len;
    // Starting the peak at 1e-9 means the normalisation below never divides by zero.
    double peak = 1e-9;
    for (double& s : line) {
        s -= mean;  // a DC offset in the burst would thump
        peak = std::max(peak, std::fabs(s));
    }
    for (double& s : line) s /= peak;
    // With decay 1.0 and sustain 1.0, the envelope only shapes the attack and release; the
    // string's own decay comes from rho.
    const Adsr env{0.002, 1.0, 1.0, release};
    Mono out(SamplesFor(env.Length(gate)));
    int idx = 0;
    double ap_x = 0.0, ap_y = 0.0;
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        const double now = line[idx];
        const double next = line[(idx + 1) % len];
        // Averaging neighbours dulls the tone on each pass, and rho removes energy on each period.
        // With rho 0.996 at 440 Hz, 1 s of 440 periods leaves 0.996⁴⁴⁰ ≈ 0.17 of the level.
        const double v = rho * 0.5 * (now + next);
        // This is a first-order allpass, y = c·x + x_prev − c·y_prev. It adds a fractional delay
        // that is about frac samples at low frequencies.
        ap_y = c * v + ap_x - c * ap_y;
        ap_x = v;
        line[idx] = ap_y;
        idx = (idx + 1) % len;
        // `now` was read before its slot was overwritten, so the output is the value that left the
        // delay line.
        out[i] = static_cast<float>(now * env.At(Seconds(i), gate) * vel);
    }
    return out;
}

// Two-operator FM: the modulation index falls after the hammer strike, so the tone
// mellows as it decays. A short high partial gives the tine "ping".
Mono EPiano(double hz, double gate, double vel, Rng& rng) {
    // Lower notes ring longer: 1.6 s at 262 Hz and 0.8 s at 1048 Hz, clamped to between 0.5 and 3
    // s.
    const double tau = std::clamp(1.6 * std::sqrt(262.0 / hz), 0.5, 3.0);
    const Adsr env{0.003, tau, 0.0, 0.15};
    const double ph0 = rng.Uniform();
    // The tine partial is only added while 14 × hz is below 16 kHz, which means notes under about
    // 1143 Hz.
    const bool tine = hz * 14.0 < 16000.0;
    Mono out(SamplesFor(env.Length(gate)));
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        const double t = Seconds(i);
        // At velocity 1 the index starts at 2.05 and falls toward a floor of 0.15.
        const double index = (0.3 + 1.6 * vel) * std::exp(-t / 0.35) + 0.15;
        const double m = Sine(hz * t + ph0) * index / kTwoPi;  // modulation in cycles
        double s = Sine(hz * t + m);
        // A second carrier, 3 cents sharp with 70% of the modulation, thickens the tone.
        s += 0.5 * Sine(hz * Cents(3.0) * t + 0.7 * m);
        // The `t < 0.2` test skips the tine once it has decayed to e⁻¹⁰.
        if (tine && t < 0.2) s += 0.25 * vel * Sine(14.0 * hz * t) * std::exp(-t / 0.02);
        out[i] = static_cast<float>(s * env.At(t, gate) * vel);
    }
    return out;
}

// Shared by bell-like instruments: inharmonic partials, each with its own decay.
struct Partial {
    double ratio, amp, tau;
};

template <std::size_t N>
Mono Partials(double hz, double seconds, double vel, const Partial (&partials)[N], double tau_scale,
              double bend) {
    Mono out(SamplesFor(seconds));
    const int attack = SamplesFor(0.002);
    // Per-sample multipliers instead of exp() per sample: the decays and the pitch bend
    // are plain exponentials.
    const double bend_fall = std::exp(-1.0 / (0.08 * kSampleRate));
    for (const Partial& p : partials) {
        if (hz * p.ratio > 18000.0) continue;
        // Each partial's decay time is p.tau × tau_scale, applied one sample at a time.
        const double fall = std::exp(-1.0 / (p.tau * tau_scale * kSampleRate));
        double phase = 0.0, level = p.amp, bent = bend;
        for (int i = 0; i < static_cast<int>(out.size()); ++i) {
            phase += hz * p.ratio * (1.0 + bent) / kSampleRate;
            bent *= bend_fall;
            const double ramp = i < attack ? static_cast<double>(i) / attack : 1.0;
            out[i] += static_cast<float>(level * ramp * Sine(phase));
            // The level is held during the 2 ms ramp-in and only starts to decay after it.
            if (i >= attack) level *= fall;
        }
    }
    Scale(out, vel);
    FadeEdges(out, 0.0, 0.08);
    return out;
}

Mono Bell(double hz, double gate, double vel) {
    static constexpr Partial kPartials[] = {
        {1.0, 1.0, 1.3}, {2.0, 0.35, 0.9}, {2.76, 0.5, 0.6}, {4.07, 0.22, 0.35}, {5.4, 0.15, 0.22}};
    // The length is the gate plus 1.2 s, capped at 3 s. tau_scale shortens the decays of higher
    // notes: at 1046 Hz it is 0.5^0.3 ≈ 0.81.
    return Partials(hz, std::min(gate + 1.2, 3.0), vel, kPartials, std::pow(523.0 / hz, 0.3), 0.0);
}

Mono Timpani(double hz, double vel, Rng& rng) {
    static constexpr Partial kPartials[] = {{1.0, 1.0, 0.9},
                                            {1.5, 0.6, 0.45},
                                            {1.99, 0.35, 0.35},
                                            {2.44, 0.2, 0.25},
                                            {2.9, 0.12, 0.18}};
    // A bend of 0.015 starts every partial 1.5% sharp and lets it fall into tune, like a drumhead
    // relaxing.
    Mono out = Partials(hz, 1.6, vel, kPartials, 1.0, 0.015);
    OnePole felt;
    felt.Set(1200.0);
    // This adds 80 ms of felt noise to the front; the buffer is 1.6 s long, so every index is in
    // range.
    for (int i = 0; i < SamplesFor(0.08); ++i) {
        out[i] +=
            static_cast<float>(0.5 * vel * felt.Low(rng.Bipolar()) * std::exp(-Seconds(i) / 0.012));
    }
    return out;
}

Mono Tom(double hz, double vel, Rng& rng) {
    Mono out(SamplesFor(0.7));
    Svf stick;
    stick.Set(2000.0, 1.0);
    double phase = 0.0;
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        const double t = Seconds(i);
        // The pitch starts at 1.6 times hz and falls to hz with a 40 ms time constant.
        phase += hz * (1.0 + 0.6 * std::exp(-t / 0.04)) / kSampleRate;
        const double s = Sine(phase) * AttackDecay(t, 0.001, 0.22) +
                         0.3 * stick.Band(rng.Bipolar()) * std::exp(-t / 0.015);
        out[i] = static_cast<float>(s * vel);
    }
    FadeEdges(out, 0.0, 0.05);
    return out;
}

Mono Organ(double hz, double gate, double vel, Rng& rng) {
    // Drawbars as multiples of the sub-octave: 16', 8', 4', 2 2/3', 2', 1 1/3'.
    static constexpr double kHarmonic[] = {1.0, 2.0, 4.0, 6.0, 8.0, 12.0};
    static constexpr double kAmp[] = {0.45, 1.0, 0.55, 0.3, 0.25, 0.12};
    const Adsr env{0.012, 0.5, 0.9, 0.07};
    // The phase runs at the sub-octave, so harmonic 2 is the played note and harmonic 1 sounds an
    // octave below.
    const double sub = 0.5 * hz;
    double phase = rng.Uniform();
    OnePole click;
    click.Set(3000.0);
    Mono out(SamplesFor(env.Length(gate)));
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        const double t = Seconds(i);
        phase += sub * (1.0 + 0.0025 * Sine(5.7 * t)) / kSampleRate;
        // Wrapping keeps the phase in [0, 1), so the higher drawbars' k·phase arguments stay
        // small.
        if (phase >= 1.0) phase -= 1.0;
        double s = 0.0;
        for (int k = 0; k < 6; ++k) {
            // Drawbars above 16 kHz are dropped. For example, at 3000 Hz the 12th multiple of the
            // 1500 Hz sub, 18 kHz, is left out.
            if (sub * kHarmonic[k] < 16000.0) s += kAmp[k] * Sine(kHarmonic[k] * phase);
        }
        // A 4 ms burst of low-passed noise gives the key click.
        s += 0.3 * click.Low(rng.Bipolar()) * std::exp(-t / 0.004);
        out[i] = static_cast<float>(s * env.At(t, gate) * vel);
    }
    return out;
}

// Three detuned voices through the formants of an open "ah".
Mono Choir(double hz, double gate, double vel, Rng& rng) {
    const Adsr env{0.25, 0.6, 0.9, 0.45};
    constexpr double kDetune[3] = {-9.0, 0.0, 8.0};
    constexpr double kFormant[3] = {800.0, 1150.0, 2900.0};
    constexpr double kGain[3] = {1.0, 0.6, 0.25};
    Phasor osc[3] = {Phasor(rng.Uniform()), Phasor(rng.Uniform()), Phasor(rng.Uniform())};
    double lfo[3];
    for (double& l : lfo) l = rng.Uniform();
    double dt[3] = {};
    Svf formant[3];
    // Higher formants get a narrower band: Q 6, 7 and 8.
    for (int k = 0; k < 3; ++k) formant[k].Set(kFormant[k], 6.0 + k);
    Svf body;
    body.Set(std::min(hz * 3.0, 1500.0), 0.7);
    Mono out(SamplesFor(env.Length(gate)));
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        const double t = Seconds(i);
        if (i % kControlRate == 0) {
            for (int k = 0; k < 3; ++k) {
                dt[k] =
                    hz * Cents(kDetune[k]) * (1.0 + 0.005 * Sine(5.0 * t + lfo[k])) / kSampleRate;
            }
        }
        double src = 0.0;
        for (int k = 0; k < 3; ++k) src += Saw(osc[k].Tick(dt[k]), dt[k]);
        src = src / 3.0 + 0.05 * rng.Bipolar();
        // The lowpassed body keeps the fundamental under the narrow formant bands.
        double s = 0.35 * body.Low(src);
        for (int k = 0; k < 3; ++k) s += kGain[k] * formant[k].Band(src);
        out[i] = static_cast<float>(s * env.At(t, gate) * vel);
    }
    return out;
}

Mono SynthBass(double hz, double gate, double vel, Rng& rng) {
    const Adsr env{0.003, 0.3, 0.6, 0.05};
    Phasor osc(rng.Uniform());
    const double dt = hz / kSampleRate;
    Svf lp;
    Mono out(SamplesFor(env.Length(gate)));
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        const double t = Seconds(i);
        // The filter is retuned every 8 samples, twice as often as kControlRate, so it follows the
        // fast 90 ms filter decay more closely.
        if (i % 8 == 0) lp.Set(80.0 + hz * (1.5 + 9.0 * vel * std::exp(-t / 0.09)), 1.3);
        const double p = osc.Tick(dt);
        const double s = Saw(p, dt) + 0.6 * Sine(p);
        out[i] = static_cast<float>(Saturate(lp.Low(s), 1.5) * env.At(t, gate) * vel);
    }
    return out;
}

// A fingered bass: a sine fundamental for weight plus a softly filtered saw, so the line
// still carries on small speakers that cannot reproduce the fundamental.
Mono RoundBass(double hz, double gate, double vel, Rng& rng) {
    const Adsr env{0.005, 0.9, 0.5, 0.07};
    Phasor osc(rng.Uniform());
    const double dt = hz / kSampleRate;
    Svf lp;
    OnePole finger;
    finger.Set(800.0);
    Mono out(SamplesFor(env.Length(gate)));
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        const double t = Seconds(i);
        if (i % kControlRate == 0)
            lp.Set(250.0 + hz * (3.0 + 4.0 * vel * std::exp(-t / 0.15)), 0.8);
        const double p = osc.Tick(dt);
        double s = 0.8 * Sine(p) + 0.5 * lp.Low(Saw(p, dt));
        s += 0.4 * finger.Low(rng.Bipolar()) * std::exp(-t / 0.01);
        // The mix is scaled by 0.8 before the gentle saturation, which limits how hard the mix is
        // driven.
        out[i] = static_cast<float>(Saturate(0.8 * s, 1.3) * env.At(t, gate) * vel);
    }
    return out;
}

// `midi` may be fractional. kCount, or anything else not handled, yields an empty Mono.
Mono Render(Inst inst, double midi, double gate, double vel, Rng& rng) {
    const double hz = MidiToHz(midi);
    switch (inst) {
        case Inst::kTrumpet:
            // Trumpet and horn share the Brass voice: the trumpet has brightness 6 and a 30 ms
            // attack, the horn 2.5 and 70 ms.
            return Brass(hz, gate, vel, 6.0, 0.03, rng);
        case Inst::kHorn:
            return Brass(hz, gate, vel, 2.5, 0.07, rng);
        case Inst::kStrings:
            return Ensemble(hz, gate, vel, std::min(hz * 8.0, 3500.0), Adsr{0.25, 0.5, 0.85, 0.45},
                            rng);
        case Inst::kDrone:
            return Ensemble(hz, gate, vel, std::min(hz * 3.0, 700.0), Adsr{0.9, 1.0, 0.9, 1.0},
                            rng);
        case Inst::kSpiccato:
            return Ensemble(hz, gate, vel, std::min(hz * 6.0, 4000.0), Adsr{0.008, 0.09, 0.3, 0.07},
                            rng);
        case Inst::kTremolo:
            return Tremolo(hz, gate, vel, rng);
        case Inst::kOboe:
            return Oboe(hz, gate, vel, rng);
        case Inst::kChoir:
            return Choir(hz, gate, vel, rng);
        case Inst::kOrgan:
            return Organ(hz, gate, vel, rng);
        case Inst::kFlute:
            return Flute(hz, gate, vel, rng);
        case Inst::kReed:
            return Reed(hz, gate, vel, rng);
        case Inst::kViolin:
            return Violin(hz, gate, vel, rng);
        case Inst::kSquareLead:
            return SquareLead(hz, gate, vel, rng);
        case Inst::kSawLead:
            return SawLead(hz, gate, vel, rng);
        case Inst::kSynthPluck:
            return SynthPluck(hz, gate, vel, rng);
        case Inst::kGuitar:
            return Pluck(hz, gate, vel, 6000.0, 0.996, 0.08, rng);
        case Inst::kHarp:
            // The harp adds 0.6 s to the gate, so it rings on past the written note.
            return Pluck(hz, gate + 0.6, vel, 2500.0, 0.998, 0.25, rng);
        case Inst::kPizz:
            // Pizzicato caps the gate at 0.25 s, so notes stay short however long they are
            // written.
            return Pluck(hz, std::min(gate, 0.25), vel, 1500.0, 0.99, 0.05, rng);
        case Inst::kEPiano:
            return EPiano(hz, gate, vel, rng);
        case Inst::kBell:
            return Bell(hz, gate, vel);
        case Inst::kSynthBass:
            return SynthBass(hz, gate, vel, rng);
        case Inst::kRoundBass:
            return RoundBass(hz, gate, vel, rng);
        case Inst::kTimpani:
            return Timpani(hz, vel, rng);
        case Inst::kTom:
            return Tom(hz, vel, rng);
        case Inst::kCount:
            break;
    }
    return {};
}

// The register an instrument is levelled in.
double HomeNote(Inst inst) {
    // The trim for each instrument is measured at this MIDI note (60 is middle C). Any instrument
    // not listed, such as the leads, winds and brass, is measured at 72.
    switch (inst) {
        case Inst::kSynthBass:
        case Inst::kRoundBass:
            return 36.0;
        case Inst::kTimpani:
            return 43.0;
        case Inst::kTom:
            return 50.0;
        case Inst::kStrings:
        case Inst::kDrone:
        case Inst::kSpiccato:
        case Inst::kTremolo:
        case Inst::kChoir:
        case Inst::kOrgan:
            return 60.0;
        case Inst::kGuitar:
        case Inst::kHarp:
        case Inst::kPizz:
        case Inst::kEPiano:
        case Inst::kSynthPluck:
            return 64.0;
        case Inst::kBell:
            return 79.0;
        default:
            return 72.0;
    }
}

// Loudness as the ear meets it in a mix: the loudest 50 ms of the note.
double LoudestWindow(const Mono& s) {
    const int window = SamplesFor(0.05);
    double best = 0.0;
    // Windows advance by half their width, so they overlap by half. A sound shorter than 50 ms
    // fits no window and measures 0.
    for (int start = 0; start + window <= static_cast<int>(s.size()); start += window / 2) {
        double sum = 0.0;
        for (int i = start; i < start + window; ++i) sum += static_cast<double>(s[i]) * s[i];
        best = std::max(best, sum / window);
    }
    // The square root of the best mean square is the RMS of the loudest window.
    return std::sqrt(best);
}

// Six detuned square waves: the metallic body of hats and cymbals.
class Metal {
public:
    explicit Metal(Rng& rng) {
        for (Phasor& p : osc_) p = Phasor(rng.Uniform());
    }
    double Tick() {
        static constexpr double kHz[6] = {348.0, 517.5, 628.3, 888.6, 918.0, 1360.0};
        double s = 0.0;
        for (int k = 0; k < 6; ++k) {
            const double dt = kHz[k] / kSampleRate;
            s += Pulse(osc_[k].Tick(dt), dt, 0.5);
        }
        // Averaging the six square waves keeps the sum near the level of one of them.
        return s / 6.0;
    }

private:
    Phasor osc_[6];
};

Mono Cymbal(double seconds, double highpass, double tau, double noise_mix, Rng& rng) {
    Metal metal(rng);
    Svf hp1, hp2;
    hp1.Set(highpass, 0.7);
    // Two highpasses in series cut below `highpass` more steeply than one would.
    hp2.Set(highpass, 0.7);
    Mono out(SamplesFor(seconds));
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        const double t = Seconds(i);
        const double src = (1.0 - noise_mix) * metal.Tick() + noise_mix * rng.Bipolar();
        out[i] = static_cast<float>(hp2.High(hp1.High(src)) * AttackDecay(t, 0.0008, tau));
    }
    // The fade-out is 50 ms, or a third of the length if that is shorter; a 0.09 s closed hat gets
    // 30 ms.
    FadeEdges(out, 0.0, std::min(0.05, seconds / 3.0));
    return out;
}

Mono Kick(double f_low, double f_sweep, double sweep_tau, double tau, double click, Rng& rng) {
    Mono out(SamplesFor(0.45));
    OnePole beater;
    beater.Set(5000.0);
    double phase = 0.0;
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        const double t = Seconds(i);
        // The pitch falls from f_low + f_sweep to f_low, so kKick sweeps from 170 Hz to 50 Hz in a
        // few multiples of 30 ms.
        phase += (f_low + f_sweep * std::exp(-t / sweep_tau)) / kSampleRate;
        double s = Sine(phase) * AttackDecay(t, 0.002, tau);
        s += click * beater.Low(rng.Bipolar()) * std::exp(-t / 0.003);
        out[i] = static_cast<float>(Saturate(s, 1.4));
    }
    FadeEdges(out, 0.0, 0.05);
    return out;
}

Mono Snare(Rng& rng) {
    Mono out(SamplesFor(0.32));
    Svf wires, crack;
    wires.Set(1800.0, 0.7);
    crack.Set(5000.0, 1.2);
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        const double t = Seconds(i);
        const double shell =
            (0.6 * Sine(180.0 * t) + 0.3 * Sine(330.0 * t)) * AttackDecay(t, 0.001, 0.05);
        const double n = rng.Bipolar();
        const double s = 0.5 * shell + 0.8 * wires.High(n) * AttackDecay(t, 0.001, 0.11) +
                         0.4 * crack.Band(n) * std::exp(-t / 0.01);
        out[i] = static_cast<float>(s);
    }
    FadeEdges(out, 0.0, 0.04);
    return out;
}

Mono Shaker(Rng& rng) {
    Mono out(SamplesFor(0.12));
    Svf bp;
    bp.Set(5500.0, 1.5);
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        const double t = Seconds(i);
        out[i] = static_cast<float>(bp.Band(rng.Bipolar()) * AttackDecay(t, 0.012, 0.035));
    }
    FadeEdges(out, 0.0, 0.02);
    return out;
}

Mono Rim(Rng& rng) {
    Mono out(SamplesFor(0.06));
    Svf bp;
    bp.Set(3000.0, 3.0);
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        const double t = Seconds(i);
        out[i] = static_cast<float>(0.6 * Sine(1750.0 * t) * std::exp(-t / 0.008) +
                                    bp.Band(rng.Bipolar()) * std::exp(-t / 0.006));
    }
    FadeEdges(out, 0.0005, 0.01);
    return out;
}

Mono RenderDrum(Drum drum, Rng& rng) {
    switch (drum) {
        case Drum::kKick:
            return Kick(50.0, 120.0, 0.03, 0.2, 0.35, rng);
        case Drum::kSoftKick:
            // With `click` at 0, the soft kick has no beater noise.
            return Kick(50.0, 60.0, 0.04, 0.18, 0.0, rng);
        case Drum::kSnare:
            return Snare(rng);
        case Drum::kClosedHat:
            return Cymbal(0.09, 7000.0, 0.025, 0.4, rng);
        case Drum::kOpenHat:
            return Cymbal(0.5, 6500.0, 0.16, 0.4, rng);
        case Drum::kShaker:
            return Shaker(rng);
        case Drum::kRim:
            return Rim(rng);
        case Drum::kCrash:
            return Cymbal(2.0, 4500.0, 0.7, 0.6, rng);
        case Drum::kCount:
            break;
    }
    return {};
}

}  // namespace

Orchestra::Orchestra() {
    constexpr double kTarget = 0.25;
    for (int i = 0; i < static_cast<int>(Inst::kCount); ++i) {
        // The seed depends only on the instrument index, so the probe, and with it each trim, is
        // the same on every run, whatever Rng is later passed to Play.
        Rng rng(0x5eed + i);
        const Mono probe =
            Render(static_cast<Inst>(i), HomeNote(static_cast<Inst>(i)), 0.6, 1.0, rng);
        const double loud = LoudestWindow(probe);
        // A silent probe, or one shorter than 50 ms, measures 0 and keeps unity gain.
        trim_[i] = loud > 0.0 ? kTarget / loud : 1.0;
    }
}

Mono Orchestra::Play(Inst inst, double midi, double gate, double velocity, Rng& rng) const {
    Mono out = Render(inst, midi, gate, velocity, rng);
    Scale(out, trim_[static_cast<int>(inst)]);
    return out;
}

Mono Orchestra::Hit(Drum drum, double velocity, Rng& rng) const {
    Mono out = RenderDrum(drum, rng);
    // Drums are levelled by peak: their loudness is all attack.
    const double peak = Measure(out).peak;
    // The hit's peak becomes 0.8 × velocity, so velocity 0.5 gives a peak of 0.4. A silent buffer
    // is left unscaled.
    if (peak > 0.0) Scale(out, 0.8 * velocity / peak);
    return out;
}

}  // namespace soundgen
