// The bars, stacked bars and the origin line of a category chart.
#include "charts/category/bar_builder_internal.h"

#include <algorithm>
#include <cmath>

#include "charts/category/bar3d_faces_internal.h"
#include "charts/category/bar_geometry_internal.h"
#include "charts/category/body_routines_internal.h"
#include "charts/category/category_codes_internal.h"
#include "charts/category/category_memory_internal.h"
#include "charts/category/data_bounds_internal.h"
#include "charts/category/population_table.h"
#include "charts/category/work_arrays_internal.h"
#include "model/current_matrix.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/segments.h"
#include "render/chart_frame.h"
#include "render/geometry_inserts.h"
#include "render/segment_parts.h"
#include "render/style_apply.h"

namespace charts::category {

namespace {

using render::CategoryTypeBlockRec;
using render::PopulationRec;

// Draws the bars of one population, their depth faces or drop shadows and their value labels, and
// separately the origin line or plane. Both bar builders set up a BarPass for the window, base,
// axis and depth offsets, flag the categories and thin the flags, then walk the categories,
// working out four corners for each bar before its front, label and effect are drawn. The segments
// get their data transform after the last bar. Stacked layers communicate through stackTop in the
// shared work record, so the layer with index 0 has to be built first and the others after it in
// stacking order.
constexpr int32_t kThinAbove = 10;

// When this is false both builders return before they draw a bar or count a label.
bool AnyBarPartToDraw(const CategoryTypeBlockRec& b) {
    for (int32_t s : {b.bodyState1, b.bodyState2, b.bodyState3, b.bodyState4, b.bodyState5, b.bodyState6,
                      b.barEffectState})
        if (s == render::kStateToDraw) return true;
    return false;
}

// Scale type 2 is logarithmic: 1000 becomes 3. Zero and negative values become 0, which is also
// where the value 1 lands, so the builders filter such values out before they draw.
double ToAxis(double v, int32_t scaleType) { return scaleType == 2 ? (v > 0 ? std::log10(v) : 0) : v; }

// What one bar builder call knows of its population and the plot.
struct BarPass {
    render::ChartContextRec& c;
    CategoryTypeBlockRec& b;
    int32_t p;
    PopulationRec& pop;
    int32_t orientation;
    // Refers to the axis this population is measured on and is not a copy, so the axis records
    // have to outlive the pass.
    const render::ScaleAxisFields& axis;
    int32_t scaleType;
    DataWindow w{};
    double clusterOffset = 0, margin = 0, base = 0;
    double dx = 0, dy = 0;
    int32_t direction = 1;
    bool reverse = false;  // categories from the last to the first
    int32_t flagged = 0;
    // Owned by the pass and released in its destructor, which covers every early return. Hand the
    // pass on by reference, because a copy would release the same array again.
    int16_t* flags = nullptr;

    // Members are initialised in the order they are declared: pop and axis read b, and scaleType
    // reads axis. Moving a field above one it depends on would read it before it is set. The
    // population number must already be checked, since it indexes popTable here.
    BarPass(render::ChartContextRec& context, int32_t population)
        : c(context),
          b(context.typeBlock->category),
          p(population),
          pop(b.popTable[population]),
          orientation(context.header->orientation),
          axis(PopAxisOf(b, *context.scaleAxis, *context.horizAxis, population)),
          scaleType(axis.scaletype) {
        PopDataBounds(p, b, *c.scaleAxis, *c.horizAxis, *c.layout, orientation, &w, &clusterOffset, &margin, &base);
        reverse = b.barEffect != 1 && b.barDepth < 0;
        direction = b.barDepthSide < 0 ? -1 : 1;
        // Needs the window that PopDataBounds has just filled in, so it has to stay after that
        // call.
        PopBarDepthOffsets(*c.layout, w.x1, w.x0, w.y1, w.y0, b.barDepth, b.barDepthSide, &dx, &dy, orientation);
    }
    ~BarPass() { PopFreeCell(flags); }

    // Category slot number k (1..count) in walking order, as the 0-based array index.
    int32_t Slot(int32_t step, int32_t count) const { return reverse ? count - 1 - step : step; }
    // Without an array every bar counts as flag 0: its front is still drawn, but without handles,
    // and no depth faces follow.
    int16_t FlagAt(int32_t i) const { return flags ? flags[i] : 0; }
    double AxisLow() const { return ToAxis(axis.smin, scaleType); }
    double AxisHigh() const { return ToAxis(axis.smax, scaleType); }

