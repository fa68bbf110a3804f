/*
 * Builds deterministic noise from integer hashing. Hash3 scrambles lattice coordinates and a seed
 * into a value that Lattice scales to 0..1. ValueNoise blends four lattice corners with a smooth
 * fade, and Fbm sums rotated octaves of it. Rng is a separate 64-bit counter-based generator.
 */
#include "noise.h"

#include <cmath>

namespace art {

std::uint32_t Hash3(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Murmur-style finaliser over a simple combination; good enough for texture noise.
    std::uint32_t h =
        a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

std::uint32_t SeedOf(std::string_view text) {
    std::uint32_t h = 2166136261u;
    for (unsigned char ch : text) {
        h ^= ch;
        h *= 16777619u;
    }
    return h;
}

double Lattice(int x, int y, std::uint32_t seed) {
    // The divisor is 2^32 - 1, so the result covers 0 to 1 inclusive.
    return Hash3(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), seed) / 4294967295.0;
}

namespace {

// The quintic 6t^5 - 15t^4 + 10t^3 has zero slope and curvature at 0 and 1, so the cells join
// without creases; Fade(0.5) = 0.5.
double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

double ValueNoise(double x, double y, std::uint32_t seed) {
    const double fx = std::floor(x), fy = std::floor(y);
    // floor comes before the cast so that negative inputs go down: x = -0.3 gives ix = -1 and a
    // fraction of 0.7.
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const double tx = Fade(x - fx), ty = Fade(y - fy);
    const double a = Lattice(ix, iy, seed), b = Lattice(ix + 1, iy, seed);
    const double c = Lattice(ix, iy + 1, seed), d = Lattice(ix + 1, iy + 1, seed);
    return Lerp(Lerp(a, b, tx), Lerp(c, d, tx), ty);
}

double ValueNoiseWrapX(double x, double y, int period, std::uint32_t seed) {
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    // Adding the period makes a negative remainder positive: with period 8, -1 wraps to 7.
    auto wrap = [period](int v) { return ((v % period) + period) % period; };
    const double tx = Fade(x - fx), ty = Fade(y - fy);
    const double a = Lattice(wrap(ix), iy, seed), b = Lattice(wrap(ix + 1), iy, seed);
    const double c = Lattice(wrap(ix), iy + 1, seed), d = Lattice(wrap(ix + 1), iy + 1, seed);
    return Lerp(Lerp(a, b, tx), Lerp(c, d, tx), ty);
}

double Fbm(double x, double y, std::uint32_t seed, int octaves, double gain) {
    double sum = 0, amp = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave gets its own seed offset, so the layers are not copies of one another.
        sum += amp * ValueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 1013u);
        norm += amp;
        amp *= gain;
        // Rotate a little between octaves so the lattice does not show.
        const double nx = x * 1.6 + y * 1.2 + 17.3;
        const double ny = -x * 1.2 + y * 1.6 + 5.1;
        x = nx;
        y = ny;
    }
    // Dividing by the sum of the amplitudes keeps the result in 0..1; three octaves at gain 0.5
    // give norm = 1.75.
    return sum / norm;
}

std::uint64_t Rng::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The top 53 bits times 2^-53 give a double in [0, 1) that never reaches 1.
double Rng::Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

int Rng::Below(int n) {
    // A count of zero or less yields 0 without advancing the state.
    if (n <= 0) return 0;
    return static_cast<int>(Next() % static_cast<std::uint64_t>(n));
}

}  // namespace art
