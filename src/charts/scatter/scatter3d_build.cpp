// The pass driver and the data pass of the 3-D scatterplot.
#include "charts/scatter/scatter3d_build.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "charts/plot3d/plot3d_axis_draw.h"
#include "charts/plot3d/plot3d_axis_scale.h"
#include "charts/scatter/scatter3d_draw_internal.h"
#include "charts/scatter/scatter_records_internal.h"
#include "charts/scatter/scatter_subgroups_internal.h"
#include "model/current_matrix.h"
#include "model/matrix_handles.h"
#include "render/axis_scaling.h"
#include "render/chart_frame.h"
#include "render/component_passes.h"
#include "render/data_pass.h"
#include "render/legend_record.h"
#include "render/plot_layout.h"
#include "render/title_block.h"
#include "util/hooks.h"
#include "util/memory.h"

namespace charts::scatter {

namespace {

using render::ChartContextRec;
using render::ScaleAxisRec;
using render::ScatterTypeBlockRec;

// Runs the 3-D scatterplot's release, compute, prepare and draw passes, chosen by the pass code in
// the chart header. The build entry loads the chart into the shared current context, points it at
// this working type block, runs one pass and copies the results back. Compute gathers ranges,
// groups, scales and titles; prepare refreshes the axes and picks the legend entries; draw lays
// out the cube and paints it. Steps report failure through the header's error code, which callers
// test before going on. Because the context and this block are shared, builds must not overlap or
// nest.
render::ChartTypeBlockRec g_workBlock{};

// Start value of the range search, used with both signs. A minimum still above its maximum
// afterwards means that no value was found in that direction.
constexpr double kNoMinimum = 1e38;
constexpr double kRangeWidening = 0.05;
constexpr double kIsotropicWidening = 0.03;
constexpr int16_t kTemplateItems[3] = {15, 14, 18};  // the data template's x, y and z axes
constexpr int32_t kLayoutTooLow = 12, kLayoutTooNarrow = 13;

ScatterTypeBlockRec& Block(ChartContextRec& c) { return c.typeBlock->scatter; }

// Clears the abort status alone; the error code stays for the caller to see.
void StopClean(ChartContextRec& c) { c.extra->abortStatus = 0; }

void CopyScaleTypes(ChartContextRec& c) {
    c.extra->xScaleType = c.axes3d[0].scaletype;
    c.extra->yScaleType = c.axes3d[1].scaletype;
    c.extra->zScaleType = c.axes3d[2].scaletype;
}

void RunRelease(ChartContextRec& c) {
    render::PassRelease(c);
    scatter::ScatterReleaseSegments(Block(c));
    // The segments are released regardless, but the subgroup arrays are kept when an error has
    // been raised during this pass.
    if (c.header->errorCode == 0) scatter::ScatterFreeSubgroups(Block(c));
}

// One scale over the three axes: the common data range 3 % wider at each end, made nice.
void IsotropicScale(ChartContextRec& c) {
    double lo = c.axes3d[0].datamin, hi = c.axes3d[0].datamax;
    for (int k = 1; k < 3; ++k) {
        lo = std::min<double>(lo, c.axes3d[k].datamin);
        hi = std::max<double>(hi, c.axes3d[k].datamax);
    }
    // With axis data of 0 to 10, 5 to 20 and -10 to 5 the common range is -10 to 20, d is 0.9, and
    // the scale is chosen for -10.9 to 20.9.
    const double d = (hi - lo) * kIsotropicWidening;
    ScaleAxisRec& x = c.axes3d[0];
    render::ScaleNiceRange(lo - d, hi + d, &x.smin, &x.smax, &x.sinc, &x.labfmt1);
    for (int k = 0; k < 3; ++k) {
        ScaleAxisRec& a = c.axes3d[k];
        // For k = 0 this copies the x axis onto itself; the loop still has to visit it for the
        // minor step and the range state.
        a.smin = x.smin, a.smax = x.smax, a.sinc = x.sinc, a.labfmt1 = x.labfmt1;
        a.sminor = a.sinc;
        a.rangestate = render::kStateRecompute;
    }
}

void RunCompute(ChartContextRec& c) {
    for (int k = 0; k < 3; ++k) plot3d::Plot3dAxisReset(c.axes3d[k]);
    render::LegendRecClearKeys(*c.legend);
    scatter::ScatterOptionsDefaults(Block(c), c.extra);
    render::ChartOptionsSetDefaults(*c.options);
    // Set after the option defaults, so that the frame stays on whatever they write.
    c.options->innerFrameShown = 1;
    c.header->layoutFlag = c.header->layoutState = 1;
    Plot3dScatterDataPass(c);
    if (c.header->errorCode != 0) return StopClean(c);
    render::ChartDataPass(c);
    // Comes last because it reads the data ends stored by the data pass and replaces the separate
    // scales made there.
    if (c.options->isotropicFlag != 0) IsotropicScale(c);
}

void RunPrepare(ChartContextRec& c) {
    render::ChartOptionsResetState(*c.options);
    for (int k = 0; k < 3; ++k) {
        plot3d::Plot3dAxisRefresh(c.axes3d[k], &c.header->errorCode);
        // The first axis that fails ends the pass, so the legend entries are not rebuilt from a
        // half refreshed set of axes.
        if (c.header->errorCode != 0) return StopClean(c);
    }
    Plot3dScatterLegendEntries(c);
}

void RunDraw(ChartContextRec& c) {
    const double* m = kScatter3dMargins;
    render::LayoutChart(m[0], m[1], m[2], m[3], m[4], m[5], c, 1);
    // The cube is cut from the plot rectangle that the layout call has just filled, so these two
    // steps cannot change places.
    Plot3dScatterLayOutCube(*c.layout);
    Plot3dScatterMarkChanged(c);
    Plot3dScatterDraw(c);
    // Lowered only after Plot3dScatterMarkChanged has read it. Set earlier, a changed layout would
    // no longer mark the points, labels and lines for drawing.
    c.header->layoutState = render::kStateDrawn;
    if (c.header->errorCode != 0) return StopClean(c);
    const int32_t status = c.layout->layoutStatus;
    // These two statuses go out as a notice and leave the error code at 0; other layout statuses
    // are not passed on.
    if (status == kLayoutTooLow || status == kLayoutTooNarrow) c.header->noticeCode = status;
}

// A fresh 81-byte title holding at most 80 characters of the name (which is freed).
bool SetTitle(ScaleAxisRec& a, char* name) {
    util::MemFree(a.ttltext);
    a.ttllen = 0;
    a.ttltext = static_cast<char*>(util::MemAlloc(kScatter3dTitleLength + 1));
    // On failure the axis is left with a null title of length 0, and the name is freed here too,
    // since the function owns it on both paths.
    if (!a.ttltext) {
        util::MemFree(name);
        return false;
    }
    std::memset(a.ttltext, 0, kScatter3dTitleLength + 1);
    if (name) {
        // A 95-character name is cut to 80, and the zeroed last byte ends the text. A null name
        // gives an empty title rather than a null pointer.
        const size_t n = strnlen(name, kScatter3dTitleLength);
        std::memcpy(a.ttltext, name, n);
        a.ttllen = static_cast<int32_t>(n);
    }
    util::MemFree(name);
    return true;
}

void RangesFailed(ChartContextRec& c) {
    // The header gets the general chart error while the report carries the data error, so the two
    // numbers differ on purpose of use. NothingToDraw sets its code without a report.
    c.header->errorCode = kScatter3dChartError;
    util::ChartReportError(kScatter3dDataError);
}

void NothingToDraw(ChartContextRec& c) { c.header->errorCode = kScatter3dNothingToDraw; }

}  // namespace

void Plot3dScatterBuild(ChartContextRec& context) {
    if (!context.header || !context.typeBlock) return;
    // The data calls of the passes take no matrix argument, so the chart's own matrix has to be
    // current before the pass starts.
    model::DmSetCurrentMatrixHandle(context.dataMatrix);
    render::ChartContextLoad(context);
    ChartContextRec& work = render::CurrentChartContext();
    // The pass works on a copy of the type block; its changes reach the chart's block when the
    // copy is assigned back after the save.
    g_workBlock.scatter = context.typeBlock->scatter;
    work.typeBlock = &g_workBlock;
    Plot3dScatterPhase(work);
    render::ChartContextSave(context);
    context.typeBlock->scatter = g_workBlock.scatter;
    // The chart's block now holds the results, including any pointers, so the working copy is
    // cleared to leave no second set behind for the next build.
    g_workBlock = render::ChartTypeBlockRec{};
    work.typeBlock = nullptr;
}

void Plot3dScatterPhase(ChartContextRec& c) {
    // A missing record is reported with the same code as an unknown pass. The header may be the
    // missing one, so no error code is stored.
    if (!c.header || !c.extra || !c.typeBlock || !c.axes3d || !c.layout || !c.legend || !c.options || !c.textBlock) {
        util::ChartReportError(kScatter3dUnknownPass);
        return;
    }
    // Each pass starts without an error; a failure of the pass before must be read by the caller
    // before the next one runs.
    c.header->errorCode = 0;
    c.extra->abortStatus = 0;
    switch (c.header->passCode) {
        case render::kPassRelease: RunRelease(c); break;
        case render::kPassCompute: RunCompute(c); break;
        case render::kPassPrepare: RunPrepare(c); break;
        case render::kPassDraw: RunDraw(c); break;
        default: util::ChartReportError(kScatter3dUnknownPass); break;
    }
}

void Plot3dScatterInitAxes(ChartContextRec& c) {
    render::TextBlockInitDefaults(*c.textBlock, c.header->chartType);
    if (c.header->errorCode != 0) return;
    for (int k = 0; k < 3; ++k) {
        // Positions run from 1 to 3 and are set first, so that the defaults call, which gets only
        // the record, can already find the axis's place in it.
        c.axes3d[k].axpos3d = k + 1;
        plot3d::Plot3dAxisSetDefaults(c.axes3d[k]);
    }
    render::LegendRecSetDefaults(*c.legend, c.header->chartType);
    if (c.header->errorCode == 0) c.header->chartState = render::kStateToDraw;
}

void Plot3dScatterInitRanges(ChartContextRec& c) {
    ScatterTypeBlockRec& b = Block(c);
    render::ChartExtraRec& e = *c.extra;
    double missing = 0;
    model::DmGetSystemMissing(&missing);
    // The walk below takes the next row, column and layer, so the cursors must be back at the
    // start or it would begin in the middle.
    model::DmResetCaseCursor();
    model::DmResetRowColumnLayerCursors();
    double lo[3] = {kNoMinimum, kNoMinimum, kNoMinimum}, hi[3] = {-kNoMinimum, -kNoMinimum, -kNoMinimum};
    const int32_t dims = model::DmTotalDimensionCount();
    // Whole triples are counted: 7 dimensions give 2 and leave one over, while 2 dimensions give 0
    // and fail.
    if (dims < 0 || dims / 3 <= 0) return RangesFailed(c);
    e.dimensionCount = dims;
    e.tripleCount = dims / 3;
    const int32_t cases = model::DmCaseCount();
    if (cases <= 0) return RangesFailed(c);
    e.caseCount = b.caseCount = cases;
    const int32_t control = model::DmGetControlVariable();
    // Grouping needs both a status of 2 and a variable index. It reduces the chart to one triple,
    // whose groups are the categories of the control variable; without it each triple is a group.
    if (model::DmGetControlVariableStatus() == 2 && control != -1) {
        e.grouped = 1;
        e.tripleCount = 1;
        e.controlVariable = control;
        const int32_t categories = model::DmGetControlCategoryCount();
        if (categories <= 0) return RangesFailed(c);
        e.categoryCount = b.categoryCount = categories;
    } else {
        e.grouped = 0;
        e.currentCategory = 0;
    }
    b.groupsSplit = e.grouped;
    const int32_t name = model::DmGetNameVariable();
    const bool names = model::DmGetNameVariableStatus() == 2 && name != -1;
    e.labelsAvailable = names ? 1 : 0;
    e.nameVariable = b.nameVariable = names ? name : 0;
    b.showLabels = e.labelsAvailable;
    b.variableCount = dims;
    int32_t columns[3] = {0, 0, 0};
    for (int32_t t = 0; t < e.tripleCount; ++t) {
        columns[0] = model::DmNextRow();
        columns[1] = model::DmNextColumn();
        columns[2] = model::DmNextLayer();
        for (int k = 0; k < 3; ++k) {
            if (columns[k] < 0) return RangesFailed(c);
            double mx = 0, mn = 0;
            model::DataColumnMinMax(columns[k], &mx, &mn);
            // A column without a valid extreme gives the system-missing value, which must not
            // enter the range. Columns of several triples widen the same three ranges.
            if (mn != missing) lo[k] = std::min(lo[k], mn);
            if (mx != missing) hi[k] = std::max(hi[k], mx);
        }
    }
    // A data set without a value in any direction has nothing to draw (an empty direction alone
    // keeps the unit axis); values beyond the axis records fail the chart rather than draw a
    // wrong axis.
    if (lo[0] > hi[0] && lo[1] > hi[1] && lo[2] > hi[2]) return NothingToDraw(c);
    for (int k = 0; k < 3; ++k) {
        // The fit test skips empty directions, whose start values are no data. The next line then
        // gives them 0 to 1, so points with x and y but no z values still get a z axis.
        if (lo[k] <= hi[k] && !render::ScaleRangeFitsFloat(lo[k], hi[k])) return RangesFailed(c);
        if (lo[k] > hi[k]) lo[k] = 0, hi[k] = 1;
    }
    b.xDataMin = lo[0], b.xDataMax = hi[0];
    b.yDataMin = lo[1], b.yDataMax = hi[1];
    b.zDataMin = lo[2], b.zDataMax = hi[2];
    // With several triples these are the columns of the last one; the axis titles use them only
    // when there is a single triple.
    e.xColumn = columns[0], e.yColumn = columns[1], e.zColumn = columns[2];
}

void Plot3dScatterDataPass(ChartContextRec& c) {
    ScatterTypeBlockRec& b = Block(c);
    render::ChartExtraRec& e = *c.extra;
    render::ChartHeaderRec& h = *c.header;
    Plot3dScatterInitAxes(c);
    if (h.errorCode != 0) return;
    for (int k = 0; k < 3; ++k) c.axes3d[k].qaxline = 1;
    h.orientation = 1;
    b.curveResolution = 4;  // the 3-D scatterplot's code
    Plot3dScatterInitRanges(c);
    CopyScaleTypes(c);
    if (h.errorCode != 0 || e.abortStatus == 2) return;
    const int16_t weights = model::DmGetCaseWeightStatus();
    // Weight statuses 2 to 4 are kept and other values become 0.
    b.weightMode = weights >= 2 && weights <= 4 ? weights : 0;
    if (e.grouped != 0) {
        b.groupCount = e.categoryCount;
    } else {
        b.groupCount = e.dimensionCount / 3;
        c.legend->spare0 = 0;
    }
    // One record more than there are groups: record 0 stands for the whole and the groups begin at
    // 1, as the legend entries number them. Three groups need four records.
    b.recordCount = b.groupCount + 1;
    int32_t failed = 0;
    scatter::ScatterAllocSubgroups(&b.recordCount, &failed, b, h);
    if (failed != 0 || !scatter::ScatterRecordsPresent(b)) {
        h.errorCode = kScatter3dChartError;
        return;
    }
    c.options->optionsTag = 8;
    scatter::ScatterCycleSubgroupStyles(b.recordCount, b.markerStyles, b.groupsSplit);
    // Lines start with the markers' styles, so this copy must follow the style cycling and precede
    // the linking.
    std::memcpy(b.lineStyles, b.markerStyles, sizeof(render::StyleItemRec) * static_cast<size_t>(b.recordCount));
    scatter::ScatterCycleSubgroupMarkers(c.options, &b.recordCount, &failed, b, c.legend);
    b.noLegend = 0;
    scatter::ScatterLabelGroupDefaults(b);
    scatter::ScatterSubgroupDefaults(b);
    scatter::ScatterLinkSubgroupStyles(&b.recordCount, b);
    // Points, lines and labels are queued for drawing, while the parts in the list below start as
    // already drawn.
    b.pointsState = b.linesState = b.labelsState = render::kStateToDraw;
    for (int32_t* s : {&b.optionsState, &b.groupsState, &b.fitsState, &b.auxState, &b.meanState, &b.legendState})
        *s = render::kStateDrawn;
    const double mins[3] = {b.xDataMin, b.yDataMin, b.zDataMin}, maxs[3] = {b.xDataMax, b.yDataMax, b.zDataMax};
    for (int k = 0; k < 3; ++k) {
        ScaleAxisRec& a = c.axes3d[k];
        a.datamin = static_cast<float>(mins[k]);
        a.datamax = static_cast<float>(maxs[k]);
        // Each end is moved out by 5 percent of the range: data from 0 to 100 asks for a scale
        // over -5 to 105. When the ends are equal, d is 0 and the bounds stay equal.
        const double d = (maxs[k] - mins[k]) * kRangeWidening;
        render::ScaleFromBounds(kTemplateItems[k], mins[k] - d, maxs[k] + d, &a.smin, &a.smax, &a.sinc);
        a.labfmt1 = render::ScaleDecimalsOf(a.sinc);
        a.sminor = a.sinc;
    }
    for (int k = 0; k < 3; ++k) {
        plot3d::Plot3dAxisBuildLabels(c.axes3d[k], h);
        if (h.errorCode != 0) return;
    }
    Plot3dScatterAxisTitles(c);
    if (h.errorCode != 0) return;
    scatter::ScatterBuildSubgroups(b, *c.legend, h);
    b.showSpikes = 0;
    b.spikeMode = 0;
    // Uses the y axis's scale minimum, so it has to come after the loop that chooses the scales.
    b.floorValue = c.axes3d[1].smin;
    b.annotationTextState = render::kStateToDraw;
    b.annotationState2 = render::kStateDrawn;
    // The error returns above skip this line, so a failed axis or title step does not set the
    // flag.
    h.computedFlag = 1;
}

void Plot3dScatterAxisTitles(ChartContextRec& c) {
    const render::ChartExtraRec& e = *c.extra;
    const int32_t columns[3] = {e.xColumn, e.yColumn, e.zColumn};
    for (int k = 0; k < 3; ++k) {
        // With several triples one axis serves several variables, so no single name fits and the
        // title is left empty. SetTitle frees the name.
        char* name = e.tripleCount == 1 ? model::DmGetVariableName(columns[k]) : nullptr;
        if (!SetTitle(c.axes3d[k], name)) {
            c.header->errorCode = kScatter3dChartError;
            return;
        }
    }
}

void Plot3dScatterMarkChanged(ChartContextRec& c) {
    ScatterTypeBlockRec& b = Block(c);
    // Points, labels and lines are marked together, as a new layout, range or scale type moves
    // them alike.
    auto mark = [&b] { b.pointsState = b.labelsState = b.linesState = render::kStateToDraw; };
    if (c.header->layoutState == render::kStateToDraw) mark();
    int32_t* scaleTypes[3] = {&c.extra->xScaleType, &c.extra->yScaleType, &c.extra->zScaleType};
    for (int k = 0; k < 3; ++k) {
        const ScaleAxisRec& a = c.axes3d[k];
        if (a.rangestate == render::kStateToDraw) mark();
        // A changed scale type is also copied to the extra record, which otherwise keeps the type
        // taken during the compute pass.
        if (a.typestate == render::kStateToDraw) {
            mark();
            *scaleTypes[k] = a.scaletype;
        }
    }
    // The cursor knows whether a name variable exists: its index may be 0.
    if (c.extra->labelsAvailable == 0) b.showLabels = 0;
}

void Plot3dScatterLegendEntries(ChartContextRec& c) {
    ScatterTypeBlockRec& b = Block(c);
    render::LegendRec& l = *c.legend;
    // Orientation 0 is turned into 1 and the chart state raised.
    if (c.header->orientation == 0) {
        c.header->orientation = 1;
        c.header->chartState = render::kStateToDraw;
    }
    int32_t count = 0, first = 1;
    // More than two records means at least two groups; a single group gets no legend. With three
    // groups the map becomes 1, 2, 3; with a fit or mean line for the whole it is 0, 1, 2, 3; with
    // merged groups just 0.
    if (b.noLegend == 0 && b.recordCount > 2) {
        count = b.groupCount;
        if (b.groupsSplit != 0 && b.groupsMerged != 0) {
            count = 1, first = 0;
        } else if (b.groupsSplit != 0 && (b.fitWhole != 0 || b.meanWhole != 0)) {
            count = b.recordCount, first = 0;
        }
    }
    // Never writes past the map; without a map the count is 0 and the loop does nothing.
    count = std::min(count, l.itemMap ? l.itemMapCount : 0);
    for (int32_t i = 0; i < count; ++i) l.itemMap[i] = first + i;
    l.shownItems = count;
    for (int32_t* s : {&b.pointsState, &b.labelsState, &b.linesState})
        if (*s == render::kStateRecompute) *s = render::kStateToDraw;
}

void Plot3dScatterLayOutCube(render::PlotLayoutRec& l) {
    // Must come before the width is taken, because it moves the left edge when the plot starts
    // flush with the window.
    if (l.plotX0 == l.winX0) l.plotX0 += kScatter3dFlushLeftRoom;
    const float w = l.plotX1 - l.plotX0, h = l.plotY1 - l.plotY0;
    if (w > h) {
        // The camera looks at the box's centre wherever it stands, so the square keeps the
        // area's right edge: the legend column begins there, outside the plot's frame.
        l.plotX0 += w - h;
    } else if (h > w) {
        // A tall area is trimmed equally at both ends: 300 wide by 400 high loses 50 at each. A
        // wide one of 400 by 300 instead moves its left edge by 100.
        l.plotY0 += (h - w) / 2;
        l.plotY1 -= (h - w) / 2;
    }
    const float side = std::min(w, h);
    // The depth starts at 0 or above and gets the same length as the square's side, which makes
    // the box a cube.
    l.plot3dLow = std::max(l.plot3dLow, 0.0f);
    l.plot3dHigh = l.plot3dLow + side;
}

}  // namespace charts::scatter
