// The four component passes: each runs render's own step for every component of the chart type.
#include "render/component_passes.h"

#include "model/current_matrix.h"
#include "render/category_axis_draw.h"
#include "render/chart_frame.h"
#include "render/chart_text_items.h"
#include "render/family_record_hooks.h"
#include "render/horiz_axis_draw.h"
#include "render/legend_record.h"
#include "render/scale_axis_draw.h"
#include "render/scale_axis_prepare.h"
#include "render/segment_parts.h"
#include "render/title_block.h"

namespace render {

namespace {

// The order in which compute and draw visit the components.
constexpr int32_t kVisitOrder[] = {1, 2, 3, 4, 5, 8, 9, 10, 6, 7};

// Runs a step on a record that the context holds; an absent record skips it, as does a
// family's step that no family has installed.
template <typename Rec, typename Fn, typename... Args>
void Run(Fn* step, Rec* record, Args&&... args) {
    // Both tests come before the record is dereferenced. The step can be null only when it comes
    // from the family hooks; the other callers pass the address of a function.
    if (step && record) step(*record, args...);
}

// Sets one component's record to its defaults. It does not ask whether the type has the component;
// PassCompute checks that before calling.
void ComputeComponent(ChartContextRec& c, int32_t component, double systemMissing) {
    const ChartType type = c.header->chartType;
    switch (component) {
    case 1: Run(&ChartOptionsSetDefaults, c.options); break;
    case 2: Run(&TextBlockInitDefaults, c.textBlock, type); break;
    case 3: Run(&CategoryAxisRecSetDefaults, c.categoryAxis); break;
    case 4: Run(&ScaleAxisRecReset, c.scaleAxis); break;
    case 5: Run(&HorizAxisRecReset, c.horizAxis); break;
    case 6: Run(&LegendRecSetDefaults, c.legend, type); break;
    // This step gets the address of the header's errorCode, so a failure it stores there is seen
    // by PassCompute right after the call.
    case 7: Run(&AnnotationsPrepareTexts, c.annotations, systemMissing, &c.header->errorCode); break;
    // Components 8 and 9 are reset by the same function as component 3, each on a record of its
    // own.
    case 8: Run(&CategoryAxisRecSetDefaults, c.categoryAxis8); break;
    case 9: Run(&CategoryAxisRecSetDefaults, c.categoryAxis9); break;
    // Component 10 works on the same scaleAxis record as component 4. No row of the traits table
    // has both, so neither step overwrites the other's defaults.
    case 10: Run(GetFamilyRecordHooks().plot3dAxisSetDefaults, c.scaleAxis); break;
    }
}

// Serves components 3, 8 and 9, which differ only in the axis record they pass.
void DrawCategoryAxis(ChartContextRec& c, CategoryAxisRec* axis) {
    // The axis, layout and options are dereferenced in the call below, so all three must be
    // present. The type block and the annotations are handed on as pointers and do not hold the
    // draw back.
    if (!axis || !c.layout || !c.options) return;
    CategoryAxisDraw(*axis, *c.header, *c.layout, c.typeBlock, &c.header->errorCode, *c.options, c.annotations);
}

void DrawComponent(ChartContextRec& c, int32_t component) {
    // The header is dereferenced at once: unlike the other records, it must be present in the
    // context.
    ChartHeaderRec& h = *c.header;
    switch (component) {
    case 1:
        if (c.options && c.layout) LayoutDrawFrame(*c.options, *c.layout, h);
        break;
    case 2:
        if (c.textBlock && c.layout && c.options) {
            // Nothing refers to this object again, but it lives to the end of the block and so
            // spans the TextBlockDraw call. Made as an unnamed temporary, it would be gone before
            // the text is drawn.
            OuterTextScale outer(c);
            TextBlockDraw(*c.textBlock, h.chartType, h.layoutState, h.layoutFlag, *c.layout, *c.options);
        }
        break;
    case 3: DrawCategoryAxis(c, c.categoryAxis); break;
    // The scale axis and annotation steps take the whole context, so no record is tested here.
    case 4: ScaleAxisDraw(c); break;
    case 5:
        if (c.horizAxis && c.layout && c.options) HorizAxisDraw(*c.horizAxis, h, *c.layout, *c.options, c.annotations);
        break;
    case 6: break;  // each family draws its legend in its chart body
    case 7: AnnotationsDraw(c); break;
    case 8: DrawCategoryAxis(c, c.categoryAxis8); break;
    case 9: DrawCategoryAxis(c, c.categoryAxis9); break;
    case 10: Run(GetFamilyRecordHooks().plot3dAxisDraw, c.scaleAxis); break;
    }
}

}  // namespace

int32_t PassCompute(ChartContextRec& c) {
    double systemMissing = 0;
    // Read once before the loop; of the component steps only the annotations' one uses it.
    model::DmGetSystemMissing(&systemMissing);
    ChartHeaderRec& h = *c.header;
    // The order is not numeric: the 3-D axes 8 to 10 come before the legend (6) and the
    // annotations (7).
    for (int32_t component : kVisitOrder) {
        if (ChartTypeHasComponent(h.chartType, component)) ComputeComponent(c, component, systemMissing);
        // Tested after every number, even for a component the type lacks. An error already in the
        // header on entry therefore ends the pass after component 1.
        if (h.errorCode != 0) return h.errorCode;
    }
    // Reached only when no step failed, so after an error the three fields keep what they held
    // before these lines.
    h.chartState = 1;
    h.layoutState = 1;
    h.layoutFlag = 1;
    return 0;
}

// Prepares the options and the two value axes; the text block and the other components have
// nothing to prepare.
int32_t PassPrepare(ChartContextRec& c, int32_t* errorCell) {
    ChartHeaderRec& h = *c.header;
    const ChartType type = h.chartType;
    if (ChartTypeHasComponent(type, 1)) Run(&ChartOptionsResetState, c.options);
    // An error already in the cell on entry stops the pass here, after the options were reset and
    // before any axis is prepared.
    if (*errorCell != 0) return *errorCell;
    if (ChartTypeHasComponent(type, 4)) ScaleAxisPrepare(c, errorCell);
    if (*errorCell != 0) return *errorCell;
    if (ChartTypeHasComponent(type, 5)) HorizAxisPrepare(c, type, errorCell);
    if (*errorCell != 0) return *errorCell;
    // Only state 3 goes back to 1; any other state is left as it is, and after an error this line
    // is not reached.
    if (h.chartState == 3) h.chartState = 1;
    return *errorCell;
}

int32_t PassDraw(ChartContextRec& c) {
    ChartHeaderRec& h = *c.header;
    for (int32_t component : kVisitOrder) {
        if (ChartTypeHasComponent(h.chartType, component)) DrawComponent(c, component);
        if (h.errorCode != 0) return h.errorCode;
    }
    // The states change only after the loop, so a step that is given one of them, such as
    // TextBlockDraw with layoutState, does not yet see this pass's 2.
    h.chartState = 2;
    h.layoutState = 2;
    return 0;
}

// Does not ask the chart type: every record listed here that the context holds is released.
int32_t PassRelease(ChartContextRec& c) {
    // A reference, not a copy, so each test below reads the code as the step before it left it.
    const int32_t& error = c.header->errorCode;
    Run(&ChartOptionsReleaseSegments, c.options);
    if (error != 0) return error;
    Run(&TextBlockReleaseSegments, c.textBlock);
    if (error != 0) return error;
    Run(&CategoryAxisReleaseSegments, c.categoryAxis);
    if (error != 0) return error;
    // The cast makes Run work on the ScaleAxisFields base. A null pointer stays null through it,
    // so an absent axis still skips the step.
    Run(&ScaleAxisReleaseSegments, static_cast<ScaleAxisFields*>(c.scaleAxis));
    if (error != 0) return error;
    Run(&HorizAxisReleaseSegments, static_cast<ScaleAxisFields*>(c.horizAxis));
    if (error != 0) return error;
    // The auxiliary parts have no component number, so this is the only pass here that touches
    // them.
    Run(&AuxPartsReleaseSegments, c.auxParts);
    if (error != 0) return error;
    Run(&LegendRecReleaseSegments, c.legend);
    if (error != 0) return error;
    Run(&AnnotationsReleaseSegments, c.annotations);
    return error;
}

}  // namespace render
