// Parts shared by the two scale axes: defaults, tick positions, reference lines and the
// vertical axis drawing.
#include "render/scale_axis_parts_internal.h"

#include <cmath>
#include <cstring>

#include "platform/graphics/segments.h"
#include "render/annotation_item_states.h"
#include "render/axis_label_fit.h"
#include "render/axis_rows.h"
#include "render/geometry_inserts.h"
#include "render/ref_line_list.h"
#include "render/scale_axis_draw.h"
#include "render/scale_tick_labels.h"
#include "render/segment_parts.h"
#include "render/slot_positions_internal.h"
#include "render/style_apply.h"
#include "render/text_block.h"
#include "render/text_primitives.h"
#include "render/title_block.h"
#include "util/block_limit.h"
#include "util/memory.h"
#include "util/settings.h"

namespace render {

namespace {

// Fills in the shared fields of a scale axis, works out where its values fall on the plot, and
// draws a vertical axis part by part into keyed segments. A part due for drawing has its old
// segment deleted and its state moved to kStateDrawn, and gets a new segment only if it is shown.
// ScaleAxisDrawVertical handles the axis line, title and reference lines first, then fetches one
// positions array that labels, ticks and grids share, and frees it at the end. On a logarithmic
// axis that fetch also rewrites labcount, so the label count must be read after it.
constexpr int32_t kLogarithmic = 2;

bool IsLog(const ScaleAxisFields& a) { return a.scaletype == kLogarithmic; }

// Where a value stands along lo..hi of the plot: linear between smin and smax, logarithmic
// between the layout's data window ends d0 and d1 (in decades); false when it has no place.
bool ValuePosition(const ScaleAxisFields& a, double value, double lo, double hi, double d0, double d1, float* at) {
    // On a log axis with d0 = 0 and d1 = 2, the value 10 has logarithm 1 and lands halfway between
    // lo and hi. *at is left unwritten when the answer is false, so callers must test the result
    // first.
    if (IsLog(a)) {
        // The negated test also turns away NaN; equal window ends would divide by zero.
        if (!(value > 0) || d1 == d0) return false;
        *at = static_cast<float>(lo + (std::log10(value) - d0) / (d1 - d0) * (hi - lo));
        return true;
    }
    // Equal ends would divide by zero. With smin 0 and smax 50, the value 20 lands 0.4 of the way
    // from lo to hi.
    if (a.smax == a.smin) return false;
    *at = static_cast<float>(lo + (hi - lo) * (value - a.smin) / (a.smax - a.smin));
    return true;
}

// The style is applied inside the open segment and before draw runs, so it covers what draw
// inserts there.
void RedrawPart(int32_t* key, int32_t* state, int32_t shown, const StyleItemRec& style, auto&& draw) {
    if (*state != kStateToDraw) return;
    // Deletion and the state change come before the shown test, so switching a part off and
    // marking it to draw erases it.
    SegDeleteByKey(key);
    *state = kStateDrawn;
    if (shown != 1) return;
    SegCreateChild(key);
    gfx::OpenSegmentByKey(*key);
    StyleApply(style);
    draw();
    gfx::CloseSegment();
}

}  // namespace

// Range, increments, label and title text and segment keys are left alone. The list head is set to
// null without releasing its items, so a caller that still holds reference lines there must deal
// with them first.
void ScaleAxisFieldsReset(ScaleAxisFields& a) {
    a.qlabels = 1;
    a.scaletype = 1;
    a.qaxline = 1;
    a.axlstyle = MakeStyleItem(1, 0, 0, 1, 1);
    a.labspare = 0;
    a.scalefactor = 1.0f;
    a.laborient = 4;
    a.labfmt2 = 1;
    a.labfmt1 = 0;
    // Whether the grid shows comes from a setting read at run time; the other defaults here are
    // fixed.
    a.qgrid = util::OptionGet132();
    a.gridstyle = MakeStyleItem(1, 0, 0, 1, 1);
    a.qticks = 1;
    a.tickstyle = MakeStyleItem(1, 0, 1, 1, 2);
    a.qmingrid = 0;
    a.mingridstyle = MakeStyleItem(1, 2, 0, 1, 1);
    a.qminticks = 0;
    a.mintickstyle = MakeStyleItem(1, 0, 0, 1, 1);
    a.refflag = -1;
    a.refstyle = MakeStyleItem(1, 0, 0, 1, 1);
    a.refcount = 0;
    a.refhead = nullptr;
    // The states start at to draw, not at recompute, so the prepare step does not rebuild range or
    // labels because of them.
    for (int32_t* state : {&a.ttlstate, &a.rangestate, &a.typestate, &a.axlstate, &a.labstate, &a.tickvalstate,
                           &a.labcontent, &a.labvalstate, &a.gridstate, &a.tickstate, &a.mingridstate,
                           &a.mintickstate, &a.refstate})
        *state = kStateToDraw;
}

// Unlike ScaleAxisFieldsReset this also clears range, text and segment keys, but it leaves
// scaletype, laborient and the label formats as they were.
void ScaleAxisFieldsPanelDefaults(ScaleAxisFields& a) {
    for (StyleItemRec* style : {&a.axlstyle, &a.gridstyle, &a.tickstyle, &a.mingridstyle, &a.mintickstyle,
                                &a.refstyle})
        *style = StyleItemRec{};
    a.ttlstyle = TextStyleRec{};
    a.labstyle = TextStyleRec{};
    // Keys and counts are only zeroed and the text pointers below only dropped: no segment is
    // deleted and no memory freed, so whatever they referred to must be owned elsewhere or
    // released beforehand.
    for (int32_t* cell : {&a.ttlsid, &a.axlsid, &a.labsid, &a.gridsid, &a.ticksid, &a.mingridsid, &a.minticksid,
                          &a.refsid, &a.ttllen, &a.labcount, &a.labbytes})
        *cell = 0;
    a.smin = a.smax = a.sinc = a.sminor = 0;
    a.labtext = nullptr;
    a.ttltext = nullptr;
    a.scalefactor = 1.0f;
    a.refflag = -1;
    a.qlabels = 1;
    a.qaxline = a.qgrid = a.qticks = a.qmingrid = a.qminticks = 0;
    for (int32_t* state : {&a.ttlstate, &a.rangestate, &a.typestate, &a.axlstate, &a.labstate, &a.tickvalstate,
                           &a.labcontent, &a.labvalstate, &a.gridstate, &a.tickstate, &a.mingridstate,
                           &a.mintickstate, &a.refstate})
        *state = kStateToDraw;
}

bool ScaleAxisNeedsPositions(const ScaleAxisFields& a) {
    // The two label states count even when qlabels is off, while a grid or tick part counts only
    // if it is both shown and due.
    return a.labstate == kStateToDraw || a.labcontent == kStateToDraw ||
           (a.qgrid == 1 && a.gridstate == kStateToDraw) || (a.qticks == 1 && a.tickstate == kStateToDraw) ||
           (a.qmingrid == 1 && a.mingridstate == kStateToDraw) ||
           (a.qminticks == 1 && a.mintickstate == kStateToDraw);
}

// The caller owns the returned array and must give it back with util::MemFree.
float* ScaleAxisPositions(ScaleAxisFields& a, ChartHeaderRec& header, const PlotLayoutRec& layout, bool alongX,
                          double lo, double hi, const ChartTypeBlockRec* block) {
    const int32_t n = a.labcount > 0 ? a.labcount : 0;
    // The extra slot keeps the request above zero bytes for an axis without labels, so null means
    // failure only. Widening to 64 bits first keeps the addition from overflowing at the largest
    // count.
    const int64_t slots = static_cast<int64_t>(n) + 1;
    float* positions = nullptr;
    if (util::FitsInBlock(slots, sizeof(float)))
        positions = static_cast<float*>(util::MemAlloc(static_cast<size_t>(slots) * sizeof(float)));
    if (!positions) {
        header.errorCode = 9;
        return nullptr;
    }
    // Slots that the position functions do not fill read as 0.
    std::memset(positions, 0, static_cast<size_t>(slots) * sizeof(float));
    if (IsLog(a)) {
        // The log positions never outnumber the labels the preparation built.
        int32_t count = 0;
        ScaleLogTickLabels(&layout, &count, alongX ? 1 : 0, positions, n, a.smin, a.smax);
        // labcount now matches the positions written, so later loops over labels and positions
        // stay in step.
        a.labcount = count;
        return positions;
    }
    ScaleSlotPositions(&n, header.orientation != 0 ? 1 : 0, kSlotsOnEnds, positions, header.chartType, lo, hi,
                       block);
    return positions;
}

void ScaleAxisDrawValueRefLines(ScaleAxisFields& a, const PlotLayoutRec& layout, bool alongX) {
    const double lo = alongX ? layout.plotX0 : layout.plotY0;
    const double hi = alongX ? layout.plotX1 : layout.plotY1;
    const double d0 = alongX ? layout.dataX0 : layout.dataY0;
    const double d1 = alongX ? layout.dataX1 : layout.dataY1;
    RefLineItemRec* item = a.refhead;
    // The walk stops at the count or at the end of the list, whichever comes first.
    for (int32_t k = 0; k < a.refcount && item; ++k, item = item->refnext) {
        SegDeleteByKey(&item->refitemsid);
        // The item counts as drawn before its value is tested, so a hidden or out-of-range line
        // loses its old segment and is not tried again until its state changes.
        item->refitemstate = kStateDrawn;
        const double v = item->refvalue;
        // Values exactly on smin or smax are drawn; the negated test also drops NaN.
        if (item->refshown != 1 || !(a.smin <= v && v <= a.smax)) continue;
        float p = 0;
        if (!ValuePosition(a, v, lo, hi, d0, d1, &p)) continue;
        SegCreateChild(&item->refitemsid);
        gfx::OpenSegmentByKey(item->refitemsid);
        StyleApply(item->refitemstyle);
        if (alongX)
            GeoInsertLine(p, layout.plotY0, 0, p, layout.plotY1, 0, kScaleRefLineOrder);
        else
            GeoInsertLine(layout.plotX0, p, 0, layout.plotX1, p, 0, kScaleRefLineOrder);
        gfx::CloseSegment();
    }
}

void ScaleAxisDrawVertical(ScaleAxisFields& a, ChartHeaderRec& header, const PlotLayoutRec& layout,
                           const ChartOptionsRec& options, const VerticalAxisPlan& plan) {
    if (a.axlstate == kStateToDraw) {
        SegDeleteByKey(&a.axlsid);
        a.axlstate = kStateDrawn;
        if (a.qaxline == 1) ScaleAxisInsertLine(&a.axlsid, a.axlstyle, -1);
    }
    if (a.ttlstate == kStateToDraw) {
        SegDeleteByKey(&a.ttlsid);
        a.ttlstate = kStateDrawn;
        const std::string title = ScaleAxisTitleCopy(a);
        if (!title.empty()) {
            // Without the layout flag the title sits 1600 units left of the plot, so plotX0 = 5000
            // gives x = 3400.
            const double x = header.layoutFlag ? layout.leftTitleX : layout.plotX0 - 1600;
            TextDrawFramed(title.c_str(), a.ttlstyle, &a.ttlsid, header.chartType, 1, x, layout.plotY0,
                           layout.plotY1, layout, options);
        }
    }
    if (RefLineItemList::NeedsRedraw(a.refhead, a.refcount)) {
        // Only the group segment goes here; each item deletes its own segment in the call below.
        if (plan.refGroup && a.refstate == kStateToDraw) {
            SegDeleteByKey(&a.refsid);
            a.refstate = kStateDrawn;
        }
        ScaleAxisDrawValueRefLines(a, layout, false);
    }

    // Taken now because labstate moves on to drawn before the labels are reached.
    const bool labelsDue = a.labstate == kStateToDraw || a.labcontent == kStateToDraw;
    // Hidden labels lose their segment on every call, whatever their state.
    if (a.qlabels != 1 || a.labstate == kStateToDraw) SegDeleteByKey(&a.labsid);
    float* positions = nullptr;
    if (ScaleAxisNeedsPositions(a)) {
        positions = ScaleAxisPositions(a, header, layout, false, layout.plotY0, layout.plotY1, plan.positionBlock);
        // Label, tick and grid states are still unchanged here, so a later call tries those parts
        // again.
        if (!positions) return;
    }
    if (a.labstate == kStateToDraw) a.labstate = kStateDrawn;
    const int32_t count = a.labcount > 0 ? a.labcount : 0;
    const int32_t log = IsLog(a) ? 1 : 0;
    // positions is null when ScaleAxisNeedsPositions answered no. The label, tick and grid drawing
    // below is then skipped too, as it hangs on the same flags and states.
    const MinorSteps minor = ScaleMinorSteps(a, positions, count);

    if (labelsDue && a.qlabels == 1) {
        // Needed when only labcontent is due, since the earlier delete did not cover that case.
        SegDeleteByKey(&a.labsid);
        SegCreateChild(&a.labsid);
        gfx::OpenSegmentByKey(a.labsid);
        TextApplyStyle(a.labstyle, options);
        const double x = header.layoutFlag ? layout.leftLabelsX : layout.plotX0 - 150;
        AxisDrawLabelRow(count, a.labtext, positions, a.labstyle, 8, x, header, layout, options);
        gfx::CloseSegment();
    }
    // Ticks cross the left plot edge: with plotX0 = 1000 they run from 1050 inside to 925 outside.
    const double inner = layout.plotX0 + 50, outer = layout.plotX0 - 75;
    RedrawPart(&a.ticksid, &a.tickstate, a.qticks, a.tickstyle, [&] {
        AxisDrawTickRow(positions, a.labtext, log, 1, log ? 4 : 2, count, minor.k, minor.s, inner, outer,
                        kMajorTickOrder);
    });
    RedrawPart(&a.gridsid, &a.gridstate, a.qgrid, a.gridstyle,
               [&] { ScaleAxisDrawGridLeft(a, layout, positions, plan.gridOrder); });
    RedrawPart(&a.minticksid, &a.mintickstate, a.qminticks, a.mintickstyle, [&] {
        AxisDrawTickRow(positions, a.labtext, log, 0, 2, count, minor.k, minor.s, inner, outer, kMinorTickOrder);
    });
    RedrawPart(&a.mingridsid, &a.mingridstate, a.qmingrid, a.mingridstyle,
               [&] { ScaleAxisDrawMinorGridLeft(a, layout, positions, plan.minorGridOrder); });
    // RedrawPart ran the callbacks at once, so none of them still needs the array.
    util::MemFree(positions);
}

std::string ScaleAxisTitleCopy(const ScaleAxisFields& a) { return TitleTextCopy(a.ttltext, a.ttllen); }

}  // namespace render
