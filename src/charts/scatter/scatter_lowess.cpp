// LOWESS: local weighted lines in windows of neighbouring points, reweighted against outliers.
#include "charts/scatter/scatter_lowess_internal.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "util/distributions.h"
#include "util/memory.h"

namespace charts::scatter {

namespace {

// Smooths a scatter of points into one fitted y per distinct point. ScatterLowess sorts and merges
// the input, then alternates LowessLocalFits with new robustness weights taken from the residuals,
// and finishes with a fit under the last weights. LowessLocalFits slides a window of q neighbours
// along x and calls LowessTricubeWeights and LowessWeightedLine for each point. The window only
// moves forward, so x must be ascending. A nonzero code from a local fit ends the work, and
// StatusOf turns it into the notice for the chart header.
constexpr int32_t kStatusNoWeight = 1011;
constexpr int32_t kStatusFlat = 1013;
constexpr double kMedianFloor = 1e-8;

struct Points {
    std::vector<float> x, y, w;
};

// Sorted by x, and points equal in x and y merged into one with their positive weights summed.
Points MergeDuplicates(const float* x, const float* y, const float* w, int32_t n) {
    // Copies, because the sort reorders x, y and weight together and the caller's arrays must stay
    // as they are.
    std::vector<float> sx(x, x + n), sy(y, y + n), sw(w, w + n);
    if (!std::is_sorted(sx.begin(), sx.end())) util::SortFloatsWithCompanions(n, sx.data(), sy.data(), sw.data());
    Points p;
    for (int32_t i = 0; i < n; ++i) {
        // Equal points need not be adjacent in y: look back over the run of equal x.
        int32_t match = -1;
        for (int32_t j = static_cast<int32_t>(p.x.size()) - 1; j >= 0 && p.x[j] == sx[i]; --j)
            if (p.y[j] == sy[i]) match = j;
        // The first of a group of equal points brings its weight along whatever its sign; later
        // ones add theirs only if positive.
        if (match < 0) {
            p.x.push_back(sx[i]), p.y.push_back(sy[i]), p.w.push_back(sw[i]);
        } else if (sw[i] > 0) {
            p.w[match] += sw[i];
        }
    }
    return p;
}

// Takes its argument by value since it sorts it; the caller's residuals must keep their point
// order. The input must not be empty. For 1, 2, 4, 9 the result is (2 + 4) / 2 = 3.
double Median(std::vector<float> a) {
    const int32_t m = static_cast<int32_t>(a.size());
    util::SortFloats(m, a.data());
    if (m % 2 == 1) return a[m / 2];
    return (static_cast<double>(a[m / 2 - 1]) + a[m / 2]) / 2.0;
}

int32_t StatusOf(int32_t code) {
    if (code == kLowessFlat) return kStatusFlat;
    if (code == kLowessNoWeight || code == kLowessTieNoWeight) return kStatusNoWeight;
    return 0;
}

}  // namespace

// The weight falls with the distance from xk and is 0 from h on; h must not be 0. At half of h it
// is (1 - 0.125)^3, about 0.67, times the robustness. v is indexed from the window's start, the
// other arrays from the first point.
void LowessTricubeWeights(const float* x, const float* robustness, int32_t lo, int32_t hi, float xk, float h,
                          double* v) {
    for (int32_t i = lo; i <= hi; ++i) {
        const double u = std::fabs((static_cast<double>(x[i]) - xk) / h);
        const double t = u >= 1 ? 0.0 : 1.0 - u * u * u;
        v[i - lo] = t * t * t * robustness[i];
    }
}

// Least squares from five weighted sums. For (0, 1) and (1, 3) with weights 1 they are 2, 1, 4, 1
// and 3, so d = 1, the intercept is 1 and the slope is 2.
int32_t LowessWeightedLine(const float* x, const float* y, const double* weight, int32_t lo, int32_t hi,
                           double* intercept, double* slope) {
    double sw = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (int32_t i = lo; i <= hi; ++i) {
        const double wi = weight[i - lo];
        sw += wi, sx += wi * x[i], sy += wi * y[i];
        sxx += wi * x[i] * x[i], sxy += wi * x[i] * y[i];
    }
    // Only a window without weight has no line; a window centred on 0 has Sx = 0 and a line.
    if (sw == 0) return kLowessNoWeight;
    const double d = sw * sxx - sx * sx;
    // With d at 0, or below it through rounding, the x values give no slope, and the weighted mean
    // of y serves as a level line.
    if (d > 0) {
        *intercept = (sxx * sy - sx * sxy) / d;
        *slope = (sw * sxy - sx * sy) / d;
    } else {
        *intercept = sy / sw;
        *slope = 0;
    }
    return 0;
}

int32_t LowessLocalFits(const float* x, const float* y, const float* caseWeight, const float* robustness, int32_t m,
                        int32_t q, float* fit) {
    std::vector<double> v(static_cast<size_t>(m)), weight(static_cast<size_t>(m));
    // The window carries over from point to point, which is why it is set up outside the loop.
    int32_t lo = 0, hi = q - 1;
    for (int32_t k = 0; k < m; ++k) {
        const double xk = x[k];
        while (hi < m - 1 && x[hi + 1] - xk < xk - x[lo]) ++lo, ++hi;
        // Half-width up to the farther end of the window. It is 0 when all window points share
        // x_k, where the tricube division would fail.
        const double h = std::max(xk - x[lo], x[hi] - xk);
        if (h != 0) {
            LowessTricubeWeights(x, robustness, lo, hi, x[k], static_cast<float>(h), v.data());
            for (int32_t i = lo; i <= hi; ++i) weight[i - lo] = v[i - lo] * caseWeight[i];
            double a = 0, b = 0;
            const int32_t code = LowessWeightedLine(x, y, weight.data(), lo, hi, &a, &b);
            if (code != 0) return code;
            fit[k] = static_cast<float>(a + b * xk);
            continue;
        }
        // Every window point shares x_k: the weighted mean over the whole run of that x.
        int32_t first = lo, last = hi;
        while (first > 0 && x[first - 1] == x[k]) --first;
        while (last < m - 1 && x[last + 1] == x[k]) ++last;
        double sw = 0, swy = 0;
        for (int32_t i = first; i <= last; ++i) {
            const double wi = static_cast<double>(robustness[i]) * caseWeight[i];
            sw += wi, swy += wi * y[i];
        }
        // Robustness weights of 0 can empty a whole run of ties; that ends all fits, not just this
        // point's.
        if (sw == 0) return kLowessTieNoWeight;
        fit[k] = static_cast<float>(swy / sw);
    }
    return 0;
}

int32_t ScatterLowess(const float* x, const float* y, const float* w, int32_t n, const ScatterFitOptionsRec& options,
                      float** outX, float** outY, int32_t* outCount, int32_t* errorFlag, ChartHeaderRec& header) {
    *outX = *outY = nullptr;
    *outCount = 0;
    if (n < 1) return 0;
    const Points p = MergeDuplicates(x, y, w, n);
    const int32_t m = static_cast<int32_t>(p.x.size());
    // lowessPercent counts tenths of a percent: 50 points at 300 give q = 15, rounded down. The
    // 64-bit product keeps large point counts from overflowing.
    int32_t q = static_cast<int32_t>(static_cast<int64_t>(m) * options.lowessPercent / 1000);
    if (q <= 1) q = 1;
    q = std::min(q, m);  // a fraction above 100 % takes every point
    // Robustness starts at 1, so the first pass is weighted by distance and case weight alone.
    std::vector<float> robustness(static_cast<size_t>(m), 1.0f), fit(static_cast<size_t>(m)), residual(fit.size());
    int32_t code = 0;
    bool lastPass = true;
    // Each pass prepares the weights for the next one. With 0 iterations only the plain fit after
    // the loop runs.
    for (int32_t it = 1; it <= options.lowessIterations; ++it) {
        code = LowessLocalFits(p.x.data(), p.y.data(), p.w.data(), robustness.data(), m, q, fit.data());
        if (code != 0) break;
        for (int32_t i = 0; i < m; ++i) residual[i] = std::fabs(p.y[i] - fit[i]);
        const double median = Median(residual);
        // At least half of the points are practically met, so the current fit is kept and the
        // final pass with its flat test is passed over. This also keeps the division below away
        // from 0.
        if (median <= kMedianFloor) {
            lastPass = false;
            break;
        }
        for (int32_t i = 0; i < m; ++i) {
            // Points off by six medians or more drop out. With a median of 0.5, a residual of 1.5
            // gives u = 0.5 and the weight 0.75 * 0.75 = 0.5625; from 3 on it is 0.
            const double u = residual[i] / (6 * median);
            robustness[i] = u >= 1 ? 0.0f : static_cast<float>((1 - u * u) * (1 - u * u));
        }
    }
    if (code == 0 && lastPass) {
        code = LowessLocalFits(p.x.data(), p.y.data(), p.w.data(), robustness.data(), m, q, fit.data());
        // Finding no two unequal neighbours means that every fitted value is the same.
        if (code == 0 && m > 1 && std::adjacent_find(fit.begin(), fit.end(), std::not_equal_to<>()) == fit.end())
            code = kLowessFlat;
    }
    // The outputs are still null and the count 0 here.
    if (code != 0) {
        header.noticeCode = StatusOf(code);
        return code;
    }
    *outX = static_cast<float*>(util::MemAlloc(sizeof(float) * m));
    *outY = static_cast<float*>(util::MemAlloc(sizeof(float) * m));
    // Running out of memory also returns 0, so callers have to look at errorFlag as well as the
    // result.
    if (!*outX || !*outY) {
        util::MemFree(*outX);
        util::MemFree(*outY);
        *outX = *outY = nullptr;
        *errorFlag = 1;
        header.errorCode = kChartErrorNoMemory;
        return 0;
    }
    // The arrays pass to the caller and hold m points, which is fewer than n when duplicates were
    // merged.
    std::copy(p.x.begin(), p.x.end(), *outX);
    std::copy(fit.begin(), fit.end(), *outY);
    *outCount = m;
    return 0;
}

}  // namespace charts::scatter
