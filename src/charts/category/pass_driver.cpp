// The pass driver of the category family.
#include "charts/category/pass_driver.h"

#include <initializer_list>

#include "charts/category/boxplot_setup_internal.h"
#include "charts/category/category_body_internal.h"
#include "charts/category/category_codes_internal.h"
#include "charts/category/category_labels_internal.h"
#include "charts/category/category_setup_internal.h"
#include "charts/category/ibeam_engine_internal.h"
#include "charts/category/paired_lines_internal.h"
#include "charts/category/population_table.h"
#include "charts/category/prepare_pass_internal.h"
#include "charts/category/range_bars_internal.h"
#include "model/matrix_handles.h"
#include "render/component_passes.h"
#include "render/plot_layout.h"
#include "render/scale_axis_prepare.h"
#include "util/hooks.h"

namespace charts::category {

namespace {

// PassCategoryCompute puts this into optionsTag before each compute pass, and RunPrepare later
// hands optionsTag to PopPrepare.
constexpr int32_t kDefaultColourCount = 16;

// Used in RunPrepare only, to decide whether the states of axes3d[1] are brought in step with the
// scale axis before the component passes.
bool KeepsDerivedAxis(render::ChartType kind) { return render::IsCategoryLineType(kind); }

// One population in use with sclnum 2 is enough. RunDraw asks this to choose the layout numbers,
// so sclnum must be settled before the draw pass.
bool TwoAxis(const CategoryTypeBlockRec& block) {
    int32_t n = PopInUse(block);
    for (int32_t i = 0; i < n; ++i)
        if (block.popTable[i].sclnum == 2) return true;
    return false;
}

// PopPrepare works on the axes and the type block first, PassPrepare then runs over the whole
// context, and the category labels follow. An error after either of the first two steps ends the
// pass with the later steps not run.
void RunPrepare(ChartContextRec& c) {
    render::ChartHeaderRec& h = *c.header;
    CategoryTypeBlockRec& block = c.typeBlock->category;
    render::CategoryAxisRec& categoryAxis = *c.categoryAxis;
    PopPrepare(h.chartType, h.orientation, c.options->optionsTag, c.options->frameState, categoryAxis.labtext,
               categoryAxis.labcount, categoryAxis.labstate, block, *c.scaleAxis, *c.horizAxis, h, &h.errorCode,
               &h.noticeCode);
    if (h.errorCode != 0) return;
    render::ScaleAxisRec& derived = c.axes3d[1];
    if (KeepsDerivedAxis(h.chartType)) render::ScaleAxisCopyRecomputeStates(&derived, c.scaleAxis);
    render::PassPrepare(c, &h.errorCode);
    if (h.errorCode != 0) return;
    PopBuildCategoryLabels(categoryAxis);
    // With the flag at 0 the pass ends here and the derived tick values in the layout stay as they
    // were.
    if (block.derivedAxisFlag == 0) return;
    render::PlotLayoutRec& layout = *c.layout;
    // Both ends start from the derived axis's own range and are passed by address, so the call
    // below can replace them. The layout therefore has to be filled before that call.
    layout.derivedTickLow = derived.smin;
    layout.derivedTickHigh = derived.smax;
    render::ScaleAxisPrepareCategory(&derived, c.scaleAxis, &layout.derivedTickLow, &layout.derivedTickHigh);
}

// Counts the populations, lays the chart out and draws the body, in that order. bodyState becomes
// drawn only when no error is left at the end.
void RunDraw(ChartContextRec& c) {
    render::ChartHeaderRec& h = *c.header;
    CategoryTypeBlockRec& block = c.typeBlock->category;
    // A chart without a population (a chart file read in part) has nothing to draw.
    if (block.popCount <= 0 || !block.popTable) {
        h.errorCode = kErrorNothingToDraw;
        return;
    }
    DrawPassWorkRec work{};
    // Has to come before the bar test: it clears the three bar words of the block and fills them
    // from the populations as they stand now.
    PopCountByDtype(block, work);
    bool barLayout = block.barClusterSize != 0 || block.barClusterCount != 0 || block.barStackSize != 0;
    // One category gives a line or an area a single point. A chart with one category and one line
    // population gets the error, but the same chart with a bar population beside the line has a
    // bar layout and passes. The error does not return at once: the layout and the body call still
    // run, and the check after PopDrawBody ends the pass.
    if (block.categoryCount == 1 && !barLayout && work.counts.lines + work.counts.areas + work.counts.projected > 0)
        h.errorCode = kErrorOneCategory;
    // With a population on the second scale, the second and the last of the six numbers grow from
    // 2200 to 3450.
    if (TwoAxis(block))
        render::LayoutChart(2200, 3450, 2200, 2200, 2200, 3450, c, 1);
    else
        render::LayoutChart(2200, 2200, 2200, 2200, 2200, 2200, c, 1);
    PopDrawBody(c, work);
    if (h.errorCode != 0) return;
    // A layout status is passed on as a notice, not as an error, so the chart still counts as
    // drawn.
    if (c.layout->layoutStatus != 0) h.noticeCode = c.layout->layoutStatus;
    block.bodyState = render::kStateDrawn;
}

}  // namespace

// The data calls of this family take no matrix argument and read the current matrix, so each entry
// point calls this before any pass runs.
void CategoryMakeMatrixCurrent(const ChartContextRec& context) { model::DmSetCurrentMatrixHandle(context.dataMatrix); }

// The matrix is made current even when a held error then stops the pass. The pass code must be set
// before PassCategoryRun, which takes its pass from the header alone.
void PassCategoryCompute(ChartContextRec& c) {
    CategoryMakeMatrixCurrent(c);
    render::ChartHeaderRec& h = *c.header;
    if (h.errorCode != 0) return;
    h.rebuildFlag = 0;
    c.options->optionsTag = kDefaultColourCount;
    h.passCode = render::kPassCompute;
    PassCategoryRun(c);
}

void PassCategoryPrepareDraw(ChartContextRec& c) {
    CategoryMakeMatrixCurrent(c);
    render::ChartHeaderRec& h = *c.header;
    if (h.errorCode != 0) return;
    h.passCode = render::kPassPrepare;
    PassCategoryRun(c);
    if (h.errorCode != 0) return;
    // The header holds one pass code at a time, so the draw code can be set only after the prepare
    // pass has returned.
    h.passCode = render::kPassDraw;
    PassCategoryRun(c);
}

// The release runs even when the header holds an error, since PassCategoryRun serves that code
// before it looks at errors. After it an error ends the rebuild.
void PassCategoryRebuild(ChartContextRec& c) {
    CategoryMakeMatrixCurrent(c);
    render::ChartHeaderRec& h = *c.header;
    h.passCode = render::kPassRelease;
    c.typeBlock->category.blockState = render::kStateRecompute;
    PassCategoryRun(c);
    // PassCategoryCompute clears this again, so the flag stays 1 only when an error stops the
    // rebuild before the compute pass.
    h.rebuildFlag = 1;
    if (h.errorCode != 0) return;
    PassCategoryCompute(c);
    if (h.errorCode != 0) return;
    PassCategoryPrepareDraw(c);
}

int32_t PassCategoryRun(ChartContextRec& c) {
    render::ChartHeaderRec& h = *c.header;
    CategoryTypeBlockRec& block = c.typeBlock->category;
    int32_t code = h.passCode;
    // Handled ahead of the error check, so that a chart in error can still give up its segments.
    if (code == render::kPassRelease) {
        PopReleaseSegments(block);
        render::PassRelease(c);
        return 0;
    }
    if (h.errorCode != 0) return h.errorCode;
    switch (code) {
        case render::kPassCompute: {
            // The answer is dropped, because the set-up leaves its error in the header, which is
            // read at the end of this function.
            PopSetUpByKind(c);
            h.computedFlag = 1;
            const render::ScaleAxisRec& s = *c.scaleAxis;
            // A copy of the scale range and steps as the set-up left them, taken before the
            // prepare pass works on the same axis record.
            block.scaleCopy[0] = s.smin;
            block.scaleCopy[1] = s.smax;
            block.scaleCopy[2] = s.sinc;
            block.scaleCopy[3] = s.sminor;
            break;
        }
        case render::kPassPrepare: RunPrepare(c); break;
        case render::kPassDraw: RunDraw(c); break;
        case render::kPassNone:
        case 8:
        case 10: break;
        default: util::ChartReportError(8000, 8080, 2); break;
    }
    return h.errorCode;
}

// The kinds are listed one by one without a default, so a compiler can warn when a new kind is
// missing. The last return serves values outside the enumeration.
int32_t PopSetUpByKind(ChartContextRec& c) {
    using T = render::ChartType;
    switch (c.header->chartType) {
        case T::Line:
        case T::Area:
        case T::ProjectedLine:
        case T::Bars:
        case T::StackedBars:
        case T::Mixed: return PopSetUpCategory(c);
        case T::PairedLines: return PopSetUpType3(c);
        case T::RangeBars: return PopSetUpType9(c);
        case T::Boxplot: return PopSetUpBoxplot(c);
        case T::Type24:
        case T::Type25: return PopSetUpType2425(c);
        case T::Type2: case T::Type4: case T::Type8: case T::Type10: case T::Histogram: case T::Pie:
        case T::Type13: case T::Scatterplot: case T::Type15: case T::Type16: case T::Type17: case T::Type18:
        case T::Type19: case T::Bars3d: case T::Type21: case T::ScatterMatrix: case T::Scatter3d: return 0;
    }
    return 0;
}

void PopCountByDtype(CategoryTypeBlockRec& block, DrawPassWorkRec& work) {
    work.counts = DtypeCountsRec{};
    block.barClusterSize = block.barClusterCount = block.barStackSize = 0;
    DtypeCountsRec& n = work.counts;
    int32_t count = PopInUse(block);
    for (int32_t i = 0; i < count; ++i) {
        int32_t entry = PopOrderAt(block, i);
        // A position without a valid table entry is passed over and counts for nothing.
        if (entry < 0) continue;
        int32_t p = entry;
        PopOrderIdentity(entry, block.popTable, count, &p);
        switch (block.popTable[p].dtype) {
            case kDtypeLine: ++n.lines; break;
            case kDtypeDataOnly: ++n.dataOnly; break;
            case kDtypeArea: ++n.areas; break;
            case kDtypePair: ++n.pairs; break;
            case kDtypeProjected: ++n.projected; break;
            // The comparison adds 1 or 0: a bar population counts only while the block is not in
            // stacked mode, and a stacked one, below, only while it is.
            case kDtypeBars: n.bars += block.barMode != kBarModeStacked; break;
            case kDtypeStacked: n.stackedBars += block.barMode == kBarModeStacked; break;
            case kDtypeRangeBars:
            case kDtypeBoxes:
            case kDtypeIBeam10:
            case kDtypeIBeam11: ++n.rangeKinds; break;
            default: break;
        }
    }
    // The first kind present decides: bars, then stacked bars, then range kinds. With 5
    // categories, 3 bar populations give cluster size 3 and cluster count 5. 3 stacked ones give
    // cluster size 5 and stack size 3, with the cluster count left at 0.
    if (n.bars > 0) {
        block.barClusterSize = n.bars;
        block.barClusterCount = block.categoryCount;
    } else if (n.stackedBars > 0) {
        block.barClusterSize = block.categoryCount;
        block.barStackSize = n.stackedBars;
    } else if (n.rangeKinds > 0) {
        block.barClusterSize = n.rangeKinds;
        block.barClusterCount = block.categoryCount;
    }
    // The words through which the axis scaling tells whether a mixed chart holds bars.
    block.barExtent = block.barClusterSize;
    block.mixedBarWord = block.barStackSize;
}

}  // namespace charts::category
