// The compute step of the scatter engine.
#include "charts/scatter/scatter_setup_internal.h"

#include <initializer_list>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "model/current_matrix.h"
#include "model/data_template.h"
#include "render/axis_scaling.h"
#include "render/chart_type.h"
#include "render/scale_tick_labels.h"
#include "util/memory.h"

namespace charts::scatter {

namespace {

// Prepares a scatter chart for drawing: it reads counts and data bounds from the data model,
// builds the subgroup arrays with their defaults, and then scales and titles both axes.
// ScatterCompute runs the steps in that order, because the axes need the bounds and the variable
// count that ScatterScanData leaves in the type block. The header's errorCode links the steps:
// each stage stops when it is set, so it must be 0 on entry. The two axes share their scaling and
// title code through templates.
constexpr double kNoMinimum = 1e38;
constexpr double kEdgeFraction = 0.05;  // of an increment: points never sit on the frame
constexpr int32_t kTitleLength = 72;

// The fit options of a new scatterplot.
void FitOptionsSetUp(ScatterFitOptionsRec& f) {
    f.smoother = 0;
    f.curveParam = 2;
    f.lowessPercent = 500;
    f.lowessIterations = 3;
    f.polyFit = 1;
    f.throughOrigin = 0;
    f.degree = 1;
    f.bandKind = 1;
    f.ciPercent = 950;
    f.bandsShown = 0;
}

// Extends lo..hi by the column's values (the system-missing mark excluded).
void Extend(int32_t column, double missing, double* lo, double* hi) {
    double mx = 0, mn = 0;
    model::DataColumnMinMax(column, &mx, &mn);
    // Each bound is tested by itself, and a column without usable values leaves lo and hi as they
    // were. ScatterScanData relies on this to recognise a direction without data.
    if (mn != missing && std::isfinite(mn)) *lo = std::min(*lo, mn);
    if (mx != missing && std::isfinite(mx)) *hi = std::max(*hi, mx);
}

// The data bounds of one direction; 0 and 1 when no value came.
void BoundsOrUnit(double* lo, double* hi) {
    // Crossed bounds mean that Extend took nothing in. A single value gives lo == hi and is left
    // for the scaling to handle.
    if (*lo > *hi) {
        *lo = 0;
        *hi = 1;
    }
}

// The two axis records keep their data bounds in different fields; these overloads let the
// ScaleAxis template serve both.
float& DataMin(ScaleAxisRec& a) { return a.datamin; }
float& DataMax(ScaleAxisRec& a) { return a.datamax; }
float& DataMin(HorizAxisRec& a) { return a.hextra[0]; }
float& DataMax(HorizAxisRec& a) { return a.hextra[1]; }

// The scaling shared by the two axes.
template <typename Axis>
void ScaleAxis(Axis& axis, int16_t templateAxis, double lo, double hi, ChartHeaderRec& header) {
    DataMin(axis) = static_cast<float>(lo);
    DataMax(axis) = static_cast<float>(hi);
    float a = 0, b = 0, inc = 0;
    if (render::ScaleFromBounds(templateAxis, lo, hi, &a, &b, &inc) == 0) {
        // On 0 the limits and increment are taken over as they came, without the widening of the
        // other branch.
        axis.smin = a;
        axis.smax = b;
        axis.sinc = inc;
        axis.labfmt1 = render::ScaleDecimalsOf(inc);
    } else {
        double low = lo, high = hi;
        // With lo = 10, a = 10 and inc = 5, near is 0.25 and low becomes 9.75; with hi = 99.9 and
        // b = 100, high becomes 100.15. The nice range is then sought for the widened bounds,
        // which keeps points off the frame.
        const double near = kEdgeFraction * inc;
        if (std::fabs(lo - a) < near) low = std::min(static_cast<double>(a), lo - near);
        if (std::fabs(b - hi) < near) high = std::max(static_cast<double>(b), hi + near);
        render::ScaleNiceRange(low, high, &axis.smin, &axis.smax, &axis.sinc, &axis.labfmt1);
    }
    axis.sminor = axis.sinc;
    int32_t status = 0;
    // The labels are built from the final limits and increment, so this must follow both branches.
    render::ScaleTickLabels(axis.smin, axis.smax, axis.sinc, axis.labfmt1, axis.leadch, axis.trailch, axis.scalefactor,
                            axis.labfmt2, &axis.labtext, &axis.labbytes, &axis.labcount, &status);
    if (status != 0) header.errorCode = status;
}

// A new 73-byte title of at most 72 characters of the text (which is freed); no text, no title.
template <typename Axis>
void SetTitle(Axis& axis, char* text, ChartHeaderRec& header) {
    util::MemFree(axis.ttltext);
    axis.ttltext = static_cast<char*>(util::MemAlloc(kTitleLength + 1));
    axis.ttllen = 0;
    if (!axis.ttltext) {
        // The function owns the text from the call on, so it is released on this path as well.
        util::MemFree(text);
        header.errorCode = kScatterErrorNoMemory;
        return;
    }
    std::memset(axis.ttltext, 0, kTitleLength + 1);
    if (text) {
        // A text of 80 characters is cut to 72. The buffer was zeroed with one byte to spare, so
        // the copy stays terminated.
        const size_t n = std::min<size_t>(std::strlen(text), kTitleLength);
        std::memcpy(axis.ttltext, text, n);
        axis.ttllen = static_cast<int32_t>(n);
    }
    util::MemFree(text);
}

}  // namespace

void ScatterCompute(ScatterTypeBlockRec& block, ScaleAxisRec& xAxis, HorizAxisRec& yAxis, ChartHeaderRec& header,
                    ChartOptionsRec& options, ChartExtraRec& extra) {
    ScatterSetupBlock(block, header, options, extra);
    // After a failed setup the bounds may not be filled in, so the axes must not be scaled.
    if (header.errorCode != 0) return;
    ScatterScaleX(block, xAxis, header, extra);
    if (header.errorCode != 0) return;
    ScatterScaleY(block, yAxis, header, extra);
}

void ScatterSetupBlock(ScatterTypeBlockRec& b, ChartHeaderRec& header, ChartOptionsRec& options,
                       ChartExtraRec& extra) {
    extra.xScaleType = extra.yScaleType = 1;
    header.orientation = 1;
    b.curveResolution = 4;
    ScatterScanData(b, extra, header);
    if (header.errorCode != 0) return;
    const int16_t weights = model::DmGetCaseWeightStatus();
    // Only statuses 2 to 4 are kept as a weight mode, anything else becomes 0. The sunflower
    // binning later passes this mode on when it asks for a case weight.
    b.weightMode = weights >= 2 && weights <= 4 ? weights : 0;
    if (b.groupsSplit != 0)
        b.groupCount = b.categoryCount;
    else
        b.groupCount = header.chartType == render::ChartType::ScatterMatrix ? 1 : b.variableCount / 2;
    // There is one record more than there are groups: 3 categories give 4 records, 6 variables
    // form 3 pairs and also give 4, and a matrix panel has 2.
    b.recordCount = b.groupCount + 1;
    int32_t failed = 0;
    ScatterAllocSubgroups(&b.recordCount, &failed, b, header);
    // Nothing below may run without the arrays, as it writes through their pointers unchecked.
    if (failed != 0 || header.errorCode != 0 || !ScatterRecordsPresent(b) || !b.fitOptions) return;
    FitOptionsSetUp(*b.fitOptions);
    b.showRSquare = b.fitWhole = b.fitGroups = b.groupsMerged = b.meanWhole = b.meanGroups = 0;
    ScatterLabelGroupDefaults(b);
    ScatterCycleSubgroupStyles(b.recordCount, b.markerStyles, b.groupsSplit);
    // Must come before ScatterSubgroupDefaults, which resets every field of a record except this
    // symbol.
    ScatterCycleSubgroupMarkers(&options, &b.recordCount, &failed, b, nullptr);
    // Lines start with the same colours and patterns as the markers of their group, but in an
    // array of their own, so they can be changed separately.
    std::copy(b.markerStyles, b.markerStyles + b.recordCount, b.lineStyles);
    b.bandsOn = b.fitLineOn = 0;
    ScatterSunflowerDefaults(b);
    std::fill(b.fitResults, b.fitResults + b.recordCount, ScatterFitResultRec{});
    std::fill(b.fitKinds, b.fitKinds + b.recordCount, 0);
    ScatterSubgroupDefaults(b);
    b.optionsState = b.groupsState = b.pointsState = b.legendState = b.labelsState = b.fitsState = b.linesState =
        b.auxState = b.meanState = b.weightState = 1;
}

void ScatterScanData(ScatterTypeBlockRec& b, ChartExtraRec& e, ChartHeaderRec& header) {
    // The cursors must be back at the start, because the loop over the pairs takes its variables
    // from DmNextRow and DmNextColumn.
    model::DmResetCaseCursor();
    model::DmResetRowColumnLayerCursors();
    double missing = 0;
    model::DmGetSystemMissing(&missing);
    const bool panel = header.chartType == render::ChartType::ScatterMatrix;
    e.variableCount = model::DmTotalDimensionCount();
    if (e.variableCount < 0) {
        header.errorCode = kScatterErrorData;
        return;
    }
    // A panel counts as two variables whatever the matrix holds, so its axes get variable names
    // instead of the row and column titles.
    b.variableCount = panel ? 2 : e.variableCount;
    // No variable, no case or no group is a chart with nothing to draw: it stops with that error
    // rather than drawing empty axes (a matrix's panel keeps its unit axes).
    if (e.variableCount == 0) {
        if (!panel) header.errorCode = kErrorNoCommonCase;
        return;
    }
    // An odd variable is left over: 5 give 2 pairs, and 1 gives none, in which case no column is
    // read and the unit axes remain.
    e.pairCount = e.variableCount / 2;
    const int32_t cases = model::DmCaseCount();
    if (cases < 0) {
        header.errorCode = kScatterErrorData;
        return;
    }
    b.caseCount = e.caseCount = cases;
    if (cases == 0) {
        if (!panel) header.errorCode = kErrorNoCommonCase;
        return;
    }
    const int32_t control = model::DmGetControlVariable();
    // Outside a matrix, a control variable splits the points only when there is at most one pair;
    // four variables make two pairs and turn the split off.
    const bool split = model::DmGetControlVariableStatus() == 2 && control != -1 && !(!panel && e.pairCount > 1);
    if (split) {
        e.controlVariable = control;
        e.splitByGroups = b.groupsSplit = 1;
        const int32_t categories = model::DmGetControlCategoryCount();
        if (categories < 0) {
            header.errorCode = kScatterErrorData;
            return;
        }
        b.categoryCount = e.categoryCount = categories;
        if (categories == 0) {
            if (!panel) header.errorCode = kErrorNoCommonCase;
            return;
        }
    } else {
        b.groupsSplit = e.splitByGroups = 0;
        e.currentGroup = 0;
    }
    const int32_t names = model::DmGetNameVariable();
    e.hasNames = model::DmGetNameVariableStatus() == 2 && names != -1 ? 1 : 0;
    b.nameVariable = e.hasNames ? names : 0;
    e.nameVariableId = e.hasNames ? names : -2;
    b.showLabels = e.hasNames;
    // The bounds start crossed, so the first usable value replaces both, and a direction without
    // values can still be told by lo > hi.
    double xLo = kNoMinimum, xHi = -kNoMinimum, yLo = kNoMinimum, yHi = -kNoMinimum;
    if (panel) {
        // A panel's two variables are not chosen here; the caller must have put them into the
        // extra record.
        Extend(e.xVariable, missing, &xLo, &xHi);
        Extend(e.yVariable, missing, &yLo, &yHi);
    } else {
        for (int32_t p = 0; p < e.pairCount; ++p) {
            const int32_t x = model::DmNextRow();
            const int32_t y = model::DmNextColumn();
            if (x < 0 || y < 0) {
                header.errorCode = kScatterErrorData;
                return;
            }
            Extend(x, missing, &xLo, &xHi);
            Extend(y, missing, &yLo, &yHi);
            // Only a single pair has ids worth keeping. With several pairs they stay unset here,
            // and the titles come from the data's row and column titles.
            if (split || e.pairCount == 1) {
                e.xVariable = x;
                e.yVariable = y;
            }
        }
    }
    // Pairs without a value in either direction have nothing to draw (one empty direction, a
    // single variable or a matrix's empty panel keep the unit axis); values beyond the axis records fail the
    // chart rather than draw a wrong axis.
    if (!panel && e.pairCount > 0 && xLo > xHi && yLo > yHi) {
        header.errorCode = kErrorNoCommonCase;
        return;
    }
    // The axis records hold floats, so a range too large for them is refused before ScaleAxis
    // casts it. Directions still crossed have no values and are passed over.
    if ((xLo <= xHi && !render::ScaleRangeFitsFloat(xLo, xHi)) || (yLo <= yHi && !render::ScaleRangeFitsFloat(yLo, yHi))) {
        header.errorCode = kScatterErrorData;
        return;
    }
    // Has to come after the checks above, since it replaces the crossed bounds they look for.
    BoundsOrUnit(&xLo, &xHi);
    BoundsOrUnit(&yLo, &yHi);
    b.xDataMin = xLo;
    b.xDataMax = xHi;
    b.yDataMin = yLo;
    b.yDataMax = yHi;
}

void ScatterScaleX(ScatterTypeBlockRec& b, ScaleAxisRec& axis, ChartHeaderRec& header, ChartExtraRec& extra) {
    ScaleAxis(axis, model::kAxisX, b.xDataMin, b.xDataMax, header);
    // A scaling error leaves the axis without a new title and makes ScatterCompute stop before the
    // y axis.
    if (header.errorCode != 0) return;
    ScatterAxisTitleX(b, axis, header, extra);
}

void ScatterScaleY(ScatterTypeBlockRec& b, HorizAxisRec& axis, ChartHeaderRec& header, ChartExtraRec& extra) {
    ScaleAxis(axis, model::kAxisY, b.yDataMin, b.yDataMax, header);
    if (header.errorCode != 0) return;
    ScatterAxisTitleY(b, axis, header, extra);
}

void ScatterAxisTitleX(ScatterTypeBlockRec& b, ScaleAxisRec& axis, ChartHeaderRec& header, ChartExtraRec& extra) {
    // Up to two variables, the axis is named after its own variable, and an unset id gives an
    // empty title. SetTitle frees whatever text is passed on.
    char* text = b.variableCount <= 2 ? (extra.xVariable >= 0 ? model::DmGetVariableName(extra.xVariable) : nullptr)
                                      : model::DmGetRowTitleRaw();
    SetTitle(axis, text, header);
}

void ScatterAxisTitleY(ScatterTypeBlockRec& b, HorizAxisRec& axis, ChartHeaderRec& header, ChartExtraRec& extra) {
    // Follows the same choice as the x axis, with the y variable and the column title.
    char* text = b.variableCount <= 2 ? (extra.yVariable >= 0 ? model::DmGetVariableName(extra.yVariable) : nullptr)
                                      : model::DmGetColumnTitleRaw();
    SetTitle(axis, text, header);
}

}  // namespace charts::scatter
