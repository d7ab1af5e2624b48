// The scatterplot matrix's records, compute and prepare passes, and pass driver.
#include "charts/scatter/smatrix_builder_internal.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "charts/scatter/scatter_setup_internal.h"
#include "charts/scatter/scatter_subgroups_internal.h"
#include "model/current_matrix.h"
#include "render/chart_type.h"
#include "render/component_passes.h"
#include "render/data_pass.h"
#include "render/horiz_axis_draw.h"
#include "render/scale_axis_draw.h"
#include "render/scale_tick_labels.h"
#include "render/segment_parts.h"
#include "util/block_limit.h"
#include "util/hooks.h"
#include "util/memory.h"

namespace charts::scatter {

namespace {

using render::HorizAxisRec;
using render::ScaleAxisRec;

// Used inside the compute pass to tell bad data from lack of memory. SmatrixRunPhase picks the
// reported error by it and then replaces it with the common code.
constexpr int32_t kMatrixErrorData = 10;
constexpr int32_t kNameLength = 20;
constexpr int32_t kPanelLabelSize = 6;
// Four intervals give five labels, counting both ends of the scale.
constexpr int32_t kMostCellIntervals = 4;
constexpr int32_t kCellLabelSize = 6;

// A zeroed block of count elements of T from the engine pool; null beyond 65000 bytes.
template <class T>
T* NewArray(int64_t count) {
    // A count below 1 also answers null, so callers see it as a failed allocation. The zeroing
    // matters for arrays of pointers: after a partial failure SmatrixFree skips the null cells.
    if (count < 1 || !util::FitsInBlock(count, sizeof(T))) return nullptr;
    T* p = static_cast<T*>(util::MemAlloc(static_cast<size_t>(count) * sizeof(T)));
    if (p) std::memset(static_cast<void*>(p), 0, static_cast<size_t>(count) * sizeof(T));
    return p;
}

template <class T>
void FreeArray(T** cell) {
    util::MemFree(*cell);
    *cell = nullptr;
}

// The matrix settings shared by the axes of the columns and the rows.
void MatrixAxisSettings(render::ScaleAxisFields& a) {
    // These settings overwrite what the axis defaults put in, so they must be applied after them.
    // Type 1 is also what lets CoarsenScale act, as it leaves type 2 alone.
    a.scaletype = 1;
    a.axlstyle = {1, 0, 0, 1, 1};
    a.qaxline = 1;
    a.laborient = 4;
    a.labfmt2 = 1;
    a.labfmt1 = 0;
    a.scalefactor = 1.0f;
    a.gridstyle = {1, 0, 0, 1, 1};
    a.qgrid = 0;
    a.tickstyle = {1, 0, 1, 1, 2};
    a.mingridstyle = {1, 2, 0, 1, 1};
    a.qmingrid = 0;
    a.mintickstyle = {1, 0, 0, 1, 1};
    a.qminticks = 0;
    a.refstyle = {1, 0, 0, 1, 1};
    a.ttlstyle.textSize = 8;
    a.labstyle.textSize = kCellLabelSize;
    // The axes are drawn once outside the grid, with their labels and ticks; their titles are
    // the diagonal names.
    a.qlabels = 1;
    a.qticks = 1;
    a.ttllen = -1;
    // Each listed part is marked for drawing, as its style or visibility may have just changed.
    for (int32_t* s : {&a.ttlstate, &a.rangestate, &a.typestate, &a.axlstate, &a.labstate, &a.tickvalstate,
                       &a.labvalstate, &a.gridstate, &a.tickstate, &a.mingridstate, &a.mintickstate, &a.refstate})
        *s = render::kStateToDraw;
}

// Stops at the first failure and leaves what was made in place; SmatrixFree clears it up later.
// That needs t.xCount set beforehand, because the freeing loops run over it.
bool AllocArrays(SmatrixTypeBlockRec& t, int32_t n, ChartExtraRec& extra) {
    t.xAxes = NewArray<ScaleAxisRec*>(n);
    t.yAxes = NewArray<HorizAxisRec*>(n);
    if (!t.xAxes || !t.yAxes) return false;
    for (int32_t i = 0; i < n; ++i) {
        t.xAxes[i] = NewArray<ScaleAxisRec>(1);
        t.yAxes[i] = NewArray<HorizAxisRec>(1);
        if (!t.xAxes[i] || !t.yAxes[i]) return false;
        render::ScaleAxisRecPanelDefaults(*t.xAxes[i]);
        render::HorizAxisRecPanelDefaults(*t.yAxes[i]);
    }
    t.diagonalRecs = NewArray<int32_t>(3 * static_cast<int64_t>(n));
    if (!t.diagonalRecs) return false;
    // Three integers belong to each variable and only the first is set. For n = 2, cells 0 and 3
    // become 14 and the rest stay zero.
    for (int32_t i = 0; i < n; ++i) t.diagonalRecs[3 * i] = 14;
    // One block for each cell, the diagonal included. Panels are stored row by row, so the panel
    // of row j and column i is j * n + i.
    t.panelBlockCount = n * n;
    t.panels = NewArray<render::ChartTypeBlockRec*>(t.panelBlockCount);
    if (!t.panels) return false;
    for (int32_t p = 0; p < t.panelBlockCount; ++p) {
        t.panels[p] = NewArray<render::ChartTypeBlockRec>(1);
        if (!t.panels[p]) return false;
        ScatterOptionsDefaults(t.panels[p]->scatter, &extra);
    }
    t.panelKeys = NewArray<int32_t>(t.panelBlockCount);
    t.xVars = NewArray<int32_t>(n);
    t.nameKeys = NewArray<int32_t>(n);
    t.yNameKeys = NewArray<int32_t>(n);
    t.xNames = NewArray<char*>(n);
    // Rows and columns show the same variables, so the y arrays are aliases of the x arrays and
    // must not be freed separately.
    t.yVars = t.xVars;
    t.yNames = t.xNames;
    return t.panelKeys && t.xVars && t.nameKeys && t.yNameKeys && t.xNames;
}

// Needs xVars filled. It allocates one buffer for each variable; on failure the buffers already
// made stay in xNames for SmatrixFree.
bool ReadNames(SmatrixTypeBlockRec& t, int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
        t.nameKeys[i] = 0;
        t.xNames[i] = NewArray<char>(kNameLength + 1);
        if (!t.xNames[i]) return false;
        char* name = model::DmGetVariableName(t.xVars[i]);
        // A missing name leaves the zeroed buffer as an empty string. Names of 20 or more
        // characters are not terminated by strncpy, hence the explicit zero in the last cell.
        if (name) std::strncpy(t.xNames[i], name, kNameLength);
        t.xNames[i][kNameLength] = '\0';
        // The matrix hands over a string that the caller has to release once it is copied.
        util::MemFree(name);
    }
    return true;
}

ScatterTypeBlockRec& Panel(SmatrixTypeBlockRec& t, int32_t p) { return t.panels[p]->scatter; }

// A cell is a small plot: a linear scale keeps at most five labels, the increment doubled (and
// the maximum moved to a whole number of increments) until it does.
void CoarsenScale(render::ScaleAxisFields& a, render::ChartHeaderRec& h) {
    // The negated comparisons also catch NaN. A zero or negative increment would never bring the
    // interval count down by doubling, so such scales are left as they are.
    if (a.scaletype == 2 || !(a.sinc > 0) || !(a.smax > a.smin)) return;
    bool changed = false;
    // A scale of 0 to 100 by 10 has 10 intervals. Doubling gives 20 with 5 intervals, then 40,
    // where 2.5 is rounded up to 3 and the maximum moves to 120. The small tolerance keeps
    // rounding noise from adding an interval.
    while ((a.smax - a.smin) / a.sinc > kMostCellIntervals + 1e-4) {
        a.sinc *= 2;
        a.smax = a.smin + std::ceil((a.smax - a.smin) / a.sinc - 1e-4) * a.sinc;
        changed = true;
    }
    if (!changed) return;
    // The minor increment follows the new major one, and the label texts are rebuilt because the
    // old ones belong to the finer scale.
    a.sminor = a.sinc;
    int32_t status = 0;
    render::ScaleTickLabels(a.smin, a.smax, a.sinc, a.labfmt1, ' ', ' ', a.scalefactor, a.labfmt2, &a.labtext,
                            &a.labbytes, &a.labcount, &status);
    if (status != 0) h.errorCode = kChartErrorNoMemory;
}

}  // namespace

