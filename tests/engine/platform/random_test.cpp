/*
 * Checks the random generator both as separate Random objects and through the rand_ functions,
 * which share one generator set by rand_seed(). Fixed seeds make every run draw the same numbers,
 * so the statistical tolerances below cannot fail by chance from run to run. The tests go from the
 * exact sequence, through repeatability, to the bounds and evenness of whole numbers and reals.
 */
#include "engine/platform/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <vector>

namespace zf {
namespace {

TEST(Random, SeedFortyTwoGivesThePublishedPcg32Sequence) {
    // The reference output of PCG32 for seed 42 on stream 54; matches across platforms
    // are what lets a seeded match replay anywhere.
    const std::vector<std::uint32_t> expected = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                                 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    rand_seed(42);
    Random local(42);
    for (std::uint32_t value : expected) {
        // The shared and the local generator are drawn in turn, so each must keep its own state:
        // if they shared one, both would skip values.
        EXPECT_EQ(rand_u32(), value);
        EXPECT_EQ(local.next_u32(), value);
    }
}

TEST(Random, ReseedingRepeatsEveryKindOfDraw) {
    // The generator is taken by reference, so the draws advance the caller's object and a second
    // call without a new seed would continue the sequence.
    auto draws = [](Random& random) {
        std::vector<double> values;
        for (int i = 0; i < 50; ++i) {
            // Whole numbers this small are exact in a double, so comparing the lists for equality
            // loses nothing.
            values.push_back(static_cast<double>(random.next_int(-1000, 1000)));
            values.push_back(random.next_real());
            values.push_back(random.next_range(-2.5, 7.5));
        }
        return values;
    };
    Random random(7);
    std::vector<double> first = draws(random);
    random.seed(7);
    EXPECT_EQ(draws(random), first);
    random.seed(8);
    EXPECT_NE(draws(random), first);
}

TEST(Random, WholeNumbersCoverTheirBoundsAndNothingElse) {
    struct Case {
        std::int64_t lo, hi;
    };
    // {5, 3} has its bounds reversed and must act as 3..5, and {0, 0} has a single possible value.
    const Case cases[] = {{0, 0}, {3, 5}, {-2, 2}, {5, 3}, {-1, 0}};
    Random random(11);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lo) + ".." + std::to_string(c.hi));
        std::int64_t low = std::min(c.lo, c.hi), high = std::max(c.lo, c.hi);
        std::map<std::int64_t, int> counts;
        const int draws = 6000;
        for (int i = 0; i < draws; ++i) ++counts[random.next_int(c.lo, c.hi)];
        // With the right number of distinct values and the right lowest and highest, no value in
        // between can be missing.
        ASSERT_EQ(counts.size(), static_cast<std::size_t>(high - low + 1));
        EXPECT_EQ(counts.begin()->first, low);
        EXPECT_EQ(counts.rbegin()->first, high);
        double expected = static_cast<double>(draws) / static_cast<double>(counts.size());
        // For -2..2 that is 6000 / 5 = 1200 draws expected for each value, give or take 180.
        for (auto [value, count] : counts) EXPECT_NEAR(count, expected, expected * 0.15) << value;
    }
}

TEST(Random, FullRangeOfWholeNumbersGivesBothSigns) {
    Random random(3);
    bool negative = false, positive = false;
    for (int i = 0; i < 64; ++i) {
        // This range holds 2^64 values, a count that wraps to 0 in 64 bits, so a draw that divides
        // by the count would fail here.
        std::int64_t value = random.next_int(std::numeric_limits<std::int64_t>::min(),
                                             std::numeric_limits<std::int64_t>::max());
        negative |= value < 0;
        positive |= value > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Random, LargeRangesHaveNoModuloBias) {
    // A range of 3 * 2^k over a 2^(k+2) raw draw: plain "raw % range" would put half of
    // all results in the lowest third.
    struct Case {
        const char* name;
        std::int64_t lo, hi;
    };
    const std::int64_t min64 = std::numeric_limits<std::int64_t>::min();
    // The second upper bound is computed unsigned because 3 * 2^62 does not fit in a signed 64-bit
    // number; the result is 2^62 - 1.
    const Case cases[] = {
        {"32-bit draws", 0, 3LL * (1LL << 30) - 1},
        {"64-bit draws", min64, static_cast<std::int64_t>(static_cast<std::uint64_t>(min64) + 3ULL * (1ULL << 62) - 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Random random(99);
        std::uint64_t third = (static_cast<std::uint64_t>(c.hi) - static_cast<std::uint64_t>(c.lo) + 1) / 3;
        const int draws = 30000;
        int in_lowest_third = 0;
        for (int i = 0; i < draws; ++i) {
            std::uint64_t offset =
                static_cast<std::uint64_t>(random.next_int(c.lo, c.hi)) - static_cast<std::uint64_t>(c.lo);
            if (offset < third) ++in_lowest_third;
        }
        // An even draw gives about 0.333 and the biased one 0.5, so a tolerance of 0.02 separates
        // them clearly.
        EXPECT_NEAR(static_cast<double>(in_lowest_third) / draws, 1.0 / 3.0, 0.02);
    }
}

TEST(Random, RealsStayInsideTheirHalfOpenRanges) {
    rand_seed(5);
    // The extremes start at the opposite ends, so the first draw replaces them.
    double lowest = 1, highest = 0, sum = 0;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        double value = rand_real();
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        sum += value;
    }
    EXPECT_GE(lowest, 0.0);
    EXPECT_LT(lowest, 0.001);
    EXPECT_LT(highest, 1.0);
    EXPECT_GT(highest, 0.999);
    EXPECT_NEAR(sum / draws, 0.5, 0.01);

    for (int i = 0; i < 2000; ++i) {
        double value = rand_range(2.0, 5.0);
        ASSERT_GE(value, 2.0);
        ASSERT_LT(value, 5.0);
    }
    // Equal bounds leave a half-open range empty, and the answer is then the bound itself.
    EXPECT_EQ(rand_range(4.0, 4.0), 4.0);
    // Two neighbouring doubles: the only value in [lo, hi) is lo itself.
    double lo = 1.0, hi = std::nextafter(1.0, 2.0);
    // Plain lo + r * (hi - lo) would round up to hi for an r such as 0.75, so this fails unless
    // the rounding is dealt with.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(rand_range(lo, hi), lo);
}

}  // namespace
}  // namespace zf
