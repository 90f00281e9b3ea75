// Whole-number sums and differences held at the int64 limits instead of overflowing: stored
// numbers (coins, counters, scores read from a file) may be huge.
#pragma once

#include <cstdint>

namespace zf {

// a + b, held at the int64 limits.
int64_t saturating_add(int64_t a, int64_t b);
// a - b, held at the int64 limits in the same way.
int64_t saturating_sub(int64_t a, int64_t b);

}  // namespace zf
