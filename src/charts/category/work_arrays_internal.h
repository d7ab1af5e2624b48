// Work arrays of the category draw pass: the value labels, the arrays of the range kinds, their
// release, and the text of one value label.
#pragma once

#include <cstdint>

namespace charts::category {

// Value labels are made only for fewer than this many.
inline constexpr int32_t kMaxValueLabels = 2500;

// For 1 <= n < 2500: a blank text of n x 20 + 1 bytes and four zeroed arrays of n values, answer
// 0. Nothing (all null, answer 0) for other n; on a failure everything taken is released, all
// five are null and the answer is 1.
int32_t PopAllocLabelArrays(const int32_t* n, char** text, float** a1, float** a2, float** a3, float** a4);
// Five arrays of n floats and one per outlier and per extreme of the matrix (null when it has
// none): 0; without a matrix or on a failure every array is released and null, answer 1.
int32_t PopAllocRangeArrays(int32_t n, float* (&arrays)[5], float** outliers, float** extremes);
// Releases the arrays the five cells hold and clears the cells.
void PopFreeWorkArrays(float** a, float** b, float** c, float** d, float** e);
// Writes the value, with no decimals and without its leading blanks, at the start of label i of
// the text; nothing for a null text or i outside 0 .. count - 1.
void PopFormatValueLabel(double value, char* text, int32_t i, int32_t count);

}  // namespace charts::category