// Copes with a partly built block: arrays and cells that are null are skipped. All loops depend on
// the counts, so those are cleared last, and every pointer is nulled so that the block can be
// filled again.
void SmatrixFree(SmatrixTypeBlockRec& t) {
    const int32_t n = t.xCount;
    if (t.xAxes)
        for (int32_t i = 0; i < n; ++i)
            if (t.xAxes[i]) {
                // The contents of the axis record are released before the record that points to
                // them.
                render::ScaleAxisRecFree(*t.xAxes[i]);
                util::MemFree(t.xAxes[i]);
            }
    if (t.yAxes)
        for (int32_t i = 0; i < n; ++i)
            if (t.yAxes[i]) {
                render::HorizAxisRecFree(*t.yAxes[i]);
                util::MemFree(t.yAxes[i]);
            }
    FreeArray(&t.xAxes);
    FreeArray(&t.yAxes);
    if (t.panels && t.panelBlockCount != 0)
        for (int32_t p = 0; p < t.panelBlockCount; ++p)
            if (t.panels[p]) {
                ScatterFreeSubgroups(t.panels[p]->scatter);
                util::MemFree(t.panels[p]);
            }
    FreeArray(&t.panels);
    t.panelBlockCount = 0;
    if (t.xNames)
        for (int32_t i = 0; i < n; ++i) util::MemFree(t.xNames[i]);
    // Only kind 0 can hold y arrays of its own. The comparison with the x arrays prevents a double
    // free and must come before FreeArray nulls the x pointers below.
    if (t.kind == 0) {
        if (t.yNames && t.yNames != t.xNames)
            for (int32_t i = 0; i < t.yCount; ++i) util::MemFree(t.yNames[i]);
        if (t.yNames != t.xNames) util::MemFree(t.yNames);
        if (t.yVars != t.xVars) util::MemFree(t.yVars);
    }
    t.yNames = nullptr;
    t.yVars = nullptr;
    FreeArray(&t.xNames);
    FreeArray(&t.xVars);
    FreeArray(&t.panelKeys);
    FreeArray(&t.diagonalRecs);
    FreeArray(&t.nameKeys);
    FreeArray(&t.yNameKeys);
    t.xCount = t.yCount = t.panelCount = 0;
}

