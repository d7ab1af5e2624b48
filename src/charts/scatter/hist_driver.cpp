// The histogram's passes: compute, prepare, draw and release.
#include "charts/scatter/hist_driver_internal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "charts/scatter/hist_intervals_internal.h"
#include "charts/scatter/hist_records.h"
#include "model/current_matrix.h"
#include "model/data_template.h"
#include "platform/graphics/segments.h"
#include "platform/toolkit/resource_strings.h"
#include "render/axis_scaling.h"
#include "render/chart_frame.h"
#include "render/component_passes.h"
#include "render/curve_interpolation.h"
#include "render/data_labels.h"
#include "render/data_pass.h"
#include "render/geometry_inserts.h"
#include "render/layout_measure.h"
#include "render/plot_layout.h"
#include "render/scale_tick_labels.h"
#include "render/segment_parts.h"
#include "render/style_apply.h"
#include "render/style_cycles.h"
#include "render/text_primitives.h"
#include "util/block_limit.h"
#include "util/hooks.h"
#include "util/memory.h"
#include "util/number_locale.h"

namespace charts::scatter {

namespace {

using render::kStateDrawn;
using render::kStateRecompute;
using render::kStateToDraw;

constexpr float kLayoutMargin = 2200;
// Counted in bytes without the terminator, so SetTitle allocates 73 and cuts a longer name at 72.
constexpr int32_t kTitleLimit = 72;
// The one status of DmGetSystemMissing that counts as success; Missing turns it into a bool.
constexpr int16_t kDone = 6;
constexpr int16_t kCaseError = 5;
// Ends the case loop in HistDataPass normally, while kCaseError aborts it. Any other status is
// handled as a value that was read.
constexpr int16_t kEndOfCases = 7;

// Marks a recomputation as done, with drawing still due. A part that is already drawn or waiting
// to be drawn keeps its state, so calling this on every part wakes nothing up.
void Lower(int32_t* state) {
    if (*state == kStateRecompute) *state = kStateToDraw;
}

// Answers null for a count below 1 as well as for an oversized or failed request, so callers that
// may have zero items must raise the count first. The block belongs to the caller and goes back
// through util::MemFree.
template <class T>
T* Alloc(int64_t count, int64_t size = sizeof(T)) {
    if (count < 1 || !util::FitsInBlock(count, size)) return nullptr;
    return static_cast<T*>(util::MemAlloc(static_cast<size_t>(count * size)));
}

bool Missing(double* missing) { return model::DmGetSystemMissing(missing) == kDone; }

// (Re)allocates the bounds for the count; false (error 9) without memory.
bool EnsureBounds(HistTypeBlockRec& b, int32_t count, render::ChartHeaderRec& h) {
    // A block of the right size is kept with its old contents, so the caller has to refill it
    // whenever the edges have moved.
    if (b.bounds && b.boundsCapacity == count) return true;
    util::MemFree(b.bounds);
    // Eight bytes an interval: a pair of floats, the lower and then the upper edge.
    b.bounds = Alloc<float>(count, 8);
    b.boundsExtra = 0;
    if (!b.bounds) {
        // A capacity of 0 beside the null pointer keeps FillBounds and the stored-interval case
        // from reading a block that is gone.
        b.boundsCapacity = 0;
        h.errorCode = kHistErrorNoMemory;
        return false;
    }
    b.boundsCapacity = count;
    b.boundsChange = 2;
    return true;
}

// Interval i takes floats 2i and 2i+1: from low 10 with width 5, interval 0 is 10 to 15 and
// interval 1 is 15 to 20. Each edge is computed from low instead of from its neighbour, so
// rounding does not build up and adjoining intervals share exactly the same edge.
void FillBounds(HistTypeBlockRec& b, double low, double width) {
    for (int32_t i = 0; i < b.boundsCapacity; ++i) {
        b.bounds[2 * i] = static_cast<float>(low + i * width);
        b.bounds[2 * i + 1] = static_cast<float>(low + (i + 1) * width);
    }
}

// The frequency scale over [0, largest count]: padded by the chart type's margins, then the
// template's scale item or a nice range, and its tick labels.
void ScaleFrequencies(render::ScaleAxisRec& s, double largest, render::ChartHeaderRec& h) {
    s.datamin = 0;
    s.datamax = static_cast<float>(largest);
    double lo = 0, hi = largest;
    render::ScalePadRange(render::ChartType::Histogram, &lo, &hi);
    // Padding can push the lower end below zero, where no frequency can lie.
    lo = std::max(lo, 0.0);
    float a = 0, b = 0, inc = 0;
    // An answer of 0 means that the range and step were supplied; otherwise ScaleNiceRange picks
    // them from the padded limits.
    if (render::ScaleFromBounds(model::kAxisY, lo, hi, &a, &b, &inc) == 0) {
        s.smin = a, s.smax = b, s.sinc = inc;
        s.labfmt1 = render::ScaleDecimalsOf(inc);
    } else {
        render::ScaleNiceRange(lo, hi, &s.smin, &s.smax, &s.sinc, &s.labfmt1);
    }
    s.sminor = s.sinc;
    int32_t status = 0;
    // Comes last because the label texts are built from the final range, step and decimals.
    render::ScaleTickLabels(s.smin, s.smax, s.sinc, s.labfmt1, s.leadch, s.trailch, s.scalefactor, s.labfmt2,
                            &s.labtext, &s.labbytes, &s.labcount, &status);
    if (status != 0) h.errorCode = kHistErrorNoMemory;
}

// Counts the intervals and scales the frequency axis from the largest count.
void HistRecountAndScale(ChartContextRec& c, double missing) {
    HistTypeBlockRec& b = c.typeBlock->hist;
    // At least one slot is requested, since Alloc answers null for 0 and that would be reported as
    // lack of memory.
    float* counts = Alloc<float>(std::max(b.intervalCount, 1));
    if (!counts) {
        c.header->errorCode = kHistErrorNoMemory;
        return;
    }
    // The counts are only a working array for finding the tallest bar. The block's bounds must
    // already be filled for the current interval count.
    const int32_t error = HistCountIntervals(counts, missing, b.density, b, *c.histAxis);
    double largest = 0;
    for (int32_t i = 0; i < b.intervalCount; ++i) largest = std::max(largest, static_cast<double>(counts[i]));
    // Released before the error is tested, so both ways out free it.
    util::MemFree(counts);
    if (error != 0) {
        c.header->errorCode = error;
        return;
    }
    ScaleFrequencies(*c.scaleAxis, largest, *c.header);
}

// The label texts of the count, in a block of count slots.
bool EnsureLabels(HistAxisRec& a, int32_t count, render::ChartHeaderRec& h, int32_t error) {
    // As with the bounds, matching texts are kept unchanged; the callers decide whether to rewrite
    // them.
    if (a.labtext && a.labcount == count) return true;
    util::MemFree(a.labtext);
    // One block of fixed-width slots, label i starting at i * kIntervalLabelWidth, with a single
    // extra byte for the terminator at the very end. The count is widened first so that the
    // product is not computed in 32 bits.
    a.labtext = Alloc<char>(static_cast<int64_t>(count) * kIntervalLabelWidth + 1, 1);
    if (!a.labtext) {
        a.labcount = 0;
        // The code comes from the caller: the data pass reports kHistErrorNoMemory here and the
        // prepare pass reports 4.
        h.errorCode = error;
        return false;
    }
    a.labcount = count;
    a.labtext[static_cast<size_t>(count) * kIntervalLabelWidth] = '\0';
    return true;
}

// Replaces the axis title with the variable's name. A negative index or an absent name gives an
// empty title, not an error; only a failed allocation sets the header's error.
void SetTitle(HistAxisRec& a, int32_t variable, render::ChartHeaderRec& h) {
    util::MemFree(a.titletext);
    a.titletext = Alloc<char>(kTitleLimit + 1, 1);
    a.ttllen = 0;
    if (!a.titletext) {
        h.errorCode = kHistErrorNoMemory;
        return;
    }
    char* name = variable >= 0 ? model::DmGetVariableName(variable) : nullptr;  // a new string
    const size_t n = name ? std::min<size_t>(std::strlen(name), kTitleLimit) : 0;
    if (n) std::memcpy(a.titletext, name, n);
    a.titletext[n] = '\0';
    a.ttllen = static_cast<int32_t>(n);
    util::MemFree(name);
}

void ResetDataDefaults(HistTypeBlockRec& b) {
    b.barMargin = 0;
    render::AssignFillStyles(1, &b.barStyle);
    // The assignments below follow this call on purpose of order: whatever it sets in those fields
    // is overridden by them.
    HistTypeBlockDefaults(b);
    b.showStats = 1;
    b.showBarLabels = 0;
    b.showLabelBoxes = 0;
    b.labelBoxStyle = {1, 0, 1, 0, 1};
    b.density = 0;
    const int16_t weights = model::DmGetCaseWeightStatus();
    // Only weight statuses 2 to 4 are kept; others become 0. The data pass hands this value to
    // DataCaseWeight, so it has to be settled before the cases are read.
    b.caseWeighting = weights >= 2 && weights <= 4 ? weights : 0;
    b.curveParam.interpolation = 4;
    b.showNormalCurve = 0;
    b.curveStyle = {1, 0, 0, 1, 1};
}

// The values as floats in ascending order, kept in the block for the counts (natively: a float
// a case passes the engine pool's block limit); false without memory.
bool KeepSortedValues(HistTypeBlockRec& b, const std::vector<double>& xs) {
    // This array is paired with std::malloc and std::free, unlike the block's other arrays here,
    // which use util::MemFree. The two must not be mixed.
    std::free(b.sortedValues);
    // Zeroed before the allocation, so a failure leaves a null pointer with a count of 0.
    b.sortedCount = 0;
    b.sortedValues = static_cast<float*>(std::malloc(xs.size() * sizeof(float)));
    if (!b.sortedValues) return false;
    b.sortedCount = static_cast<int32_t>(xs.size());
    for (size_t i = 0; i < xs.size(); ++i) b.sortedValues[i] = static_cast<float>(xs[i]);
    HistSortValues(b.sortedValues, b.sortedCount);
    return true;
}

// The distinct count into the block's table: from the sorted values, or, where two different
// values lie within the table's tolerance, by the table walk in the order of the cases.
int32_t DistinctCount(HistTypeBlockRec& b, const std::vector<double>& xs) {
    // A negative answer is the signal that the sorted shortcut cannot decide and the walk below is
    // needed.
    const int32_t sorted = HistDistinctOfSorted(b.sortedValues, b.sortedCount, kDistinctCapacity, b.distinctValues);
    if (sorted >= 0) return sorted;
    int32_t distinct = 0;
    HistDistinctIndex index;
    for (double x : xs) {
        const float value = static_cast<float>(x);
        // A value the index already holds skips the table search, which keeps repeated values
        // cheap. Only values the table accepted enter the index.
        if (!index.Contains(value) && HistDistinctAdd(value, kDistinctCapacity, &distinct, b.distinctValues) == 0)
            index.Add(value);
    }
    return distinct;
}

// Runs the shared compute pass, the axis defaults, the histogram's data pass and then the shared
// data pass. An error in either of the first and third steps stops it before the computed flag is
// set.
void RunCompute(ChartContextRec& c) {
    render::PassCompute(c);
    if (c.header->errorCode != 0) return;
    HistAxisDefaults(*c.histAxis, c.fromFile);
    c.header->orientation = 0;
    HistDataPass(c);
    if (c.header->errorCode != 0) return;
    // A chart read from a chart file keeps the frequency scale its file brings; later compute
    // passes recompute it.
    if (c.fromFile == 1) c.typeBlock->hist.scaleState = kStateToDraw;
    // Cleared only after the axis defaults and the scale state have used it, so the next compute
    // pass treats the chart as an ordinary one.
    c.fromFile = 0;
    render::ChartDataPass(c);
    c.header->computedFlag = 1;
}

}  // namespace

// Reads the variable's cases once and derives everything from them: sorted values, distinct count,
// moments, intervals, bounds, frequency scale, labels and title. Failures are reported only
// through the header's error and can leave the block partly updated, so callers must test the
// error before using it.
void HistDataPass(ChartContextRec& c) {
    HistTypeBlockRec& b = c.typeBlock->hist;
    HistAxisRec& a = *c.histAxis;
    render::ChartHeaderRec& h = *c.header;
    double missing = 0;
    if (!Missing(&missing)) {
        h.errorCode = kHistErrorData;
        return;
    }
    ResetDataDefaults(b);
    // Holds the number of cases for the moment, just to reject an empty data set; the real
    // distinct count replaces it after the read.
    b.distinctCount = model::DmCaseCount();
    if (b.distinctCount < 1) {
        h.errorCode = kHistErrorData;
        return;
    }
    util::MemFree(b.distinctValues);
    b.distinctValues = Alloc<float>(kDistinctCapacity);
    if (!b.distinctValues) {
        h.errorCode = kHistErrorNoMemory;
        return;
    }
    const int32_t variable = HistVariable();
    if (variable < 0) {
        h.errorCode = kHistErrorData;
        return;
    }
    double low = 1e38, high = -1e38;
    std::vector<double> xs, ws;
    // The cursor is shared by the data model, so reading has to be restarted from the first case.
    model::DmResetCaseCursor();
    for (;;) {
        double x = 0;
        const int16_t s = model::DmNextCaseValue(variable, &x);
        if (s == kEndOfCases) break;
        if (s == kCaseError) {
            h.errorCode = kHistErrorData;
            return;
        }
        // The call takes no case number, so it belongs between reading this case and advancing to
        // the next.
        const double w = model::DataCaseWeight(b.caseWeighting);
        if (model::DmValueMissing(x, missing)) continue;
        low = std::min(low, x), high = std::max(high, x);
        // Added together, so value i and weight i stay a pair. A missing value was skipped before
        // this point and adds neither.
        xs.push_back(x), ws.push_back(w);
    }
    // No value, or values beyond the axis's float records: nothing the chart can place.
    if (xs.empty() || !render::ScaleRangeFitsFloat(low, high)) {
        h.errorCode = kHistErrorData;
        return;
    }
    if (!KeepSortedValues(b, xs)) {
        h.errorCode = kHistErrorNoMemory;
        return;
    }
    const int32_t distinct = DistinctCount(b, xs);
    a.datamin = static_cast<float>(low);
    a.datamax = static_cast<float>(high);
    b.distinctCount = distinct;
    // Uses the unsorted doubles, because sorting the values alone would break their pairing with
    // the weights.
    const HistMoments m = HistMomentsOf(xs.data(), ws.data(), static_cast<int32_t>(xs.size()), missing);
    b.caseTotal = static_cast<float>(m.n);
    b.mean = m.mean;
    b.stdDev = m.sd;
    // Records the weighting the moments were made with, shifted by one so that it is never 0:
    // unweighted gives 1, weighting 3 gives 4.
    b.momentsFresh = b.caseWeighting + 1;
    // When all values are equal the range would be empty, so it is widened by 1: data that is 5
    // throughout is divided over 5 to 6.
    const double top = a.datamax > a.datamin ? a.datamax : a.datamin + 1.0;
    if (HistChooseIntervals(distinct, kMostAutomaticIntervals, a.datamin, top, &a.lowend, &a.highend, &b.intervalWidth,
                            &b.intervalCount) != 0) {
        util::ChartReportError(kHistErrorData);
        h.errorCode = kHistErrorData;
        return;
    }
    a.width = b.intervalWidth;
    if (!EnsureBounds(b, b.intervalCount, h)) return;
    FillBounds(b, a.datamin, b.intervalWidth);
    // Needs the sorted values and the bounds filled above.
    HistRecountAndScale(c, missing);
    if (h.errorCode != 0) return;
    b.labelPosition = 0;
    if (!EnsureLabels(a, b.intervalCount, h, kHistErrorNoMemory)) return;
    HistIntervalLabelTexts(b, a);
    SetTitle(a, variable, h);
    if (h.errorCode != 0) return;
    render::ScaleAxisRec& s = *c.scaleAxis;
    // The frequency axis starts without a title; only the interval axis is named after the
    // variable.
    util::MemFree(s.ttltext);
    s.ttltext = nullptr;
    s.ttllen = 0;
    for (int32_t* state : {&b.plotState, &b.countState, &b.labelState, &b.curveState, &b.curveRedrawState,
                           &b.marginState, &b.barState, &b.barLabelState, &b.labelBoxState, &b.barLayoutState,
                           &b.statsState, &b.blockState})
        *state = kStateToDraw;
    // The scale alone is left for recomputation in the prepare pass. RunCompute lowers it again
    // for a chart read from a file.
    b.scaleState = kStateRecompute;
}

// Spreads recompute requests between dependent parts in a single pass, so the order of the lines
// matters: each test sees what earlier ones have set. For example, a recompute in modestate
// reaches plotState, then the axis's rangestate, and finally the frequency range and the labels.
void HistPrepareStatesFromParts(HistTypeBlockRec& b, HistAxisRec& a, render::ScaleAxisRec& s,
                                const render::ChartOptionsRec& o) {
    auto recompute = [](int32_t state) { return state == kStateRecompute; };
    if (recompute(b.labelState)) a.labstate = kStateRecompute;
    // A statistics block waiting to be drawn forces both the frequency scale and the statistics to
    // be recomputed.
    if (b.blockState == kStateToDraw) b.scaleState = b.statsState = kStateRecompute;
    if (recompute(b.scaleState)) s.rangestate = kStateRecompute;
    if (recompute(a.modestate)) b.plotState = kStateRecompute;
    if (recompute(b.plotState)) a.rangestate = kStateRecompute;
    if (recompute(b.countState)) a.rangestate = kStateRecompute;
    // Closes the loop for a changed count, which has set only rangestate so far: the plot has to
    // be recomputed too.
    if (recompute(a.rangestate)) b.plotState = kStateRecompute;
    if (recompute(b.plotState)) s.rangestate = a.labstate = kStateRecompute;
    if (recompute(o.frameState)) b.barState = kStateRecompute;
}

// Expects HistPrepareStatesFromParts to have run, since it acts only on the states found here. It
// settles range, width and count first, then bounds, then counts and scale. An error return leaves
// the remaining requests pending.
void HistPrepareIntervals(ChartContextRec& c) {
    HistTypeBlockRec& b = c.typeBlock->hist;
    HistAxisRec& a = *c.histAxis;
    render::ChartHeaderRec& h = *c.header;
    if (a.modestate == kStateRecompute) a.labstate = a.refstate = a.gridstate = a.tickstate = kStateRecompute;
    if (a.rangestate == kStateRecompute) a.labstate = a.refstate = a.formatstate = kStateRecompute;
    // Follows the range test because that test may just have set formatstate.
    if (a.factorstate == kStateRecompute || a.formatstate == kStateRecompute) a.labstate = kStateRecompute;
    if (b.barState == kStateRecompute) {
        // A fill style marked as fixed is kept; otherwise a changed frame gets a newly assigned
        // one.
        if (b.fillStyleFixed != 1) render::AssignFillStyles(1, &b.barStyle);
        b.barState = kStateToDraw;
    }
    if (a.rangestate == kStateRecompute) {
        // A range that does not cover the data is reported, but preparation goes on.
        if (a.lowend > a.datamin || a.highend < a.datamax) util::ChartReportError(8245);
        if (a.intervalmode == kIntervalsFixedWidth && b.intervalWidth > 0) {
            a.width = b.intervalWidth;
            // Cuts the range to a whole number of widths: 0 to 23 with width 5 holds 4 full
            // intervals, so the high end becomes 20.
            const float high = a.lowend + std::trunc((a.highend - a.lowend) / a.width) * a.width;
            if (high != a.highend) a.highend = high;
        } else if (b.intervalCount > 0) {
            a.width = (a.highend - a.lowend) / b.intervalCount;
        }
        if (a.decimalsfixed != 1) a.decimals = HistIntervalLabelDecimals(a.lowend, a.highend, b.intervalCount);
    }
    c.scaleAxis->scaletype = 1;
    double missing = 0;
    Missing(&missing);
    if (b.plotState == kStateRecompute) {
        switch (a.intervalmode) {
            case kIntervalsFixedCount:
                // A count below 1 from a chart file has no width.
                if (b.intervalCount < 1) {
                    h.errorCode = kHistErrorData;
                    return;
                }
                b.intervalWidth = (a.highend - a.lowend) / b.intervalCount;
                a.width = b.intervalWidth;
                break;
            case kIntervalsStored:
                // The stored edges define the intervals, so the count follows from them and not
                // the other way round.
                b.intervalCount = b.boundsCapacity;
                if (b.intervalCount < 1 || !b.bounds) {
                    h.errorCode = kHistErrorData;
                    return;
                }
                break;
            case kIntervalsFixedWidth: {
                const double count = b.intervalWidth > 0 ? std::trunc((a.highend - a.lowend) / b.intervalWidth) : 0;
                // Written as a negation so that a NaN quotient is rejected as well. The upper
                // limit also keeps the conversion to a 32-bit count below in range.
                if (!(count >= 1 && count <= kDistinctCapacity * 16.0)) {
                    h.errorCode = kHistErrorData;
                    return;
                }
                b.intervalCount = static_cast<int32_t>(count);
                a.width = b.intervalWidth;
                const float high = static_cast<float>(a.lowend + count * b.intervalWidth);
                if (high != a.highend) a.highend = high;
                break;
            }
            default: {
                // Automatic choice, with the same widening for constant data as in the data pass;
                // it overwrites the range, width and count together.
                const double top = a.datamax > a.datamin ? a.datamax : a.datamin + 1.0;
                if (HistChooseIntervals(b.distinctCount, kMostAutomaticIntervals, a.datamin, top, &a.lowend,
                                        &a.highend, &b.intervalWidth, &b.intervalCount) != 0) {
                    h.errorCode = kHistErrorData;
                    return;
                }
                a.width = b.intervalWidth;
            }
        }
        const bool stored = a.intervalmode == kIntervalsStored;
        // Has to be noted before EnsureBounds, which makes capacity and count agree and would hide
        // that the block is new.
        const bool reallocated = b.boundsCapacity != b.intervalCount || !b.bounds;
        if (!EnsureBounds(b, b.intervalCount, h)) return;
        // Stored edges may be uneven and are kept; evenly spaced ones would replace them. In the
        // other modes the edges are refilled even when the block was reused.
        if (!stored || reallocated) FillBounds(b, a.lowend, a.width);
        HistRecountAndScale(c, missing);
        if (h.errorCode != 0) return;
    }
    // Serves a request for the frequency scale alone, where the intervals have not changed.
    if (b.scaleState == kStateRecompute) HistRecountAndScale(c, missing);
    if (h.errorCode != 0) return;
    if (b.statsState == kStateRecompute || b.statsState == kStateToDraw) HistRecomputeMoments(b, missing);
    // Lowered only at the end, because the branches above test these same states for a recompute.
    for (int32_t* state : {&b.countState, &b.plotState, &b.labelState, &b.scaleState, &b.barLayoutState,
                           &b.barState, &b.statsState})
        Lower(state);
}

// Runs after HistPrepareIntervals, whose final interval count decides how many labels there must
// be.
void HistPrepareLabels(ChartContextRec& c) {
    HistTypeBlockRec& b = c.typeBlock->hist;
    HistAxisRec& a = *c.histAxis;
    render::ChartHeaderRec& h = *c.header;
    if (a.labstate == kStateRecompute) {
        if (a.labcount != b.intervalCount) {
            if (a.labfixed == 1) util::ChartReportError(8196);
            // Fixed texts written for another number of intervals cannot be matched to the new
            // ones, so they are given up and the value 2 lets the block below generate new texts.
            a.labfixed = 2;
            util::MemFree(a.labtext);
            // EnsureLabels frees whatever the pointer holds, so it must not see the block just
            // released.
            a.labtext = nullptr;
            a.labcount = 0;
            if (!EnsureLabels(a, b.intervalCount, h, 4)) return;
        }
        // Fixed texts survive a recompute as long as their number still equals the interval count.
        if (a.labfixed != 1) {
            if (a.intervalmode == kIntervalsStored)
                HistStoredIntervalLabelTexts(b, a);
            else
                HistIntervalLabelTexts(b, a);
        }
    }
    util::MemFree(a.axislabtext);
    // The axis draws from a separate thinned copy, rebuilt on each prepare pass, while labtext
    // keeps the full set for later changes of the step.
    a.axislabtext = HistThinnedLabels(a.labtext, a.labcount, a.labelstep);
    if (!a.axislabtext) {
        h.errorCode = 4;
        return;
    }
    // Passes a pending axis label state on to the labels before both are lowered below.
    if (a.axislabstate != kStateDrawn) a.labstate = a.axislabstate;
    for (int32_t* state : {&a.ttlstate, &a.modestate, &a.rangestate, &a.labstate, &a.factorstate, &a.formatstate,
                           &a.refstate, &a.tickstate, &a.gridstate, &a.axlstate, &a.orientstate, &a.axislabstate,
                           &a.tickplacestate})
        Lower(state);
}

int32_t HistRunPhase(ChartContextRec& c) {
    if (!c.header || !c.typeBlock || !c.histAxis || !c.scaleAxis || !c.layout || !c.options || !c.legend) {
        util::ChartReportError(8000);
        return c.header ? c.header->errorCode : kHistErrorData;
    }
    render::ChartHeaderRec& h = *c.header;
    // Handled ahead of the error test so that a chart whose earlier pass failed can still give
    // back its segments.
    if (h.passCode == render::kPassRelease) {
        render::PassRelease(c);
        render::HistAxisReleaseSegments(*c.histAxis);
        render::HistTypeBlockReleaseSegments(c.typeBlock->hist);
        return h.errorCode;
    }
    // An earlier error blocks the other passes, and the same code is answered again.
    if (h.errorCode != 0) return h.errorCode;
    HistTypeBlockRec& b = c.typeBlock->hist;
    HistAxisRec& a = *c.histAxis;
    switch (h.passCode) {
        case render::kPassDraw:
            // The layout has to be settled before the bars and the axis are placed in it.
            render::LayoutChart(kLayoutMargin, kLayoutMargin, kLayoutMargin, kLayoutMargin, kLayoutMargin,
                                kLayoutMargin, c, 1);
            HistDraw(c);
            if (h.errorCode != 0) break;
            b.blockState = kStateDrawn;
            HistDrawIntervalAxis(c);
            if (h.errorCode != 0) break;
            render::PassDraw(c);
            // A layout problem becomes a notice, not an error, and does not replace a notice that
            // is already set.
            if (h.errorCode == 0 && c.layout->layoutStatus != 0 && h.noticeCode == 0)
                h.noticeCode = c.layout->layoutStatus;
            break;
        case render::kPassCompute: RunCompute(c); break;
        case render::kPassPrepare:
            // Dependencies are spread first, then intervals, then labels, since each step reads
            // what the one before has settled.
            HistPrepareStatesFromParts(b, a, *c.scaleAxis, *c.options);
            HistPrepareIntervals(c);
            if (h.errorCode != 0) break;
            HistPrepareLabels(c);
            if (h.errorCode != 0) break;
            render::PassPrepare(c, &h.errorCode);
            if (h.errorCode == 0 && c.legend->legendState == kStateRecompute) c.legend->legendState = kStateToDraw;
            break;
        // An unknown pass code is reported, but the header's error is not set here.
        default: util::ChartReportError(8000); break;
    }
    return h.errorCode;
}

void HistRunNewChart(ChartContextRec& c, void (*afterCompute)(ChartContextRec&)) {
    c.header->chartType = render::ChartType::Histogram;
    c.options->optionsTag = 16;
    auto run = [&c](int32_t pass) {
        c.header->passCode = pass;
        return HistRunPhase(c);
    };
    if (run(render::kPassCompute) != 0) return;
    // Sits between the passes because it needs the computed interval count and the prepare pass
    // then builds the axis labels.
    HistThinLabels(*c.histAxis, c.typeBlock->hist.intervalCount);
    // Keeps the first prepare pass from taking the frame as changed and assigning the bar fill
    // anew. It comes before the callback, which may still set another state.
    c.options->frameState = kStateDrawn;
    // The callback sees computed data and can change the records before the prepare pass acts on
    // them.
    if (afterCompute) afterCompute(c);
    if (run(render::kPassPrepare) == 0) run(render::kPassDraw);
}

}  // namespace charts::scatter
