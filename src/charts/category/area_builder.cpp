// The areas of a category chart, stacked on one another, and the clamp and thinning of a curve.
#include "charts/category/area_builder_internal.h"

#include <algorithm>
#include <cmath>

#include "charts/category/area_band_internal.h"
#include "charts/category/body_routines_internal.h"
#include "charts/category/category_codes_internal.h"
#include "charts/category/category_memory_internal.h"
#include "charts/category/category_positions_internal.h"
#include "charts/category/data_bounds_internal.h"
#include "charts/category/paired_lines_band_internal.h"
#include "charts/category/population_table.h"
#include "render/chart_errors.h"
#include "render/curve_interpolation.h"
#include "render/geometry_points.h"
#include "render/segment_parts.h"

namespace charts::category {

namespace {

// Draws one stacked area per call and hands its upper edge on as the lower edge of the next.
// PopBuildArea adds the values to the running sums, maps the stacked tops to the scale, and has
// FillArea interpolate, clamp, thin and fill them against the base curve in the draw-pass record.
// After a good fill that record owns the new top curve. Areas therefore have to be built in index
// order with the same sums and the same record, starting at index 0, which resets both.
constexpr int64_t kFloatBytes = 4;
// The area's top array could not be had.
constexpr int32_t kErrorNoWorkArray = 6;

bool ToDraw(int32_t state) { return state == render::kStateToDraw; }

// The stacked top of every category into values; sums keep the running tops.
void StackTops(const render::CategoryTypeBlockRec& block, const render::PopulationRec& pop,
               const DrawPassWorkRec& work, float* values, const float* valueCopy, float* sums) {
    // Without category totals the percent form falls back to plain stacking.
    const bool percent = block.percentFlag2 != 0 && work.areaTotal != nullptr;
    const bool last = pop.index == work.counts.areas - 1;
    for (int32_t k = 0; k < block.categoryCount; ++k) {
        // The input is valueCopy, not values, because values receives the stacked tops.
        const float v = std::fabs(valueCopy[k]);
        if (!percent) {
            values[k] = sums[k] + v;
            sums[k] = values[k];
            continue;
        }
        const float total = work.areaTotal[k];
        // A category without a positive total has no shares: its sum and its value stay as they
        // were, even for the last area.
        if (total <= 0) continue;
        // In percent form sums holds percentages: a value of 30 in a category total of 120 adds
        // 25.
        sums[k] += v / total * 100;
        // Rounding can carry the float sum slightly past 100, so the drawn top is capped; the last
        // area is set to exactly 100 to close the stack level.
        values[k] = std::min(sums[k], 100.0f);
        if (last) values[k] = 100;
    }
}

// The base of a step area over a top with twice its points gets one point more: its last point
// twice, the one before it in the middle of the old last two. Unchanged when memory runs out.
void WidenStepBase(DrawPassWorkRec& work) {
    // A reference to the count cell in the record, so the increment at the end updates the record
    // itself.
    int32_t& n = AreaBaseCount(work);
    if (n < 2) return;
    float* x = PopAllocArray<float>(n + 1, kFloatBytes);
    float* y = PopAllocArray<float>(n + 1, kFloatBytes);
    if (!x || !y) {
        PopFreeCell(x);
        PopFreeCell(y);
        return;
    }
    // With base x values 0, 1, 2 the new array becomes 0, 1, 1.5, 2: the last point moves up one
    // slot and the midpoint takes its old place.
    std::copy(work.areaWork1, work.areaWork1 + n, x);
    std::copy(work.areaWork2, work.areaWork2 + n, y);
    x[n] = x[n - 1];
    y[n] = y[n - 1];
    x[n - 1] = (work.areaWork1[n - 2] + work.areaWork1[n - 1]) / 2;
    y[n - 1] = (work.areaWork2[n - 2] + work.areaWork2[n - 1]) / 2;
    // The midpoints are read from the old arrays, so these are freed only afterwards.
    PopFreeCell(work.areaWork1);
    PopFreeCell(work.areaWork2);
    work.areaWork1 = x;
    work.areaWork2 = y;
    ++n;
}

// The report gets the detailed status, while the header gets the general curve code.
void CurveFailed(render::ChartHeaderRec& header, int32_t status) {
    render::ChartReportError(status, 0, 0);
    PopSetError(&header.errorCode, kErrorCurve);
}

// Fills the area between its drawn top and the base line, which the top then replaces.
void FillArea(render::ChartContextRec& context, render::PopulationRec& pop, const float* positions, float* tops,
              const DataWindow& window, DrawPassWorkRec& work) {
    render::CategoryTypeBlockRec& block = context.typeBlock->category;
    render::ChartHeaderRec& header = *context.header;
    // The earlier drawing goes first, so a failure further down leaves no outdated area on the
    // chart.
    render::SegDeleteByKey(&pop.linsid);
    render::SegDeleteByKey(&pop.aresid);
    // This function owns the curve until its arrays move into the record at the end; every early
    // return has to free it.
    PairCurveRec top{0, nullptr, nullptr, 0};
    int32_t errorFlag = 0, work1 = 0, work2 = 0;
    const int16_t refused = render::CurveInterpolate(&header, positions, tops, &block.categoryCount, pop.lnsppt->param,
                                                     pop.lnsppt->interpolation, &block.projectedLineOption, &top.x,
                                                     &work1, &top.y, &work2, &top.count, &errorFlag);
    const int32_t type = pop.lnsppt->interpolation;
    // The first area is left out because its base is the straight line from PopAreaBaseInit, not a
    // drawn curve. For a later area, a base of 5 points under a top of 10 becomes 6 points.
    if (refused == 0 && errorFlag == 0 && pop.index != 0 &&
        (type == render::kCurveStepMiddle || type == render::kCurveStepMiddleB) &&
        AreaBaseCount(work) * 2 == top.count)
        WidenStepBase(work);
    if (refused != 0 || errorFlag != 0) {
        // The interpolation also gets the header, so an error code it has already set there is
        // kept.
        if (header.errorCode == 0) CurveFailed(header, refused != 0 ? refused : errorFlag);
        PairCurveFree(top);
        return;
    }
    int32_t& baseCount = AreaBaseCount(work);
    // Interpolation can overshoot the data, so both edges are held inside the value range before
    // filling.
    PopClampValues(top.y, top.count, window.y0, window.y1);
    PopClampValues(work.areaWork2, baseCount, window.y0, window.y1);
    // Each curve is thinned by its own length, so afterwards their points need not pair up; the
    // fill takes a separate count for each.
    if (PopThinCurve(&top.x, &top.y, &top.count) != 0 || PopThinCurve(&work.areaWork1, &work.areaWork2, &baseCount) != 0) {
        CurveFailed(header, -1);
        PairCurveFree(top);
        return;
    }
    int32_t status = kBandOk;
    PopFillArea(*context.layout, top.x, top.y, top.count, work.areaWork1, work.areaWork2, baseCount, *pop.lnaapt,
                &pop.aresid, header.orientation, window.y0, window.y1, block.categoryCount, &status);
    if (status != kBandOk) CurveFailed(header, status);
    // On failure the record keeps the previous base and the new curve is freed here.
    if (header.errorCode != 0) {
        PairCurveFree(top);
        return;
    }
    // Ownership passes to the record: the old base is freed, and the clamped and thinned top
    // serves as base for the next area.
    PopFreeCell(work.areaWork1);
    PopFreeCell(work.areaWork2);
    work.areaWork1 = top.x;
    work.areaWork2 = top.y;
    baseCount = top.count;
}

}  // namespace

void PopAreaBaseInit(int32_t p, float* sums, const render::CategoryTypeBlockRec& block, DrawPassWorkRec& work,
                     const render::PlotLayoutRec& layout, int32_t orientation) {
    if (block.popTable[p].index != 0 || !work.areaWork1 || !work.areaWork2) return;
    // In the horizontal orientation values run along x, so the bottom of the value range is the
    // left edge.
    const float bottom = orientation ? layout.dataX0 : layout.dataY0;
    for (int32_t i = 0; i < block.categoryCount; ++i) {
        sums[i] = 0;
        work.areaWork1[i] = static_cast<float>(i);
        work.areaWork2[i] = bottom;
    }
    AreaBaseCount(work) = block.categoryCount;
}

void PopClampValues(float* values, int32_t count, double lo, double hi) {
    for (int32_t i = 0; i < count; ++i) {
        // The second test sees the result of the first; NaN fails both and stays unchanged.
        if (values[i] < lo) values[i] = static_cast<float>(lo);
        if (values[i] > hi) values[i] = static_cast<float>(hi);
    }
}

int32_t PopThinCurve(float** x, float** y, int32_t* count) {
    const int32_t n = *count;
    if (n < kThinFrom) return 0;
    // For 3000 points k is 3 and m is 1002: 1000 group means plus the two end points. At exactly
    // 1200 points k is 1, so the result has 1202 points with both ends doubled.
    const int32_t k = static_cast<int32_t>(std::ceil(n / static_cast<double>(kThinFrom)));
    const int32_t m = static_cast<int32_t>(std::ceil(n / static_cast<double>(k)) + 2.0);
    float* nx = PopAllocArray<float>(m, kFloatBytes);
    float* ny = PopAllocArray<float>(m, kFloatBytes);
    if (!nx || !ny) {
        PopFreeCell(nx);
        PopFreeCell(ny);
        return -1;
    }
    const float* ox = *x;
    const float* oy = *y;
    int32_t out = 0;
    nx[out] = ox[0];
    ny[out++] = oy[0];
    // The bound on out keeps the last slot free for the end point.
    for (int32_t start = 0; start < n && out < m - 1; start += k) {
        const int32_t end = std::min(start + k, n);
        double sx = 0, sy = 0;
        for (int32_t i = start; i < end; ++i) {
            sx += ox[i];
            sy += oy[i];
        }
        // Divides by the real group size, since the last group can be shorter than k.
        nx[out] = static_cast<float>(sx / (end - start));
        ny[out++] = static_cast<float>(sy / (end - start));
    }
    // The untouched end points keep the curve at its full width, which means alone would shrink.
    nx[out] = ox[n - 1];
    ny[out++] = oy[n - 1];
    PopFreeCell(*x);
    PopFreeCell(*y);
    *x = nx;
    *y = ny;
    *count = out;
    return 0;
}

void PopBuildArea(render::ChartContextRec& context, int32_t p, float* positions, float* values, float* valueCopy,
                  float* sums, DrawPassWorkRec& work) {
    render::CategoryTypeBlockRec& block = context.typeBlock->category;
    render::ChartHeaderRec& header = *context.header;
    if (header.errorCode != 0 || block.categoryCount < 2 || p < 0 || p >= PopAllocated(block)) return;
    render::PopulationRec& pop = block.popTable[p];
    const int32_t scaleType = PopScaleTypeOf(block, *context.scaleAxis, *context.horizAxis, p);
    DataWindow window{};
    double slot = 0, margin = 0, base = 0;
    PopDataBounds(p, block, *context.scaleAxis, *context.horizAxis, *context.layout, header.orientation, &window,
                  &slot, &margin, &base);
    // Has to run before StackTops, which adds to the sums that this resets for the first area.
    PopAreaBaseInit(p, sums, block, work, *context.layout, header.orientation);
    const int32_t n = block.categoryCount;
    float* tops = PopAllocArray<float>(n, kFloatBytes);
    if (!tops) {
        PopSetError(&header.errorCode, kErrorNoWorkArray);
        return;
    }
    const bool bars = PopChartHasBars(block) != 0;
    // The first base still has x = 0, 1, 2 and needs the same mapping as the tops when bars share
    // the chart; later bases are drawn curves already in mapped positions.
    if (pop.index == 0 && bars) PopMapCategoryPositions(AreaBaseCount(work), window.x0, margin, slot, work.areaWork1, block);
    const bool linePart = ToDraw(block.plotPartState2) || ToDraw(block.plotPartState4) || ToDraw(block.plotPartState6);
    const bool markerPart = ToDraw(block.plotPartState3) || ToDraw(block.plotPartState5);
    // These states belong to the whole block, so the stack is skipped as a whole and no area
    // misses the share of one below it.
    if (!linePart && !markerPart) {
        PopBlockFree(tops);
        return;
    }
    StackTops(block, pop, work, values, valueCopy, sums);
    // Stacking comes before the scale mapping because logarithms do not add up: log 10 + log 100
    // is 3, but log 110 is about 2.04.
    PopLogCopy(&scaleType, &n, values, tops);
    if (bars) PopMapCategoryPositions(n, window.x0, margin, slot, positions, block);
    if (linePart) FillArea(context, pop, positions, tops, window, work);
    if (header.errorCode == 0 && markerPart) {
        // The old markers are deleted even when the population now has its markers switched off.
        render::SegDeleteByKey(&pop.mrksid);
        if (pop.mrktyp >= 0 && pop.mrktyp < render::kMarkerSymbolCount && pop.qarmrkon)
            PopDrawMarkers(n, positions, tops, &pop.mrksid, *pop.lnmapt, pop.mrktyp, pop.mrksize, *context.layout,
                           header.orientation, kOrderAreaMarkers, &header.errorCode);
    }
    PopBlockFree(tops);
}

}  // namespace charts::category
