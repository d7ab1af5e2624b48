// The band of a pair of lines: curves, their alignment and the band fill.
#include "charts/category/paired_lines_band_internal.h"

#include <algorithm>

#include "charts/category/area_band_internal.h"
#include "charts/category/category_codes_internal.h"
#include "charts/category/category_memory_internal.h"
#include "charts/category/category_positions_internal.h"
#include "charts/category/data_bounds_internal.h"
#include "charts/category/population_table.h"
#include "platform/graphics/segments.h"
#include "render/curve_interpolation.h"
#include "render/segment_parts.h"

namespace charts::category {

namespace {

// Fills the area between two lines whose points need not share x positions. PopDrawPairBand copies
// the values of both lines into their axis scale, and PopPairCurve turns each into a curve.
// PopPairAlign then cuts both curves to their common x range and resamples them on the merged
// positions, so that the fill gets matching outlines. The curves own their arrays; trimming and
// resampling replace these, and a curve with count 0 means there is nothing to draw. Curve
// failures reach the caller through the error code in the chart header.
constexpr int64_t kFloatBytes = 4;

// y on the line through points i - 1 and i of the curve at x (point i's y where they share x).
float Interpolate(const PairCurveRec& c, int32_t i, float x) {
    // The first point has no predecessor to interpolate from, so its own y is used.
    if (i <= 0) return c.y[0];
    const float dx = c.x[i] - c.x[i - 1];
    if (dx == 0) return c.y[i];
    return c.y[i - 1] + (x - c.x[i - 1]) * (c.y[i] - c.y[i - 1]) / dx;
}

// Two new arrays of n floats, or none (both null) when either cannot be had.
bool NewArrays(int32_t n, float** x, float** y) {
    *x = PopAllocArray<float>(n, kFloatBytes);
    *y = PopAllocArray<float>(n, kFloatBytes);
    if (*x && *y) return true;
    // One of the two may have been allocated, so both are released before reporting failure.
    PopFreeCell(*x);
    PopFreeCell(*y);
    return false;
}

// Replaces the curve by its n points from `first` on; with moveOne the first point (the last
// when atEnd) becomes (px, py). The curve becomes empty when memory runs out.
bool Keep(PairCurveRec& c, int32_t first, int32_t n, bool moveOne, bool atEnd, float px, float py) {
    float *x, *y;
    if (!NewArrays(n, &x, &y)) {
        PairCurveFree(c);
        return false;
    }
    // The old arrays are the source of the copy and may be freed only after it.
    std::copy(c.x + first, c.x + first + n, x);
    std::copy(c.y + first, c.y + first + n, y);
    if (moveOne) {
        const int32_t at = atEnd ? n - 1 : 0;
        x[at] = px;
        y[at] = py;
    }
    PairCurveFree(c);
    c.x = x;
    c.y = y;
    c.count = n;
    return true;
}

bool HasLineOrAreaPartToDraw(const render::CategoryTypeBlockRec& b) {
    // True as long as at least one of the three parts is not yet drawn; the band is skipped only
    // when all of them are.
    return b.plotPartState2 != render::kStateDrawn || b.plotPartState4 != render::kStateDrawn ||
           b.plotPartState6 != render::kStateDrawn;
}

}  // namespace

void PairCurveFree(PairCurveRec& curve) {
    PopFreeCell(curve.x);
    PopFreeCell(curve.y);
    curve.count = 0;
}

int32_t PopChartHasBars(const render::CategoryTypeBlockRec& block) {
    return block.barClusterSize > 0 || block.barStackSize > 0;
}

// Cuts the curve to begin at x0, and returns 0 when no point lies at or after x0 or memory runs
// out. When x0 falls between two points, the one before it is kept and moved onto the line: (0,0),
// (2,4), (4,8) cut at 1 becomes (1,2), (2,4), (4,8).
int32_t CurveTrimStart(PairCurveRec& c, float x0) {
    int32_t i = 0;
    while (i < c.count && c.x[i] < x0) ++i;
    if (i >= c.count) return 0;
    // The curve already begins at or after x0 and stays untouched; it is not extended back to x0.
    if (i == 0) return 1;
    if (c.x[i] > x0) return Keep(c, i - 1, c.count - i + 1, true, false, x0, Interpolate(c, i, x0)) ? 1 : 0;
    return Keep(c, i, c.count - i, false, false, 0, 0) ? 1 : 0;
}

// The mirror of CurveTrimStart: the point after x1 is kept and moved back to it. With (0,0),
// (2,4), (4,8) and x1 = 3, i stops at 1, three points are kept and the last becomes (3,6). Returns
// 0 when the whole curve lies beyond x1.
int32_t CurveTrimEnd(PairCurveRec& c, float x1) {
    if (c.count < 1) return 0;
    int32_t i = c.count - 1;
    while (i > 0 && c.x[i] > x1) --i;
    if (c.x[i] > x1) return 0;
    if (i == c.count - 1) return 1;
    if (c.x[i] == x1) return Keep(c, 0, i + 1, false, true, 0, 0) ? 1 : 0;
    return Keep(c, 0, i + 2, true, true, x1, Interpolate(c, i + 1, x1)) ? 1 : 0;
}

// Merges the x values of two curves, both in ascending order, into a new list that the caller
// releases. A position found in both is taken once: 0, 2, 4 and 0, 3, 4 give 0, 2, 3, 4.
float* CurveMergePositions(const PairCurveRec& c1, const PairCurveRec& c2, int32_t* count) {
    *count = 0;
    // The sum of both counts is the most the merge can need, reached when no position is shared.
    float* list = PopAllocArray<float>(static_cast<int64_t>(c1.count) + c2.count, kFloatBytes);
    if (!list) return nullptr;
    int32_t i = 0, k = 0, n = 0;
    while (i < c1.count && k < c2.count) {
        if (c1.x[i] < c2.x[k]) {
            list[n++] = c1.x[i++];
        } else if (c2.x[k] < c1.x[i]) {
            list[n++] = c2.x[k++];
        } else {
            list[n++] = c1.x[i++];
            ++k;
        }
    }
    while (i < c1.count) list[n++] = c1.x[i++];
    while (k < c2.count) list[n++] = c2.x[k++];
    *count = n;
    return list;
}

// Rebuilds the curve at the given ascending positions, keeping its own points where they match and
// interpolating between them elsewhere: (0,0), (2,4) at 0, 1, 2 gains (1,2). Without memory the
// curve becomes empty.
void CurveResample(PairCurveRec& c, const float* positions, int32_t n) {
    float *x, *y;
    if (!NewArrays(n, &x, &y)) {
        PairCurveFree(c);
        return;
    }
    int32_t i = 0, k = 0, taken = 0;
    while (i < c.count && k < n) {
        if (c.x[i] == positions[k]) {
            x[taken] = c.x[i];
            y[taken++] = c.y[i];
            ++i;
            ++k;
        } else if (c.x[i] > positions[k]) {
            x[taken] = positions[k];
            y[taken++] = Interpolate(c, i, positions[k]);
            ++k;
        } else {
            // This point lies before the wanted position, so the walk moves on until the curve
            // reaches or passes it.
            ++i;
        }
    }
    PairCurveFree(c);
    c.x = x;
    c.y = y;
    // The walk stops when the curve runs out, so fewer than n points may have been taken.
    c.count = taken;
}

void PopPairAlign(PairCurveRec& c1, PairCurveRec& c2) {
    // Only the counts are cleared; the arrays stay with the curves until the caller frees them.
    auto none = [&] {
        c1.count = 0;
        c2.count = 0;
    };
    if (c1.count < 1 || c2.count < 1) return none();
    // The curve that starts earlier is cut to the start of the other, and below the one that ends
    // later is cut to the other's end. Curves over 1 to 5 and 0 to 4 both end up over 1 to 4.
    const int32_t started = c1.x[0] >= c2.x[0] ? CurveTrimStart(c2, c1.x[0]) : CurveTrimStart(c1, c2.x[0]);
    // The end test reads the last point of each curve, so both must still have one.
    if (started == 0 || c1.count < 1 || c2.count < 1) return none();
    const int32_t ended = c1.x[c1.count - 1] > c2.x[c2.count - 1] ? CurveTrimEnd(c1, c2.x[c2.count - 1])
                                                                   : CurveTrimEnd(c2, c1.x[c1.count - 1]);
    if (ended == 0) return none();
    int32_t n = 0;
    float* list = CurveMergePositions(c1, c2, &n);
    if (!list) return none();
    CurveResample(c1, list, n);
    CurveResample(c2, list, n);
    PopBlockFree(list);
}

int32_t PopPairCurve(render::ChartContextRec& context, const PairHoldRec& hold, PairCurveRec& curve) {
    render::CategoryTypeBlockRec& block = context.typeBlock->category;
    render::ChartHeaderRec& header = *context.header;
    const render::PopulationRec& pop = block.popTable[hold.population];
    // The old pointers are overwritten, not freed, so the caller must pass a curve that owns
    // nothing.
    curve = {0, nullptr, nullptr, 0};
    DataWindow window{};
    double slot = 0, margin = 0, base = 0;
    PopDataBounds(hold.population, block, *context.scaleAxis, *context.horizAxis, *context.layout,
                  header.orientation, &window, &slot, &margin, &base);
    // A copy is needed because the mapping for bars below changes the positions in place.
    float* positions = PopCopyFloats(hold.count, hold.positions);
    if (!positions && hold.count > 0) {
        PopSetError(&header.errorCode, kErrorCurve);
        return 0;
    }
    // With bars in the chart the points move to the bar clusters, so the band has to follow the
    // same shift as the lines.
    if (PopChartHasBars(block)) PopMapCategoryPositions(hold.count, window.x0, margin, slot, positions, block);
    int32_t errorFlag = 0, work1 = 0, work2 = 0;
    const int16_t refused =
        render::CurveInterpolate(&header, positions, hold.values, &hold.count, pop.lnsppt->param,
                                 pop.lnsppt->interpolation, &block.projectedLineOption, &curve.x, &work1, &curve.y,
                                 &work2, &curve.count, &errorFlag);
    // Released before the result is tested, so that success and refusal both pass through here.
    PopBlockFree(positions);
    curve.spare = 0;
    if (refused == 0 && errorFlag == 0) return 1;
    PairCurveFree(curve);
    PopSetError(&header.errorCode, kErrorCurve);
    return 0;
}

void PopDrawPairBand(render::ChartContextRec& context, const PairHoldRec& first, const PairHoldRec& second,
                     DrawPassWorkRec&) {
    render::CategoryTypeBlockRec& block = context.typeBlock->category;
    render::ChartHeaderRec& header = *context.header;
    if (!HasLineOrAreaPartToDraw(block)) return;
    const int32_t populations = PopAllocated(block);
    if (first.population < 0 || first.population >= populations || second.population < 0 ||
        second.population >= populations)
        return;
    DataWindow window{};
    double slot = 0, margin = 0, base = 0;
    for (const PairHoldRec* hold : {&first, &second})
        PopDataBounds(hold->population, block, *context.scaleAxis, *context.horizAxis, *context.layout,
                      header.orientation, &window, &slot, &margin, &base);

    // The values in the scale of each line's axis.
    PairHoldRec scaled[2] = {first, second};
    bool copied = true;
    for (PairHoldRec& hold : scaled) {
        const int32_t scaleType = PopScaleTypeOf(block, *context.scaleAxis, *context.horizAxis, hold.population);
        // From here hold.values is an own copy: the log scaling writes in place and must not touch
        // the caller's values. The copies are freed at the end of the function.
        hold.values = PopCopyFloats(hold.count, hold.values);
        if (hold.values) PopLogCopy(&scaleType, &hold.count, hold.values, hold.values);
        // A missing copy is a failure only when there were values to copy.
        copied = copied && (hold.values || hold.count < 1);
    }
    PairCurveRec c1{0, nullptr, nullptr, 0}, c2{0, nullptr, nullptr, 0};
    if (!copied) {
        PopSetError(&header.errorCode, kErrorCurve);
    } else if (PopPairCurve(context, scaled[0], c1) && PopPairCurve(context, scaled[1], c2)) {
        render::PopulationRec& p1 = block.popTable[first.population];
        render::PopulationRec& p2 = block.popTable[second.population];
        // The old bands go before the new curves are tested, so a pair with no common range ends
        // up without a band instead of keeping an outdated one.
        render::SegDeleteByKey(&p1.aresid);
        render::SegDeleteByKey(&p2.aresid);
        PopPairAlign(c1, c2);
        // A band needs at least two points on each side; curves emptied by the alignment stop here
        // without setting an error.
        if (c1.count >= 2 && c2.count >= 2) {
            int32_t status = kBandOk;
            PopFillBand(*context.layout, c1.x, c1.y, c1.count, c2.x, c2.y, c2.count, *p1.lnaapt, *p2.lnaapt,
                        &p1.aresid, &p2.aresid, block.categoryCount, header.orientation, window.y0, window.y1,
                        &status);
            if (status != kBandOk) PopSetError(&header.errorCode, kErrorCurve);
            // The band lies under its lines and their markers, which were drawn before it.
            for (const render::PopulationRec* p : {&p1, &p2})
                for (int32_t key : {p->linsid, p->mrksid})
                    if (key != 0) gfx::BringToFrontByKey(key);
        }
    }
    PairCurveFree(c1);
    PairCurveFree(c2);
    for (PairHoldRec& hold : scaled) PopFreeCell(hold.values);
}

}  // namespace charts::category
