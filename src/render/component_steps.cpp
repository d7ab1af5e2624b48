// The table of component steps in effect.
#include "render/component_steps.h"

#include "render/category_axis_draw.h"
#include "render/chart_frame.h"
#include "render/chart_text_items.h"
#include "render/horiz_axis_draw.h"
#include "render/layout_edges.h"
#include "render/legend_record.h"
#include "render/scale_axis_draw.h"
#include "render/scale_axis_prepare.h"
#include "render/segment_parts.h"
#include "render/title_block.h"

namespace render {

namespace {
// The one table in effect, shared by GetComponentSteps and SetComponentSteps. PassCompute,
// PassPrepare, PassDraw and PassRelease call their functions directly and do not look here.
ComponentSteps& Current() {
    // Built on the first call, so the table is filled with the defaults before anyone can read or
    // replace it, whichever of the two comes first.
    static ComponentSteps steps = DefaultComponentSteps();
    return steps;
}
}  // namespace

ComponentSteps DefaultComponentSteps() {
    // Each call fills a fresh table and never reads the one in effect, so the defaults can be had
    // again after a replacement.
    ComponentSteps steps;
    steps.chartOptionsSetDefaults = &ChartOptionsSetDefaults;
    steps.chartOptionsResetState = &ChartOptionsResetState;
    steps.scaleAxisPrepare = &ScaleAxisPrepare;
    steps.horizAxisPrepare = &HorizAxisPrepare;
    steps.layoutDrawFrame = &LayoutDrawFrame;
    steps.chartOptionsReleaseSegments = &ChartOptionsReleaseSegments;
    steps.textBlockReleaseSegments = &TextBlockReleaseSegments;
    steps.scaleAxisReleaseSegments = &ScaleAxisReleaseSegments;
    steps.horizAxisReleaseSegments = &HorizAxisReleaseSegments;
    steps.auxPartsReleaseSegments = &AuxPartsReleaseSegments;

    steps.textBlockInitDefaults = &TextBlockInitDefaults;
    steps.categoryAxisRecSetDefaults = &CategoryAxisRecSetDefaults;
    steps.scaleAxisRecReset = &ScaleAxisRecReset;
    steps.horizAxisRecReset = &HorizAxisRecReset;
    // The lambda captures nothing and passes its six arguments on in the same order. It does not
    // create the OuterTextScale that DrawComponent puts around this draw.
    steps.textBlockDraw = [](TextBlockRec& block, ChartType chartType, int32_t layoutState, int32_t layoutFlag,
                             PlotLayoutRec& layout, ChartOptionsRec& options) {
        TextBlockDraw(block, chartType, layoutState, layoutFlag, layout, options);
    };
    steps.categoryAxisDraw = &CategoryAxisDraw;
    steps.scaleAxisDraw = &ScaleAxisDraw;
    steps.horizAxisDraw = &HorizAxisDraw;
    steps.categoryAxisReleaseSegments = &CategoryAxisReleaseSegments;
    steps.annotationsPrepareTexts = &AnnotationsPrepareTexts;
    steps.annotationsDraw = &AnnotationsDraw;
    steps.annotationsReleaseSegments = &AnnotationsReleaseSegments;
    steps.legendRecSetDefaults = &LegendRecSetDefaults;
    steps.legendRecReleaseSegments = &LegendRecReleaseSegments;
    steps.layoutComputePlotLeft = &LayoutStepPlotLeft;
    steps.layoutComputePlotLowerAndSides = &LayoutStepPlotLowerAndSides;
    steps.layoutComputePlotLower = &LayoutStepPlotLower;
    steps.layoutComputePlotUpper = &LayoutStepPlotUpper;
    // Returned by value, so a caller can change single steps in its copy without touching the
    // table in effect.
    return steps;
}

// The reference is to the live table, not a snapshot: a later SetComponentSteps shows through it.
// Copy the struct to keep the old steps for restoring.
const ComponentSteps& GetComponentSteps() { return Current(); }

// Replaces the whole table, so start from DefaultComponentSteps or a copy of the current one and
// change only the steps meant to differ. Passing DefaultComponentSteps() brings the defaults back.
void SetComponentSteps(const ComponentSteps& steps) { Current() = steps; }

}  // namespace render
