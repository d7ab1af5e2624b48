// Routines that the builders of the category draw pass share.
#include "charts/category/body_routines_internal.h"

#include <cmath>
#include <cstring>

#include "charts/category/bar_geometry_internal.h"
#include "charts/category/category_codes_internal.h"
#include "charts/category/data_ranges_internal.h"
#include "charts/category/category_memory_internal.h"
#include "charts/category/population_table.h"
#include "model/current_matrix.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/segments.h"
#include "render/chart_frame.h"
#include "render/geometry_inserts.h"
#include "render/geometry_points.h"
#include "render/scatter_mapping.h"
#include "render/segment_parts.h"
#include "render/style_apply.h"

namespace charts::category {

namespace {

// The four corners at z 0.
void Corners(const float* x, const float* y, render::GeoPoint (&points)[4]) {
    for (int i = 0; i < 4; ++i) points[i] = render::GeoPoint{x[i], y[i], 0};
}

// The corners and order are the same either way; the handles argument only selects which insert
// routine is used.
void InsertFace(const float* x, const float* y, int32_t order, int32_t handles) {
    render::GeoPoint points[4];
    Corners(x, y, points);
    if (handles != 0)
        render::GeoInsertPolygon(4, points, order);
    else
        render::GeoInsertPolygonPlain(4, points, order);
}

// Works by exclusion, so a display type not listed here is given bar segments.
bool DrawsBars(int32_t dtype) {
    return dtype != kDtypeLine && dtype != kDtypeDataOnly && dtype != kDtypeArea && dtype != kDtypeProjected;
}

}  // namespace

// The first error is kept: a later code does not replace one already in the cell.
void PopSetError(int32_t* cell, int32_t code) {
    if (cell && *cell == 0) *cell = code;
}

// A population outside the allocated table falls back to the main scale. The answer refers into
// one of the two records passed in, and BarPass holds on to it for the whole build.
const render::ScaleAxisFields& PopAxisOf(const CategoryTypeBlockRec& block, const render::ScaleAxisRec& scale,
                                         const render::HorizAxisRec& second, int32_t p) {
    if (p >= 0 && p < PopAllocated(block) && block.popTable[p].sclnum == 2) return second;
    return scale;
}

int32_t PopScaleTypeOf(const CategoryTypeBlockRec& block, const render::ScaleAxisRec& scale,
                       const render::HorizAxisRec& second, int32_t p) {
    return PopAxisOf(block, scale, second, p).scaletype;
}

// The caller owns the copy and gets null when no memory is granted. With null values the array
// comes back without anything copied into it.
float* PopCopyFloats(int32_t n, const float* values) {
    float* copy = PopAllocArray<float>(n, kCellBytes);
    if (copy && values) std::memcpy(copy, values, sizeof(float) * static_cast<size_t>(n));
    return copy;
}

// Each element is read before it is written, so source and destination may be the same array,
// which the stacked bars and the origin line rely on.
void PopLogCopy(const int32_t* scaleType, const int32_t* n, const float* source, float* destination) {
    for (int32_t i = 0; i < *n; ++i) {
        const float v = source[i];
        if (*scaleType != 2)
            destination[i] = v;
        else
            destination[i] = v > 0 ? static_cast<float>(std::log10(v)) : 0.0f;
    }
}

// Keeps private copies of both arrays, all or nothing: if either copy fails the record is left
// empty and the answer is 0. The old copies go first, so the arguments must not be the record's
// own arrays.
int32_t PopPairHold(PairHoldRec& hold, int32_t count, const float* positions, const float* values,
                    int32_t population) {
    PopPairRelease(hold);
    hold.positions = PopCopyFloats(count, positions);
    hold.values = PopCopyFloats(count, values);
    if (!hold.positions || !hold.values) {
        PopPairRelease(hold);
        return 0;
    }
    hold.count = count;
    hold.population = population;
    return 1;
}

void PopPairRelease(PairHoldRec& hold) {
    PopFreeCell(hold.positions);
    PopFreeCell(hold.values);
    hold.count = 0;
    hold.population = -1;
}

// v is the left edge of a bar one unit wide and the result is its middle. For v = 2, a window from
// 0 to 5 and a plot from 0 to 100, it is 2.5 x 100 / 5 = 50. An empty window gives the left plot
// edge instead of dividing by zero.
void PopMapToPlotX(float* out, int32_t i, double v, double lo, double hi, const PlotLayoutRec& layout) {
    const double x0 = layout.plotX0, x1 = layout.plotX1;
    if (hi == lo) {
        out[i] = static_cast<float>(x0);
        return;
    }
    const float centre = static_cast<float>(v + 0.5);
    out[i] = static_cast<float>(x0 + (centre - lo) * (x1 - x0) / (hi - lo));
}

// Adds up the populations of display type t in their display order, leaving out missing values.
// The first value that is not zero fixes the sign, and values of the other sign are skipped with a
// warning: 5, -2 and 3 give 8. The stacked builder also skips values that oppose the sign of the
// total.
double PopCategoryTotal(int32_t category, int32_t t, int32_t, const CategoryTypeBlockRec& block, int32_t* warning) {
    double missing = 0;
    model::DmGetSystemMissing(&missing);
    double sum = 0;
    const int32_t n = PopInUse(block);
    for (int32_t i = 0; i < n; ++i) {
        const int32_t p = PopOrderAt(block, i);
        if (p < 0 || block.popTable[p].dtype != t) continue;
        const double v = PopGetValue(block.popTable[p].org_id, category);
        if (v == missing) continue;
        if (sum * v < 0) {
            if (warning) *warning = kWarnMixedSignStack;
            continue;
        }
        sum += v;
    }
    return sum;
}

// Prepares empty, styled segments for the bar builders, which only open segments that already
// exist, so it has to run before them.
void PopResetBarSegments(CategoryTypeBlockRec& block) {
    const int32_t n = PopInUse(block);
    for (int32_t i = 0; i < n; ++i) {
        const int32_t p = PopOrderAt(block, i);
        if (p < 0) continue;
        render::PopulationRec& pop = block.popTable[p];
        int32_t* cells[] = {pop.brsgpt, pop.brsspt, pop.brtspt, pop.brsgp2};
        for (int32_t* cell : cells)
            if (cell) render::SegDeleteByKey(cell);
        // The old segments are deleted before this test, so a population that no longer shows bars
        // does not keep its former ones.
        if (!DrawsBars(pop.dtype)) continue;
        for (int32_t* cell : cells)
            if (cell) render::SegCreateChild(cell);
        if (pop.brsgpt && *pop.brsgpt != 0) {
            gfx::OpenSegmentByKey(*pop.brsgpt);
            render::StyleApply(*pop.bratpt);
            gfx::CloseSegment();
        }
        if (block.barEffect == 2 && pop.brsgp2 && *pop.brsgp2 != 0) {
            gfx::OpenSegmentByKey(*pop.brsgp2);
            render::StyleApply(*pop.bratpt);
            gfx::CloseSegment();
        }
    }
    // The shadow segment is shared by all populations; it is removed under every bar effect and
    // made again only under effect 3.
    render::SegDeleteByKey(&block.bodyKey4);
    if (block.barEffect != 3) return;
    render::SegCreateChild(&block.bodyKey4);
    gfx::OpenSegmentByKey(block.bodyKey4);
    render::StyleApply(block.bodyStyle2);
    gfx::CloseSegment();
}

void PopTransformBarSegments(const render::PopulationRec& pop, const PlotLayoutRec& layout) {
    for (const int32_t* cell : {pop.brsgpt, pop.brsspt, pop.brtspt, pop.brsgp2}) {
        if (!cell || *cell == 0) continue;
        gfx::OpenSegmentByKey(*cell);
        // The previous matrix is cleared before the layout's transform is set on the segment.
        gfx::UnsetModellingMatrix();
        render::LayoutSetDataTransform(layout);
        gfx::CloseSegment();
    }
}

// Chooses between the front and back segment by the side of the base on which the value lies. Only
// bar effect 2 uses the back one: with a positive direction, a bar from 0 to -4 goes to the back
// and one from 0 to 4 to the front; a negative direction reverses this. Nothing is drawn when the
// chosen segment is absent.
void PopDrawBarFace(const CategoryTypeBlockRec& block, int32_t p, const float* x, const float* y, int32_t direction,
                    const int32_t* frontKey, const int32_t* backKey, int32_t orientation, int32_t handles) {
    // Corner 0 holds the base and corner 1 the value end, in x for turned bars and in y otherwise.
    const float* pair = orientation != 0 ? x : y;
    bool back = false;
    if (block.barEffect == 2) back = direction > 0 ? pair[1] < pair[0] : pair[1] >= pair[0];
    const int32_t* cell = back ? backKey : frontKey;
    if (!cell || *cell == 0) return;
    gfx::OpenSegmentByKey(*cell);
    render::StyleApply(*block.popTable[p].bratpt);
    InsertFace(x, y, back ? kOrderBarBack : kOrderBarFront, handles);
    gfx::CloseSegment();
}

void PopDrawBarShadow(const CategoryTypeBlockRec& block, const float* x, const float* y, double dx, double dy,
                      int32_t orientation, int32_t handles) {
    if (block.bodyKey4 == 0) return;
    // The two offsets change places when the bars are turned.
    const double mx = orientation != 0 ? dy : dx, my = orientation != 0 ? dx : dy;
    float sx[4], sy[4];
    PopOffsetCorners(x, y, mx, my, sx, sy);
    gfx::OpenSegmentByKey(block.bodyKey4);
    render::StyleApply(block.bodyStyle2);
    InsertFace(sx, sy, kOrderDropShadow, handles);
    gfx::CloseSegment();
}

void PopDrawMarkers(int32_t n, const float* positions, const float* values, int32_t* keyCell,
                    const StyleItemRec& style, int32_t symbol, int32_t sizeCode, const PlotLayoutRec& layout,
                    int32_t orientation, int32_t order, int32_t* errorCell) {
    if (n <= 0) return;
    float* px = PopAllocArray<float>(n, kCellBytes);
    float* py = PopAllocArray<float>(n, kCellBytes);
    // The turn needs its own arrays because the caller's positions and values must stay unchanged.
    float* tx = orientation != 0 ? PopAllocArray<float>(n, kCellBytes) : nullptr;
    float* ty = orientation != 0 ? PopAllocArray<float>(n, kCellBytes) : nullptr;
    if (!px || !py || (orientation != 0 && (!tx || !ty))) {
        // A failed allocation records error 6 and still reaches the releases at the end, since
        // some of the arrays may have been granted.
        PopSetError(errorCell, 6);
    } else {
        const float* x = positions;
        const float* y = values;
        if (orientation != 0) {
            for (int32_t i = 0; i < n; ++i) {
                tx[i] = values[i];
                // The same turn as PopTurnHorizontal, so markers line up with turned bars.
                ty[i] = -positions[i];
            }
            x = tx;
            y = ty;
        }
        const int32_t drop = 1;
        int32_t kept = 0;
        // The points come out in plot coordinates, so this segment gets no data transform. Only
        // the first kept entries of px and py are used afterwards.
        render::ScatterMapPointsToPlot(&n, x, y, px, py, &layout.dataX0, &layout.dataX1, &layout.dataY0,
                                       &layout.dataY1, &layout.plotX0, &layout.plotX1, &layout.plotY0,
                                       &layout.plotY1, &drop, &kept);
        render::SegCreateChild(keyCell);
        gfx::OpenSegmentByKey(*keyCell);
        PopInsertMarkers(px, py, kept, symbol, style, sizeCode, order);
        gfx::CloseSegment();
    }
    PopFreeCell(px);
    PopFreeCell(py);
    PopFreeCell(tx);
    PopFreeCell(ty);
}

// Inserts into whichever segment is open. Symbol, size and colour are set once before the loop and
// hold for all markers, as does the depth worked out from the order.
void PopInsertMarkers(const float* x, const float* y, int32_t count, int32_t symbol, const StyleItemRec& style,
                      int32_t sizeCode, int32_t order) {
    render::StyleSetMarkers(symbol, sizeCode, static_cast<int16_t>(style.color));
    const float z = render::DepthOfOrder(order, 0);
    for (int32_t i = 0; i < count; ++i) render::GeoInsertMarker(x[i], y[i], z, 1);
}

}  // namespace charts::category
