/*
 * Renders each game sound effect as one mono buffer. Private helpers supply the parts: Synth turns
 * a per-sample function of time into a buffer with a faded tail, and AddAt mixes one buffer into
 * another at a time offset. Chirp, Thump, SweptNoise and Ring build the recurring layers: a swept
 * sine, a falling low thump, swept band-passed noise and beating metallic partials. Each effect
 * function layers these using the Rng it is given. RenderEffects runs the recipes in table order,
 * each with its own seed counting up from 1000, then fades the edges and normalises each result to
 * the same peak. Because seeds follow table position, inserting or reordering a recipe changes the
 * random content of every later effect.
 */
#include "effects.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace soundgen {
namespace {

// Fills `seconds` of sound from a per-sample function of time; the function may keep
// state (phases, filters) between calls. The last 5 ms fade out, so a layer cut off
// while still ringing does not click.
template <typename F>
Mono Synth(double seconds, F&& sample) {
    // `sample` is called exactly once per index, in index order. That is what lets stateful
    // lambdas advance their oscillators and filters by one step per output sample.
    Mono out(SamplesFor(seconds));
    for (int i = 0; i < static_cast<int>(out.size()); ++i)
        out[i] = static_cast<float>(sample(Seconds(i)));
    FadeEdges(out, 0.0, 0.005);
    return out;
}

// Adds `src` into `dst` from `at` seconds on, growing nothing: what does not fit is dropped.
void AddAt(Mono& dst, const Mono& src, double at, double gain) {
    // The start is rounded to the nearest sample. The loop stops at whichever buffer ends first,
    // so a layer that runs past the end of `dst` is cut off rather than wrapped or extended.
    const auto start = static_cast<int>(std::lround(at * kSampleRate));
    for (int i = 0; i < static_cast<int>(src.size()) && start + i < static_cast<int>(dst.size());
         ++i) {
        dst[start + i] += static_cast<float>(gain * src[i]);
    }
}

// A swept sine: the frequency follows `hz(t)` and the phase is integrated, so sweeps stay smooth.
template <typename Hz>
class Chirp {
public:
    explicit Chirp(Hz hz) : hz_(std::move(hz)) {}
    double Tick(double t) {
        // The phase is read before it is advanced, so the first sample is sin(0) = 0 and every
        // sweep starts without a jump.
        const double out = std::sin(kTwoPi * phase_);
        phase_ += hz_(t) / kSampleRate;
        // Wrapping the phase back into [0, 1) keeps it small, so sin() keeps its precision over
        // long sounds.
        phase_ -= std::floor(phase_);
        return out;
    }

private:
    Hz hz_;
    double phase_ = 0.0;
};

// A low sine thump falling from `hz + sweep` to `hz`: the body of every impact.
Mono Thump(double seconds, double hz, double sweep, double sweep_tau, double tau) {
    // At t = 0 the frequency is hz + sweep, and it decays toward hz with time constant sweep_tau.
    // For example, Move's Thump(…, 90, 40, 0.02, …) starts at 130 Hz and is about 95 Hz after 0.04
    // s (40·e⁻² ≈ 5.4).
    Chirp chirp([=](double t) { return hz + sweep * std::exp(-t / sweep_tau); });
    // `chirp` is captured by reference, so its phase carries from one sample to the next.
    return Synth(seconds, [&](double t) { return chirp.Tick(t) * AttackDecay(t, 0.001, tau); });
}

// Noise through a band-pass whose centre follows `centre(t)`, shaped by `amp(t)`.
template <typename Centre, typename Amp>
Mono SweptNoise(double seconds, double q, Centre centre, Amp amp, Rng& rng) {
    Svf bp;
    int i = 0;
    return Synth(seconds, [&](double t) {
        // The filter is retuned only on every 16th sample, to keep the per-sample cost low.
        // Because `i` starts at 0, the filter is set before the first Band call.
        if (i++ % 16 == 0) bp.Set(centre(t), q);
        return bp.Band(rng.Bipolar()) * amp(t);
    });
}

// Inharmonic partials with their own decays, each doubled a few hertz apart so the
// metal beats as it rings.
struct Mode {
    double ratio, amp, tau;
};

// Each mode is summed into the buffer over its whole length. Ring applies no fade of its own, so
// its tail relies on the final edge fade in RenderEffects.
Mono Ring(double seconds, double base, const std::vector<Mode>& modes, double beat_hz) {
    Mono out(SamplesFor(seconds));
    for (const Mode& m : modes) {
        const double hz = base * m.ratio;
        // Modes whose partial would lie above 18 kHz are skipped. Sword's highest mode, 1250 ×
        // 3.92 = 4900 Hz, is kept; this check only bites for much higher bases.
        if (hz > 18000.0) continue;
        for (int i = 0; i < static_cast<int>(out.size()); ++i) {
            const double t = Seconds(i);
            // The frequency of each mode is constant, so the phase can be computed straight from t
            // with no integration. The second sine, at 0.6 level and beat_hz higher, produces the
            // beating.
            const double s =
                std::sin(kTwoPi * hz * t) + 0.6 * std::sin(kTwoPi * (hz + beat_hz) * t);
            out[i] += static_cast<float>(m.amp * s * AttackDecay(t, 0.0005, m.tau));
        }
    }
    return out;
}

// ---- Interface ----

Mono Select(Rng&) {
    // The oscillator's step `dt` is fixed for the whole blip, so its pitch does not move.
    auto blip = [](double hz, double seconds, double tau) {
        Phasor osc;
        const double dt = hz / kSampleRate;
        Mono m = Synth(seconds, [&](double t) {
            const double p = osc.Tick(dt);
            return (0.55 * Pulse(p, dt, 0.25) + 0.5 * Sine(p)) * AttackDecay(t, 0.002, tau);
        });
        // This 12 ms fade-out comes on top of the 5 ms one already applied inside Synth.
        FadeEdges(m, 0.0, 0.012);
        return m;
    };
    Mono out(SamplesFor(0.22));
    AddAt(out, blip(1318.5, 0.08, 0.04), 0.0, 0.8);    // E6
    // The second blip starts at 0.06 s and lasts 0.16 s, so it ends exactly at the buffer's 0.22 s
    // and nothing is cut off.
    AddAt(out, blip(1975.5, 0.16, 0.055), 0.06, 1.0);  // B6
    return out;
}

Mono Cancel(Rng&) {
    auto blip = [](double hz, double seconds) {
        Phasor osc;
        const double dt = hz / kSampleRate;
        Mono m = Synth(seconds, [&](double t) {
            const double p = osc.Tick(dt);
            return (0.7 * Sine(p) + 0.3 * Triangle(p)) * AttackDecay(t, 0.004, 0.045);
        });
        FadeEdges(m, 0.0, 0.015);
        return m;
    };
    Mono out(SamplesFor(0.2));
    AddAt(out, blip(784.0, 0.09), 0.0, 1.0);   // G5
    // 0.07 s + 0.13 s equals the 0.2 s buffer, so the C5 blip fits exactly.
    AddAt(out, blip(523.3, 0.13), 0.07, 0.9);  // C5
    return out;
}

Mono Scroll(Rng& rng) {
    Svf hp;
    hp.Set(3000.0, 0.7);
    return Synth(0.1, [&](double t) {
        return std::sin(kTwoPi * 2400.0 * t) * AttackDecay(t, 0.0005, 0.006) +
               0.3 * hp.High(rng.Bipolar()) * std::exp(-t / 0.0015);
    });
}

Mono Fail(Rng&) {
    auto buzz = [](double hz, double seconds) {
        Phasor a, b;
        Svf lp;
        lp.Set(1400.0, 0.8);
        const double da = hz / kSampleRate;
        const double db = hz * 1.02 / kSampleRate;
        // The second oscillator is 2% sharp. At 150 Hz that is 153 Hz, so the pair beats about
        // three times a second.
        Mono m = Synth(seconds, [&](double) {
            return lp.Low(0.5 * (Pulse(a.Tick(da), da, 0.5) + Pulse(b.Tick(db), db, 0.5)));
        });
        // Unlike the other blips, this one also gets a 5 ms fade-in, which softens the buzz's
        // onset.
        FadeEdges(m, 0.005, 0.03);
        return m;
    };
    Mono out(SamplesFor(0.42));
    AddAt(out, buzz(150.0, 0.12), 0.0, 1.0);
    // The second buzz starts at 0.17 s and ends at 0.39 s, inside the 0.42 s buffer.
    AddAt(out, buzz(110.0, 0.22), 0.17, 1.0);
    return out;
}

// A unit's step: a brush of air over a soft footfall. Plays on every step, so it stays light.
Mono Move(Rng& rng) {
    // kLen is both the length of the sound and the period of the sin² shapes. Both shapes peak at
    // t = 0.1 s, where the centre reaches 2000 Hz and the amplitude 1. At the start and end, the
    // centre is 500 Hz and the amplitude is 0.
    constexpr double kLen = 0.2;
    Mono out = SweptNoise(
        kLen, 1.5,
        [](double t) { return 500.0 + 1500.0 * std::pow(std::sin(kPi * t / kLen), 2.0); },
        [](double t) { return std::pow(std::sin(kPi * std::min(t / kLen, 1.0)), 2.0); }, rng);
    AddAt(out, Thump(0.08, 90.0, 40.0, 0.02, 0.025), 0.0, 0.5);
    return out;
}

Mono Guard(Rng& rng) {
    Mono out = Ring(0.7, 520.0,
                    {{1.0, 1.0, 0.4},
                     {1.59, 0.7, 0.3},
                     {2.14, 0.6, 0.25},
                     {2.65, 0.45, 0.2},
                     {3.51, 0.35, 0.15},
                     {4.7, 0.25, 0.1},
                     {5.9, 0.2, 0.08}},
                    2.5);
    // The ring is scaled down to 0.4 before the click and thump are added, which sets how loud it
    // is relative to them.
    Scale(out, 0.4);
    Svf bp;
    bp.Set(3000.0, 1.2);
    AddAt(out, Synth(0.05, [&](double t) { return bp.Band(rng.Bipolar()) * std::exp(-t / 0.01); }),
          0.0, 1.2);
    AddAt(out, Thump(0.15, 180.0, 60.0, 0.01, 0.04), 0.0, 0.5);
    return out;
}

// ---- Attacks ----

// Magic bolt: an FM tone shooting upwards with a trail of sparkle.
Mono Shoot(Rng& rng) {
    double carrier = 0.0, modulator = 0.0;
    Svf hp;
    hp.Set(5000.0, 0.7);
    return Synth(0.45, [&](double t) {
        // `rise` climbs from 400 Hz to 1600 Hz over 0.15 s (4¹) and then holds. After that, `hz`
        // sags 40% per second of overshoot; at 0.45 s it is 1600 × 0.88 = 1408 Hz.
        const double rise = 400.0 * std::pow(4.0, std::min(t / 0.15, 1.0));
        const double hz = rise * (1.0 - 0.4 * std::max(0.0, t - 0.15));
        carrier += hz / kSampleRate;
        // The modulator runs at 1.5 times the carrier. The modulation index decays from 3.0 at the
        // start toward 0.5, so the tone loses its bite as it rises.
        modulator += 1.5 * hz / kSampleRate;
        const double index = 2.5 * std::exp(-t / 0.15) + 0.5;
        const double tone = std::sin(kTwoPi * carrier + index * std::sin(kTwoPi * modulator));
        return tone * AttackDecay(t, 0.005, 0.12) +
               0.3 * hp.High(rng.Bipolar()) * AttackDecay(t, 0.02, 0.08);
    });
}

Mono Rapid(Rng&) {
    auto zap = [](double hz0) {
        Phasor osc;
        Svf lp;
        lp.Set(5000.0, 0.7);
        Mono m = Synth(0.1, [&](double t) {
            // The step is recomputed each sample. The pitch starts at 250 Hz + hz0 and falls
            // toward 250 Hz with a 25 ms time constant.
            const double dt = (250.0 + hz0 * std::exp(-t / 0.025)) / kSampleRate;
            return lp.Low(Pulse(osc.Tick(dt), dt, 0.5)) * AttackDecay(t, 0.001, 0.035);
        });
        FadeEdges(m, 0.0, 0.01);
        return m;
    };
    Mono out(SamplesFor(0.4));
    const double starts[] = {1800.0, 1600.0, 1900.0, 1700.0};
    // Zaps start at 0, 0.085, 0.17 and 0.255 s, with gains 1.0, 0.9, 0.8 and 0.7. The last one
    // ends at 0.355 s, inside the 0.4 s buffer.
    for (int k = 0; k < 4; ++k) AddAt(out, zap(starts[k]), 0.085 * k, 1.0 - 0.1 * k);
    return out;
}

Mono Laser(Rng&) {
    Phasor saw, pulse;
    Svf lp, hp;
    lp.Set(6000.0, 0.7);
    hp.Set(300.0, 0.7);
    const Adsr env{0.01, 0.2, 0.8, 0.05};
    Mono out = Synth(0.95, [&](double t) {
        // The pitch falls 15% per second from 900 Hz and wobbles ±12% at 55 Hz.
        const double hz = 900.0 * (1.0 - 0.15 * t) * (1.0 + 0.12 * std::sin(kTwoPi * 55.0 * t));
        const double d1 = hz / kSampleRate;
        const double d2 = 1.5 * hz / kSampleRate;
        const double s = Saw(saw.Tick(d1), d1) + 0.5 * Pulse(pulse.Tick(d2), d2, 0.3);
        const double shimmer = 0.6 + 0.4 * std::sin(kTwoPi * 30.0 * t);
        // The envelope is gated at 0.75 s, which leaves 0.2 s of the 0.95 s buffer for its
        // release.
        return hp.High(lp.Low(s)) * shimmer * env.At(t, 0.75);
    });
    Chirp zap([](double t) { return 3000.0 * std::exp(-t / 0.02) + 900.0; });
    AddAt(out, Synth(0.05, [&](double t) { return zap.Tick(t) * AttackDecay(t, 0.001, 0.015); }),
          0.0, 0.6);
    return out;
}

Mono Blast(Rng& rng) {
    Svf lp;
    Svf crackle_hp;
    crackle_hp.Set(2000.0, 0.7);
    int i = 0;
    Mono out = Synth(1.15, [&](double t) {
        // The lowpass cutoff falls from 6300 Hz toward 300 Hz with a 0.12 s time constant, so the
        // roar darkens as it fades.
        if (i++ % 16 == 0) lp.Set(300.0 + 6000.0 * std::exp(-t / 0.12), 0.8);
        const double roar = lp.Low(rng.Bipolar()) * AttackDecay(t, 0.003, 0.3);
        // Each sample has a 2% chance of a random click at the start, and that chance decays with
        // a 0.3 s time constant, giving sparse crackle.
        const double spark = rng.Uniform() < 0.02 * std::exp(-t / 0.3) ? rng.Bipolar() : 0.0;
        return roar + 0.5 * crackle_hp.High(spark);
    });
    AddAt(out, Thump(1.1, 35.0, 60.0, 0.08, 0.35), 0.0, 0.5);
    // Saturation is applied after all layers are summed, so the roar and the thump clip together.
    // RenderEffects later restores the peak level.
    for (float& s : out) s = static_cast<float>(Saturate(s, 1.5));
    return out;
}

Mono Cannon(Rng& rng) {
    Mono out = Thump(1.0, 38.0, 90.0, 0.1, 0.3);
    Scale(out, 0.7);
    Svf crack, rumble;
    crack.Set(1200.0, 1.0);
    rumble.Set(500.0, 0.7);
    AddAt(out,
          Synth(1.0,
                [&](double t) {
                    // A single noise sample feeds both filters, so the crack and the rumble come
                    // from the same source.
                    const double n = rng.Bipolar();
                    return 2.5 * crack.Band(n) * std::exp(-t / 0.03) +
                           0.6 * rumble.Low(n) * AttackDecay(t, 0.01, 0.35);
                }),
          0.0, 1.0);
    for (float& s : out) s = static_cast<float>(Saturate(s, 1.8));
    return out;
}

// A heavy blunt blow: low thud, a dull body of noise and a short crunch.
Mono Crash(Rng& rng) {
    Mono out = Thump(0.6, 45.0, 40.0, 0.05, 0.12);
    Scale(out, 0.7);
    Svf body, second, crunch;
    body.Set(2500.0, 0.7);
    second.Set(1200.0, 0.7);
    crunch.Set(700.0, 2.0);
    AddAt(out,
          Synth(0.6,
                [&](double t) {
                    const double n = rng.Bipolar();
                    return body.Low(n) * AttackDecay(t, 0.001, 0.08) +
                           0.8 * crunch.Band(n) * std::exp(-t / 0.09);
                }),
          0.0, 1.0);
    // The darker second noise layer enters 18 ms after the first, which doubles the impact.
    AddAt(out,
          Synth(0.3,
                [&](double t) { return second.Low(rng.Bipolar()) * AttackDecay(t, 0.001, 0.04); }),
          0.018, 0.6);
    for (float& s : out) s = static_cast<float>(Saturate(s, 2.0));
    return out;
}

Mono Slash(Rng& rng) {
    // The band centre rises from 700 Hz to 4900 Hz over 0.15 s and then holds.
    Mono out = SweptNoise(
        0.3, 2.5, [](double t) { return 700.0 * std::pow(7.0, std::min(t / 0.15, 1.0)); },
        [](double t) { return AttackDecay(t, 0.07, 0.06); }, rng);
    AddAt(
        out,
        Synth(0.2,
              [](double t) { return std::sin(kTwoPi * 3400.0 * t) * AttackDecay(t, 0.005, 0.06); }),
        0.06, 0.12);
    return out;
}

Mono Sword(Rng& rng) {
    Mono out = Ring(1.0, 1250.0,
                    {{1.0, 1.0, 0.7},
                     {1.48, 0.7, 0.5},
                     {2.31, 0.5, 0.35},
                     {3.07, 0.35, 0.25},
                     {3.92, 0.25, 0.18}},
                    3.0);
    Scale(out, 0.3);
    Svf hp;
    hp.Set(2000.0, 0.7);
    AddAt(out, Synth(0.05, [&](double t) { return hp.High(rng.Bipolar()) * std::exp(-t / 0.008); }),
          0.0, 1.0);
    AddAt(out, Thump(0.2, 420.0, 100.0, 0.01, 0.05), 0.0, 0.5);
    return out;
}

Mono Thrust(Rng& rng) {
    Mono out = SweptNoise(
        0.1, 2.0, [](double t) { return 1500.0 * std::pow(4.0, std::min(t / 0.07, 1.0)); },
        [](double t) { return AttackDecay(t, 0.05, 0.025); }, rng);
    AddAt(out, Thump(0.2, 140.0, 80.0, 0.01, 0.04), 0.07, 0.6);
    Svf lp;
    lp.Set(2500.0, 0.7);
    AddAt(out, Synth(0.06, [&](double t) { return lp.Low(rng.Bipolar()) * std::exp(-t / 0.015); }),
          0.07, 0.8);
    // Copying into a 0.3 s buffer leaves trailing silence after the 0.1 s sound.
    Mono padded(SamplesFor(0.3));
    AddAt(padded, out, 0.0, 1.0);
    return padded;
}

// Teeth: three crunches, each a burst of gritty noise (its level jumps every 1.5 ms like
// something breaking up) with a snap on top and a low jaw thump under it.
Mono Bite(Rng& rng) {
    Mono out(SamplesFor(0.4));
    const double crunches[] = {0.0, 0.07, 0.13};
    // `grain` is the number of samples in 1.5 ms; `grit` is redrawn once per grain.
    const int grain = SamplesFor(0.0015);
    for (double at : crunches) {
        // The filters and counters are created fresh for each crunch, so every crunch starts from
        // rest.
        Svf body, snap;
        body.Set(3000.0, 0.7);
        snap.Set(4500.0, 2.0);
        int i = 0;
        double grit = 1.0;
        AddAt(out,
              Synth(0.06,
                    [&](double t) {
                        if (i++ % grain == 0) grit = rng.Range(0.15, 1.0);
                        const double n = rng.Bipolar();
                        return body.Low(n) * grit * AttackDecay(t, 0.002, 0.03) +
                               0.4 * snap.Band(n) * std::exp(-t / 0.003);
                    }),
              at, 1.0 - 0.15 * at / 0.13);
        AddAt(out, Thump(0.1, 90.0, 50.0, 0.01, 0.03), at, 0.35);
    }
    return out;
}

// Ice: scattered high tinkles, crackling and a cold breath of air.
Mono Freeze(Rng& rng) {
    Mono out(SamplesFor(1.1));
    for (int k = 0; k < 28; ++k) {
        // There are 28 tinkles at random times in the first 0.85 s, each 5·tau long (0.15–0.6 s).
        // A late one can run past 1.1 s, and AddAt then cuts it off.
        const double when = rng.Range(0.0, 0.85);
        const double hz = rng.Range(2500.0, 7000.0);
        const double tau = rng.Range(0.03, 0.12);
        AddAt(
            out,
            Synth(5.0 * tau,
                  [&](double t) { return std::sin(kTwoPi * hz * t) * AttackDecay(t, 0.001, tau); }),
            when, rng.Range(0.15, 0.35));
    }
    Svf crackle, air;
    crackle.Set(4000.0, 0.7);
    air.Set(5000.0, 0.7);
    AddAt(out,
          Synth(1.1,
                [&](double t) {
                    const double click =
                        rng.Uniform() < 0.003 * std::exp(-t / 0.4) ? rng.Bipolar() : 0.0;
                    const double shimmer =
                        (std::sin(kTwoPi * 4000.0 * t) + std::sin(kTwoPi * 5200.0 * t) +
                         std::sin(kTwoPi * 6100.0 * t)) *
                        (0.5 + 0.5 * std::sin(kTwoPi * 18.0 * t));
                    return 0.8 * crackle.High(click) +
                           0.25 * air.High(rng.Bipolar()) * AttackDecay(t, 0.15, 0.4) +
                           0.05 * shimmer * AttackDecay(t, 0.1, 0.3);
                }),
          0.0, 1.0);
    return out;
}

// A beam: a rising charge, then a wide humming ray.
Mono Lay(Rng& rng) {
    constexpr double kCharge = 0.6;
    Phasor charge_osc;
    Mono out = Synth(kCharge, [&](double t) {
        // The pitch sweeps from 180 Hz to 900 Hz (5¹) over the charge, while the level rises as
        // (t/0.6)².
        const double dt = 180.0 * std::pow(5.0, t / kCharge) / kSampleRate;
        const double p = charge_osc.Tick(dt);
        return (0.5 * Saw(p, dt) + Sine(p)) * 0.7 * std::pow(t / kCharge, 2.0);
    });
    FadeEdges(out, 0.0, 0.02);
    // AddAt never grows its target, so the buffer is first extended with zeros to 1.5 s. The ray
    // added at 0.55 s overlaps the last 50 ms of the charge and ends exactly at 1.5 s.
    out.resize(SamplesFor(1.5), 0.0f);
    Phasor a, b, c, whine;
    Svf lp;
    lp.Set(2500.0, 0.9);
    const Adsr env{0.05, 0.3, 0.85, 0.08};
    AddAt(out,
          Synth(0.95,
                [&](double t) {
                    // The two 110 Hz saws are 0.7 Hz apart and beat slowly; the third sits near
                    // the octave above.
                    const double da = 110.0 / kSampleRate, db = 110.7 / kSampleRate,
                                 dc = 220.5 / kSampleRate;
                    const double hum =
                        Saw(a.Tick(da), da) + Saw(b.Tick(db), db) + 0.6 * Saw(c.Tick(dc), dc);
                    const double w = Sine(whine.Tick(1760.0 / kSampleRate)) *
                                     (0.8 + 0.2 * std::sin(kTwoPi * 12.0 * t));
                    return (0.4 * lp.Low(hum) + 0.3 * w) * env.At(t, 0.62);
                }),
          0.55, 1.0);
    Svf sparkle;
    sparkle.Set(6000.0, 2.0);
    // The sparkle runs over the whole 1.5 s, including the part after the charge.
    for (int i = 0; i < static_cast<int>(out.size()); ++i)
        out[i] += static_cast<float>(0.1 * sparkle.Band(rng.Bipolar()));
    return out;
}

}  // namespace