// Removes drawn segments only and keeps the records. It reads the segment keys and counts from
// them, so it has to run before SmatrixFree.
void SmatrixReleasePanels(SmatrixTypeBlockRec& t) {
    if (t.kind != 1) return;
    render::SegDeleteByKey(&t.hSepKey);
    render::SegDeleteByKey(&t.vSepKey);
    const int32_t n = t.xCount;
    for (int32_t j = 0; j < n; ++j) {
        if (t.yAxes && t.yAxes[j]) render::HorizAxisReleaseSegments(*t.yAxes[j]);
        if (t.xAxes && t.xAxes[j]) render::ScaleAxisReleaseSegments(*t.xAxes[j]);
        for (int32_t i = 0; i < n; ++i) {
            const int32_t p = j * n + i;
            // Diagonal cells are left out here, but their panel key is still deleted along with
            // the others.
            if (i != j && t.panels && t.panels[p]) ScatterReleaseSegments(Panel(t, p));
            if (t.panelKeys) render::SegDeleteByKey(&t.panelKeys[p]);
        }
        if (t.nameKeys) render::SegDeleteByKey(&t.nameKeys[j]);
    }
}

// Builds everything the later passes need, in dependent steps: counts and arrays, variables, axis
// defaults, panels, scales, legend and names. On failure it sets errorCode and returns at once;
// SmatrixRunPhase then frees the partial result.
void SmatrixCompute(ChartContextRec& c) {
    render::ChartHeaderRec& h = *c.header;
    SmatrixTypeBlockRec& t = c.typeBlock->smatrix;
    ChartExtraRec& e = *c.extra;
    h.chartType = render::ChartType::ScatterMatrix;
    model::DmResetCaseCursor();
    model::DmResetRowColumnLayerCursors();
    // The arrays of an earlier compute are freed while the old counts are still in place.
    SmatrixFree(t);
    h.chartState = render::kStateToDraw;
    h.layoutFlag = 1;
    t.kind = 1;
    t.lowerHalf = 0;
    t.plotState = render::kStateToDraw;
    const int32_t cases = model::DmCaseCount(), m = model::DmTotalDimensionCount();
    // Half of the dimension count is the number of variables: 6 dimensions give n = 3 and 9
    // panels.
    const int32_t n = m / 2;
    // One variable has no panel to scale an axis from or to take the legend from.
    if (cases < 0 || m <= 0 || n < 2) {
        h.errorCode = kMatrixErrorData;
        return;
    }
    // The value -1 stands for no control variable. Splitting needs both a control variable and a
    // known category count.
    const int32_t control = model::DmGetControlVariableStatus() == 2 ? model::DmGetControlVariable() : -1;
    e.controlVariable = control;
    const bool split = control != -1 && model::DmGetControlCategoryCount() != -1;
    e.splitByGroups = split ? 1 : 0;
    if (!split) e.categoryCount = 0;
    t.subgroups = e.splitByGroups;
    // Set before the arrays are allocated, so that SmatrixFree can walk a partly filled set.
    t.xCount = t.yCount = n;
    t.panelCount = n * n;
    if (!AllocArrays(t, n, e)) {
        h.errorCode = kChartErrorNoMemory;
        return;
    }
    for (int32_t i = 0; i < n; ++i) {
        // Continues from the row cursor reset above, so the variables are stored in row order.
        t.xVars[i] = model::DmNextRow();
        if (t.xVars[i] < 0) {  // the selection holds fewer rows than the matrix has variables
            h.errorCode = kMatrixErrorData;
            return;
        }
    }
    render::PassCompute(c);
    if (h.errorCode != 0) return;
    // Set again so that the matrix type holds after PassCompute. With the plain scatterplot type
    // and no split, ScatterPointIterBegin would take variables from the cursors and overwrite the
    // pair chosen for each panel below.
    h.chartType = render::ChartType::ScatterMatrix;
    for (int32_t i = 0; i < n; ++i) {
        // Defaults first, matrix settings second; the other order would let the defaults undo the
        // settings.
        render::ScaleAxisRecSetDefaults(*t.xAxes[i]);
        render::HorizAxisRecSetDefaults(*t.yAxes[i]);
        MatrixAxisSettings(*t.xAxes[i]);
        MatrixAxisSettings(*t.yAxes[i]);
    }
    t.nameStyle = render::MakeTextStyle({1, 1, 1, 1, 1, 0, 8, 1, 0, 8, 100, 3, -1, 175, 2});
    for (int32_t j = 0; j < n; ++j)
        for (int32_t i = 0; i < n; ++i) {
            // The panel's variables are passed through the shared extra record, so they must be
            // set before each setup call: the column gives x and the row gives y.
            e.xVariable = t.xVars[i];
            e.yVariable = t.yVars[j];
            ScatterSetupBlock(Panel(t, j * n + i), h, *c.options, e);
            if (h.errorCode != 0) {
                util::ChartReportError(5001);
                return;
            }
            Panel(t, j * n + i).labelTextStyle.textSize = kPanelLabelSize;
        }
    // Each axis is scaled from one panel: column axes from the top row, row axes from the first
    // column. For n = 3 these are panels 0, 1, 2 and panels 0, 3, 6. The column loop therefore
    // runs only while j is 0.
    for (int32_t j = 0; j < n; ++j) {
        for (int32_t i = 0; j == 0 && i < n; ++i) {
            e.xVariable = t.xVars[i];
            e.yVariable = t.yVars[j];
            ScatterScaleX(Panel(t, i), *t.xAxes[i], h, e);
            if (h.errorCode == 0) CoarsenScale(*t.xAxes[i], h);
            if (h.errorCode != 0) return;
            // Puts the title length back to -1 after scaling, so the axis keeps no title of its
            // own.
            t.xAxes[i]->ttllen = -1;
        }
        e.xVariable = t.xVars[0];
        e.yVariable = t.yVars[j];
        ScatterScaleY(Panel(t, j * n), *t.yAxes[j], h, e);
        if (h.errorCode == 0) CoarsenScale(*t.yAxes[j], h);
        if (h.errorCode != 0) return;
        t.yAxes[j]->ttllen = -1;
    }
    render::LegendRec& lg = *c.legend;
    lg.legendState = render::kStateToDraw;
    // Without subgroups there is nothing to list, so the legend is hidden and its entries are not
    // marked for drawing.
    lg.entriesState = t.subgroups ? render::kStateToDraw : 0;
    lg.shown = t.subgroups;
    if (t.subgroups) {
        // Panel 0 can stand for all panels here, since they share the same control variable.
        ScatterBuildSubgroups(Panel(t, 0), lg, h);
        if (h.errorCode != 0) return;
    }
    if (!ReadNames(t, n)) {
        h.errorCode = kChartErrorNoMemory;
        return;
    }
    t.lowerHalf = t.auxState2 = 0;
    t.namesShown = t.redrawAll = 1;
    t.plotState = t.nameState = t.textState = t.legendState = render::kStateToDraw;
}