    // The corners are built upright first and then turned, so callers pass category and value
    // positions the same way for both orientations.
    void Corners(double left, double bottom, double top, float* x, float* y) const {
        PopBoxCorners(x, y, left, bottom, top);
        if (orientation != 0) PopTurnHorizontal(x, y);
    }

    // The side and top faces of a bar whose value end is a and base b.
    void Faces(const float* x, const float* y, double a, double bottom, int32_t handles, int32_t category,
               int32_t place, const BoxDepthOrders& orders) {
        // The side face receives the address of this order and the top face its value, so the side
        // face has to be drawn first.
        int32_t order = 0;
        PopDrawSideFace(a, bottom, b.barDepth, x, y, *pop.bratpt, *pop.brsapt, pop.brsspt, dx, dy, &orders.median,
                        &orders.box, &order, b.barDepth, b.barDepthSide, orientation, handles, PopInUse(b), category,
                        place);
        PopDrawTopFace(a, bottom, b.barDepthSide, x, y, *pop.bratpt, *pop.brtapt, pop.brtspt, dx, dy, order,
                       orientation, handles);
    }

    // The value label of a bar: its category extent is the x corners, or the y corners when turned.
    void Label(ValueLabelCells* labels, const float* x, const float* y, double top, double bottom, double value) {
        if (!labels) return;
        // Counted before the switch for labels is tested, so the count covers bars whose label is
        // not shown. The first bar passes 1 to PopAddValueLabel.
        ++labels->count;
        if (b.valuesInBars1 == 0) return;
        PopAddValueLabel(labels->count, *labels, orientation != 0 ? y : x, top, bottom, value, b.scaleToPercent,
                         c.scaleAxis->labfmt1);
    }

