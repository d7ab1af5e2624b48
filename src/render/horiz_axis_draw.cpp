// The second scale axis record and its drawing along the left side of the plot.
#include "render/horiz_axis_draw.h"

#include <cstring>

#include "render/annotation_item_states.h"
#include "render/ref_line_list.h"
#include "render/scale_axis_draw.h"
#include "render/scale_axis_parts_internal.h"
#include "util/memory.h"

namespace render {

// The two lists differ only in the seventh value (1 for the title, 0 for the labels) and the tenth
// (10 and 8).
void HorizAxisRecSetDefaults(HorizAxisRec& a) {
    a.ttlstyle = MakeTextStyle({1, 0, 1, 1, 1, 0, 1, 1, 0, 10, 100, 3, -1, 175, 2});
    a.labstyle = MakeTextStyle({1, 0, 1, 1, 1, 0, 0, 1, 0, 8, 100, 3, -1, 175, 2});
}

// The shared scale axis fields are reset before the ones set here, so the values below are the
// ones that stand.
void HorizAxisRecReset(HorizAxisRec& a) {
    HorizAxisRecSetDefaults(a);
    ScaleAxisFieldsReset(a);
    a.leadch = ' ';
    a.trailch = ' ';
    const float extra[6] = {1.0f, 1.0f, 0, 0, 0, 0};
    // Copies all six floats as one block, so hextra must hold at least that many.
    std::memcpy(a.hextra, extra, sizeof extra);
}

void HorizAxisRecPanelDefaults(HorizAxisRec& a) {
    ScaleAxisFieldsPanelDefaults(a);
    a.hspare[0] = a.hspare[1] = 0;
}

// Each pointer is cleared once its block is freed, so the record keeps no stale address. The list
// gets the addresses of its head and count.
void HorizAxisRecFree(HorizAxisRec& a) {
    util::MemFree(a.ttltext);
    a.ttltext = nullptr;
    util::MemFree(a.labtext);
    a.labtext = nullptr;
    RefLineItemList::Free(&a.refhead, &a.refcount);
}

void HorizAxisDraw(HorizAxisRec& a, ChartHeaderRec& header, PlotLayoutRec& layout, ChartOptionsRec& options,
                   AnnotationsRec* annotations) {
    // The states must be synced before drawing, and the content states marked drawn only
    // afterwards: the sync reads typestate, rangestate and labcontent to decide what is redrawn.
    // They are marked drawn in mode 2 as well, where the body returns at once.
    HorizAxisSyncStates(a, header.layoutState, annotations);
    HorizAxisDrawBody(TraitsOf(header.chartType).secondAxisMode, a, header, layout, options);
    a.typestate = a.rangestate = a.tickvalstate = a.labcontent = a.labvalstate = kStateDrawn;
}

// The order of the tests matters, since later ones read states that earlier ones set. A changed
// layout sets refstate, which the last test passes on to each reference line. A changed type alone
// reaches only the annotations.
void HorizAxisSyncStates(HorizAxisRec& a, int32_t layoutState, AnnotationsRec* annotations) {
    if (layoutState == kStateToDraw) {
        a.labstate = a.gridstate = a.tickstate = a.mingridstate = a.mintickstate = kStateToDraw;
        a.axlstate = a.ttlstate = a.refstate = kStateToDraw;
        AnnotationItemsSetState(annotations, kStateToDraw);
    }
    if (a.typestate == kStateToDraw) AnnotationItemsSetState(annotations, kStateToDraw);
    if (a.rangestate == kStateToDraw) {
        a.labstate = a.gridstate = a.tickstate = a.mingridstate = a.mintickstate = kStateToDraw;
        AnnotationItemsSetState(annotations, kStateToDraw);
    }
    if (a.labcontent == kStateToDraw) a.labstate = kStateToDraw;
    // Minor grid lines follow the major ones, but not the reverse: a change of mingridstate alone
    // leaves gridstate as it is.
    if (a.gridstate == kStateToDraw) a.mingridstate = kStateToDraw;
    if (a.refstate == kStateToDraw) RefLineItemList::SetState(a.refhead, a.refcount, kStateToDraw);
}

void HorizAxisDrawBody(int32_t mode, HorizAxisRec& a, ChartHeaderRec& header, const PlotLayoutRec& layout,
                       const ChartOptionsRec& options) {
    if (mode == 2) return;
    // The vertical drawing is shared; the plan carries what is particular to this axis, here the
    // grid orders, no reference group and no position block.
    VerticalAxisPlan plan;
    plan.refGroup = false;
    plan.gridOrder = kMajorGridOrder;
    plan.minorGridOrder = kMinorGridOrder;
    plan.positionBlock = nullptr;
    ScaleAxisDrawVertical(a, header, layout, options, plan);
}

void HorizAxisDrawRefLines(HorizAxisRec& a, const PlotLayoutRec& layout) {
    ScaleAxisDrawValueRefLines(a, layout, false);
}

}  // namespace render
