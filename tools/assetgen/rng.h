// Seeded random numbers for the asset generators. Every generator draws from its own
// Rng with a fixed seed, so a rebuild produces byte-identical sounds and images.
#pragma once

#include <cmath>
#include <cstdint>

namespace zf {

class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}

    // 64 well-mixed bits (split-mix step: add a Weyl constant, then scramble).
    uint64_t next_u64() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    double uniform() { return static_cast<double>(next_u64() >> 11) * (1.0 / 9007199254740992.0); }

    // Uniform in [lo, hi).
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

    // Uniform whole number in [0, count).
    int below(int count) { return static_cast<int>(uniform() * count); }

    // Uniform in [-1, 1): the raw material of white noise.
    float noise() { return static_cast<float>(uniform() * 2.0 - 1.0); }

    // Standard normal draw (Box-Muller; one of the pair is thrown away for simplicity).
    double gauss() {
        double u1 = uniform();
        if (u1 < 1e-300) u1 = 1e-300;
        return std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * uniform());
    }

    bool chance(double probability) { return uniform() < probability; }

private:
    uint64_t state_;
};

}  // namespace zf
