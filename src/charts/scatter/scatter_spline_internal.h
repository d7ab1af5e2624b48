// The cubic smoothing spline of a scatter subgroup's points (Reinsch's form, unit weights).
#pragma once

#include <cstdint>
#include <vector>

#include "charts/scatter/scatter_records_internal.h"

namespace charts::scatter {

// The spline's statuses: fewer than 5 distinct x values; no evaluation of the search succeeded.
inline constexpr int32_t kSplineTooFewPoints = 1017;
inline constexpr int32_t kSplineNoSolution = 1012;

// The cubic pieces a_i + b_i t + c_i t^2 + d_i t^3 (t = x - x_i) and the search that gave them.
struct SplineCoefficients {
    std::vector<double> a, b, c, d;
    double p = 0;                    // the smoothing parameter of the last successful evaluation
    std::vector<double> searched;    // every p evaluated, in order
    bool solved = false;             // false when no factorization succeeded
};

// Replaces each run of equal x (x ascending) by one point with the run's mean y; answers the new
// count.
int32_t MergeTiedX(float* x, float* y, int32_t n);
// The coefficients for the target residual sum S over m >= 5 ascending distinct x; the curve
// minimises the squared residuals plus 1 / (2p) times the integral of f''^2.
SplineCoefficients SmoothingSplineCoefficients(const double* x, const double* y, int32_t m, double target);
// Sorts x and y, merges ties, and answers (m - 1) k + m curve points (engine pool, owned by the
// caller). Fewer than 5 distinct x give status 1017 in the header's notice and no curve; a
// search without a solution 1012; arrays beyond the 65000-byte blocks error 9 and *errorFlag 1.
void ScatterSmoothingSpline(float* x, float* y, int32_t n, int32_t resolution, float** outX, float** outY,
                            int32_t* outCount, int32_t* errorFlag, ChartHeaderRec& header);

}  // namespace charts::scatter
