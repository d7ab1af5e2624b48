// Splitting a two-digit code into tens and units.
#include "render/tens_units_internal.h"

#include <gtest/gtest.h>

#include <climits>

namespace render {
namespace {

TEST(TensUnits, SplitsCodesAndNegatives) {
    // A negative code gives tens -1 and its magnitude as units. INT32_MIN has no positive
    // counterpart, so its units stop at INT32_MAX. Tens may exceed one digit: 130 gives 13.
    struct Case {
        int32_t code, tens, units;
    } cases[] = {{0, 0, 0}, {7, 0, 7}, {42, 4, 2}, {130, 13, 0}, {-3, -1, 3}, {INT32_MIN, -1, INT32_MAX}};
    for (const Case& c : cases) {
        int32_t tens = 99, units = 99;
        SplitTensUnits(&c.code, &tens, &units);
        EXPECT_EQ(tens, c.tens) << c.code;
        EXPECT_EQ(units, c.units) << c.code;
    }
}

}  // namespace
}  // namespace render
