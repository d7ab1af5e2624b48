// Splitting a two-digit code into its tens and units.
#pragma once

#include <cstdint>

namespace render {

// A code of 0 or more gives tens = code / 10 and units = code mod 10; a negative code gives
// tens = -1 and units = -code.
void SplitTensUnits(const int32_t* code, int32_t* tens, int32_t* units);

}  // namespace render