// All panels are prepared against the one shared legend, so the entry map is made after the loop,
// when their states are settled.
void SmatrixPreparePanels(ChartContextRec& c) {
    SmatrixTypeBlockRec& t = c.typeBlock->smatrix;
    if (t.lowerHalf == render::kStateRecompute) t.lowerHalf = render::kStateToDraw;
    const int32_t n = t.xCount;
    for (int32_t i = 0; i < n; ++i)
        for (int32_t j = 0; j < n; ++j) ScatterPrepareStates(Panel(t, j * n + i), *c.legend, *c.header, *c.options);
    // Panel 1 is row 0, column 1, the first cell off the diagonal. It exists because compute
    // demands at least two variables.
    ScatterLegendEntryMap(Panel(t, 1), *c.legend);
}

// Runs the pass named by header.passCode and answers the header's error code. An unknown pass
// changes nothing and returns the code already there.
int32_t SmatrixRunPhase(ChartContextRec& c) {
    if (!c.header || !c.typeBlock || !c.extra || !c.options || !c.legend || !c.layout) {
        util::ChartReportError(8000);
        return c.header ? c.header->errorCode : kMatrixErrorData;
    }
    render::ChartHeaderRec& h = *c.header;
    SmatrixTypeBlockRec& t = c.typeBlock->smatrix;
    switch (h.passCode) {
        case render::kPassRelease:
            // Segments go first because their keys live in the records that SmatrixFree releases
            // last.
            SmatrixReleasePanels(t);
            render::PassRelease(c);
            SmatrixFree(t);
            break;
        case render::kPassDraw:
            SmatrixDraw(c);
            // A layout problem is passed on as a notice and does not fail the pass. It is set only
            // when drawing itself succeeded.
            if (h.errorCode == 0 && c.layout->layoutStatus != 0) h.noticeCode = c.layout->layoutStatus;
            break;
        case render::kPassCompute:
            SmatrixCompute(c);
            if (h.errorCode == 0) {
                render::ChartDataPass(c);
                break;
            }
            // The report depends on the original code, so it must come before the code is
            // overwritten: bad data reports 2, anything else 5001.
            util::ChartReportError(h.errorCode == kMatrixErrorData ? 2 : 5001);
            h.errorCode = kChartErrorNoMemory;  // every compute error of the matrix is error 9
            SmatrixFree(t);
            break;
        case render::kPassPrepare: {
            SmatrixPreparePanels(c);
            int32_t local = 0;
            SmatrixPrepareAxes(c, &local);
            break;
        }
        default: break;
    }
    return h.errorCode;
}

// Takes a new chart through compute, prepare and draw. The optional callback runs between compute
// and prepare, where the records exist but nothing has been drawn, so its changes take part in
// both later passes.
void SmatrixRunNewChart(ChartContextRec& c, void (*afterCompute)(ChartContextRec&)) {
    c.header->chartType = render::ChartType::ScatterMatrix;
    c.options->optionsTag = 16;
    auto run = [&c](int32_t pass) {
        c.header->passCode = pass;
        return SmatrixRunPhase(c);
    };
    // After a failed compute the arrays are already freed, so neither the callback nor the later
    // passes may run.
    if (run(render::kPassCompute) != 0) return;
    c.options->frameState = render::kStateDrawn;
    // Compute leaves auxState2 at 0, so it is raised here for a new chart, before the callback can
    // adjust it.
    c.typeBlock->smatrix.auxState2 = c.typeBlock->smatrix.nameState = render::kStateToDraw;
    if (afterCompute) afterCompute(c);
    // Drawing depends on a successful prepare. Nothing is returned; the outcome stays in
    // header.errorCode for the caller.
    if (run(render::kPassPrepare) == 0) run(render::kPassDraw);
}

}  // namespace charts::scatter
