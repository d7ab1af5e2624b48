// Tick label texts of linear and logarithmic scale axes (20-character fields)
// and the positions of the labelled ticks of a logarithmic axis.
#include "render/scale_tick_labels.h"

#include <cmath>
#include <cstring>

#include "render/axis_records.h"
#include "render/axis_scaling.h"
#include "render/chart_errors.h"
#include "render/chart_records.h"
#include "render/number_format.h"
#include "util/block_limit.h"
#include "util/label_array.h"
#include "util/memory.h"

namespace render {

namespace {

// Turns a scale axis range into a block of 20-character label fields and finds where the labelled
// ticks of a logarithmic axis sit. The linear path derives a tick count from range and increment,
// allocates the block, then formats value by value. The logarithmic path first snaps both ends to
// a mantissa and an exponent, counts the ticks between them and walks them decade by decade. The
// axis builders also compare the expected count with the stored labcount and report a difference
// before building. Label fields and tick positions come from the same walk and the same
// ScaleLogTickLabelled test, so their indices correspond.
constexpr int32_t kNoMemoryError = 9;
constexpr int32_t kTickLabelsNoBlock = 1001;
constexpr int32_t kReportPrepareFailed = 1900;
constexpr int32_t kReportTickCount = 8227;
constexpr int32_t kReportTickCountScatter = 8231;
constexpr int32_t kReportTickCountTypes2And4 = 8233;
constexpr int32_t kReportHorizTickCountScatter = 8232;
constexpr int32_t kReportHorizTickCountTypes2And4 = 8234;
constexpr int32_t kReportLevel = 2;
// One for the tick at the start plus a half that rounds the number of steps to the nearest: 0 to
// 10 by 2 gives 5 + 1.5 = 6.5, truncated to 6 ticks.
constexpr double kCountRounding = 1.5;
// More labels than any block holds: a count above it is refused all the same.
constexpr double kMostLabelCount = 65000.0;
// Logarithmic label thinning: every mantissa below 13 ticks, then 1 and the
// even ones, 1 to 5, 1 and 5, and from 60 ticks 1 alone.
constexpr int32_t kLogFilterThresholds[] = {13, 20, 40, 60};
// Ticks of the longest logarithmic axis a float range allows, with room.
constexpr int64_t kMostLogTicks = 10000;
// log10 of the step from the previous mantissa to this one (index 1: from 9 to 10).
constexpr float kDecadeStep[10] = {0.0f,     0.04576f, 0.30103f, 0.17609f, 0.12494f,
                                   0.09691f, 0.07918f, 0.06695f, 0.05799f, 0.05115f};

// Report codes for one axis, one per axis layout; the two axis builders pass different sets and
// BuildTicks picks the code.
struct TickCountReports {
    int32_t plain, scatter, types2And4;
};

int32_t CountFrom(double q) {
    // Written as a negated comparison so that NaN also gives 0. The cap on the next line keeps an
    // infinite or huge quotient from overflowing the integer conversion.
    if (!(q >= 1.0)) return 0;
    return q > kMostLabelCount ? static_cast<int32_t>(kMostLabelCount) : static_cast<int32_t>(q);
}

void FormatEntry(char* block, int32_t entry, double value, int32_t decimals, char lead, char trail, int32_t format,
                 double factor) {
    // The position counts from 1, so entry 2 starts at 41. The formatter's status stays local: a
    // value it cannot format does not stop the remaining labels.
    int32_t next = 0, status = 0;
    NumberFormatField(&value, block, 1 + kTickLabelWidth * entry, kTickLabelWidth, &next, decimals, &lead, &trail,
                      format, factor, &status);
}

// The linear labels; answers false when no block could be had.
bool LinearLabels(double lo, double hi, double increment, int32_t decimals, char** labels, int32_t* size,
                  int32_t* count, double factor, int32_t format, char lead, char trail, bool exactLast) {
    // Written as a negated comparison so that a NaN increment is refused too. Having no ticks
    // counts as success, because false is kept for a failed allocation.
    if (!(increment > 0.0) || !std::isfinite(increment) || !std::isfinite(lo) || !std::isfinite(hi)) {
        *count = 0;
        return true;
    }
    const int32_t n = CountFrom(std::trunc((hi - lo) / increment + kCountRounding));
    if (n == 0) {
        *count = 0;
        return true;
    }
    int32_t status = 0;
    util::LabelArrayAlloc(labels, size, n, kTickLabelWidth, &status);
    if (status != 0 || !*labels) {
        *count = 0;
        return false;
    }
    *count = n;
    const int32_t half = static_cast<int32_t>(std::trunc(n / 2.0));
    for (int32_t i = 0; i < n; ++i) {
        // The lower half counts up from lo and the upper half counts down from hi, so both ends
        // are met and any misfit falls in the middle. For 0 to 9 by 2 there are 6 labels and half
        // is 3, which gives 0, 2, 4, 6, 7, 9.
        double v = i <= half ? lo + i * increment : hi - (n - 1 - i) * increment;
        // Matters only for one or two labels, where the last index is not above half and would get
        // lo + i * increment. From three labels on, the formula above already ends on hi.
        if (exactLast && i == n - 1) v = hi;
        FormatEntry(*labels, i, v, decimals, lead, trail, format, factor);
    }
    return true;
}

// Calls visit(mantissa, exponent) for each of the ticks from the lower
// snapped end upwards.
template <typename Visit>
void WalkLogTicks(int32_t loMantissa, int32_t loExponent, int32_t ticks, Visit visit) {
    int32_t m = loMantissa, e = loExponent;
    for (int32_t t = 0; t < ticks; ++t) {
        visit(m, e);
        // Ten times a power is one times the next, so the mantissa stays in 1..9: four ticks from
        // 8 x 10^0 are 8, 9, 10 and 20.
        if (++m > 9) {
            m = 1;
            e += 1;
        }
    }
}

// Writes the logarithmic labels into a block of enough fields; each value v
// is shown as r v + d. Answers the number of fields taken.
int32_t WriteLogLabels(char* block, int32_t loM, int32_t loE, int32_t ticks, double r, double d, double factor,
                       int32_t format, char lead, char trail, ChartType chartType) {
    int32_t taken = 0;
    WalkLogTicks(loM, loE, ticks, [&](int32_t m, int32_t e) {
        // A tick rejected here takes no field at all, while one rejected only by the filter below
        // still uses up its field without a text. That keeps the field index equal to the index of
        // the tick's position in ScaleLogTickLabels.
        if (!ScaleLogTickLabelled(m, ticks)) return;
        if (ScaleLogLabelFilter(m, ticks, chartType))
            FormatEntry(block, taken, r * ScalePowerOfTen(m, e) + d, e < 0 ? -e : 0, lead, trail, format, factor);
        ++taken;
    });
    return taken;
}

// Only mantissas decide what is labelled, so the walk starts at exponent 0. The full tick count
// must be passed, because the test depends on it.
int32_t LabelledTicks(int32_t loM, int32_t ticks) {
    int32_t labelled = 0;
    WalkLogTicks(loM, 0, ticks, [&](int32_t m, int32_t) { labelled += ScaleLogTickLabelled(m, ticks); });
    return labelled;
}

// The derived axis's mapping v -> r v + d from its pairs {unit, derived unit,
// point, derived point}; a zero or unusable unit maps one to one.
void DerivedMapping(const ScaleAxisRec& axis, double* r, double* d) {
    *r = axis.derived[1] / axis.derived[0];
    // Must come before the offset is computed, which multiplies by the ratio. With the pairs {1,
    // 1.8, 0, 32} the ratio is 1.8 and the offset 32, so 10 is shown as 50.
    if (!std::isfinite(*r)) *r = 1.0;
    *d = axis.derived[3] - *r * axis.derived[2];
    if (!std::isfinite(*d)) *d = 0.0;
}

int32_t BuildTicks(ScaleAxisFields& axis, char lead, char trail, ChartType chartType, int32_t* errorCell, int32_t n,
                   const TickCountReports& reports) {
    // labcount still holds the previous build's result here. A difference is only reported; the
    // labels are built either way.
    if (n != axis.labcount) {
        const ChartTypeTraits& t = TraitsOf(chartType);
        const int32_t code = t.axisLayout == AxisLayout::ScatterPair ? reports.scatter
                             : t.axisLayout == AxisLayout::CategoryAndRightScale ? reports.types2And4
                                                                                  : reports.plain;
        ChartReportError(code, 0, kReportLevel);
    }
    int32_t count = 0;
    if (axis.scaletype == 2) {
        // Copies, because ScaleLogDecades takes the ends by pointer and the axis's own range
        // should stay as it is.
        float lo = axis.smin, hi = axis.smax;
        int32_t loM, loE, hiM, hiE;
        ScaleLogDecades(&lo, &hi, &loM, &loE, &hiM, &hiE);
        ScaleLogLabels(loM, loE, hiM, hiE, &axis.labtext, &axis.labbytes, &count, errorCell, axis.scalefactor,
                       axis.labfmt2, lead, trail, chartType);
    } else {
        ScaleLinearLabels(axis.smin, axis.smax, axis.sinc, axis.labfmt1, &axis.labtext, &axis.labbytes, &count,
                          chartType, errorCell, axis.scalefactor, axis.labfmt2, lead, trail);
    }
    axis.labstate = 1;
    // The error cell is not cleared in this function, so an error already in it on entry also
    // leaves labcount at 0.
    axis.labcount = (*errorCell != 0 || !axis.labtext) ? 0 : count;
    return *errorCell;
}

void ReportNoBlock(int32_t* errorCell) {
    *errorCell = kNoMemoryError;
    ChartReportError(kReportPrepareFailed, 0, kReportLevel);
}

}  // namespace

int32_t ScaleLogTotalTicks(int32_t loMantissa, int32_t loExponent, int32_t hiMantissa, int32_t hiExponent) {
    // 64 bits wide so that far apart exponents cannot overflow before the result is limited to
    // 0..kMostLogTicks.
    int64_t s;
    if (loExponent == hiExponent) {
        s = static_cast<int64_t>(hiMantissa) - loMantissa + 1;
    } else {
        const int64_t middle = static_cast<int64_t>(hiExponent) - loExponent - 1;
        // The lowest decade gives 10 - loMantissa ticks, each full decade between gives 9 and the
        // top one gives hiMantissa. From 2 x 10^0 to 3 x 10^2 that is 8 + 9 + 3 = 20.
        s = hiMantissa + 9 * (middle > 0 ? middle : 0) - static_cast<int64_t>(loMantissa) + 10;
    }
    if (s < 0) return 0;
    return static_cast<int32_t>(s > kMostLogTicks ? kMostLogTicks : s);
}

int32_t ScaleLogTickCount(double lo, double hi) {
    // Narrowed to float before snapping, as ScaleLogDecades works on floats.
    float l = static_cast<float>(lo), h = static_cast<float>(hi);
    int32_t loM, loE, hiM, hiE;
    ScaleLogDecades(&l, &h, &loM, &loE, &hiM, &hiE);
    return LabelledTicks(loM, ScaleLogTotalTicks(loM, loE, hiM, hiE));
}

int32_t ScaleLogLabelFilter(int32_t mantissa, int32_t tickCount, ChartType chartType) {
    // The thresholds are exclusive upper limits: 12 ticks keep every mantissa, 13 already fall
    // into the next band, and 20 ticks keep mantissas 1 to 5.
    if (TraitsOf(chartType).axisLayout == AxisLayout::Panels || tickCount < kLogFilterThresholds[0]) return 1;
    if (tickCount < kLogFilterThresholds[1]) return mantissa == 1 || mantissa % 2 == 0 ? 1 : 0;
    if (tickCount < kLogFilterThresholds[2]) return mantissa >= 1 && mantissa <= 5 ? 1 : 0;
    if (tickCount < kLogFilterThresholds[3]) return mantissa == 1 || mantissa == 5 ? 1 : 0;
    return mantissa == 1 ? 1 : 0;
}

void ScaleLinearLabels(double lo, double hi, double increment, int32_t decimals, char** labels, int32_t* size,
                       int32_t* count, ChartType chartType, int32_t* errorCell, double factor, int32_t format,
                       char lead, char trail) {
    if (!LinearLabels(lo, hi, increment, decimals, labels, size, count, factor, format, lead, trail, true)) {
        ReportNoBlock(errorCell);
        return;
    }
    if (TraitsOf(chartType).axisLayout == AxisLayout::FromMiddle && *count > 0) {
        int32_t status = 0;
        // The local status is not needed, since a failure also reaches errorCell. In that case the
        // unmirrored labels and their count stay in place.
        ScaleLabelsMirror(labels, size, count, kTickLabelWidth, &status, errorCell);
    }
}

int32_t ScaleTickLabels(double lo, double hi, double increment, int32_t decimals, char lead, char trail,
                        double factor, int32_t format, char** labels, int32_t* size, int32_t* count,
                        int32_t* status) {
    *status = 0;
    if (!LinearLabels(lo, hi, increment, decimals, labels, size, count, factor, format, lead, trail, false))
        *status = kTickLabelsNoBlock;
    return *status;
}

void ScaleLogLabels(int32_t loMantissa, int32_t loExponent, int32_t hiMantissa, int32_t hiExponent, char** labels,
                    int32_t* size, int32_t* count, int32_t* errorCell, double factor, int32_t format, char lead,
                    char trail, ChartType chartType) {
    const int32_t ticks = ScaleLogTotalTicks(loMantissa, loExponent, hiMantissa, hiExponent);
    *count = 0;
    int32_t status = 0;
    // Reserves a field for every tick, although only the labelled ones are filled; *count tells
    // how many are in use. The call comes before the test for zero ticks, so its status is ignored
    // when there are none.
    util::LabelArrayAlloc(labels, size, ticks, kTickLabelWidth, &status);
    if (ticks == 0) return;
    if (status != 0 || !*labels) {
        ReportNoBlock(errorCell);
        return;
    }
    *count = WriteLogLabels(*labels, loMantissa, loExponent, ticks, 1.0, 0.0, factor, format, lead, trail, chartType);
}

int32_t ScaleDerivedLogLabels(ScaleAxisRec* axis) {
    float lo = axis->smin, hi = axis->smax;
    int32_t loM, loE, hiM, hiE;
    ScaleLogDecades(&lo, &hi, &loM, &loE, &hiM, &hiE);
    const int32_t ticks = ScaleLogTotalTicks(loM, loE, hiM, hiE);
    // Counts the labelled ticks first, so this block has exactly the fields that WriteLogLabels
    // will take.
    const int32_t labelled = LabelledTicks(loM, ticks);
    int32_t status = 0;
    util::LabelArrayAlloc(&axis->labtext, &axis->labbytes, labelled, kTickLabelWidth, &status);
    // Cleared before the early returns, so that neither an empty axis nor a failed allocation
    // leaves an old count behind.
    axis->labcount = 0;
    if (labelled == 0) return 0;
    if (status != 0 || !axis->labtext) return kNoMemoryError;
    double r, d;
    DerivedMapping(*axis, &r, &d);
    axis->labcount = WriteLogLabels(axis->labtext, loM, loE, ticks, r, d, axis->scalefactor, axis->labfmt2,
                                    axis->leadch, axis->trailch, ChartType::Line);
    return 0;
}

void ScaleLabelsMirror(char** labels, int32_t* size, int32_t* count, int32_t width, int32_t* status,
                       int32_t* errorCell) {
    *status = 0;
    const int32_t n = *count;
    if (n <= 0 || width <= 0 || !*labels) return;
    // Computed in 64 bits so that neither the doubling nor the multiplication by the width can
    // overflow before FitsInBlock judges the size.
    const int64_t entries = 2 * static_cast<int64_t>(n) - 1;
    const int64_t bytes = entries * width + 1;
    char* block = util::FitsInBlock(bytes, 1) ? static_cast<char*>(util::MemAlloc(static_cast<size_t>(bytes)))
                                              : nullptr;
    if (!block) {
        *status = kNoMemoryError;
        *errorCell = kNoMemoryError;
        return;
    }
    for (int64_t k = 0; k < entries; ++k) {
        // The source index falls to 0 and rises again, with label 0 used once: for n = 3 it runs
        // 2, 1, 0, 1, 2.
        const int64_t from = k < n - 1 ? n - 1 - k : k - (n - 1);
        std::memcpy(block + k * width, *labels + from * width, static_cast<size_t>(width));
    }
    block[bytes - 1] = '\0';
    // The old block is the source of the copies and the fallback when the allocation fails, so it
    // is released only now.
    util::MemFree(*labels);
    *labels = block;
    *size = static_cast<int32_t>(bytes);
    *count = static_cast<int32_t>(entries);
}

int32_t ScaleBuildTicks(ScaleAxisRec* axis, ChartType chartType, int32_t* errorCell) {
    int32_t n = axis->scaletype == 2
                    ? ScaleLogTickCount(axis->smin, axis->smax)
                    : CountFrom(std::trunc((static_cast<double>(axis->smax) - axis->smin) / axis->sinc + kCountRounding));
    // Mirroring turns n labels into 2n - 1, and the labcount this is compared with was stored
    // after mirroring.
    if (TraitsOf(chartType).axisLayout == AxisLayout::FromMiddle) n = 2 * n - 1;
    return BuildTicks(*axis, axis->leadch, axis->trailch, chartType, errorCell, n,
                      {kReportTickCount, kReportTickCountScatter, kReportTickCountTypes2And4});
}

int32_t HorizAxisBuildTicks(HorizAxisRec* axis, ChartType chartType, int32_t* errorCell) {
    // The inner truncation drops a partial last step before the rounding constant is added: 0 to 9
    // by 2 counts 4 + 1 = 5 here.
    const int32_t n =
        axis->scaletype == 2
            ? ScaleLogTickCount(axis->smin, axis->smax)
            : CountFrom(std::trunc(std::trunc((static_cast<double>(axis->smax) - axis->smin) / axis->sinc) +
                                   kCountRounding));
    return BuildTicks(*axis, axis->leadch, axis->trailch, chartType, errorCell, n,
                      {kReportTickCount, kReportHorizTickCountScatter, kReportHorizTickCountTypes2And4});
}

void ScaleLogTickLabels(const PlotLayoutRec* layout, int32_t* count, int32_t flag, float* positions,
                        int32_t capacity, double lo, double hi) {
    const double a0 = flag ? layout->plotX0 : layout->plotY0;
    const double a1 = flag ? layout->plotX1 : layout->plotY1;
    float l = static_cast<float>(lo), h = static_cast<float>(hi);
    int32_t loM, loE, hiM, hiE;
    ScaleLogDecades(&l, &h, &loM, &loE, &hiM, &hiE);
    const int32_t ticks = ScaleLogTotalTicks(loM, loE, hiM, hiE);
    // Starts one step below zero so that the first addition in the walk brings the lower end to 0.
    double p = -kDecadeStep[loM];
    int32_t stored = 0;
    WalkLogTicks(loM, loE, ticks, [&](int32_t m, int32_t) {
        p += kDecadeStep[m];
        // Holds the distance from the lower end in decades for now; the loop below converts it to
        // layout units. The sum runs on even when the tick is unlabelled or the array is full.
        if (ScaleLogTickLabelled(m, ticks) && stored < capacity) positions[stored++] = static_cast<float>(p);
    });
    *count = stored;
    // The distance of the last tick, stored or not, so the whole range spans the extent. From 1 to
    // 10 it is about 1, which puts tick 2 at 0.301 of the way. A single tick gives 0, and the test
    // below avoids dividing by it.
    const double last = p;
    for (int32_t i = 0; i < stored; ++i)
        positions[i] = static_cast<float>(last > 0.0 ? a0 + positions[i] * (a1 - a0) / last : a0);
}

}  // namespace render
