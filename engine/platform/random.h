// Random numbers: one small seedable generator (PCG32, 64-bit state) whose every draw is
// plain integer arithmetic, so a seed gives the same match on every platform and library
// version. The global source serves the game (`--seed N` seeds it; otherwise it starts
// from the system's entropy); a Random object serves code that wants a stream of its own.
#pragma once

#include <cstdint>

namespace zf {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) { this->seed(seed); }

    void seed(std::uint64_t seed);

    std::uint32_t next_u32();
    // A whole number from lo to hi, both included; the bounds may come in either order.
    std::int64_t next_int(std::int64_t lo, std::int64_t hi);
    // A real in [0, 1) with 53 random bits.
    double next_real();
    // A real from lo up to, not including, hi.
    double next_range(double lo, double hi);

private:
    std::uint64_t next_u64();
    std::uint32_t below_u32(std::uint32_t bound);
    std::uint64_t below_u64(std::uint64_t bound);

    std::uint64_t state_ = 0;
};

// The global source.
Random& rand_global();
void rand_seed(std::uint64_t seed);
std::uint32_t rand_u32();
std::int64_t rand_int(std::int64_t lo, std::int64_t hi);
double rand_real();
double rand_range(double lo, double hi);

}  // namespace zf