    void TransformSegments() { PopTransformBarSegments(pop, *c.layout); }
};

// The category index of the matrix behind array slot i (the category cursor's order).
int32_t CategoryAt(int32_t i) {
    // Restarts the model's shared cursor and steps it i + 1 times, so slot 0 takes one step. Any
    // walk the caller has under way with that cursor loses its place.
    model::DmResetCategoryCursor();
    int32_t category = -1;
    for (int32_t k = 0; k <= i; ++k) category = model::DmNextCategory();
    return category;
}

// The label-column entry of a side-by-side bar at category slot x: the case count of its cell.
void ColumnEntry(BarPass& pass, LabelColumnCells* column, int32_t x, double left) {
    if (!column || column->on == 0 || !column->text || !column->positions) return;
    const int32_t category = CategoryAt(x);
    double count = -1;
    if (model::DmGetSeriesCategoryValue(category, pass.pop.org_id, &count) != 6) return;
    // A count below 0, beyond 32 bits or not a number (as a damaged file may give) shows nothing.
    if (!(count >= 0) || count > INT32_MAX || column->count >= column->capacity) return;
    // The check above is written as a negated comparison because every comparison with NaN is
    // false. It also keeps this cast within range; the cast drops a fraction, so 12.7 gives 12.
    const int32_t number = static_cast<int32_t>(count);
    // Text and position are both stored at the old count, which is raised last, so the two arrays
    // stay in step.
    PopFormatValueLabel(number, column->text, column->count, column->capacity);
    PopMapToPlotX(column->positions, column->count, left, pass.w.x0, pass.w.x1, *pass.c.layout);
    ++column->count;
}

}  // namespace

// Fills an array with the base so that the shared routine can compare two ends per bar. The
// values, base and limits must be in the same units; on a logarithmic axis the caller passes
// logarithms for the values and limits.
int32_t PopFlagBars(int32_t n, int16_t** flags, const float* values, const float* positions, double base, double lo,
                    double hi, int32_t barEffect, double depth) {
    float* bases = PopAllocArray<float>(std::max(n, 1), kCellBytes);
    if (!bases) {
        *flags = nullptr;
        return 0;
    }
    std::fill(bases, bases + std::max(n, 1), static_cast<float>(base));
    const int32_t count = PopFlagVisibleCategories(n, flags, values, bases, positions, lo, hi, barEffect, depth);
    PopFreeCell(bases);
    return count;
}

// Works out both ends of each bar of the layer without changing the stack tops. In percent mode a
// value of 30 in a total of 120 on a stack top of 50 gives a bar from 50 to 75.
int32_t PopFlagStackedBars(int32_t n, int16_t** flags, const float* values, const float* positions,
                           const float* stackTop, const float* stackTotal, int32_t percent, double lo, double hi,
                           int32_t barEffect, double depth) {
    float* bottom = PopAllocArray<float>(std::max(n, 1), kCellBytes);
    float* top = PopAllocArray<float>(std::max(n, 1), kCellBytes);
    int32_t count = 0;
    *flags = nullptr;
    if (bottom && top) {
        for (int32_t i = 0; i < n; ++i) {
            double v = values[i];
            // A missing or zero total gives a bar of no height instead of a division by zero.
            if (percent != 0) v = stackTotal && stackTotal[i] != 0 ? v / stackTotal[i] * 100 : 0;
            bottom[i] = stackTop[i];
            top[i] = static_cast<float>(stackTop[i] + v);
        }
        count = PopFlagVisibleCategories(n, flags, bottom, top, positions, lo, hi, barEffect, depth);
    }
    PopFreeCell(bottom);
    PopFreeCell(top);
    return count;
}

void PopBuildBars(render::ChartContextRec& c, int32_t p, const float* positions, const float* values,
                  const float* secondValues, BarBuildInputs& in) {
    // Has to come before the pass is made, because its constructor indexes popTable with p.
    if (p < 0 || p >= PopAllocated(c.typeBlock->category)) return;
    BarPass pass(c, p);
    CategoryTypeBlockRec& b = pass.b;
    // At least one cluster is assumed, but never more than the input arrays hold.
    const int32_t clusters = std::min(std::max(b.barClusterCount, 1), in.size);
    // The distance between clusters, widened by a percentage: an offset of 4 with a group space of
    // 25 gives 5.
    const double group = pass.clusterOffset + pass.clusterOffset * b.interGroupSpace / 100.0;
    if (!AnyBarPartToDraw(b)) return;
    const double spacing = 1 + b.interBarSpace / 100.0;

    // Flags in the units the bars are drawn in.
    float* drawn = PopAllocArray<float>(clusters, kCellBytes);
    // The axis limits are handed over as logarithms on a logarithmic axis, so the values have to
    // be converted before they are compared.
    if (drawn)
        for (int32_t i = 0; i < clusters; ++i) drawn[i] = static_cast<float>(ToAxis(values[i], pass.scaleType));
    pass.flagged = drawn ? PopFlagBars(clusters, &pass.flags, drawn, positions, pass.base, pass.AxisLow(),
                                       pass.AxisHigh(), b.barEffect, pass.dy)
                         : 0;
    PopFreeCell(drawn);
    // The count in the pass stays as it was before thinning, and the test for faces further down
    // relies on that.
    if (pass.flagged > kThinAbove) PopThinLabels(pass.flagged, pass.flags, clusters);

    for (int32_t step = 0; step < clusters; ++step) {
        const int32_t k = pass.Slot(step, clusters);
        const double x = positions[k];
        double v = values[k];
        if (x < 0) continue;
        if (pass.scaleType == 2) {
            if (v <= 0) continue;
            v = std::log10(v);
        }
        // Each bar is one unit wide and the spacing is counted from left edge to left edge. With
        // spacing 1.2 and a cluster distance of 5, population index 1 at position 2 starts at 1.2
        // + 10 = 11.2.
        const double left = b.barMode == kBarModeSingle ? x * spacing : pass.pop.index * spacing + x * group;
        double t = v;
        // Keeps extreme values out of the drawing coordinates while the bar still runs past the
        // window. With an upper edge of 50, a value of 60000 is drawn to 500; the label keeps its
        // own value.
        if (pass.w.y1 * 1000 < v && pass.w.y1 > 0) t = pass.w.y1 * 10;
        float cx[4], cy[4];
        pass.Corners(left, pass.base, t, cx, cy);
        const int16_t flag = pass.FlagAt(k);
        // The front is drawn whatever the flag is; the flag only decides whether it gets handles.
        PopDrawBarFace(b, p, cx, cy, pass.direction, pass.pop.brsgpt, pass.pop.brsgp2, pass.orientation, flag == 1);
        ColumnEntry(pass, in.column, static_cast<int32_t>(x), left);
        pass.Label(in.labels, cx, cy, t, pass.base, secondValues[k]);
        if (b.barEffect != 2 && b.barEffect != 3) continue;
        int16_t face = flag;
        // Flag 2 marks a bar outside the axis range whose depth may still show. It is dropped when
        // more than ten bars are flagged, or when the bar ends exactly on the lower limit with
        // negative depth or on the upper limit with positive depth.
        if (face == 2 && (pass.flagged > kThinAbove ||
                          (std::max(pass.base, t) == pass.AxisLow() && b.barDepth < 0) ||
                          (std::min(pass.base, t) == pass.AxisHigh() && b.barDepth > 0)))
            face = 0;
        if (b.barEffect == 3) {
            PopDrawBarShadow(b, cx, cy, pass.dx, pass.dy, pass.orientation, face == 1);
            continue;
        }
        if (face == 0) continue;
        int32_t number = step + 1, place = pass.pop.index;
        // Negative depth walks the categories backwards, and this turns the number back to slot k
        // + 1: with 5 clusters, step 0 visits slot 4 and gets number 5. The place also counts
        // down, so with 3 populations in use index 0 gets 3 and index 2 gets 1.
        if (b.barDepth < 0) {
            number = clusters - number + 1;
            place = PopInUse(b) - place;
        }
        pass.Faces(cx, cy, t, pass.base, face == 1, number, place, in.orders);
    }
    pass.TransformSegments();
}

void PopBuildStackedBars(render::ChartContextRec& c, int32_t p, const float* positions, const float* values,
                         const float* secondValues, BarBuildInputs& in) {
    if (p < 0 || p >= PopAllocated(c.typeBlock->category) || !in.work || !in.work->stackTop) return;
    BarPass pass(c, p);
    CategoryTypeBlockRec& b = pass.b;
    DrawPassWorkRec& work = *in.work;
    const int32_t n = std::min(std::max(b.barClusterSize, 1), in.size);
    const bool percent = b.scaleToPercent != 0 && work.stackTotal;
    const bool log = pass.scaleType == 2;
    // Stacks are summed in data values; on a logarithmic axis the corners are converted last.
    const double rawBase = log ? pass.axis.smin : pass.base;
    const double rawTopLimit = log ? pass.axis.smax : pass.w.y1;
    const bool firstLayer = pass.pop.index == 0;
    const bool lastLayer = pass.pop.index == b.barStackSize - 1;
    // Done before the early return below, so the stack starts again from the base even when this
    // layer draws nothing.
    if (firstLayer)
        for (int32_t i = 0; i < n; ++i) work.stackTop[i] = static_cast<float>(rawBase);
    if (!AnyBarPartToDraw(b)) return;
    const double spacing = 1 + b.interBarSpace / 100.0;

    // The stack tops hold data values, so the axis limits go in unconverted as well.
    pass.flagged = PopFlagStackedBars(n, &pass.flags, values, positions, work.stackTop, work.stackTotal, percent,
                                      pass.axis.smin, pass.axis.smax, b.barEffect, pass.dy);
    if (pass.flagged > kThinAbove) PopThinLabels(pass.flagged, pass.flags, n);

    bool warned = false;
    for (int32_t step = 0; step < n; ++step) {
        const int32_t k = pass.Slot(step, n);
        double x = positions[k];
        double v = values[k];
        // A negative position can still carry its slot: -3 stands for slot 2. The last layer draws
        // the shadow of the whole stack, so it visits such a slot with value 0 instead of skipping
        // it.
        if (x < 0 && lastLayer && b.barStackSize > 1 && b.barEffect == 3) {
            x = -x - 1;
            v = 0;
        }
        if (x < 0) continue;
        const int32_t slot = static_cast<int32_t>(x);
        // The slot indexes the stack tops and totals, so it must lie inside them.
        if (slot < 0 || slot >= n) continue;
        // The zero let through here is the one that carries the shadow of the stack.
        if (log && v <= 0 && !(lastLayer && b.barEffect == 3 && v == 0)) continue;
        const double total = percent ? work.stackTotal[slot] : 0;
        const double stackSign = percent ? total : work.stackTop[slot] - rawBase;
        // A value whose sign opposes the total, or the growth of the stack so far, is left out and
        // the stack top stays put: -4 on a stack grown by 10 is skipped. While the growth is zero
        // either sign passes. The notice is set once per layer.
        if (v * stackSign < 0) {
            if (!warned) c.header->noticeCode = kWarnMixedSignStack;
            warned = true;
            continue;
        }
        const double bottom = firstLayer && log ? rawBase : work.stackTop[slot];
        double shown = v;
        if (percent) shown = total != 0 ? v / total * 100 : 0;
        double t = bottom + shown;
        if (rawTopLimit * 1000 < t && rawTopLimit > 0) t = rawTopLimit * 10;
        const double left = x * spacing;
        float cx[4], cy[4];
        pass.Corners(left, bottom, t, cx, cy);
        // After the turn the value ends are in the x corners, and only those may be converted to
        // logarithms.
        float* valueCorners = pass.orientation != 0 ? cx : cy;
        const int32_t four = 4;
        PopLogCopy(&pass.scaleType, &four, valueCorners, valueCorners);
        // Labels and depth faces need the ends in the same axis units as the converted corners.
        const double drawnTop = ToAxis(t, pass.scaleType), drawnBottom = ToAxis(bottom, pass.scaleType);
        const int16_t flag = pass.FlagAt(k);
        PopDrawBarFace(b, p, cx, cy, pass.direction, pass.pop.brsgpt, pass.pop.brsgp2, pass.orientation, flag == 1);
        pass.Label(in.labels, cx, cy, drawnTop, drawnBottom, percent ? shown : secondValues[k]);
        if (b.barEffect == 2) {
            int16_t face = flag;
            if (face == 2 && pass.flagged > kThinAbove) face = 0;
            // Populations are counted from the other end when the depth offset runs to the left,
            // or to the right for turned bars.
            int32_t place = pass.pop.index;
            if ((pass.orientation == 0 && pass.dx < 0) || (pass.orientation != 0 && pass.dx > 0))
                place = PopInUse(b) - place;
            if (face != 0) pass.Faces(cx, cy, drawnTop, drawnBottom, face == 1, step + 1, place, in.orders);
        }
        // One shadow covers the stack from the base to its final top, so only the last layer draws
        // it, and a stack of no height gets none. The ends are already in axis units, so the
        // corners are not converted again.
        if (lastLayer && b.barEffect == 3 && drawnTop != pass.base) {
            pass.Corners(left, pass.base, drawnTop, cx, cy);
            PopDrawBarShadow(b, cx, cy, pass.dx, pass.dy, pass.orientation, flag == 1);
        }
        // Stored in data values, not logarithms, because the next layer adds to it. Bars skipped
        // above leave it unchanged.
        work.stackTop[slot] = static_cast<float>(t);
    }
    pass.TransformSegments();
}

// Removes both the old line and the old plane before anything else, so a change of bar effect or
// hiding the line leaves neither behind. Afterwards at most one of the two keys is set anew.
void PopDrawOriginLine(CategoryTypeBlockRec& b, const render::PlotLayoutRec& layout, const render::ScaleAxisRec& scale,
                       double x0, double x1, double y0, double y1, const double* barBase, int32_t orientation) {
    render::SegDeleteByKey(&b.plotKey1);
    render::SegDeleteByKey(&b.plotKey2);
    b.originState = render::kStateDrawn;
    if (b.originShown == 0) return;
    int32_t key = 0;
    render::SegCreateChild(&key);
    const int32_t one = 1;
    // A local copy takes the logarithm, so the stored origin stays a data value for the next
    // drawing.
    float v = b.originValue;
    PopLogCopy(&scale.scaletype, &one, &v, &v);
    float lineX[2], lineY[2];
    if (orientation == 0) {
        lineX[0] = layout.dataX0, lineX[1] = layout.dataX1;
        lineY[0] = lineY[1] = v;
    } else {
        lineX[0] = lineX[1] = v;
        lineY[0] = layout.dataY0, lineY[1] = layout.dataY1;
    }
    gfx::OpenSegmentByKey(key);
    render::StyleApply(b.originStyle);
    if (b.barEffect != 2) {
        const render::GeoPoint points[2] = {{lineX[0], lineY[0], 0}, {lineX[1], lineY[1], 0}};
        render::GeoInsertPolyline(2, points, kOrderOriginLine);
        b.plotKey1 = key;
    } else {
        float first[4], second[4];
        PopOriginPlaneCorners(b, layout, lineX, lineY, first, second, x0, x1, y0, y1, barBase, orientation);
        render::GeoPoint points[4];
        for (int i = 0; i < 4; ++i) points[i] = render::GeoPoint{first[i], second[i], 0};
        render::GeoInsertPolygon(4, points, PopBoxDepthOrders().face);
        b.plotKey2 = key;
    }
    // Acts on the open segment, so it has to come before the segment is closed.
    render::LayoutSetDataTransform(layout);
    gfx::CloseSegment();
}

}  // namespace charts::category
