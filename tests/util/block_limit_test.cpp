// The block-limit check in 64-bit arithmetic.
#include "util/block_limit.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Runs FitsInBlock over a table of counts, sizes and limits: a product equal to the limit fits,
// zero fits, and a negative count or size does not.
TEST(BlockLimit, ChecksCountTimesSizeWithoutOverflow) {
    struct Case { int64_t count, size, limit; bool fits; };
    // The product of INT64_MAX / 2 + 1 and 2 is one more than INT64_MAX, so that row fails only if
    // the check avoids multiplying.
    const Case cases[] = {
        {16250, 4, util::kBlockLimit, true},      // 65000 bytes of floats
        {16251, 4, util::kBlockLimit, false},
        {3250, 20, util::kBlockLimit, true},
        {3251, 20, util::kBlockLimit, false},
        {65001, 1, 65001, true},
        {0, 4, util::kBlockLimit, true},
        {5, 0, util::kBlockLimit, true},
        {-1, 4, util::kBlockLimit, false},
        {4, -1, util::kBlockLimit, false},
        {INT64_MAX, 4, util::kBlockLimit, false},   // would overflow when multiplied
        {INT64_MAX / 2 + 1, 2, INT64_MAX, false},
        {1, 65535, util::kBlockLimitMax, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(util::FitsInBlock(c.count, c.size, c.limit), c.fits)
            << c.count << " x " << c.size << " <= " << c.limit;
    // Compiles only while FitsInBlock is usable in constant expressions and has a default limit.
    static_assert(util::FitsInBlock(16250, 4));
}

}  // namespace
