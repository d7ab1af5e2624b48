// The polynomial least-squares fit of a scatter subgroup (degree 1 to 3, optionally through the
// origin, with case weights): coefficients and their standard errors, residual standard error,
// R squared and its significance, the fitted curve on an even grid and the half-widths of the
// mean and prediction bands.
#pragma once

#include <cstdint>

#include "charts/scatter/scatter_records_internal.h"

namespace charts::scatter {

// Fit statuses (kept in the header's notice code).
inline constexpr int32_t kFitTooFewPoints = 1005;
inline constexpr int32_t kFitBandOutside = 1006;
inline constexpr int32_t kFitOneDistinctPoint = 1007;
inline constexpr int32_t kFitNoDegreesOfFreedom = 1008;
inline constexpr int32_t kFitNoBandDegrees = 1009;
inline constexpr int32_t kFitNegativeVariance = 1010;

// What one fit gives.
struct ScatterFitOutput {
    double coef[4];      // c0 + c1 x + c2 x^2 + c3 x^3
    double stdErr[4];
    double residualStdErr;
    double rSquare;
    double significance;
    int32_t status;      // 0 or one of the statuses above
};

// Fits the points of the positioned walk and evaluates the curve (with fitLineOn) at count grid
// points from xMin to xMax into curve, and (with bandsOn, a band array and residual degrees of
// freedom) the half-widths of the band that options.bandKind names. The sums are formed on x
// centred on its weighted mean (not through the origin) and divided by its largest distance from
// it, so that x in years keeps its powers apart; results are turned back into powers of x.
void ScatterPolyFit(const ScatterTypeBlockRec& block, double* curve, double* band, int32_t count,
                    const ScatterFitOptionsRec& options, double xMin, double xMax, ScatterFitOutput& out,
                    ChartExtraRec& extra);

// The packed lower triangle by rows of a symmetric n x n matrix, 1-based: (i, j), j <= i, at
// i (i - 1) / 2 + j (index 0 of the array unused).
inline int32_t PackedIndex(int32_t i, int32_t j) { return i >= j ? i * (i - 1) / 2 + j : j * (j - 1) / 2 + i; }
// In-place Cholesky factor; a pivot not above |A(i, i) x tolerance| drops column i (set to 0).
void ScatterCholesky(double* a, int32_t n, double tolerance);
// The factor turned into the packed inverse of the decomposed matrix; a dropped column gives a
// zero row and column.
void ScatterCholeskyInverse(double* a, int32_t n);
// result[i] = sum over j of A(i, j) v[j], 1-based; nothing for n <= 0.
void PackedSymMatVec(const double* a, const double* v, double* result, int32_t n);

}  // namespace charts::scatter
