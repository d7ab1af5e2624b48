// The line with a projection.
#include "charts/category/projected_line_internal.h"

#include <algorithm>
#include <cmath>

#include "charts/category/body_routines_internal.h"
#include "charts/category/category_codes_internal.h"
#include "charts/category/category_memory_internal.h"
#include "charts/category/data_bounds_internal.h"
#include "charts/category/population_table.h"
#include "platform/graphics/segments.h"
#include "render/chart_frame.h"
#include "render/curve_interpolation.h"
#include "render/geometry_inserts.h"
#include "render/segment_parts.h"
#include "render/style_apply.h"

namespace charts::category {

namespace {

using render::CategoryTypeBlockRec;

// Codes 7 and 9 to 13 count as step shapes and 8 does not. They are the only interpolations for
// which PopDrawLinePart draws a line from a single point.
bool IsStepType(int32_t type) { return type == 7 || (type >= 9 && type <= 13); }
bool ToDraw(int32_t state) { return state == render::kStateToDraw; }

// Replaces the projection line across the plot at position h, the start category counted from 0.
// The old segment goes first, so a line that is no longer to be shown disappears, and the part is
// marked drawn either way.
void DrawProjectionLine(render::ChartContextRec& c, double h) {
    CategoryTypeBlockRec& b = c.typeBlock->category;
    render::SegDeleteByKey(&b.projectionLineKey);
    if (PopProjectionLineShown(b) != 0) {
        const render::ScaleAxisRec& s = *c.scaleAxis;
        double lo = s.smin, hi = s.smax;
        // On a logarithmic axis the data coordinates are exponents, so the limits are converted as
        // well: an axis from 1 to 1000 gives a line from 0 to 3. A limit that is zero or negative
        // has no logarithm and becomes 0.
        if (s.scaletype == 2) {
            lo = lo > 0 ? std::log10(lo) : 0;
            hi = hi > 0 ? std::log10(hi) : 0;
        }
        render::SegCreateChild(&b.projectionLineKey);
        gfx::OpenSegmentByKey(b.projectionLineKey);
        render::StyleApply(b.projectionLineStyle);
        // Turned charts run the values along x and the categories down the negative y axis. With h
        // = 2 the line goes from (lo, -2) to (hi, -2), while in the upright chart it goes from (2,
        // lo) to (2, hi).
        if (c.header->orientation != 0)
            render::GeoInsertLine(lo, -h, 0, hi, -h, 0, kOrderProjectionLine);
        else
            render::GeoInsertLine(h, lo, 0, h, hi, 0, kOrderProjectionLine);
        // The transform belongs to the open segment, so it has to be set before the segment is
        // closed.
        render::LayoutSetDataTransform(*c.layout);
        gfx::CloseSegment();
    }
    b.plotPartState7 = render::kStateDrawn;
}

}  // namespace

// One population of another display type is enough to suppress the line for the whole chart. Empty
// places in the display order are skipped, so with the switch on and no population in use the
// answer is still 1.
int32_t PopProjectionLineShown(const CategoryTypeBlockRec& b) {
    if (b.projectionLineShown == 0) return 0;
    const int32_t n = PopInUse(b);
    for (int32_t i = 0; i < n; ++i) {
        const int32_t p = PopOrderAt(b, i);
        if (p < 0) continue;
        const int32_t t = b.popTable[p].dtype;
        if (t != kDtypeLine && t != kDtypeProjected) return 0;
    }
    return 1;
}

int32_t PopDrawLinePart(int32_t lineState, int32_t lineState2, int32_t* keyCell, const render::StyleItemRec& style,
                        int32_t n, const float* positions, const float* values, render::LineSpecRec& lineSettings,
                        const int32_t* curveParameter, render::ChartHeaderRec& header,
                        const render::PlotLayoutRec& layout, int32_t lineOption, int32_t gapCount, const float* gaps,
                        const LineBounds& bounds) {
    // Either of the two states is enough to redraw the part. Both are passed by value and not
    // changed here, so the caller can hand the same states to the first and then the projected
    // part.
    if (!ToDraw(lineState) && !ToDraw(lineState2)) return 0;
    // The old line is deleted before the checks that follow, so a part that now has too few
    // points, or an interpolation without a line, leaves nothing behind from the previous draw.
    render::SegDeleteByKey(keyCell);
    const int32_t type = lineSettings.interpolation;
    if (type == render::kCurveStraightNoLine || n <= 0 || (n == 1 && !IsStepType(type))) return 0;
    float *cx = nullptr, *cy = nullptr;
    int32_t count = 0;
    int32_t result = 0;
    if (LineMakeCurve(header, positions, values, n, lineSettings, curveParameter, &cx, &cy, &count) != 0) {
        result = kErrorCurve;
    } else {
        render::SegCreateChild(keyCell);
        gfx::OpenSegmentByKey(*keyCell);
        render::StyleApply(style);
        // The caller's bounds are const and carry only the two ends, so the step of one category
        // is set in a copy.
        LineBounds unit = bounds;
        unit.step = 1.0;
        // LineDrawCurve answers 0 on failure. The failure is only noted here, because the segment
        // opened above must still get its transform and be closed.
        if (LineDrawCurve(cx, cy, count, n, type, lineSettings.param[0], kOrderLine, header.orientation, lineOption, gapCount,
                          gaps, unit) == 0)
            result = kErrorNoMemory;
        render::LayoutSetDataTransform(layout);
        gfx::CloseSegment();
    }
    // Success and failure both arrive here, so the curve arrays are released whatever
    // LineMakeCurve or LineDrawCurve answered.
    PopFreeCell(cx);
    PopFreeCell(cy);
    return result;
}

int32_t PopDrawMarkerPart(int32_t* keyCell, const render::StyleItemRec& style, int32_t symbol, int32_t shown,
                          int32_t sizeCode, int32_t n, const float* positions, const float* values,
                          const render::PlotLayoutRec& layout, render::ChartHeaderRec& header) {
    render::SegDeleteByKey(keyCell);
    // The previous markers are already deleted at this point, so switching markers off or choosing
    // a symbol outside 0 to kMarkerSymbolCount - 1 clears them and counts as success.
    if (n <= 0 || symbol < 0 || symbol >= render::kMarkerSymbolCount || shown == 0) return 0;
    int32_t error = 0;
    PopDrawMarkers(n, positions, values, keyCell, style, symbol, sizeCode, layout, header.orientation, kOrderMarkers,
                   &error);
    return error;
}

// The position and value arrays hold both parts one after the other, with the start category's
// point in each. With 6 categories and s = 4, the first part has 4 points at 0 to 3 and the
// projected part 3 points at 3 to 5, which makes 7 entries. An error in one part does not stop the
// next from being drawn.
void PopBuildProjectedLine(render::ChartContextRec& c, int32_t p, int32_t b, int32_t count, int32_t s,
                           const float* positions, const float* values, const DrawPassWorkRec&, int32_t gapCount,
                           const float* gaps) {
    CategoryTypeBlockRec& block = c.typeBlock->category;
    render::ChartHeaderRec& header = *c.header;
    if (p < 0 || p >= PopAllocated(block) || block.categoryCount < 2) return;
    render::PopulationRec& pop = block.popTable[p];
    const int32_t scaleType = PopScaleTypeOf(block, *c.scaleAxis, *c.horizAxis, p);
    DataWindow w{};
    double slot = 0, margin = 0, base = 0;
    PopDataBounds(p, block, *c.scaleAxis, *c.horizAxis, *c.layout, header.orientation, &w, &slot, &margin, &base);
    const double h = s - 1;
    // The projection line has its own state and is handled before the early return below, so it
    // can be redrawn while the line and marker parts stay as they are.
    if (ToDraw(block.plotPartState7)) DrawProjectionLine(c, h);
    if (!ToDraw(block.plotPartState2) && !ToDraw(block.plotPartState3) && !ToDraw(block.plotPartState4) &&
        !ToDraw(block.plotPartState5))
        return;
    b = std::max(b, 0);
    count = std::max(count, 0);
    // The entries left over between the two parts, at most one per missing category. With 6
    // categories, b = 3 and count = 3 there is room for 6 + 1 - 3 - 3 = 1 negative marker, and the
    // search for the projected part stops there.
    const int32_t room = block.categoryCount + 1 - b - count;
    int32_t q = 0;
    while (q < room && positions[b + q] < 0) ++q;
    const int32_t total = b + q + count;
    // At least one element is requested, so a null result means that memory ran out and not that
    // there were no points.
    float* v = PopAllocArray<float>(std::max(total, 1), kCellBytes);
    if (!v) {
        PopSetError(&header.errorCode, 6);
        return;
    }
    // Lines and markers are both drawn from this copy, which leaves the caller's values untouched.
    // It covers everything up to the end of the projected part, so b + q is a valid offset in v as
    // in positions.
    PopLogCopy(&scaleType, &total, values, v);
    const float* projectedX = positions + b + q;
    const float* projectedV = v + b + q;
    LineBounds first, projected;
    first.first = 0;
    // The first part extends to the start category when the projection line is shown, even if its
    // last points are missing; otherwise it ends at its own last point. The projected part begins
    // at the same place, so the two bounds meet without overlapping.
    first.last = PopProjectionLineShown(block) != 0 ? h : (b > 0 ? positions[b - 1] : 0);
    projected.first = first.last;
    projected.last = count > 0 ? projectedX[count - 1] : first.last;
    // The last gap entry can lie beyond the last projected point. The bound then moves out to half
    // a position before it: a last point at 4 and a last entry of 6 give 5.5.
    if (gaps && gapCount >= 2) projected.last = std::max<double>(projected.last, gaps[gapCount - 1] - 0.5);
    render::LineSpecRec& lineSettings = *pop.lnsppt;
    int32_t error = PopDrawLinePart(block.plotPartState2, block.plotPartState4, &pop.linsid, *pop.lnatpt, b, positions,
                                    v, lineSettings, &block.projectedLineOption, header, *c.layout, block.lineOption,
                                    gapCount, gaps, first);
    PopSetError(&header.errorCode, error);
    error = PopDrawLinePart(block.plotPartState2, block.plotPartState4, &pop.plinsid, *pop.plnatpt, count, projectedX,
                            projectedV, lineSettings, &block.projectedLineOption, header, *c.layout, block.lineOption,
                            gapCount, gaps, projected);
    PopSetError(&header.errorCode, error);
    if (ToDraw(block.plotPartState3) || ToDraw(block.plotPartState5)) {
        // The projected part has its own symbol, size and style, but whether its markers are shown
        // is taken over from the first part at each marker draw.
        pop.qplnmrkon = pop.qlnmrkon;
        PopSetError(&header.errorCode, PopDrawMarkerPart(&pop.mrksid, *pop.lnmapt, pop.mrktyp, pop.qlnmrkon,
                                                         pop.mrksize, b, positions, v, *c.layout, header));
        PopSetError(&header.errorCode,
                    PopDrawMarkerPart(&pop.pmksid, *pop.pmkatpt, pop.pmrktyp, pop.qplnmrkon, pop.pmrksize, count,
                                      projectedX, projectedV, *c.layout, header));
    }
    PopFreeCell(v);
}

}  // namespace charts::category
