// Random numbers: PCG32 (XSH-RR output over a 64-bit LCG) and unbiased bounded draws.
#include "engine/platform/random.h"

#include <cmath>
#include <random>
#include <utility>

namespace zf {

namespace {

constexpr std::uint64_t LCG_MULTIPLIER = 6364136223846793005ULL;
// One fixed stream for every generator; the increment must be odd.
constexpr std::uint64_t STREAM_INCREMENT = (54ULL << 1) | 1ULL;

std::uint64_t entropy_seed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) | device();
}

}  // namespace

void Random::seed(std::uint64_t seed) {
    state_ = 0;
    next_u32();
    state_ += seed;
    next_u32();
}

std::uint32_t Random::next_u32() {
    std::uint64_t old = state_;
    state_ = old * LCG_MULTIPLIER + STREAM_INCREMENT;
    auto shifted = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
    auto rotation = static_cast<std::uint32_t>(old >> 59);
    return (shifted >> rotation) | (shifted << ((32 - rotation) & 31));
}

std::uint64_t Random::next_u64() {
    std::uint64_t high = next_u32();
    return (high << 32) | next_u32();
}

// Rejects the few lowest raw values that would make some results more likely than others.
std::uint32_t Random::below_u32(std::uint32_t bound) {
    std::uint32_t threshold = (0U - bound) % bound;
    for (;;) {
        std::uint32_t raw = next_u32();
        if (raw >= threshold) return raw % bound;
    }
}

std::uint64_t Random::below_u64(std::uint64_t bound) {
    std::uint64_t threshold = (0ULL - bound) % bound;
    for (;;) {
        std::uint64_t raw = next_u64();
        if (raw >= threshold) return raw % bound;
    }
}

std::int64_t Random::next_int(std::int64_t lo, std::int64_t hi) {
    if (lo > hi) std::swap(lo, hi);
    std::uint64_t span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo);
    std::uint64_t offset = 0;
    if (span == UINT64_MAX) {
        offset = next_u64();
    } else if (span < (1ULL << 32)) {
        // Ranges that fit in 32 bits use one raw 32-bit draw per try.
        offset = span == UINT32_MAX ? next_u32() : below_u32(static_cast<std::uint32_t>(span + 1));
    } else {
        offset = below_u64(span + 1);
    }
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(lo) + offset);
}

double Random::next_real() { return static_cast<double>(next_u64() >> 11) * 0x1.0p-53; }

double Random::next_range(double lo, double hi) {
    double value = lo + (hi - lo) * next_real();
    // Rounding can land on hi itself when the two are close.
    if (lo < hi && value >= hi) value = std::nextafter(hi, lo);
    return value;
}

Random& rand_global() {
    static Random source(entropy_seed());
    return source;
}

void rand_seed(std::uint64_t seed) { rand_global().seed(seed); }
std::uint32_t rand_u32() { return rand_global().next_u32(); }
std::int64_t rand_int(std::int64_t lo, std::int64_t hi) { return rand_global().next_int(lo, hi); }
double rand_real() { return rand_global().next_real(); }
double rand_range(double lo, double hi) { return rand_global().next_range(lo, hi); }

}  // namespace zf
