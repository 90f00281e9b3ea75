// Differences held at the int64 limits (the sums are tested with the shared state's counters).
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/data/numbers.h"

namespace zf {
namespace {

TEST(Numbers, DifferencesHoldAtTheLimitsInsteadOfWrapping) {
    EXPECT_EQ(saturating_sub(INT64_MIN + 1, 500), INT64_MIN);
    EXPECT_EQ(saturating_sub(INT64_MAX - 1, -500), INT64_MAX);
    EXPECT_EQ(saturating_sub(0, INT64_MIN), INT64_MAX) << "minus the least number is over the top";
    EXPECT_EQ(saturating_sub(40, 50), -10);
}

}  // namespace
}  // namespace zf
