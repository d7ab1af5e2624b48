// The prepare step of the scale axes: recompute states spread to the parts
// that depend on them, invalid ranges are replaced, increments made
// consistent, tick labels built, and every state 3 becomes 1.
#include "render/scale_axis_prepare.h"

#include <cmath>

#include "render/annotation_item_states.h"
#include "render/axis_scaling.h"
#include "render/chart_context.h"
#include "render/chart_errors.h"
#include "render/scale_tick_labels.h"

namespace render {

namespace {

// Brings scale axes up to date before drawing: recompute marks spread to dependent parts, then
// range, increments and tick labels are redone in that order, because each step reads the result
// of the one before. ScaleAxisPrepare can pass its marks to the horizontal axis, so it has to run
// before HorizAxisPrepare for them to take effect in the same pass. ScaleAxisPrepareCategory maps
// its range from the main axis, which must therefore already hold its final range. The remaining
// functions check, snap and map ranges through pointers and know nothing of the chart context.
constexpr int32_t kScaleLinear = 1;
constexpr int32_t kScaleLog = 2;
constexpr int32_t kReportPrepareFailed = 1900;
constexpr int32_t kReportLevel = 2;
constexpr double kLogDefaultAbove = 1.01;
constexpr double kLogDefaultBelow = 0.99;
constexpr double kLogDefaultFallback = 10.0;
constexpr double kLogTolerance = 0.001;
// Added before truncation so that a quotient just under a whole number, such as 9.9999, still
// counts as 10 steps.
constexpr double kIncrementRounding = 0.05;
constexpr double kIncrementTolerance = 1e-05;
constexpr double kMostTicks = 3000.0;

bool Recompute(int32_t state) { return state == kStateRecompute; }

// Spreads recompute states of a scale axis; the horizontal axis follows the
// scale axis for chart type 4 when it is given.
void StatesFromChanges(ScaleAxisFields& axis, HorizAxisRec* horiz, ChartType chartType, AnnotationsRec* annotations) {
    // The horizontal axis passes null for horiz when it is prepared itself, so it never links
    // onward.
    const bool linked = horiz && TraitsOf(chartType).linkedSecondAxis;
    // The type test must come first: it marks the range, and the range test below then carries the
    // change on to labels and reference lines.
    if (Recompute(axis.typestate)) {
        axis.rangestate = axis.gridstate = axis.tickstate = axis.mingridstate = axis.mintickstate = kStateRecompute;
        AnnotationItemsSetState(annotations, kStateRecompute);
        if (linked) horiz->typestate = kStateRecompute;
    }
    if (Recompute(axis.rangestate)) {
        axis.labstate = axis.refstate = kStateRecompute;
        AnnotationItemsSetState(annotations, kStateRecompute);
        if (linked) horiz->rangestate = kStateRecompute;
    }
    if (Recompute(axis.tickvalstate) || Recompute(axis.labvalstate)) axis.labstate = kStateRecompute;
}

// The steps shared by the scale axis and the horizontal axis after the state propagation.
template <typename Axis, typename BuildTicks>
void PrepareAxis(ChartContextRec& context, Axis& axis, ChartType chartType, double dataMin, double dataMax,
                 int32_t* errorCell, BuildTicks buildTicks) {
    // The tests below rely on StatesFromChanges having spread the marks already.
    if (Recompute(axis.typestate)) axis.typestate = kStateToDraw;
    if (Recompute(axis.rangestate))
        ScaleValidateAxis(chartType, &axis.rangestate, &axis.scaletype, &axis.smax, &axis.smin, &axis.sinc,
                          &axis.sminor, dataMin, dataMax, axis.qticks || axis.qgrid, axis.qminticks || axis.qmingrid);
    // One due state among the four is enough to have all four parts drawn again.
    if (Recompute(axis.tickstate) || Recompute(axis.gridstate) || Recompute(axis.mintickstate) ||
        Recompute(axis.mingridstate))
        PartStatesToDraw4(&axis.tickstate, &axis.gridstate, &axis.mintickstate, &axis.mingridstate);
    // Comes after range validation so that the builder is handed the corrected range and
    // increments.
    if (Recompute(axis.labstate)) buildTicks(&axis, chartType, errorCell);
    if (Recompute(axis.tickvalstate)) axis.tickvalstate = kStateToDraw;
    if (Recompute(axis.labvalstate)) axis.labvalstate = kStateToDraw;
    // A due refstate on this axis sets the refstate of every axis present in the context, not just
    // its own.
    if (Recompute(axis.refstate))
        AxisLabelStatesToDraw(context.categoryAxis, context.scaleAxis, context.horizAxis, context.histAxis);
}

int32_t PrepareResult(const int32_t* errorCell) {
    // ScaleAxisPrepare does not test the cell on entry, so an error already there is reported as
    // well.
    return *errorCell != 0 ? ChartReportError(kReportPrepareFailed, 0, kReportLevel) : 0;
}

// Exact, with no tolerance: 3.0 is whole, 2.9999 is not.
bool IsWhole(double q) { return std::trunc(q) == q; }

}  // namespace

int32_t ScaleAxisPrepare(ChartContextRec& context, int32_t* errorCell) {
    ScaleAxisRec* axis = context.scaleAxis;
    if (!axis || !context.header) return 0;
    const ChartType chartType = context.header->chartType;
    StatesFromChanges(*axis, context.horizAxis, chartType, context.annotations);
    PrepareAxis(context, *axis, chartType, axis->datamin, axis->datamax, errorCell, ScaleBuildTicks);
    return PrepareResult(errorCell);
}

int32_t HorizAxisPrepare(ChartContextRec& context, ChartType chartType, int32_t* errorCell) {
    if (*errorCell != 0) return *errorCell;
    HorizAxisRec* axis = context.horizAxis;
    if (!axis) return 0;
    StatesFromChanges(*axis, nullptr, chartType, context.annotations);
    // The first two hextra cells serve as the data minimum and maximum of this axis.
    PrepareAxis(context, *axis, chartType, axis->hextra[0], axis->hextra[1], errorCell, HorizAxisBuildTicks);
    return PrepareResult(errorCell);
}

// Has to run before the main axis is prepared, because preparing it turns these recompute marks
// into to draw and there would be nothing left to copy.
void ScaleAxisCopyRecomputeStates(ScaleAxisRec* derived, const ScaleAxisRec* main) {
    if (Recompute(main->typestate)) derived->typestate = kStateRecompute;
    if (Recompute(main->rangestate)) derived->rangestate = kStateRecompute;
}

// The tick range is written only when the range is recomputed. If only labels are due, *tickLow
// and *tickHigh are read as they come in, so the caller must keep them from the previous call.
int32_t ScaleAxisPrepareCategory(ScaleAxisRec* d, const ScaleAxisRec* main, double* tickLow, double* tickHigh) {
    // These tests run in order of dependence: type or derivation marks the range, and the range
    // marks labels and ticks.
    if (Recompute(d->typestate)) d->rangestate = d->tickstate = d->mintickstate = kStateRecompute;
    if (Recompute(d->derivstate)) d->rangestate = kStateRecompute;
    if (Recompute(d->rangestate)) d->labstate = d->tickstate = d->mintickstate = kStateRecompute;
    if (Recompute(d->tickvalstate) || Recompute(d->labvalstate) || Recompute(d->labcontent))
        d->labstate = kStateRecompute;

    if (Recompute(d->typestate)) {
        d->typestate = kStateToDraw;
        d->scaletype = main->scaletype;
    }
    if (Recompute(d->rangestate)) {
        // The scale type must be current before the mapping, which takes a different path for
        // logarithmic axes.
        d->scaletype = main->scaletype;
        ScaleAxisMapRange(d, main->smin, main->smax, tickLow, tickHigh);
        d->rangestate = kStateToDraw;
    }
    if (Recompute(d->tickstate) || Recompute(d->mintickstate)) d->tickstate = d->mintickstate = kStateToDraw;
    int32_t status = 0;
    if (Recompute(d->labstate)) {
        // The label builders take their range from smin and smax, so the tick range is put there
        // for the call and the real range is restored afterwards, also when building failed.
        const float smin = d->smin, smax = d->smax;
        d->smin = static_cast<float>(*tickLow);
        d->smax = static_cast<float>(*tickHigh);
        if (d->scaletype == kScaleLog) status = ScaleDerivedLogLabels(d);
        else ScaleBuildTicks(d, ChartType::Line, &status);
        d->smin = smin;
        d->smax = smax;
        d->labstate = kStateToDraw;
    }
    if (Recompute(d->tickvalstate)) d->tickvalstate = kStateToDraw;
    if (Recompute(d->labvalstate)) d->labvalstate = kStateToDraw;
    // Labels and title are set to draw on every call, even if nothing was marked for recompute.
    d->labstate = kStateToDraw;
    d->ttlstate = kStateToDraw;
    return status;
}

void ScaleValidateAxis(ChartType chartType, int32_t* rangestate, int32_t* scaletype, float* smax, float* smin,
                       float* sinc, float* sminor, double dataMin, double dataMax, int32_t majorShown,
                       int32_t minorShown) {
    (void)chartType;
    *rangestate = kStateToDraw;
    // The helpers report changes here, but the value is not passed on to the caller.
    int32_t changed = 0;
    if (*scaletype == kScaleLog) {
        if (!ScaleLogRangeIsValid(*smin, *smax)) {
            ScaleLogDefaultRange(smin, smax, &changed, dataMin, dataMax);
            // The default ends are only the data widened by 1%, for example 2.97 and 80.8 for data
            // from 3 to 80, so they still need snapping.
            ScaleLogSnapRange(smin, smax, &changed);
        }
        return;
    }
    // Any other scale type keeps its range and increments untouched.
    if (*scaletype != kScaleLinear) return;
    // Written as a negation so that NaN ends are replaced too.
    if (!(*smin < *smax) || !std::isfinite(*smin) || !std::isfinite(*smax)) {
        float lo, hi, step;
        int32_t decimals;
        ScaleNiceRange(dataMin, dataMax, &lo, &hi, &step, &decimals);
        *smin = lo;
        *smax = hi;
        if (majorShown) *sinc = step;
    }
    // Runs after the range is settled, since the increments are checked against its span.
    if (minorShown) ScaleFixIncrement(*scaletype, smin, smax, sinc, sminor, &changed);
}

int32_t ScaleLogRangeIsValid(float lo, float hi) {
    if (!(lo > 0.0f) || !(lo < hi) || !std::isfinite(hi)) return 0;
    // Snapping works on copies, so the caller's range stays as it is; ends that would move only
    // within the tolerance still count as valid.
    float l = lo, h = hi;
    int32_t changed = 0;
    ScaleLogSnapRange(&l, &h, &changed);
    return changed == 0 ? 1 : 0;
}

void ScaleLogDefaultRange(float* lo, float* hi, int32_t* changed, double dataMin, double dataMax) {
    if (dataMin > 0.0 && dataMax > 0.0) {
        // The comparison uses the bare data ends, before they are widened: data from 2 to 50 gives
        // 1.98 to 50.5.
        if (dataMax != *hi || dataMin != *lo) *changed = 1;
        *hi = static_cast<float>(dataMax * kLogDefaultAbove);
        *lo = static_cast<float>(dataMin * kLogDefaultBelow);
        return;
    }
    *changed = 1;
    if (dataMax > 0.0) {
        const float newHi = static_cast<float>(dataMax * kLogDefaultAbove);
        // Reads the old upper end before it is overwritten. With a data maximum of 200 the new
        // upper end is 202: an old end of 1000 gives a lower end of 100, while 5000 gives 500,
        // which is too high, so 20.2 is used.
        float newLo = static_cast<float>(*hi / kLogDefaultFallback);
        if (!(newLo > 0.0f) || !(newLo < newHi)) newLo = static_cast<float>(newHi / kLogDefaultFallback);
        *lo = newLo;
        *hi = newHi;
        return;
    }
    *lo = 1.0f;
    *hi = 10.0f;
}

void ScaleLogSnapRange(float* lo, float* hi, int32_t* changed) {
    // Must be worked out before ScaleLogDecades overwrites both ends.
    const bool usable = *lo > 0.0f && std::isfinite(*lo) && std::isfinite(*hi) && *hi >= *lo;
    const double oldLo = *lo, oldHi = *hi;
    // The smaller of a thousandth of the end and a thousandth of the span, so a narrow range gets
    // a tighter limit. For 1 to 1000 this is 0.001.
    const double tolLo = ScaleMinOf(oldLo * kLogTolerance, (oldHi - oldLo) * kLogTolerance);
    int32_t loM, loE, hiM, hiE;
    ScaleLogDecades(lo, hi, &loM, &loE, &hiM, &hiE);
    // Uses the lower end as already snapped, unlike the tolerance for the lower end.
    const double tolHi = ScaleMinOf((oldHi - *lo) * kLogTolerance, oldHi * kLogTolerance);
    // The flag is only ever set, never cleared, so callers start it at 0.
    if (!usable || std::fabs(*lo - oldLo) > tolLo || std::fabs(*hi - oldHi) > tolHi) *changed = 1;
    if (*lo == *hi) {
        *lo = static_cast<float>(*lo - ScalePowerOfTen(1, loE));
        *hi = static_cast<float>(*hi + ScalePowerOfTen(1, hiE));
        // Going down one step can reach zero, which has no logarithm. If both ends are 100 with
        // exponent 2, lo falls to 0 and is put at 10, while hi becomes 200.
        if (*lo <= 0.0f) *lo = static_cast<float>(ScalePowerOfTen(1, loE - 1));
    }
}

void ScaleFixIncrement(int32_t scaletype, float* lo, float* hi, float* major, float* minor, int32_t* changed) {
    if (scaletype != kScaleLinear) return;
    const double span = static_cast<double>(*hi) - *lo;
    const double mj = *major;
    // For a span of 10, a major step of 2.5 fits because 4 steps give exactly 10. A step of 3
    // gives 9, which misses by far more than the tolerance, so the major step becomes 10.
    const bool majorFits = mj > 0.0 && mj <= span && span / mj <= kMostTicks &&
                           std::fabs(mj * std::trunc(span / mj + kIncrementRounding) - span) <=
                               span * kIncrementTolerance;
    if (!majorFits) {
        *major = static_cast<float>(span);
        *changed = 1;
    }
    // Read again because the major step may just have been replaced; the minor one must divide the
    // new value.
    const double mj2 = *major;
    const double mn = *minor;
    // The tick limit is taken over the whole span, not over one major step. With a major step of
    // 2.5, a minor step of 0.5 fits, but 1 does not and becomes 2.5.
    const bool minorFits = mn > 0.0 && mn <= mj2 && span / mn <= kMostTicks &&
                           std::fabs(mn * std::trunc(mj2 / mn + kIncrementRounding) - mj2) <=
                               mj2 * kIncrementTolerance;
    if (!minorFits) {
        *minor = *major;
        *changed = 1;
    }
}

void ScaleAxisMapRange(ScaleAxisRec* d, double a, double b, double* tickLow, double* tickHigh) {
    // The main value m lands exactly on o, and r scales distances from there. With derived holding
    // 10, 5, 20 and 0, r is 0.5 and shift is -10, so a main range of 0 to 100 becomes -10 to 40.
    double r = d->derived[1] / d->derived[0];
    // Catches a zero divisor, which yields infinity or NaN.
    if (!std::isfinite(r)) r = 1.0;
    const double o = d->derived[3];
    const double m = d->derived[2];
    const double shift = o - r * m;
    d->smin = static_cast<float>(r * a + shift);
    d->smax = static_cast<float>(r * b + shift);
    // Read back from the float fields so that the ticks are compared with the range as stored.
    const double smin = d->smin, smax = d->smax;
    // A logarithmic axis takes over the main range unchanged, and the derived pairs have no effect
    // on it.
    if (d->scaletype == kScaleLog) {
        d->smin = static_cast<float>(a);
        d->smax = static_cast<float>(b);
        *tickLow = d->smin;
        *tickHigh = d->smax;
        return;
    }
    const double i = d->sinc;
    if (!(i > 0.0) || !std::isfinite(i)) {
        *tickLow = smin;
        *tickHigh = smax;
        return;
    }
    // Distances from o counted in increments; truncating them moves a tick towards o, which is
    // inward only for the end farther from o.
    const double qlo = std::fabs(o - smin) / i;
    const double qhi = std::fabs(o - smax) / i;
    double nlo = std::trunc(qlo);
    double nhi = std::trunc(qhi);
    if (smax < o) {
        // The whole range lies below o, so the nearer end must round away from it. With o = 0, i =
        // 20 and a range of -90 to -30, the ticks run from -80 to -40.
        if (!IsWhole(qhi)) nhi += 1.0;
        *tickLow = o - nlo * i;
        *tickHigh = o - nhi * i;
    } else if (smin <= o) {
        *tickLow = o - nlo * i;
        *tickHigh = o + nhi * i;
    } else {
        // The mirror case above o: a range of 30 to 90 with i = 20 gives ticks from 40 to 80.
        if (!IsWhole(qlo)) nlo += 1.0;
        *tickLow = o + nlo * i;
        *tickHigh = o + nhi * i;
    }
    // Happens when the range falls between two ticks: 25 to 35 with o = 0 and i = 20 gives a low
    // tick of 40 and a high one of 20, so the range itself is used.
    if (smax < *tickLow || smin > *tickHigh) {
        *tickLow = smin;
        *tickHigh = smax;
    }
}

void PartStatesToDraw4(int32_t* a, int32_t* b, int32_t* c, int32_t* d) {
    *a = *b = *c = *d = kStateToDraw;
}

void AxisLabelStatesToDraw(CategoryAxisRec* category, ScaleAxisRec* scale, HorizAxisRec* horiz,
                           HistAxisRec* hist) {
    if (category) category->refstate = kStateToDraw;
    if (scale) scale->refstate = kStateToDraw;
    if (horiz) horiz->refstate = kStateToDraw;
    if (hist) hist->refstate = kStateToDraw;
}

// Answers 0 when either value is NaN.
int32_t ScaleDoubleLess(double x, double y) { return x < y ? 1 : 0; }

void VecDot(const double* a, const double* b, double* result, int32_t n) {
    // *result keeps its old value here, so callers must not expect 0 for an empty vector.
    if (n <= 0) return;
    // Summed in a local and stored last, so result may point into a or b.
    double sum = 0.0;
    for (int32_t i = 0; i < n; ++i) sum += a[i] * b[i];
    *result = sum;
}

}  // namespace render
