// The robust locally weighted regression (LOWESS) of a scatter subgroup's points.
#pragma once

#include <cstdint>

#include "charts/scatter/scatter_records_internal.h"

namespace charts::scatter {

// The LOWESS result codes; the chart's notice takes their statuses (1011, 1013).
inline constexpr int32_t kLowessNoWeight = -1;   // a window whose weights sum to 0
inline constexpr int32_t kLowessTieNoWeight = -2;
inline constexpr int32_t kLowessFlat = -4;       // the last pass gave a flat curve

// The fits of every point (sorted x, merged) with windows of q consecutive points and the
// robustness weights; answers 0 or the code that ended the pass.
int32_t LowessLocalFits(const float* x, const float* y, const float* caseWeight, const float* robustness, int32_t m,
                        int32_t q, float* fit);
// v_i = (1 - |(x_i - xk) / h|^3)^3 times the robustness weight, for the window [lo, hi].
void LowessTricubeWeights(const float* x, const float* robustness, int32_t lo, int32_t hi, float xk, float h,
                          double* v);
// The weighted least-squares line of the window; the weighted mean when the x spread is 0.
// Answers kLowessNoWeight when the weights sum to 0.
int32_t LowessWeightedLine(const float* x, const float* y, const double* weight, int32_t lo, int32_t hi,
                           double* intercept, double* slope);

// The curve of the n points (x ascending after the sort, identical points merged with their
// weights summed): the curve arrays (engine pool, owned by the caller) and their count. Answers 0
// or a result code; the window is capped at the point count and an iteration count of 0 or less
// makes one plain pass. *errorFlag becomes 1 and the header's error 9 without memory.
int32_t ScatterLowess(const float* x, const float* y, const float* w, int32_t n, const ScatterFitOptionsRec& options,
                      float** outX, float** outY, int32_t* outCount, int32_t* errorFlag, ChartHeaderRec& header);

}  // namespace charts::scatter
