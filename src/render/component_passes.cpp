// The component table and the four component passes.
#include "render/component_passes.h"

#include "model/current_matrix.h"
#include "render/component_steps.h"
#include "render/family_record_hooks.h"

namespace render {

namespace {

// The order in which compute and draw visit the components.
constexpr int32_t kVisitOrder[] = {1, 2, 3, 4, 5, 8, 9, 10, 6, 7};

template <typename Rec, typename Fn, typename... Args>
void Run(Fn* step, Rec* record, Args&&... args) {
    if (step && record) step(*record, args...);
}

void ComputeComponent(ChartContextRec& c, int32_t component, double systemMissing) {
    const ComponentSteps& s = GetComponentSteps();
    const ChartType type = c.header->chartType;
    switch (component) {
    case 1: Run(s.chartOptionsSetDefaults, c.options); break;
    case 2: Run(s.textBlockInitDefaults, c.textBlock, type); break;
    case 3: Run(s.categoryAxisRecSetDefaults, c.categoryAxis); break;
    case 4: Run(s.scaleAxisRecReset, c.scaleAxis); break;
    case 5: Run(s.horizAxisRecReset, c.horizAxis); break;
    case 6: Run(s.legendRecSetDefaults, c.legend, type); break;
    case 7: Run(s.annotationsPrepareTexts, c.annotations, systemMissing, &c.header->errorCode); break;
    case 8: Run(s.categoryAxisRecSetDefaults, c.categoryAxis8); break;
    case 9: Run(s.categoryAxisRecSetDefaults, c.categoryAxis9); break;
    case 10: Run(GetFamilyRecordHooks().plot3dAxisSetDefaults, c.scaleAxis); break;
    }
}

void DrawCategoryAxis(ChartContextRec& c, CategoryAxisRec* axis) {
    const ComponentSteps& s = GetComponentSteps();
    if (!s.categoryAxisDraw || !axis || !c.layout || !c.options) return;
    s.categoryAxisDraw(*axis, *c.header, *c.layout, c.typeBlock, &c.header->errorCode, *c.options, c.annotations);
}

void DrawComponent(ChartContextRec& c, int32_t component) {
    const ComponentSteps& s = GetComponentSteps();
    ChartHeaderRec& h = *c.header;
    switch (component) {
    case 1:
        if (s.layoutDrawFrame && c.options && c.layout) s.layoutDrawFrame(*c.options, *c.layout, h);
        break;
    case 2:
        if (s.textBlockDraw && c.textBlock && c.layout && c.options) {
            OuterTextScale outer(c);
            s.textBlockDraw(*c.textBlock, h.chartType, h.layoutState, h.layoutFlag, *c.layout, *c.options);
        }
        break;
    case 3: DrawCategoryAxis(c, c.categoryAxis); break;
    case 4:
        if (s.scaleAxisDraw) s.scaleAxisDraw(c);
        break;
    case 5:
        if (s.horizAxisDraw && c.horizAxis && c.layout && c.options)
            s.horizAxisDraw(*c.horizAxis, h, *c.layout, *c.options, c.annotations);
        break;
    case 6: break;  // each family draws its legend in its chart body
    case 7:
        if (s.annotationsDraw) s.annotationsDraw(c);
        break;
    case 8: DrawCategoryAxis(c, c.categoryAxis8); break;
    case 9: DrawCategoryAxis(c, c.categoryAxis9); break;
    case 10: Run(GetFamilyRecordHooks().plot3dAxisDraw, c.scaleAxis); break;
    }
}

}  // namespace

int32_t PassCompute(ChartContextRec& c) {
    double systemMissing = 0;
    model::DmGetSystemMissing(&systemMissing);
    ChartHeaderRec& h = *c.header;
    for (int32_t component : kVisitOrder) {
        if (ChartTypeHasComponent(h.chartType, component)) ComputeComponent(c, component, systemMissing);
        if (h.errorCode != 0) return h.errorCode;
    }
    h.chartState = 1;
    h.layoutState = 1;
    h.layoutFlag = 1;
    return 0;
}

int32_t PassPrepare(ChartContextRec& c, int32_t* errorCell) {
    const ComponentSteps& s = GetComponentSteps();
    ChartHeaderRec& h = *c.header;
    const ChartType type = h.chartType;
    if (ChartTypeHasComponent(type, 1)) Run(s.chartOptionsResetState, c.options);
    if (*errorCell != 0) return *errorCell;
    if (ChartTypeHasComponent(type, 2)) Run(s.textBlockPrepare, c.textBlock);
    if (*errorCell != 0) return *errorCell;
    if (ChartTypeHasComponent(type, 4) && s.scaleAxisPrepare) s.scaleAxisPrepare(c, errorCell);
    if (*errorCell != 0) return *errorCell;
    if (ChartTypeHasComponent(type, 5) && s.horizAxisPrepare) s.horizAxisPrepare(c, type, errorCell);
    if (*errorCell != 0) return *errorCell;
    if (h.chartState == 3) h.chartState = 1;
    return *errorCell;
}

int32_t PassDraw(ChartContextRec& c) {
    ChartHeaderRec& h = *c.header;
    for (int32_t component : kVisitOrder) {
        if (ChartTypeHasComponent(h.chartType, component)) DrawComponent(c, component);
        if (h.errorCode != 0) return h.errorCode;
    }
    h.chartState = 2;
    h.layoutState = 2;
    return 0;
}

int32_t PassRelease(ChartContextRec& c) {
    const ComponentSteps& s = GetComponentSteps();
    const int32_t& error = c.header->errorCode;
    Run(s.chartOptionsReleaseSegments, c.options);
    if (error != 0) return error;
    Run(s.textBlockReleaseSegments, c.textBlock);
    if (error != 0) return error;
    Run(s.categoryAxisReleaseSegments, c.categoryAxis);
    if (error != 0) return error;
    Run(s.scaleAxisReleaseSegments, static_cast<ScaleAxisFields*>(c.scaleAxis));
    if (error != 0) return error;
    Run(s.horizAxisReleaseSegments, static_cast<ScaleAxisFields*>(c.horizAxis));
    if (error != 0) return error;
    Run(s.auxPartsReleaseSegments, c.auxParts);
    if (error != 0) return error;
    Run(s.legendRecReleaseSegments, c.legend);
    if (error != 0) return error;
    Run(s.annotationsReleaseSegments, c.annotations);
    return error;
}

}  // namespace render
