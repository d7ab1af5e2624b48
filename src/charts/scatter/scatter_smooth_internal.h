// The smooth curves of scatter subgroups: the dispatch over the smoother kinds, the interpolating
// curve through the points in their order, and the drawing of curve points.
#pragma once

#include <cstdint>

#include "charts/scatter/scatter_fit_internal.h"

namespace charts::scatter {

using render::PlotLayoutRec;

// Kind 1 runs LOWESS (a failure sets *errorFlag to -1, its status in the notice); kind 2 sets
// curveParam from the resolution (1 above 200 points, 0 above 1000) and runs the interpolating
// curve; kind 5 runs the smoothing spline on copies of x and y. The arrays answered (engine pool)
// belong to the caller; other kinds do nothing.
void ScatterSmoothDispatch(const float* x, const float* y, const float* w, int32_t n, ScatterFitOptionsRec* options,
                           int32_t kind, int32_t resolution, float** outX, float** outY, int32_t* outCount,
                           int32_t* errorFlag, ChartHeaderRec& header);
// The curve through the points with the point index as parameter: x and y each interpolated
// against it with curveParam points inserted per segment ((n - 1) k + n points).
void ScatterParametricCurve(const float* x, const float* y, int32_t n, int32_t pointsPerSegment, float** outX,
                            float** outY, int32_t* outCount, int32_t* errorFlag, ChartHeaderRec& header);
// The curve points mapped to the plot, as polylines of at most 2000 points that overlap by one.
void ScatterDrawCurvePoints(const float* x, const float* y, int32_t count, const PlotLayoutRec& layout);

// A band side (1 fit + half-width, 2 fit - half-width) as the polylines of its runs inside the
// plot; answers 1006 when none was drawn; *errorCell becomes 9 without memory.
int32_t ScatterDrawBandLine(const double* x, const double* fit, const double* half, int32_t n, int32_t side,
                            const PlotLayoutRec& layout, int32_t* errorCell);
// The results of a successful fit into the record's slots, and its fit kind.
void ScatterStoreFitResults(const ScatterFitOutput& out, ScatterFitResultRec* results, int32_t* kinds, int32_t record,
                            int32_t degree, int32_t polyFit);

}  // namespace charts::scatter
