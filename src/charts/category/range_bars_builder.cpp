// The range bars of one population.
#include "charts/category/range_bars_builder_internal.h"

#include <algorithm>
#include <cmath>

#include "charts/category/bar3d_faces_internal.h"
#include "charts/category/bar_geometry_internal.h"
#include "charts/category/body_routines_internal.h"
#include "charts/category/category_memory_internal.h"
#include "charts/category/data_bounds_internal.h"
#include "charts/category/population_table.h"
#include "charts/category/range_bars_internal.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/segments.h"
#include "render/chart_frame.h"

namespace charts::category {

namespace {

// Up to this many flagged categories keep all their flags; from 11 on they are thinned.
constexpr int32_t kThinAbove = 10;

bool AnyRangePartToDraw(const render::CategoryTypeBlockRec& b) {
    for (int32_t s : {b.bodyState1, b.bodyState2, b.bodyState3, b.bodyState5, b.bodyState6, b.barEffectState})
        if (s == render::kStateToDraw) return true;
    return false;
}

// One value label at the end `top` of the bar whose other end is `base`.
void AddLabel(ValueLabelCells* labels, const float* xCorners, double top, double base, double value,
              int32_t decimals) {
    if (!labels) return;
    // The count is raised before the call, so label numbers start at 1 and run on over all
    // populations that share these cells.
    ++labels->count;
    PopAddValueLabel(labels->count, *labels, xCorners, top, base, value, 0, decimals);
}

}  // namespace

// Bars are drawn one category at a time, face first, then labels, then the depth faces or shadow.
// Log conversion is done here and not in the data step, so the arrays hold plain values and the
// labels can show them.
void PopBuildRangeBars(render::ChartContextRec& c, int32_t p, const float* positions, const float* first,
                       const float* firstCopy, const float* second, const float* secondCopy, BarBuildInputs& in) {
    render::CategoryTypeBlockRec& b = c.typeBlock->category;
    if (p < 0 || p >= PopAllocated(b)) return;
    render::PopulationRec& pop = b.popTable[p];
    const int32_t orientation = c.header->orientation;
    const render::ScaleAxisFields& axis = PopAxisOf(b, *c.scaleAxis, *c.horizAxis, p);
    const bool log = axis.scaletype == 2;
    const int32_t count = std::max(b.barClusterCount, 1);
    DataWindow w{};
    double width = 0, margin = 0, base = 0;
    PopDataBounds(p, b, *c.scaleAxis, *c.horizAxis, *c.layout, orientation, &w, &width, &margin, &base);
    // Distance between the same bar of neighbouring categories: a cluster width of 2 with a group
    // space of 25 percent gives 2.5.
    const double group = width * (1 + b.interGroupSpace / 100.0);
    if (!AnyRangePartToDraw(b)) return;

    // With a negative depth the categories are drawn from last to first, which changes how bars
    // overlap. The plain effect 1 has no depth to overlap and keeps the normal order.
    const bool reverse = b.barEffect != 1 && b.barDepth < 0;
    const int32_t direction = b.barDepthSide < 0 ? -1 : 1;
    double dx = 0, dy = 0;
    PopBarDepthOffsets(*c.layout, w.x1, w.x0, w.y1, w.y0, b.barDepth, b.barDepthSide, &dx, &dy, orientation);
    int16_t* flags = nullptr;
    // The flags cover no more categories than the work arrays hold, the same limit the drawing
    // loop keeps.
    const int32_t flagged =
        PopFlagVisibleCategories(std::min(count, in.size), &flags, first, second, positions, axis.smin, axis.smax,
                                 b.barEffect, dy);
    if (flagged > kThinAbove) PopThinLabels(flagged, flags, std::min(count, in.size) + 1);
    const double barStep = 1 + b.interBarSpace / 100.0;
    const BoxDepthOrders& orders = in.orders;

    for (int32_t step = 0; step < count && step < in.size; ++step) {
        const int32_t i = reverse ? count - 1 - step : step;
        if (positions[i] < 0) continue;
        // The two variables may come in either order; the bar runs from the smaller to the larger,
        // so 8 and 3 draw the same bar as 3 and 8.
        double hi = std::max(first[i], second[i]), lo = std::min(first[i], second[i]);
        if (log) {
            if (hi <= 0 || lo <= 0) continue;
            hi = std::log10(hi);
            lo = std::log10(lo);
        }
        // In bar mode 1 the bars of a category share one place; otherwise they stand side by side.
        // With a bar step of 1.1 and a group step of 2.5, the population with index 1 has its bar
        // for category 2 at 1.1 + 5 = 6.1.
        const double x = b.barMode == 1 ? i * barStep : pop.index * barStep + i * group;
        float cx[4], cy[4];
        PopBoxCorners(cx, cy, x, lo, hi);
        if (orientation != 0) PopTurnHorizontal(cx, cy);
        const int16_t flag = flags ? flags[i] : 0;
        PopDrawBarFace(b, p, cx, cy, direction, pop.brsgpt, pop.brsgp2, orientation, flag == 1);
        if (b.valuesInBars1 != 0) {
            const float* across = orientation != 0 ? cy : cx;
            // The labels take their numbers from the copies, because hi and lo are exponents on a
            // logarithmic axis. They are only used to place the labels.
            const double small = std::min(firstCopy[i], secondCopy[i]), large = std::max(firstCopy[i], secondCopy[i]);
            // Each end is labelled with the opposite end as its base, which tells the label
            // routine which way the bar extends from that end.
            AddLabel(in.labels, across, lo, hi, small, c.scaleAxis->labfmt1);
            AddLabel(in.labels, across, hi, lo, large, c.scaleAxis->labfmt1);
        }
        // Once the flags have been thinned, a flag of 2 no longer counts for the depth faces or
        // the shadow; with 10 or fewer flagged categories it is passed on.
        const int32_t faceFlag = flag == 2 && flagged > kThinAbove ? 0 : flag;
        if (b.barEffect == 2) {
            const bool mirrored = b.barDepth < 0;
            const int32_t place = mirrored ? PopInUse(b) - pop.index : pop.index;
            // The number rises in drawing order in both directions. With 5 categories drawn in
            // reverse, i = 4 comes first and gets 1, and i = 0 comes last and gets 5.
            const int32_t category = mirrored ? count - i : i + 1;
            int32_t order = 0;
            // The side face goes first because it fills in the order that the top face is then
            // drawn with.
            PopDrawSideFace(hi, lo, b.barDepth, cx, cy, *pop.bratpt, *pop.brsapt, pop.brsspt, dx, dy, &orders.median,
                            &orders.box, &order, b.barDepth, b.barDepthSide, orientation, faceFlag, PopInUse(b),
                            category, place);
            PopDrawTopFace(hi, lo, b.barDepthSide, cx, cy, *pop.bratpt, *pop.brtapt, pop.brtspt, dx, dy, order,
                           orientation, faceFlag);
        } else if (b.barEffect == 3) {
            PopDrawBarShadow(b, cx, cy, dx, dy, orientation, faceFlag);
        }
    }
    PopFreeCell(flags);
    // The transform is applied once to the population's finished segments, after the last bar has
    // been added.
    PopTransformBarSegments(pop, *c.layout);
}

void PopRangeBarsStep(render::ChartContextRec& c, int32_t p, BodyArrays& a, BarBuildInputs& in) {
    render::CategoryTypeBlockRec& b = c.typeBlock->category;
    // Arrays shorter than the category count draw nothing, since the data step writes one entry
    // for every category.
    if (p < 0 || p >= PopAllocated(b) || a.size < b.categoryCount) return;
    int32_t count = 0;
    // The array names do not match their contents here: values and second hold the first value and
    // its copy, third and fourth the second value and its copy. The same order must be used in
    // both calls.
    PopPrepareRangeData(b, a.positions, a.values, a.second, a.third, a.fourth, &count, p,
                        PopScaleTypeOf(b, *c.scaleAxis, *c.horizAxis, p));
    PopBuildRangeBars(c, p, a.positions, a.values, a.second, a.third, a.fourth, in);
}

}  // namespace charts::category
