// The smoother dispatch and the interpolating curve.
#include "charts/scatter/scatter_smooth_internal.h"

#include <algorithm>
#include <vector>

#include "charts/scatter/scatter_lowess_internal.h"
#include "charts/scatter/scatter_spline_internal.h"
#include "render/curve_interpolation.h"
#include "util/memory.h"

namespace charts::scatter {

namespace {

// Turns a point set into curve points by one of three smoothers and hands the result back through
// output pointers, with failures reported in *errorFlag and partly in the header. The dispatcher
// passes the caller's arrays straight to LOWESS and to the interpolating curve, while the
// smoothing spline, which sorts and merges in place, works on copies. With null options or an
// unknown kind the outputs are not touched, so a caller has to initialise them before the call.
constexpr int32_t kLowess = 1;
constexpr int32_t kInterpolatingCurve = 2;
constexpr int32_t kSmoothingSpline = 5;

// Kind 5 smooths copies of x and y (engine pool), so that the caller's arrays keep their order.
void SplineOnCopies(const float* x, const float* y, int32_t n, int32_t resolution, float** outX, float** outY,
                    int32_t* outCount, int32_t* errorFlag, ChartHeaderRec& header) {
    const size_t bytes = sizeof(float) * static_cast<size_t>(n > 0 ? n : 0);
    float* cx = static_cast<float*>(util::MemAlloc(bytes));
    float* cy = static_cast<float*>(util::MemAlloc(bytes));
    if (!cx || !cy) {
        *errorFlag = 1;
        header.errorCode = kChartErrorNoMemory;
    } else {
        std::copy(x, x + n, cx);
        std::copy(y, y + n, cy);
        ScatterSmoothingSpline(cx, cy, n, resolution, outX, outY, outCount, errorFlag, header);
    }
    // The spline answers arrays of its own, so the copies can go on success and failure alike.
    util::MemFree(cx);
    util::MemFree(cy);
}

}  // namespace

void ScatterSmoothDispatch(const float* x, const float* y, const float* w, int32_t n, ScatterFitOptionsRec* options,
                           int32_t kind, int32_t resolution, float** outX, float** outY, int32_t* outCount,
                           int32_t* errorFlag, ChartHeaderRec& header) {
    if (!options) return;
    if (kind == kLowess) {
        if (ScatterLowess(x, y, w, n, *options, outX, outY, outCount, errorFlag, header) != 0) *errorFlag = -1;
        return;
    }
    if (kind == kSmoothingSpline) {
        SplineOnCopies(x, y, n, resolution, outX, outY, outCount, errorFlag, header);
        return;
    }
    if (kind != kInterpolatingCurve) return;
    // With resolution 5, 150 points keep 5 and give 149 * 5 + 150 = 895 curve points; 300 points
    // drop to 1 and give 599; 1001 points get none inserted. The value is also left in the options
    // for later readers.
    options->curveParam = n > 1000 ? 0 : (n > 200 ? 1 : resolution);
    ScatterParametricCurve(x, y, n, options->curveParam, outX, outY, outCount, errorFlag, header);
}

void ScatterParametricCurve(const float* x, const float* y, int32_t n, int32_t k, float** outX, float** outY,
                            int32_t* outCount, int32_t* errorFlag, ChartHeaderRec& header) {
    *outX = *outY = nullptr;
    *outCount = 0;
    std::vector<float> t(static_cast<size_t>(n > 0 ? n : 0));
    // The parameter rises by 1 per point whatever x does, so x may repeat or run backwards and the
    // curve still follows the points in their given order.
    for (int32_t i = 0; i < n; ++i) t[i] = static_cast<float>(i + 1);
    float* tx = nullptr;
    float* cx = nullptr;
    float* ty = nullptr;
    float* cy = nullptr;
    int32_t countX = 0, countY = 0;
    render::CurveFitType2(&header, t.data(), x, &n, &k, &tx, &cx, &countX, errorFlag);
    if (*errorFlag == 0) render::CurveFitType2(&header, t.data(), y, &n, &k, &ty, &cy, &countY, errorFlag);
    // Both parameter grids are dropped; only the interpolated x and y values form the curve.
    util::MemFree(tx);
    util::MemFree(ty);
    // Unequal counts would leave x values without a matching y, so they are treated as a failure;
    // the outputs then stay null and 0.
    if (*errorFlag != 0 || countX != countY) {
        util::MemFree(cx);
        util::MemFree(cy);
        if (*errorFlag == 0) *errorFlag = 1;
        return;
    }
    *outX = cx;
    *outY = cy;
    *outCount = countX;
}

}  // namespace charts::scatter
