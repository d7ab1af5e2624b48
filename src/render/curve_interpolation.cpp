// Curve interpolation of line series: natural cubic spline, piecewise cubic
// and quintic curves over the point index, straight copies and step forms.
#include "render/curve_interpolation.h"

#include <cmath>
#include <vector>

#include "render/chart_records.h"
#include "util/block_limit.h"
#include "util/memory.h"

namespace render {

namespace {

// Turns the points of a line series into the polyline to draw. CurveInterpolate chooses a spline,
// a piecewise polynomial, a straight copy or a step form by type. The chosen routine works out its
// output count first, gets both arrays from AllocateOutput and fills them in order through
// PointWriter. The writer does not check bounds, so a count formula and the Put calls that follow
// it must change together. Input too short for a curve goes through CopyPoints instead.
constexpr int32_t kNoMemoryError = 9;
constexpr int32_t kCubicWindow = 4;
// Also the size of the fixed arrays in NewtonWindow, so a wider window needs this constant raised.
constexpr int32_t kQuinticWindow = 6;

// The variant selects the geometry in CurveStepForm; the flag does not affect the points and is
// just handed on in result[1].
struct StepVariant {
    int32_t type;
    int32_t variant;
    int32_t flag;
};
// Types come in pairs that share a variant and so give the same points: 7 and 9 both use variant 2
// and differ in the flag alone.
constexpr StepVariant kStepVariants[] = {
    {kCurveStepMiddle, 2, 1}, {kCurveStepMiddleB, 2, 0}, {kCurveStepAfter, 1, 0},
    {kCurveStepBefore, 3, 0}, {kCurveStepAfterB, 1, 1},  {kCurveStepBeforeB, 3, 1},
};

int32_t CountOf(const int32_t* n) { return *n > 0 ? *n : 0; }
int32_t PointsPerInterval(const int32_t* k) { return *k > 0 ? *k : 0; }

void ReportNoRoom(ChartHeaderRec* header, bool setsErrorCode, int32_t* errorFlag) {
    *errorFlag = 1;
    // An error already in the header is kept, so the first failure is the one that stays.
    if (setsErrorCode && header && header->errorCode == 0) header->errorCode = kNoMemoryError;
}

// The two output arrays of count floats. Both pointers start null; an array is
// allocated only when it fits one block. No points need no arrays.
bool AllocateOutput(int64_t count, float** outX, float** outY, int32_t* outCount, int32_t* errorFlag) {
    *outX = nullptr;
    *outY = nullptr;
    *outCount = 0;
    // The count is still 64 bits wide here; it is narrowed to int32_t only after it is known to
    // fit.
    if (!util::FitsInBlock(count, sizeof(float))) {
        *errorFlag = 1;
        return false;
    }
    // Success with null arrays and a count of 0; callers must not write a point in this case.
    if (count == 0) return true;
    const size_t bytes = static_cast<size_t>(count) * sizeof(float);
    *outX = static_cast<float*>(util::MemAlloc(bytes));
    if (*outX) *outY = static_cast<float*>(util::MemAlloc(bytes));
    // When the second allocation fails, *outX stays non-null for the caller to release, while
    // *outCount is still 0.
    if (!*outX || !*outY) {
        *errorFlag = 1;
        return false;
    }
    *outCount = static_cast<int32_t>(count);
    return true;
}

// Writes output points one after the other.
class PointWriter {
public:
    PointWriter(float* x, float* y) : x_(x), y_(y) {}
    // Curve arithmetic stays in double up to this call and is rounded to float here.
    void Put(double px, double py) {
        const float fx = static_cast<float>(px);
        const float fy = static_cast<float>(py);
        CurveStorePoint(x_ + next_, y_ + next_, &fx, &fy);
        ++next_;
    }

private:
    float* x_;
    float* y_;
    int32_t next_ = 0;
};

bool CopyPoints(ChartHeaderRec* header, bool setsErrorCode, const float* x, const float* y, int32_t n,
                float** outX, float** outY, int32_t* outCount, int32_t* errorFlag) {
    if (!AllocateOutput(n, outX, outY, outCount, errorFlag)) {
        ReportNoRoom(header, setsErrorCode, errorFlag);
        return false;
    }
    PointWriter out(*outX, *outY);
    int32_t position = 1, end = 0;
    float px, py;
    for (;;) {
        CurveNextPoint(x, y, n, &position, &px, &py, &end);
        // Must come before Put: at the end CurveNextPoint leaves px and py unset.
        if (end) break;
        out.Put(px, py);
    }
    return true;
}

// Equal neighbours are refused too, because the spline divides by the interval width: 1, 2, 2
// answers false. Writing the test as !(a > b) also refuses NaN.
bool StrictlyIncreasing(const float* x, int32_t n) {
    for (int32_t i = 0; i < n; ++i)
        if (!std::isfinite(x[i]) || (i > 0 && !(x[i] > x[i - 1]))) return false;
    return true;
}

// Newton forward-difference polynomial through the points first .. first + size - 1
// of one coordinate, evaluated at s points from the first.
class NewtonWindow {
public:
    // Builds the differences in place, dividing by the order on the way so that the factorials are
    // already in the coefficients. Values 1, 4, 9 give 3, 5 and then (5 - 3) / 2 = 1, so the
    // coefficients are 1, 3, 1. The size must be 1 to kQuinticWindow.
    void Load(const float* v, int32_t first, int32_t size) {
        size_ = size;
        double diff[kQuinticWindow];
        for (int32_t i = 0; i < size; ++i) diff[i] = v[first + i];
        coef_[0] = diff[0];
        for (int32_t order = 1; order < size; ++order) {
            // Going upwards matters: diff[i + 1] must still hold the previous order when diff[i]
            // is replaced.
            for (int32_t i = 0; i + order < size; ++i) diff[i] = (diff[i + 1] - diff[i]) / order;
            coef_[order] = diff[0];
        }
    }
    double At(double s) const {
        double acc = coef_[size_ - 1];
        // Nested evaluation from the highest order down. With coefficients 1, 3, 1 and s = 1.5,
        // acc becomes 3 + 0.5 * 1 = 3.5 and the result is 1 + 1.5 * 3.5 = 6.25.
        for (int32_t r = size_ - 2; r >= 1; --r) acc = coef_[r] + (s - r) * acc;
        return size_ == 1 ? coef_[0] : coef_[0] + s * acc;
    }

private:
    double coef_[kQuinticWindow] = {};
    int32_t size_ = 1;
};

// The piecewise polynomial curve of windows of `window` points: each interval
// is drawn with the window centred on it, the first and last intervals with
// the first and last windows.
void FitPiecewise(int32_t window, const float* x, const float* y, const int32_t* nCell, const int32_t* kCell,
                  float** outX, int32_t* work, float** outY, int32_t* outCount, int32_t* errorFlag) {
    *work = 0;
    const int32_t n = CountOf(nCell);
    if (n <= 2) {
        CopyPoints(nullptr, false, x, y, n, outX, outY, outCount, errorFlag);
        return;
    }
    const int32_t k = PointsPerInterval(kCell);
    // The n given points plus k in each of the n - 1 intervals: 5 points with k = 3 give 17. The
    // product is taken in 64 bits so that it cannot overflow before the size check.
    const int64_t count = n + static_cast<int64_t>(n - 1) * k;
    if (!AllocateOutput(count, outX, outY, outCount, errorFlag)) return;
    // A series shorter than the window uses one window over all its points, with a lower degree: 3
    // points give a parabola.
    const int32_t size = window < n ? window : n;
    // Number of window points left of the interval's start: 1 for a window of 4, 2 for a window of
    // 6.
    const int32_t centre = window / 2 - 1;
    const double step = 1.0 / (k + 1);
    PointWriter out(*outX, *outY);
    NewtonWindow wx, wy;
    int32_t loaded = -1;
    out.Put(x[0], y[0]);
    for (int32_t i = 0; i + 1 < n; ++i) {
        // Centres the window on interval i, then pushes it back inside the series. For 6 points
        // and a window of 4, intervals 0 to 4 start their windows at 0, 0, 1, 2, 2.
        int32_t first = i - centre;
        if (first > n - size) first = n - size;
        if (first < 0) first = 0;
        if (first != loaded) {
            wx.Load(x, first, size);
            wy.Load(y, first, size);
            loaded = first;
        }
        // Where the interval begins inside its window. In the last interval of 6 points, i = 4 and
        // first = 2, so s runs from 2 to 3.
        const int32_t s0 = i - first;
        for (int32_t j = 1; j <= k; ++j) out.Put(wx.At(s0 + j * step), wy.At(s0 + j * step));
        // The given point is written as it is, not evaluated, so rounding cannot move the curve
        // off the data.
        out.Put(x[i + 1], y[i + 1]);
    }
}

}  // namespace

void CurveNextPoint(const float* x, const float* y, int32_t n, int32_t* position, float* px, float* py,
                    int32_t* endFlag) {
    if (*position < 1 || *position > n) {
        *endFlag = 1;
        return;
    }
    *endFlag = 0;
    *px = x[*position - 1];
    *py = y[*position - 1];
    ++*position;
}

void CurveStorePoint(float* outXSlot, float* outYSlot, const float* px, const float* py) {
    *outXSlot = *px;
    *outYSlot = *py;
}

void CurveStraightCopy(ChartHeaderRec* header, const float* x, const float* y, const int32_t* n, float** outX,
                       float** outY, int32_t* outCount, int32_t* errorFlag) {
    CopyPoints(header, true, x, y, CountOf(n), outX, outY, outCount, errorFlag);
}

void CurveFitType2(ChartHeaderRec* header, const float* x, const float* y, const int32_t* nCell,
                   const int32_t* kCell, float** outX, float** outY, int32_t* outCount, int32_t* errorFlag) {
    const int32_t n = CountOf(nCell);
    const int32_t k = PointsPerInterval(kCell);
    // Also guards the divisions below: strictly increasing x makes the interval widths positive
    // and the pivots d[i] non-zero.
    if (n <= 2 || k == 0 || !StrictlyIncreasing(x, n)) {
        CopyPoints(header, true, x, y, n, outX, outY, outCount, errorFlag);
        return;
    }
    const int64_t count = n + static_cast<int64_t>(n - 1) * k;
    if (!AllocateOutput(count, outX, outY, outCount, errorFlag)) {
        ReportNoRoom(header, true, errorFlag);
        return;
    }
    // Interval widths and slopes, then the tridiagonal system of the natural
    // spline (zero curvature at both ends) for the second-derivative terms.
    std::vector<double> h(n), s(n), r(n, 0.0), d(n, 0.0);
    // h[i] and s[i] belong to the interval from point i - 1 to point i; index 0 is not used.
    for (int32_t i = 1; i < n; ++i) {
        h[i] = static_cast<double>(x[i]) - x[i - 1];
        s[i] = (static_cast<double>(y[i]) - y[i - 1]) / h[i];
    }
    // The first and last entries stay 0, which is what makes the spline natural.
    for (int32_t i = 1; i < n - 1; ++i) r[i] = s[i + 1] - s[i];
    double c = 0.0, hPrev = 0.0;
    // Forward elimination. The pivots are kept with negative sign, hence x[i - 1] - x[i + 1] and
    // the reversed difference in the back substitution. Points (0,0), (1,1), (2,0) give r[1] = -2
    // and d[1] = -4.
    for (int32_t i = 1; i < n - 1; ++i) {
        r[i] += c * r[i - 1];
        d[i] = 2.0 * (static_cast<double>(x[i - 1]) - x[i + 1]) - c * hPrev;
        hPrev = h[i + 1];
        c = hPrev / d[i];
    }
    // Back substitution has to run downwards, since r[i] needs the solved r[i + 1]. Afterwards r
    // holds one sixth of the second derivatives; in the example above r[1] = (0 + 2) / -4 = -0.5.
    for (int32_t i = n - 2; i >= 1; --i) r[i] = (r[i + 1] * h[i + 1] - r[i]) / d[i];
    const std::vector<double>& sigma = r;

    PointWriter out(*outX, *outY);
    out.Put(x[0], y[0]);
    for (int32_t i = 1; i < n; ++i) {
        // Coefficients in powers of the distance t from x[i - 1]. For the first interval of the
        // example b = 1.5, c0 = 0 and cubic = -0.5, so t = 0.5 gives 0.75 - 0.0625 = 0.6875.
        const double b = s[i] - (2.0 * sigma[i - 1] + sigma[i]) * h[i];
        const double c0 = 3.0 * sigma[i - 1];
        const double c1 = 3.0 * sigma[i];
        const double cubic = (c1 - c0) / (3.0 * h[i]);
        for (int32_t j = 1; j <= k; ++j) {
            const double px = x[i - 1] + j * h[i] / (k + 1);
            const double t = px - x[i - 1];
            out.Put(px, y[i - 1] + b * t + c0 * t * t + cubic * t * t * t);
        }
        out.Put(x[i], y[i]);
    }
}

void CurveFitType3(const float* x, const float* y, const int32_t* n, const int32_t* k, float** outX, int32_t* work,
                   float** outY, int32_t* outCount, int32_t* errorFlag) {
    FitPiecewise(kCubicWindow, x, y, n, k, outX, work, outY, outCount, errorFlag);
}

void CurveFitType4(const float* x, const float* y, const int32_t* n, const int32_t* k, float** outX, int32_t* work,
                   float** outY, int32_t* outCount, int32_t* errorFlag) {
    FitPiecewise(kQuinticWindow, x, y, n, k, outX, work, outY, outCount, errorFlag);
}

void CurveStepForm(ChartHeaderRec* header, const float* x, const float* y, const int32_t* nCell, int32_t variant,
                   float** outX, float** outY, int32_t* outCount, int32_t* errorFlag) {
    const int32_t n = CountOf(nCell);
    if (n <= 1) {
        CopyPoints(header, true, x, y, n, outX, outY, outCount, errorFlag);
        return;
    }
    // Matches the Put calls below: 3 points give 1 + 2 * 2 + 1 = 6 for variant 2 and 1 + 2 * 2 = 5
    // otherwise.
    const int64_t count = variant == 2 ? 2 * static_cast<int64_t>(n) : 2 * static_cast<int64_t>(n) - 1;
    if (!AllocateOutput(count, outX, outY, outCount, errorFlag)) {
        ReportNoRoom(header, true, errorFlag);
        return;
    }
    PointWriter out(*outX, *outY);
    out.Put(x[0], y[0]);
    if (variant == 2) {
        for (int32_t i = 0; i + 1 < n; ++i) {
            // Points (0,1) and (2,5) become (0,1), (1,1), (1,5), (2,5). Inner data points are not
            // output themselves, as the line passes through them horizontally.
            const double middle = x[i] + 0.5 * (static_cast<double>(x[i + 1]) - x[i]);
            out.Put(middle, y[i]);
            out.Put(middle, y[i + 1]);
        }
        out.Put(x[n - 1], y[n - 1]);
        return;
    }
    for (int32_t i = 1; i < n; ++i) {
        // For (0,1) and (2,5) the corner is (0,5) in variant 3 and (2,1) otherwise; a variant
        // other than 2 or 3 is drawn as variant 1.
        if (variant == 3) out.Put(x[i - 1], y[i]);
        else out.Put(x[i], y[i - 1]);
        out.Put(x[i], y[i]);
    }
}

int16_t CurveInterpolate(ChartHeaderRec* header, const float* x, const float* y, const int32_t* n, int32_t* result,
                         int32_t type, const int32_t* k, float** outX, int32_t* work1, float** outY, int32_t* work2,
                         int32_t* outCount, int32_t* errorFlag) {
    (void)work2;
    *errorFlag = 0;
    const bool manyPoints = *n > kCurveMostSmoothPoints;
    switch (type) {
        case kCurveSpline:
            // This word is also the k handed to the spline, so the 0 stored for a long series is
            // what turns it into a straight copy.
            result[0] = manyPoints ? 0 : *k;
            CurveFitType2(header, x, y, n, &result[0], outX, outY, outCount, errorFlag);
            return 0;
        case kCurveCubic:
        case kCurveQuintic: {
            // 1251 points thus give 1251 + 1250 = 2501 output points. Unlike the spline, these
            // types do not write the result words.
            const int32_t perInterval = manyPoints ? 1 : *k;
            if (type == kCurveCubic) CurveFitType3(x, y, n, &perInterval, outX, work1, outY, outCount, errorFlag);
            else CurveFitType4(x, y, n, &perInterval, outX, work1, outY, outCount, errorFlag);
            return 0;
        }
        case kCurveNone:
            result[0] = *k;
            return 0;
        case kCurveStraight:
        case kCurveStraightNoLine:
            CurveStraightCopy(header, x, y, n, outX, outY, outCount, errorFlag);
            return 0;
        default:
            break;
    }
    for (const StepVariant& step : kStepVariants) {
        if (step.type != type) continue;
        result[0] = step.variant;
        result[1] = step.flag;
        CurveStepForm(header, x, y, n, step.variant, outX, outY, outCount, errorFlag);
        return 0;
    }
    return kCurveUnknownType;
}

}  // namespace render