std::vector<Effect> RenderEffects() {
    struct Recipe {
        const char* name;
        Mono (*render)(Rng&);
    };
    static constexpr Recipe kRecipes[] = {
        {"select", Select}, {"cancel", Cancel}, {"scroll", Scroll}, {"fail", Fail},
        {"move", Move},     {"guard", Guard},   {"shoot", Shoot},   {"rapid", Rapid},
        {"laser", Laser},   {"blast", Blast},   {"cannon", Cannon}, {"crash", Crash},
        {"slash", Slash},   {"sword", Sword},   {"thrust", Thrust}, {"bite", Bite},
        {"freeze", Freeze}, {"lay", Lay},
    };
    constexpr double kPeak = 0.89;  // -1 dBFS
    std::vector<Effect> out;
    // Seeds follow table order (select gets 1000, cancel 1001, and so on), so every render is
    // repeatable.
    std::uint64_t seed = 1000;
    for (const Recipe& r : kRecipes) {
        Rng rng(seed++);
        Mono s = r.render(rng);
        // A final 0.5 ms fade-in and 10 ms fade-out keep any effect from starting or stopping
        // abruptly.
        FadeEdges(s, 0.0005, 0.01);
        const double peak = Measure(s).peak;
        // Skipping a zero peak avoids dividing by zero; a silent buffer is left as it is.
        if (peak > 0.0) Scale(s, kPeak / peak);
        out.push_back(Effect{r.name, std::move(s)});
    }
    return out;
}

}  // namespace soundgen
