// Splitting a two-digit code into its tens and units.
#include "render/tens_units_internal.h"

namespace render {

void SplitTensUnits(const int32_t* code, int32_t* tens, int32_t* units) {
    if (*code >= 0) {
        *tens = *code / 10;
        *units = *code % 10;
        return;
    }
    *tens = -1;
    // Computed wide: the negation of the smallest long does not fit a long.
    const int64_t magnitude = -static_cast<int64_t>(*code);
    *units = magnitude > INT32_MAX ? INT32_MAX : static_cast<int32_t>(magnitude);
}

}  // namespace render
