// The table of component steps in effect.
#include "render/component_steps.h"

#include "render/chart_frame.h"
#include "render/scale_axis_prepare.h"
#include "render/segment_parts.h"

namespace render {

namespace {
ComponentSteps& Current() {
    static ComponentSteps steps = DefaultComponentSteps();
    return steps;
}
}  // namespace

ComponentSteps DefaultComponentSteps() {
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
    return steps;
}

const ComponentSteps& GetComponentSteps() { return Current(); }

void SetComponentSteps(const ComponentSteps& steps) { Current() = steps; }

}  // namespace render
