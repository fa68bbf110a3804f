// Deterministic randomness: integer hashes, smooth value noise and a small generator.
// Everything here depends only on its arguments, so the pictures come out the same on
// every run and every machine.
#pragma once

#include <cstdint>
#include <string_view>

namespace art {

std::uint32_t Hash3(std::uint32_t a, std::uint32_t b, std::uint32_t c);
// A stable seed from a text (FNV-1a).
std::uint32_t SeedOf(std::string_view text);
// A hash of the lattice point in 0..1.
double Lattice(int x, int y, std::uint32_t seed);
// Smooth value noise in 0..1 with features about one unit apart.
double ValueNoise(double x, double y, std::uint32_t seed);
// Fractal sum of `octaves` layers of value noise, normalised to 0..1.
double Fbm(double x, double y, std::uint32_t seed, int octaves, double gain = 0.5);
// Noise that repeats every `period` units along x (for seamless horizontal strips).
double ValueNoiseWrapX(double x, double y, int period, std::uint32_t seed);

// A small xorshift-style generator (splitmix64).
class Rng {
  public:
    explicit Rng(std::uint64_t seed)
        : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    std::uint64_t Next();
    // Uniform in [0, 1).
    double Unit();
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
    // Uniform integer in [0, n).
    int Below(int n);
    bool Chance(double p) { return Unit() < p; }

  private:
    std::uint64_t state_;
};

constexpr double kPi = 3.14159265358979323846;

inline double Clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline double SmoothStep(double e0, double e1, double x) {
    const double t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
inline double Lerp(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace art
