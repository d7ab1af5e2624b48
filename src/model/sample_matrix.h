// The sample data matrix that chart creation uses when no data set is named.
#pragma once

#include <cstdint>

namespace model {

// Builds a matrix of 200 rows and 4 columns (random values when randomFlag is non-zero),
// makes it current and writes the data dumps; 6, or 5 when it cannot be built.
int16_t DmMakeSampleMatrix(int16_t randomFlag);

// The name the chart windows use for it.
inline int16_t DmDumpCurrentData(int16_t randomFlag) { return DmMakeSampleMatrix(randomFlag); }

}  // namespace model
