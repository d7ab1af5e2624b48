// The scale axis record and its left, bottom and right drawings.
#include "render/scale_axis_draw.h"

#include <cmath>
#include <cstring>

#include "platform/graphics/attributes.h"
#include "platform/graphics/segments.h"
#include "render/annotation_item_states.h"
#include "render/axis_label_fit.h"
#include "render/axis_rows.h"
#include "render/category_axis_draw.h"
#include "render/geometry_inserts.h"
#include "render/ref_line_list.h"
#include "render/scale_axis_parts_internal.h"
#include "render/segment_parts.h"
#include "render/style_apply.h"
#include "render/text_block.h"
#include "render/text_primitives.h"
#include "util/memory.h"

namespace render {

namespace {

// Draws a value axis as separately keyed segments for its line, title, labels, ticks and grids,
// each rebuilt only while its own state is kStateToDraw. ScaleAxisDraw first lets
// ScaleAxisSyncStates spread a changed chart, layout or scale over those states, then draws the
// left or bottom axis, and last ends the content states. That order matters because a part looks
// mainly at its own state. Labels, ticks and grids share one array of positions, one per label,
// computed when a part needs it. The right axis of the line and bar charts spreads its states
// itself.
constexpr int32_t kMaxMinorTicks = 3000;

// The grids of a bar chart with 3-D faces lie in front of the plot.
int32_t GridOrder(int32_t order, ChartType chartType, const ChartTypeBlockRec* block) {
    const bool barType = TraitsOf(chartType).assembly == PlotAssembly::Bars;
    // The category part of the block is read only once the chart is known to be a bar chart; a
    // null block keeps the given order.
    return barType && block && block->category.barEffect == 2 ? kAxisLineOrder : order;
}

// These states have no segment of their own. They must end after the drawing, because
// ScaleAxisDrawBottom still reads labcontent to decide on the labels.
void EndContentStates(ScaleAxisFields& a) {
    a.typestate = a.rangestate = a.tickvalstate = a.labcontent = a.labvalstate = kStateDrawn;
}

template <typename Draw>
void Redraw(int32_t* key, int32_t* state, int32_t shown, const StyleItemRec* style, Draw draw) {
    // A part that is not due keeps its segment, even when its shown flag has changed; the flag
    // takes effect only together with the state.
    if (*state != kStateToDraw) return;
    SegDeleteByKey(key);
    *state = kStateDrawn;
    // The old segment is already gone and the state ended, so a part that was switched off
    // disappears here and is not tried again on the next pass.
    if (shown != 1) return;
    SegCreateChild(key);
    gfx::OpenSegmentByKey(*key);
    if (style) StyleApply(*style);
    draw();
    gfx::CloseSegment();
}

// The bottom axis's title, fitted to the plot's width, in a sub-window of its own (but for the
// scatterplot matrix).
void DrawBottomTitle(ScaleAxisFields& a, const ChartHeaderRec& header, const PlotLayoutRec& layout,
                     const ChartOptionsRec& options) {
    const std::string title = ScaleAxisTitleCopy(a);
    // The caller has already deleted the old segment, so an empty title simply leaves none.
    if (title.empty()) return;
    const int32_t length = static_cast<int32_t>(title.size());
    // The anchor and the alignment code change together: left edge with 1, centre with 4, right
    // edge with 7. For a plot from 1000 to 9000 a centred title is anchored at 5000 with code 4.
    float x = layout.plotX0;
    int32_t code = 1;
    if (a.ttlstyle.justification == 1) {
        x = layout.plotX0 + (layout.plotX1 - layout.plotX0) / 2;
        code = 4;
    } else if (a.ttlstyle.justification == 2) {
        x = layout.plotX1;
        code = 7;
    }
    TextFitLinesToWidth(title.c_str(), 1, length, 1, a.ttlstyle, &layout.plotX1, &layout.plotX0, 1, options, layout);
    SegCreateChild(&a.ttlsid);
    gfx::OpenSegmentByKey(a.ttlsid);
    TextApplyStyle(a.ttlstyle, options);
    TextSetAlignment(code);
    float y = layout.bottomTitleY;
    // Without a computed layout the height is derived from the plot's lower edge: 1350 below it
    // when labels lie between, else 75 plus one and a half text heights, so 375 for a height of
    // 200. A fixed sample is measured, after the style is applied, so the title's own letters do
    // not move it.
    if (!header.layoutFlag) {
        float w = 0, h = 0;
        int32_t descent = 0;
        TextExtent("Og", 2, &w, &descent, &h, layout);
        y = a.qlabels == 1 ? layout.plotY0 - 1350 : layout.plotY0 - 75 - 1.5f * h;
    }
    if (TraitsOf(header.chartType).axisLayout != AxisLayout::Panels) {
        TextBox box;
        // All four corners start at the anchor, so the box has defined values before it is
        // measured.
        for (int c = 0; c < 4; ++c) box.x[c] = x, box.y[c] = y;
        TextMeasureUnrotated(title.c_str(), length, a.ttlstyle, 0, &code, kBoxedTextMargin, x, y, box.x, box.y,
                             layout, options);
        AxisTitleSetWindow(box.x, box.y, layout);
    }
    TextInsertTransformed(layout, x, y, 0, title.c_str(), 0, kBoxedTextOrder);
    gfx::CloseSegment();
}

void DrawBottomGrid(const ScaleAxisFields& a, const PlotLayoutRec& layout, const float* positions, int32_t count,
                    int32_t order) {
    for (int32_t i = 0; i < count; ++i) {
        // A logarithmic axis also has positions with an empty label field, and these get no major
        // line: with the labels "1", "" and "10" only the first and third positions are drawn.
        if (a.scaletype == 2 && LabelFieldText(a.labtext, count, i).empty()) continue;
        GeoInsertLine(positions[i], layout.plotY0, 0, positions[i], layout.plotY1, 0, order);
    }
}

// The minor grid lines at the positions of the axis's scale type, each drawn by `line`; without
// major grid lines (qgrid other than 1) also the lines on the positions and one at `end`.
template <class Line>
void MinorGridLines(const ScaleAxisFields& a, const float* positions, int32_t count, float end, Line line) {
    // Logarithmic positions are not evenly spaced, so no interval is subdivided: each position
    // gets a line, labelled or not.
    if (a.scaletype == 2) {
        for (int32_t i = 0; i < count; ++i) line(positions[i]);
        return;
    }
    const MinorSteps minor = ScaleMinorSteps(a, positions, count);
    // Starting at 1 leaves the positions themselves to the major grid. With positions 0, 100 and
    // 200, k = 4 and s = 25, a shown major grid gives 25, 50, 75, 125, 150 and 175; without it 0
    // and 100 are added.
    for (int32_t i = 0; i + 1 < count; ++i)
        for (int32_t j = a.qgrid == 1 ? 1 : 0; j < minor.k; ++j) line(static_cast<float>(positions[i] + j * minor.s));
    // The intervals never reach the last position. The closing line lies at the plot edge passed
    // by the caller, and is drawn even when there is no interval.
    if (a.qgrid != 1) line(end);
}

void DrawBottomMinorGrid(const ScaleAxisFields& a, const PlotLayoutRec& layout, const float* positions,
                         int32_t count, int32_t order) {
    MinorGridLines(a, positions, count, layout.plotX1,
                   [&](float x) { GeoInsertLine(x, layout.plotY0, 0, x, layout.plotY1, 0, order); });
}

}  // namespace

// The two styles differ only in their tenth value, 10 for the title and 8 for the labels.
void ScaleAxisRecSetDefaults(ScaleAxisRec& a) {
    a.ttlstyle = MakeTextStyle({1, 0, 1, 1, 1, 0, 1, 1, 0, 10, 100, 3, -1, 175, 2});
    a.labstyle = MakeTextStyle({1, 0, 1, 1, 1, 0, 1, 1, 0, 8, 100, 3, -1, 175, 2});
}

void ScaleAxisRecReset(ScaleAxisRec& a) {
    ScaleAxisRecSetDefaults(a);
    ScaleAxisFieldsReset(a);
    a.leadch = ' ';
    a.trailch = ' ';
    const double derived[4] = {1.0, 1.0, 0, 0};
    // The size is that of the local array, so the record's field must hold at least four doubles.
    std::memcpy(a.derived, derived, sizeof derived);
    a.derivstate = kStateToDraw;
}

void ScaleAxisRecPanelDefaults(ScaleAxisRec& a) {
    ScaleAxisFieldsPanelDefaults(a);
    a.auxstyle = StyleItemRec{};
    // The keys are cleared without deleting a segment, so segments they still name have to be
    // deleted before this call.
    a.key3d1 = a.key3d2 = 0;
    a.qaxline2 = 0;
    a.derivstate = kStateToDraw;
}

// Releases memory only: the keys of the axis's segments stay in the record. The text pointers are
// cleared so that later code does not reach freed text.
void ScaleAxisRecFree(ScaleAxisRec& a) {
    util::MemFree(a.ttltext);
    a.ttltext = nullptr;
    util::MemFree(a.labtext);
    a.labtext = nullptr;
    RefLineItemList::Free(&a.refhead, &a.refcount);
}

void ScaleAxisDraw(ChartContextRec& c) {
    // Returning before the states are touched keeps everything due for a later pass.
    if (!c.scaleAxis || !c.header || !c.layout || !c.options) return;
    ScaleAxisRec& a = *c.scaleAxis;
    ScaleAxisSyncStates(a, *c.header, c.annotations);
    if (c.header->orientation == 0)
        ScaleAxisDrawLeft(a, *c.header, *c.layout, *c.options, c.typeBlock);
    else
        ScaleAxisDrawBottom(c);
    EndContentStates(a);
}

void ScaleAxisSyncStates(ScaleAxisFields& a, const ChartHeaderRec& header, AnnotationsRec* annotations) {
    bool scaleChanged = a.typestate == kStateToDraw || a.rangestate == kStateToDraw;
    // A new layout moves every part, so it counts as a changed scale too. A changed range alone
    // leaves the states of the title and the axis line as they are.
    if (header.chartState == kStateToDraw || header.layoutState == kStateToDraw) {
        a.ttlstate = a.axlstate = kStateToDraw;
        scaleChanged = true;
    }
    if (scaleChanged) {
        a.labstate = a.gridstate = a.tickstate = a.mingridstate = a.mintickstate = a.refstate = kStateToDraw;
        AnnotationItemsSetState(annotations, kStateToDraw);
    }
    if (a.labcontent == kStateToDraw) a.labstate = kStateToDraw;
    // The minor grid depends on the major one: MinorGridLines draws the lines on the positions
    // only when the major grid is off.
    if (a.gridstate == kStateToDraw) a.mingridstate = kStateToDraw;
    // The items carry states of their own, and NeedsRedraw looks at those rather than at refstate;
    // without this step a changed scale would leave the lines at their old places.
    if (a.refstate == kStateToDraw) RefLineItemList::SetState(a.refhead, a.refcount, kStateToDraw);
}

void ScaleAxisDrawLeft(ScaleAxisRec& a, ChartHeaderRec& header, const PlotLayoutRec& layout,
                       const ChartOptionsRec& options, const ChartTypeBlockRec* block) {
    // The plan holds what sets this axis apart for the shared vertical drawing: its reference
    // lines, the grid orders, which move forward for 3-D bars, and the block used for the
    // positions.
    VerticalAxisPlan plan;
    plan.refGroup = true;
    plan.gridOrder = GridOrder(kMajorGridOrder, header.chartType, block);
    plan.minorGridOrder = GridOrder(kMinorGridOrder, header.chartType, block);
    plan.positionBlock = block;
    ScaleAxisDrawVertical(a, header, layout, options, plan);
}

// The context's axis, header, layout and options must not be null; ScaleAxisDraw checks them. The
// line, title and reference lines come first because they do not use the position array, so they
// are drawn even when it cannot be had.
void ScaleAxisDrawBottom(ChartContextRec& c) {
    ScaleAxisRec& a = *c.scaleAxis;
    ChartHeaderRec& header = *c.header;
    const PlotLayoutRec& layout = *c.layout;
    const ChartOptionsRec& options = *c.options;
    const ChartTypeBlockRec* block = c.typeBlock;
    Redraw(&a.axlsid, &a.axlstate, a.qaxline, &a.axlstyle, [] {
        gfx::SetCameraByVolume("stretched", -1, 1, -1, 1);
        GeoInsertLine(-1, -1, 0, 1, -1, 0, kAxisLineOrder);
    });
    if (a.ttlstate == kStateToDraw) {
        SegDeleteByKey(&a.ttlsid);
        a.ttlstate = kStateDrawn;
        DrawBottomTitle(a, header, layout, options);
    }
    if (RefLineItemList::NeedsRedraw(a.refhead, a.refcount)) {
        // The group's segment is deleted only when the whole group is due; a single due item
        // leaves it in place.
        if (a.refstate == kStateToDraw) {
            SegDeleteByKey(&a.refsid);
            a.refstate = kStateDrawn;
        }
        ScaleAxisDrawRefLinesBottom(a, layout, header.chartType);
    }

    // Taken before labstate is ended below, since the labels are drawn only after the positions
    // are known.
    const bool labelsDue = a.labstate == kStateToDraw || a.labcontent == kStateToDraw;
    if (a.qlabels != 1 || a.labstate == kStateToDraw) SegDeleteByKey(&a.labsid);
    float* positions = nullptr;
    if (ScaleAxisNeedsPositions(a)) {
        positions = ScaleAxisPositions(a, header, layout, true, layout.plotX0, layout.plotX1, block);
        // The label, tick and grid states have not been ended yet, so those parts stay due.
        if (!positions) return;
    }
    if (a.labstate == kStateToDraw) a.labstate = kStateDrawn;
    const int32_t count = a.labcount > 0 ? a.labcount : 0;
    const int32_t log = a.scaletype == 2 ? 1 : 0;
    // The positions may be null here when no part needs them; the result is then one step of size
    // 0.
    const MinorSteps minor = ScaleMinorSteps(a, positions, count);
    if (labelsDue && a.qlabels == 1) {
        // Needed when only labcontent is due, because the deletion above looks at labstate and the
        // shown flag.
        SegDeleteByKey(&a.labsid);
        SegCreateChild(&a.labsid);
        gfx::OpenSegmentByKey(a.labsid);
        ScaleAxisDrawTickLabels(count, a.labtext, positions, a.labstyle, a.laborient, 1, layout.bottomLabelsY,
                                layout.bottomLabelsRow2Y, layout.bottomLabelOrient, layout, header.chartType, block,
                                options);
        gfx::CloseSegment();
    }
    Redraw(&a.ticksid, &a.tickstate, a.qticks, &a.tickstyle, [&] {
        ScaleAxisDrawTickRow(layout, positions, a.labtext, log, 1, log ? 4 : 2, count, minor.k, minor.s,
                             kMajorTickOrder);
    });
    Redraw(&a.gridsid, &a.gridstate, a.qgrid, &a.gridstyle, [&] {
        DrawBottomGrid(a, layout, positions, count, GridOrder(kMajorGridOrder, header.chartType, block));
    });
    Redraw(&a.minticksid, &a.mintickstate, a.qminticks, &a.mintickstyle, [&] {
        ScaleAxisDrawTickRow(layout, positions, a.labtext, log, 0, 2, count, minor.k, minor.s, kMinorTickOrder);
    });
    Redraw(&a.mingridsid, &a.mingridstate, a.qmingrid, &a.mingridstyle, [&] {
        DrawBottomMinorGrid(a, layout, positions, count, GridOrder(kMinorGridOrder, header.chartType, block));
    });
    // This function owns the array. Redraw runs its lambdas before it returns, so none of them
    // still refers to the positions here.
    util::MemFree(positions);
}

void ScaleAxisDrawForLineBar(ScaleAxisRec& a, ChartHeaderRec& header, PlotLayoutRec& layout,
                             const ChartOptionsRec& options, const ChartTypeBlockRec* block) {
    // Does the work of ScaleAxisSyncStates for the parts this axis has. The type and range states
    // are read but not ended in this function.
    if (header.layoutState == kStateToDraw)
        a.ttlstate = a.axlstate = a.labstate = a.tickstate = a.mintickstate = kStateToDraw;
    if (a.typestate == kStateToDraw || a.rangestate == kStateToDraw)
        a.labstate = a.tickstate = a.mintickstate = kStateToDraw;
    if (a.tickstate == kStateToDraw) a.mintickstate = kStateToDraw;

    if (a.axlstate == kStateToDraw) {
        SegDeleteByKey(&a.axlsid);
        a.axlstate = kStateDrawn;
        // The value 1 is the right edge in the line's -1 to 1 camera.
        if (a.qaxline == 1) ScaleAxisInsertLine(&a.axlsid, a.axlstyle, 1);
    }
    if (a.ttlstate == kStateToDraw) {
        SegDeleteByKey(&a.ttlsid);
        a.ttlstate = kStateDrawn;
        const std::string title = ScaleAxisTitleCopy(a);
        if (!title.empty()) {
            // Without a computed layout the title stands 1600 right of the plot, at 9600 for a
            // plot ending at 8000.
            const double x = header.layoutFlag ? layout.rightTitleX : layout.plotX1 + 1600;
            TextDrawFramed(title.c_str(), a.ttlstyle, &a.ttlsid, header.chartType, 2, x, layout.plotY0,
                           layout.plotY1, layout, options);
        }
    }
    // Hidden parts are deleted whatever their state, so switching a flag off is enough to remove
    // them; Redraw alone would wait for the state.
    if (a.qlabels != 1) SegDeleteByKey(&a.labsid);
    if (a.qticks != 1) SegDeleteByKey(&a.ticksid);
    if (a.qminticks != 1) SegDeleteByKey(&a.minticksid);
    // A part counts only when it is both due and shown, so the positions are not computed for
    // parts that will merely be removed.
    const bool labelsDue = a.labstate == kStateToDraw && a.qlabels == 1;
    const bool ticksDue = a.tickstate == kStateToDraw && a.qticks == 1;
    const bool minorDue = a.mintickstate == kStateToDraw && a.qminticks == 1;
    float* positions = nullptr;
    if (labelsDue || ticksDue || minorDue) {
        // Maps the derived tick range from scale values to layout units. With plotY0 1000, plotY1
        // 5000 and a scale of 0 to 200, m is 20 and a low tick of 50 lies at 2000. An empty scale
        // gives m = 0, which avoids a division by zero and puts both ends at plotY0.
        const double span = a.smax - a.smin;
        const double m = span != 0 ? (layout.plotY1 - layout.plotY0) / span : 0;
        const double lo = layout.plotY0 + (layout.derivedTickLow - a.smin) * m;
        const double hi = layout.plotY0 + (layout.derivedTickHigh - a.smin) * m;
        positions = ScaleAxisPositions(a, header, layout, false, lo, hi, block);
        // The label and tick states are ended only further down, so these parts remain due.
        if (!positions) return;
    }
    const int32_t count = a.labcount > 0 ? a.labcount : 0;
    const int32_t log = a.scaletype == 2 ? 1 : 0;
    const MinorSteps minor = ScaleMinorSteps(a, positions, count);
    if (a.labstate == kStateToDraw) {
        SegDeleteByKey(&a.labsid);
        a.labstate = kStateDrawn;
        if (a.qlabels == 1) {
            SegCreateChild(&a.labsid);
            gfx::OpenSegmentByKey(a.labsid);
            TextApplyStyle(a.labstyle, options);
            // The right column's labels extend its sub-window to the right.
            const float leftWidth = layout.leftLabelsWidth;
            // The row is drawn from the layout's left width, so the right width is lent to that
            // field, negated: 600 becomes -600. This is why the layout is not const here.
            layout.leftLabelsWidth = -layout.rightLabelsWidth;
            AxisDrawLabelRow(count, a.labtext, positions, a.labstyle, 2, layout.rightLabelsX, header, layout,
                             options);
            // The layout is shared with other drawing, so the left width must be restored on every
            // path; keep early returns out of the lines between.
            layout.leftLabelsWidth = leftWidth;
            gfx::CloseSegment();
        }
    }
    // Ticks cross the plot's edge, from 50 inside to 75 outside.
    const double inner = layout.plotX1 - 50, outer = layout.plotX1 + 75;
    Redraw(&a.ticksid, &a.tickstate, a.qticks, &a.tickstyle, [&] {
        AxisDrawTickRow(positions, a.labtext, log, 1, log ? 4 : 2, count, minor.k, minor.s, inner, outer,
                        kMajorTickOrder);
    });
    Redraw(&a.minticksid, &a.mintickstate, a.qminticks, &a.mintickstyle, [&] {
        AxisDrawTickRow(positions, a.labtext, log, 0, 2, count, minor.k, minor.s, inner, outer, kMinorTickOrder);
    });
    util::MemFree(positions);
}

// Creates without deleting: the caller must first delete the segment that the cell names, as its
// key is replaced here.
void ScaleAxisInsertLine(int32_t* keyCell, const StyleItemRec& style, double x) {
    SegCreateChild(keyCell);
    gfx::OpenSegmentByKey(*keyCell);
    StyleApply(style);
    gfx::SetCameraByVolume("stretched", -1, 1, -1, 1);
    GeoInsertLine(x, -1, 0, x, 1, 0, kAxisLineOrder);
    gfx::CloseSegment();
}

// Both directions share one routine, whose last argument is false for the left axis and true for
// the bottom one.
void ScaleAxisDrawRefLinesLeft(ScaleAxisFields& a, const PlotLayoutRec& layout, ChartType) {
    ScaleAxisDrawValueRefLines(a, layout, false);
}

void ScaleAxisDrawRefLinesBottom(ScaleAxisFields& a, const PlotLayoutRec& layout, ChartType) {
    ScaleAxisDrawValueRefLines(a, layout, true);
}

void ScaleAxisDrawGridLeft(const ScaleAxisFields& a, const PlotLayoutRec& layout, const float* positions,
                           int32_t order) {
    // A negative label count is treated as 0. The array must hold at least this many positions.
    const int32_t count = a.labcount > 0 ? a.labcount : 0;
    for (int32_t i = 0; i < count; ++i) {
        if (a.scaletype == 2 && LabelFieldText(a.labtext, count, i).empty()) continue;
        GeoInsertLine(layout.plotX0, positions[i], 0, layout.plotX1, positions[i], 0, order);
    }
}

void ScaleAxisDrawMinorGridLeft(const ScaleAxisFields& a, const PlotLayoutRec& layout, const float* positions,
                                int32_t order) {
    const int32_t count = a.labcount > 0 ? a.labcount : 0;
    // On this axis the positions are heights, so the closing line lies at the plot's top.
    MinorGridLines(a, positions, count, layout.plotY1,
                   [&](float y) { GeoInsertLine(layout.plotX0, y, 0, layout.plotX1, y, 0, order); });
}

void AxisTitleSetWindow(const float* boxX, const float* boxY, const PlotLayoutRec& layout) {
    float left = boxX[0] > layout.plotX0 ? boxX[0] : layout.plotX0;
    float right = boxX[3] < layout.plotX1 ? boxX[3] : layout.plotX1;
    // A box wholly outside the plot leaves nothing after clipping, and the full plot width is used
    // instead. In a plot from 1000 to 9000, a box from 100 to 800 clips to 1000 and 800 and so
    // falls back.
    if (left >= right) {
        left = layout.plotX0;
        right = layout.plotX1;
    }
    // The measured box leaves out the ascenders and brackets above the capitals: the window takes
    // them in.
    const float top = boxY[1] + 0.25f * (boxY[1] - boxY[0]);
    // The lower margin makes room for descenders. A box from 1000 to 1200 gives a window from 910
    // to 1250.
    const float bottom = boxY[0] - 0.45f * (boxY[1] - boxY[0]);
    // Written as a negation so that a NaN is refused as well as a flat or inverted box; no
    // sub-window is set then.
    if (!(bottom < top)) return;
    SetClearSubWindow(left, right, bottom, top, layout);
}

MinorSteps ScaleMinorSteps(const ScaleAxisFields& a, const float* positions, int32_t count) {
    MinorSteps steps;
    // Without an interval the defaults stand, k = 1 and s = 0, so callers need not check for a
    // null array.
    if (!positions || count < 2) return steps;
    // The first interval stands for all of them, which holds for evenly spaced positions.
    const double span = positions[1] - positions[0];
    steps.s = span;
    // From here on an early return means one step spanning the whole interval. The negated
    // comparisons also refuse NaN, which would pass a plain test for zero or less.
    if (!(a.sinc > 0) || !(a.sminor > 0) || !std::isfinite(a.sinc) || !std::isfinite(a.sminor)) return steps;
    // Rounds to the nearest whole number: increments of 10 and 2.5 give 4.5, cut to 4, while 1 and
    // 3 give 0.83, cut to 0, and the single step is kept.
    const double k = std::trunc(a.sinc / a.sminor + 0.5);
    // The limit is shared by the intervals: 11 positions allow 300 steps in each. It is compared
    // as a double, before the conversion, so a huge ratio cannot overflow the integer.
    const double limit = static_cast<double>(kMaxMinorTicks) / (count - 1);
    if (k < 1) return steps;
    if (k > limit) {
        // Too many minor steps: as many as the limit allows, spread over the interval.
        steps.k = limit >= 1 ? static_cast<int32_t>(limit) : 1;
        steps.s = span / steps.k;
        return steps;
    }
    steps.k = static_cast<int32_t>(k);
    // The distance comes from the increments, not from span / k, so steps keep their true scale
    // values when the minor increment does not divide the major one: 10 and 3 over a span of 100
    // give s = 30.
    steps.s = a.sminor / a.sinc * span;
    return steps;
}

}  // namespace render
