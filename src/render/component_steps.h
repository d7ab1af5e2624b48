// The steps that the component passes and the plot layout run on each record. The pass driver
// calls them through this table so that tests can fake them; a step left null is skipped.
#pragma once

#include <cstdint>

#include "render/chart_context.h"

namespace render {

struct ComponentSteps {
    // Compute pass.
    void (*chartOptionsSetDefaults)(ChartOptionsRec& options) = nullptr;
    void (*textBlockInitDefaults)(TextBlockRec& block, ChartType chartType) = nullptr;
    void (*categoryAxisRecSetDefaults)(CategoryAxisRec& axis) = nullptr;
    void (*scaleAxisRecReset)(ScaleAxisRec& axis) = nullptr;
    void (*horizAxisRecReset)(HorizAxisRec& axis) = nullptr;
    void (*legendRecSetDefaults)(LegendRec& legend, ChartType chartType) = nullptr;
    void (*annotationsPrepareTexts)(AnnotationsRec& annotations, double systemMissing, int32_t* status) = nullptr;

    // Prepare pass; the error cell is the header's errorCode.
    void (*chartOptionsResetState)(ChartOptionsRec& options) = nullptr;
    void (*textBlockPrepare)(TextBlockRec& block) = nullptr;
    int32_t (*scaleAxisPrepare)(ChartContextRec& context, int32_t* errorCell) = nullptr;
    int32_t (*horizAxisPrepare)(ChartContextRec& context, ChartType chartType, int32_t* errorCell) = nullptr;

    // Draw pass.
    void (*layoutDrawFrame)(ChartOptionsRec& options, PlotLayoutRec& layout, ChartHeaderRec& header) = nullptr;
    void (*textBlockDraw)(TextBlockRec& block, ChartType chartType, int32_t layoutState, int32_t layoutFlag,
                          PlotLayoutRec& layout, ChartOptionsRec& options) = nullptr;
    void (*categoryAxisDraw)(CategoryAxisRec& axis, ChartHeaderRec& header, PlotLayoutRec& layout,
                             ChartTypeBlockRec* typeBlock, int32_t* errorCell, ChartOptionsRec& options,
                             AnnotationsRec* annotations) = nullptr;
    void (*scaleAxisDraw)(ChartContextRec& context) = nullptr;
    void (*horizAxisDraw)(HorizAxisRec& axis, ChartHeaderRec& header, PlotLayoutRec& layout, ChartOptionsRec& options,
                          AnnotationsRec* annotations) = nullptr;
    void (*annotationsDraw)(ChartContextRec& context) = nullptr;

    // Layout from the measured texts: each moves the plot edges of the context's layout record
    // (plotX0 .. plotY1) inwards by what its texts need.
    void (*layoutComputePlotLeft)(ChartContextRec& context) = nullptr;
    void (*layoutComputePlotLowerAndSides)(ChartContextRec& context) = nullptr;
    void (*layoutComputePlotLower)(ChartContextRec& context) = nullptr;
    void (*layoutComputePlotUpper)(ChartContextRec& context) = nullptr;

    // Release pass.
    void (*chartOptionsReleaseSegments)(ChartOptionsRec& options) = nullptr;
    void (*textBlockReleaseSegments)(TextBlockRec& block) = nullptr;
    void (*categoryAxisReleaseSegments)(CategoryAxisRec& axis) = nullptr;
    void (*scaleAxisReleaseSegments)(ScaleAxisFields& axis) = nullptr;
    void (*horizAxisReleaseSegments)(ScaleAxisFields& axis) = nullptr;
    void (*auxPartsReleaseSegments)(AuxPartsRec& parts) = nullptr;
    void (*legendRecReleaseSegments)(LegendRec& legend) = nullptr;
    void (*annotationsReleaseSegments)(AnnotationsRec& annotations) = nullptr;
};

// The steps in effect: the engine's own, until SetComponentSteps replaces them.
const ComponentSteps& GetComponentSteps();
void SetComponentSteps(const ComponentSteps& steps);
// The engine's own steps (the families' steps on their own records are in family_record_hooks.h).
ComponentSteps DefaultComponentSteps();

}  // namespace render
