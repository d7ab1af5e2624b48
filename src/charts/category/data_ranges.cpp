// Value ranges over the current data matrix.
#include "charts/category/data_ranges_internal.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "charts/category/category_codes_internal.h"
#include "model/current_matrix.h"
#include "render/axis_scaling.h"

namespace charts::category {

namespace {

// Callers compare values with this by plain equality, so a gap must be reported as exactly this
// number.
double SystemMissing() {
    double missing = 0;
    model::DmGetSystemMissing(&missing);
    return missing;
}

// The series coded `code`, in series-cursor order.
template <class Fn>
void ForSeriesCoded(int16_t code, Fn&& fn) {
    // Restarts the shared series cursor, so this must not run inside another loop that is still
    // stepping that cursor.
    int32_t n = model::DmSeriesCount();
    model::DmResetSeriesCursor();
    for (int32_t i = 0; i < n; ++i) {
        int32_t s = model::DmNextSeries();
        if (s != -1 && model::DmGetVariableDisplayType(s) == code) fn(s);
    }
}

// Per category of the category cursor, the sum of the values of the series coded `code`;
// `bad(sum, v)` leaves a value out and marks the range failed. Answers 1 when it failed.
template <class Bad>
int32_t StackRange(int16_t code, double* lo, double* hi, bool clampNegativeTop, Bad&& bad) {
    *lo = 0;
    *hi = -kRangeNone;
    double missing = SystemMissing();
    int32_t failed = 0;
    int32_t categories = model::DmCategoryCount();
    model::DmResetCategoryCursor();
    // Categories form the outer loop because each sum needs all its series, and the series cursor
    // restarts for each one. A category of gaps only counts as a stack of 0.
    for (int32_t c = 0; c < categories; ++c) {
        int32_t category = model::DmNextCategory();
        double sum = 0;
        ForSeriesCoded(code, [&](int32_t s) {
            double v = category == -1 ? missing : PopGetValue(s, category);
            if (v == missing) return;
            // A refused value does not end the pass; the range is still completed from the other
            // values.
            if (bad(sum, v)) {
                failed = 1;
                return;
            }
            sum += v;
        });
        *lo = std::min(*lo, sum);
        *hi = std::max(*hi, sum);
        // Bars grow from zero, so when the stacks so far are all negative the top is raised to 0:
        // a first stack of -5 gives -5..0.
        if (clampNegativeTop && *lo < 0 && *hi < 0) *hi = 0;
    }
    return failed;
}

void Widen(double* lo, double* hi, double a, double b) {
    *lo = std::min(*lo, a);
    *hi = std::max(*hi, b);
}

}  // namespace

double PopGetValue(int32_t series, int32_t category) { return PopReadValue(model::DmVariableReader(series), category); }

double PopReadValue(const model::DmVariableReader& series, int32_t category) {
    double v = 0;
    // A failed read and a NaN or infinite value both end as the missing value, so callers have one
    // test for a gap.
    if (series.Get(category, &v) == model::kStatusDone && std::isfinite(v)) return v;
    return SystemMissing();
}

void PopSeriesRange(int32_t series, double* lo, double* hi) {
    *lo = kRangeNone;
    *hi = -kRangeNone;
    double missing = SystemMissing();
    int32_t categories = model::DmCategoryCount();
    // Moves the case and category cursors but does not itself step the series or layer cursor, so
    // callers can use it while walking those.
    model::DmResetCaseCursor();
    model::DmResetCategoryCursor();
    const model::DmVariableReader reader(series);
    for (int32_t c = 0; c < categories; ++c) {
        int32_t category = model::DmNextCategory();
        if (category == -1) continue;
        double v = PopReadValue(reader, category);
        if (v != missing) Widen(lo, hi, v, v);
    }
}

int32_t PopDataRangeByAxis(int32_t axisCode, double* lo, double* hi) {
    *lo = kRangeNone;
    *hi = -kRangeNone;
    int32_t n = model::DmSeriesCount();
    if (n == -1) return 1;
    model::DmResetSeriesCursor();
    for (int32_t i = 0; i < n; ++i) {
        int32_t s = model::DmNextSeries();
        if (s == -1 || model::DmGetVariableAxisFlag(s) != axisCode) continue;
        double a, b;
        PopSeriesRange(s, &a, &b);
        // A series without values returns 1e38 and -1e38, which leaves the range unchanged. If no
        // series contributes, lo stays above hi and the answer is still 0, so callers must check
        // the order.
        Widen(lo, hi, a, b);
    }
    return 0;
}

int32_t PopCheckDataRange(double lo, double hi) {
    // An unseen range has lo above hi and goes on to the scan below, which covers all series
    // rather than those of one axis and restarts the series cursor.
    if (lo <= hi) return render::ScaleRangeFitsFloat(lo, hi) ? 0 : kErrorNoData;
    // Series without a single value: nothing to draw (a chart without series keeps its empty plot).
    return model::DmSeriesCount() <= 0 || PopAnyValue() ? 0 : kErrorNothingToDraw;
}

bool PopAnyValue() {
    const int32_t n = model::DmSeriesCount();
    model::DmResetSeriesCursor();
    for (int32_t i = 0; i < n; ++i) {
        const int32_t s = model::DmNextSeries();
        if (s == -1) continue;
        double lo, hi;
        PopSeriesRange(s, &lo, &hi);
        // One series with a value settles the answer, so the series cursor may be left partway.
        if (lo <= hi) return true;
    }
    return false;
}

int32_t PopRangeStackedBars(double* lo, double* hi) {
    // The product is negative only for opposite signs. Values 3, -2, 4 refuse -2 (3 * -2 = -6) and
    // sum to 7; the first value always passes because the sum is still 0.
    return StackRange(kCodeBar, lo, hi, true, [](double sum, double v) { return sum * v < 0; });
}

int32_t PopRangeStackedAreas(double* lo, double* hi) {
    // The running sum does not matter here: an all-negative stack is accepted for bars but not for
    // areas.
    return StackRange(kCodeArea, lo, hi, false, [](double, double v) { return v < 0; });
}

int32_t PopHasStackedAreas() {
    return model::DmSeriesCount() > 1 && model::DataCountMatchingRows(kCodeArea) >= 2 ? 1 : 0;
}

int32_t PopDataRangeStacked(render::ChartType chartKind, int32_t* error, int32_t* warning, int32_t stackedBars, double* lo,
                            double* hi) {
    auto fail = [&](int32_t w) {
        *warning = w;
        *error = kErrorNoData;
        return kErrorNoData;
    };
    double a, b;
    // Areas and stacked bars replace the caller's range, even when they then fail; a single area
    // series keeps the range passed in.
    if (chartKind == render::ChartType::Area && model::DmSeriesCount() > 1) {
        if (PopRangeStackedAreas(lo, hi)) return fail(kWarnNegativeArea);
    } else if (chartKind == render::ChartType::StackedBars) {
        if (PopRangeStackedBars(lo, hi)) return fail(kWarnMixedSignStack);
    } else if (chartKind == render::ChartType::Mixed) {
        // The mixed kind only widens, so lo and hi must already hold the range of the plain
        // series: -2..8 with area stacks of 0..15 becomes -2..15. The stacks go through a and b so
        // that a failing one leaves the caller's range as it was.
        if (PopHasStackedAreas()) {
            if (PopRangeStackedAreas(&a, &b)) return fail(kWarnNegativeArea);
            Widen(lo, hi, a, b);
        }
        if (stackedBars) {
            if (PopRangeStackedBars(&a, &b)) return fail(kWarnMixedSignStack);
            Widen(lo, hi, a, b);
        }
    }
    return 0;
}

void PopLayerDataRange(int32_t, render::ScaleAxisRec& axis, double* lo, double* hi) {
    *lo = kRangeNone;
    *hi = -kRangeNone;
    // One factor is widened before multiplying so that a large matrix does not overflow 32 bits.
    int64_t steps = static_cast<int64_t>(model::DmCellCount()) * model::DmLayerCount();
    model::DmResetLayerCursor();
    for (int64_t k = 0; k < steps; ++k) {
        // The cursor's number is used directly as a series index, so negative answers are skipped.
        int32_t layer = model::DmNextLayerB();
        if (layer < 0) continue;
        double a, b;
        PopSeriesRange(layer, &a, &b);
        Widen(lo, hi, a, b);
    }
    // Runs before the range is stored, so the axis record never receives the inverted start
    // values.
    if (*lo > *hi) {
        *lo = 0;
        *hi = 1;
    }
    axis.datamin = static_cast<float>(*lo);
    axis.datamax = static_cast<float>(*hi);
}

}  // namespace charts::category
