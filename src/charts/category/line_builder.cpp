// The line builder of the category charts and its curve routines.
#include "charts/category/line_builder_internal.h"

#include <algorithm>
#include <cmath>

#include "charts/category/body_routines_internal.h"
#include "charts/category/category_codes_internal.h"
#include "charts/category/category_memory_internal.h"
#include "charts/category/category_positions_internal.h"
#include "charts/category/data_bounds_internal.h"
#include "charts/category/population_table.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/segments.h"
#include "render/chart_errors.h"
#include "render/chart_frame.h"
#include "render/curve_interpolation.h"
#include "render/geometry_inserts.h"
#include "render/segment_parts.h"
#include "render/style_apply.h"

namespace charts::category {

namespace {

using render::CategoryTypeBlockRec;
using render::PopulationRec;

// Turns the values of one population into a drawn line with markers. PopBuildLine maps the
// positions, has LineMakeCurve compute the curve points and gives them to LineDrawCurve, which
// either draws separate level pieces through LineDrawJumps or collects points in a LineBuffer
// through LineEmitPolyline. Missing categories arrive as a sorted gap list, and the emit routines
// break the line there by flushing the buffer. Positions, gaps and bounds must be in the same
// units at that stage.
constexpr int32_t kPointBytes = 12;  // three floats
// Distances up to this count as touching, so a point that already lies on a gap's edge is not
// moved by rounding noise.
constexpr double kNear = 0.01;

// These types show a level run even for a single value, so PopBuildLine draws them where other
// types need two points.
bool IsStepType(int32_t type) { return type == 7 || (type >= 9 && type <= 13); }

// The sorted gaps of a line: pairs (start, end).
struct GapList {
    // Borrowed from the caller and never freed here; null when the gaps are not to be used, in
    // which case count is 0.
    const float* gaps = nullptr;
    int32_t count = 0;  // pairs

    GapList(const float* g, int32_t floats, bool use) : gaps(use ? g : nullptr), count(use && g ? floats / 2 : 0) {}
    double Start(int32_t i) const { return gaps[2 * i]; }
    double End(int32_t i) const { return gaps[2 * i + 1]; }
    // The first gap whose end is not below x; -1 when none.
    int32_t Current(double x) const {
        // The binary search relies on gaps sorted in ascending order. With gaps (1.5, 2.5) and
        // (4.5, 5.5), x = 2.5 gives 0, x = 3 gives 1 and x = 6 gives -1.
        int32_t lo = 0, hi = count;
        while (lo < hi) {
            const int32_t mid = (lo + hi) / 2;
            if (End(mid) < x)
                lo = mid + 1;
            else
                hi = mid;
        }
        return lo < count ? lo : -1;
    }
    // The last gap whose end is below x; -1 when none.
    int32_t LastPassed(double x) const {
        const int32_t current = Current(x);
        // Without a current gap they have all been passed, so the last one is the answer; for an
        // empty list that is -1. With the gaps 1.5 to 2.5 and 4.5 to 5.5, x = 3 gives 0 and x = 6
        // gives 1.
        return current < 0 ? count - 1 : current - 1;
    }
};

double Interpolate(double x1, double y1, double x2, double y2, double x) {
    // Two points at the same position would divide by zero; the first value is taken instead.
    if (x2 == x1) return y1;
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

// One point of a curve with its neighbours.
struct CurvePoint {
    double x, y;
    // The neighbour coordinates below hold 0 unless the matching flag is set, so the flag has to
    // be tested first.
    bool hasPrev, hasNext;
    double px, py, nx, ny;
};

// The curve fits (types 2, 3, 4): a point inside a gap is dropped, except the points on the gap's
// edges that end and start the pieces.
void EmitCurvePoint(LineBuffer& buffer, const CurvePoint& p, const GapList& gaps) {
    const int32_t g = gaps.Current(p.x);
    if (g < 0 || p.x < gaps.Start(g)) {
        LineAddPoint(buffer, p.x, p.y);
        return;
    }
    // The curve enters the gap here. With samples at 2.4 and 2.6 and a gap from 2.5 to 3.5, the
    // piece ends at 2.5 with the value interpolated between the two samples.
    if (p.hasPrev && p.px < gaps.Start(g)) {
        LineAddPoint(buffer, gaps.Start(g), Interpolate(p.px, p.py, p.x, p.y, gaps.Start(g)));
        LineFlush(buffer);
        return;
    }
    // The curve leaves the gap after this sample: with samples at 3.4 and 3.6 the next piece
    // starts at 3.5. A sample that is neither the first nor the last one in the gap adds nothing.
    if ((!p.hasPrev || p.px >= gaps.Start(g)) && p.hasNext && p.nx > gaps.End(g))
        LineAddPoint(buffer, gaps.End(g), Interpolate(p.x, p.y, p.nx, p.ny, gaps.End(g)));
}

// Straight segments: the line ends on the gap's start and starts again on its end.
void EmitStraightPoint(LineBuffer& buffer, const CurvePoint& p, const GapList& gaps) {
    LineAddPoint(buffer, p.x, p.y);
    if (!p.hasNext) return;
    const int32_t g = gaps.Current(p.x);
    // The line is broken just when the gap lies between this point and the next one; otherwise the
    // segment stays whole.
    if (g < 0 || !(p.nx > gaps.End(g)) || gaps.Start(g) < p.x) return;
    // For points (1, 10) and (3, 20) with a gap from 1.5 to 2.5 the first piece ends at (1.5,
    // 12.5) and the next one starts at (2.5, 17.5).
    LineAddPoint(buffer, gaps.Start(g), Interpolate(p.x, p.y, p.nx, p.ny, gaps.Start(g)));
    LineFlush(buffer);
    LineAddPoint(buffer, gaps.End(g), Interpolate(p.x, p.y, p.nx, p.ny, gaps.End(g)));
}

// Steps with risers, the value running from its point to the next (alignment 1).
void EmitStepAfterPoint(LineBuffer& buffer, const CurvePoint& p, const GapList& gaps, double w) {
    const int32_t passed = p.hasPrev ? gaps.LastPassed(p.x) : -1;
    // A gap ended between the previous point and this one. The run stops one step after the
    // previous point: with px = 1, x = 4 and a step of 1 it ends at 2, and the flush leaves the
    // rest open.
    if (passed >= 0 && p.px < gaps.End(passed)) {
        LineAddPoint(buffer, p.px + w, p.y);
        LineFlush(buffer);
        return;
    }
    LineAddPoint(buffer, p.x, p.y);
}

// Steps with risers, the value running from the previous point to its own (alignment 3).
void EmitStepBeforePoint(LineBuffer& buffer, const CurvePoint& p, const GapList& gaps, double w) {
    const int32_t g = p.hasNext ? gaps.Current(p.x) : -1;
    // The mirror case: a gap starts before the next point, so the old piece is closed and a new
    // one begins one step before that point. With x = 1, nx = 4 and a step of 1 it begins at 3.
    if (g >= 0 && gaps.Start(g) < p.nx) {
        LineFlush(buffer);
        LineAddPoint(buffer, p.nx - w, p.y);
        return;
    }
    LineAddPoint(buffer, p.x, p.y);
}

// Steps with risers half-way between the categories (alignment 2).
void EmitStepMiddlePoint(LineBuffer& buffer, const CurvePoint& p, const GapList& gaps, const LineBounds& b) {
    const double h = b.step / 2;
    const int32_t g = gaps.Current(p.x);
    if (g >= 0 && p.x >= gaps.Start(g)) {
        if (p.hasPrev && p.px < gaps.Start(g)) {
            // The run is level, so the gap's edge takes the point's own value and needs no
            // interpolation.
            LineAddPoint(buffer, gaps.Start(g), p.y);
            LineFlush(buffer);
        } else if ((!p.hasPrev || p.px >= gaps.Start(g)) && p.hasNext && p.nx > gaps.End(g)) {
            LineAddPoint(buffer, gaps.End(g), p.y);
        }
        return;
    }
    double x = p.x;
    if (gaps.count > 0) {
        const int32_t passed = gaps.LastPassed(p.x);
        // A point on a short run is pulled to the edge of a nearby gap, so that no sliver stays
        // open beside it. With a step of 1, a point at 2, the next one at 2.5 and a gap ending at
        // 1.6, the point moves to 1.6. Points at the outer bounds stay where they are.
        if (p.x > b.first && p.hasNext && std::fabs(p.nx - p.x) <= h + kNear && passed >= 0) {
            const double below = p.x - gaps.End(passed);
            if (below > kNear && below < b.step) x = gaps.End(passed);
        }
        if (p.x < b.last && p.hasPrev && std::fabs(p.x - p.px) <= h + kNear && g >= 0) {
            const double above = gaps.Start(g) - p.x;
            if (above > kNear && above < b.step) x = gaps.Start(g);
        }
    }
    LineAddPoint(buffer, x, p.y);
}

// The two step routines of LineDrawJumps: a piece from left to right at value y.
void InsertPiece(double left, double right, double y, int32_t orientation, int32_t order) {
    // Clipping can leave a piece with no width or with its ends crossed; such a piece is dropped.
    if (right > left) LineInsertSegment(left, y, right, y, orientation, order);
}

}  // namespace

void LineAddPoint(LineBuffer& buffer, double x, double y) {
    if (buffer.capacity <= 0) return;
    // A full buffer is sent off and restarted with its last point, so the polylines join. With
    // room for three, A B C D becomes A B C and C D.
    if (buffer.count >= buffer.capacity) {
        const render::GeoPoint last = buffer.points[buffer.count - 1];
        LineFlush(buffer);
        buffer.points[buffer.count++] = last;
    }
    render::GeoPoint& p = buffer.points[buffer.count++];
    // In a turned chart the value runs along x and the categories along negative y.
    if (buffer.orientation != 0)
        p = render::GeoPoint{static_cast<float>(y), static_cast<float>(-x), 0};
    else
        p = render::GeoPoint{static_cast<float>(x), static_cast<float>(y), 0};
}

void LineFlush(LineBuffer& buffer) {
    // A single point makes no line and is discarded; the count goes back to 0 either way, so the
    // next point starts a new piece.
    if (buffer.count >= 2) render::GeoInsertPolyline(buffer.count, buffer.points, buffer.order);
    buffer.count = 0;
}

void LineInsertSegment(double x1, double y1, double x2, double y2, int32_t orientation, int32_t order) {
    if (orientation != 0)
        render::GeoInsertLine(y1, -x1, 0, y2, -x2, 0, order);
    else
        render::GeoInsertLine(x1, y1, 0, x2, y2, 0, order);
}

void LineEmitPolyline(LineBuffer& buffer, const float* x, const float* y, int32_t count, int32_t type,
                      int32_t gapCount, const float* gaps, int32_t lineOption, const LineBounds& bounds) {
    // With lineOption 0 the gap list stays empty and the line runs on across missing categories.
    const GapList gapList(gaps, gapCount, lineOption != 0 && gapCount >= 2);
    const double w = bounds.step, h = w / 2;
    // A single value gets half a step on each side, except beyond the outer bounds: at position 3
    // with a step of 1 the run goes from 2.5 to 3.5, but on the first bound it extends to the
    // right alone.
    if (type == 7 && count == 1 && bounds.first != bounds.last) {
        const double px = x[0], py = y[0];
        LineAddPoint(buffer, px > bounds.first ? px - h : px, py);
        LineAddPoint(buffer, px < bounds.last ? px + h : px, py);
        LineFlush(buffer);
        return;
    }
    // Each value of this type runs up to its own point, so the first one needs a lead-in that no
    // earlier point supplies.
    if (type == 13 && count > 0 && x[0] > bounds.first) LineAddPoint(buffer, x[0] - w, y[0]);
    for (int32_t i = 0; i < count; ++i) {
        CurvePoint p{x[i], y[i], i > 0, i + 1 < count, 0, 0, 0, 0};
        if (p.hasPrev) p.px = x[i - 1], p.py = y[i - 1];
        if (p.hasNext) p.nx = x[i + 1], p.ny = y[i + 1];
        switch (type) {
            case 2:
            case 3:
            case 4: EmitCurvePoint(buffer, p, gapList); break;
            case 6: EmitStraightPoint(buffer, p, gapList); break;
            case 12: EmitStepAfterPoint(buffer, p, gapList, w); break;
            case 13: EmitStepBeforePoint(buffer, p, gapList, w); break;
            case 7: EmitStepMiddlePoint(buffer, p, gapList, bounds); break;
            default: break;
        }
        // After this the buffer holds a single repeated point; if the loop ends here, the final
        // flush drops it.
        if (buffer.count == kMaxPolylinePoints) {
            const render::GeoPoint last = buffer.points[buffer.count - 1];
            LineFlush(buffer);
            buffer.points[buffer.count++] = last;
        }
    }
    // The counterpart for values that run on from their point: the last one gets a step of its own
    // unless it already stands on the outer bound.
    if (type == 12 && count > 0 && x[count - 1] < bounds.last) LineAddPoint(buffer, x[count - 1] + w, y[count - 1]);
    LineFlush(buffer);
}

void LineClipJump(double* left, double* right, const float* gaps, int32_t gapCount, const LineBounds& b,
                  int32_t lineOption, int32_t* cursor, int32_t alignment) {
    // Unlike in LineEmitPolyline, the list is used whatever lineOption says, because short pieces
    // are still drawn out to the gap edges below.
    const GapList list(gaps, gapCount, gapCount >= 2);
    if (list.count == 0) return;
    while (*cursor < list.count && list.End(*cursor) < *right) ++*cursor;
    // The cursor just moves forward, so the calls for one line must come with ascending right
    // ends. The current gap is the first one that does not end before the piece does, and the
    // previous one ends inside or before it.
    const int32_t current = *cursor < list.count ? *cursor : -1;
    const int32_t previous = *cursor - 1;
    const double w = b.step, h = w / 2;
    if (alignment == 1) {
        // A run across missing categories is cut to one step from its own value: 1 to 4 with a
        // step of 1 becomes 1 to 2, and under alignment 3 it becomes 3 to 4.
        if (lineOption != 0 && *right - *left > w) *right = *left + w;
        return;
    }
    if (alignment == 3) {
        if (lineOption != 0 && *right - *left > w) *left = *right - w;
        return;
    }
    if (lineOption != 0) {
        if (current >= 0 && list.Start(current) < *right) *right = list.Start(current);
        if (previous >= 0 && list.End(previous) > *left) *left = list.End(previous);
    }
    // Longer pieces keep their ends; a half piece is stretched to a gap edge less than a step
    // away. With a step of 1, a piece from 2.5 to 3 and a gap starting at 3.4, the right end moves
    // to 3.4.
    if (*right - *left > h) return;
    if (*left > b.first && previous >= 0) {
        const double below = *left - list.End(previous);
        if (below > kNear && below < w - kNear) *left = list.End(previous);
    }
    if (*right < b.last && current >= 0) {
        const double above = list.Start(current) - *right;
        if (above > kNear && above < w - kNear) *right = list.Start(current);
    }
}

void LineDrawJumps(const float* x, const float* y, int32_t count, int32_t alignment, int32_t orientation,
                   int32_t order, int32_t lineOption, int32_t gapCount, const float* gaps, const LineBounds& b) {
    const double w = b.step, h = w / 2;
    if (count <= 0) return;
    if (alignment == 2 && count == 1) {
        const double px = x[0];
        InsertPiece(px > b.first ? px - h : px, px < b.last ? px + h : px, y[0], orientation, order);
        return;
    }
    int32_t start = 0;
    // The first value's piece lies to the left of its point, so it is drawn on its own and the
    // pairs start at index 1: 1 and 2, then 3 and 4.
    if (alignment == 3) {
        if (x[0] > b.first) InsertPiece(x[0] - w, x[0], y[0], orientation, order);
        start = 1;
    }
    // One cursor serves the whole loop, so the gap list is walked once rather than searched for
    // each piece.
    int32_t cursor = 0;
    for (int32_t i = start; i + 1 < count; i += 2) {
        double left = x[i], right = x[i + 1];
        if (gaps && gapCount >= 2) LineClipJump(&left, &right, gaps, gapCount, b, lineOption, &cursor, alignment);
        InsertPiece(left, right, y[i], orientation, order);
    }
    // The last value has no following point to run to and gets one step, unless it stands on the
    // outer bound.
    if (alignment == 1 && x[count - 1] < b.last)
        InsertPiece(x[count - 1], x[count - 1] + w, y[count - 1], orientation, order);
}

int32_t LineDrawCurve(const float* x, const float* y, int32_t count, int32_t, int32_t type, int32_t alignment,
                      int32_t order, int32_t orientation, int32_t lineOption, int32_t gapCount, const float* gaps,
                      const LineBounds& bounds) {
    if (type >= 9 && type <= 11) {
        LineDrawJumps(x, y, count, alignment, orientation, order, lineOption, gapCount, gaps, bounds);
        return 1;
    }
    // Two extra places cover a lead-in or trailing point, and a straight line needs two more
    // points per gap, which is the number of floats in the list: 5 points with 2 gaps make 5 + 2 +
    // 4 = 11. The 64-bit sum cannot overflow before it is capped, and LineAddPoint splits lines
    // that exceed the cap.
    const int64_t wanted = static_cast<int64_t>(count) + 2 + (type == 6 ? std::max(gapCount, 0) : 0);
    const int32_t capacity = static_cast<int32_t>(std::min<int64_t>(wanted, kMaxPolylinePoints));
    LineBuffer buffer;
    buffer.points = PopAllocArray<render::GeoPoint>(capacity, kPointBytes);
    // A 0 tells the caller that memory ran out; PopBuildLine turns it into error 9.
    if (!buffer.points) return 0;
    buffer.capacity = capacity;
    buffer.orientation = orientation;
    buffer.order = order;
    LineEmitPolyline(buffer, x, y, count, type, gapCount, gaps, lineOption, bounds);
    PopFreeCell(buffer.points);
    return 1;
}

int32_t LineMakeCurve(render::ChartHeaderRec& header, const float* x, const float* y, int32_t n,
                      render::LineSpecRec& lineSettings, const int32_t* curveParameter, float** outX, float** outY,
                      int32_t* outCount) {
    *outX = *outY = nullptr;
    *outCount = 0;
    // The outputs are null before the call, so the caller can free them after a refusal too. The
    // interpolation gets the address of this method's own n, so the caller's count cannot change.
    int32_t work1 = 0, work2 = 0, failed = 0;
    const int16_t refused = render::CurveInterpolate(&header, x, y, &n, lineSettings.param, lineSettings.interpolation, curveParameter,
                                                     outX, &work1, outY, &work2, outCount, &failed);
    if (refused != 0) return refused;
    return failed != 0 ? 1 : 0;
}

void PopBuildLine(render::ChartContextRec& c, int32_t p, float* positions, const float* values, int32_t n,
                  const DrawPassWorkRec&, int32_t gapCount, float* gaps) {
    CategoryTypeBlockRec& b = c.typeBlock->category;
    render::ChartHeaderRec& header = *c.header;
    if (p < 0 || p >= PopAllocated(b) || n <= 0) return;
    if (b.categoryCount < 2) return;
    PopulationRec& pop = b.popTable[p];
    const int32_t scaleType = PopScaleTypeOf(b, *c.scaleAxis, *c.horizAxis, p);
    DataWindow w{};
    double slot = 0, margin = 0, base = 0;
    PopDataBounds(p, b, *c.scaleAxis, *c.horizAxis, *c.layout, header.orientation, &w, &slot, &margin, &base);
    const bool lineToDraw = b.plotPartState2 == render::kStateToDraw || b.plotPartState4 == render::kStateToDraw;
    const bool markersToDraw = b.plotPartState3 == render::kStateToDraw || b.plotPartState5 == render::kStateToDraw;
    if (!lineToDraw && !markersToDraw) return;
    float* v = PopAllocArray<float>(n, kCellBytes);
    if (!v) {
        PopSetError(&header.errorCode, 6);
        return;
    }
    // The logarithms go into the copy, which leaves the caller's values untouched.
    PopLogCopy(&scaleType, &n, values, v);
    const bool rangeKind = render::TraitsOf(header.chartType).ranges == render::RangeLayout::IBeams;
    const bool bars = b.barClusterSize > 0 || b.barStackSize > 0;
    // The I-beam builder has already turned its positions into slot centres; mapping them a second
    // time would shift the line.
    if (!rangeKind && bars) PopMapCategoryPositions(n, w.x0, margin, slot, positions, b);
    LineBounds bounds;
    if (rangeKind || bars) {
        // The gap edges are mapped in place, in the caller's array, so that they can be compared
        // with the mapped positions.
        if (gaps && gapCount > 0) PopMapCategoryPositions(gapCount, w.x0, margin, slot, gaps, b);
        // Mapping two neighbouring categories gives the real distance between them: if 1 goes to
        // 1.5 and 2 to 4.5, the step is 3.
        float pitch[2] = {1.0f, 2.0f};
        PopMapCategoryPositions(2, w.x0, margin, slot, pitch, b);
        bounds.step = pitch[1] - pitch[0];
    }
    const int32_t type = pop.lnsppt ? pop.lnsppt->interpolation : render::kCurveStraight;
    if (lineToDraw) {
        // The old line goes first, so a population that no longer qualifies for one does not keep
        // it.
        render::SegDeleteByKey(&pop.linsid);
        if (type != render::kCurveStraightNoLine && pop.lnsppt && (n >= 2 || IsStepType(type))) {
            float *cx = nullptr, *cy = nullptr;
            int32_t count = 0;
            const int32_t refused = LineMakeCurve(header, positions, v, n, *pop.lnsppt, &b.projectedLineOption, &cx,
                                                  &cy, &count);
            if (refused != 0) {
                render::ChartReportError(refused, 0, 0);
                PopSetError(&header.errorCode, kErrorCurve);
            } else {
                // The segment is made only once the curve exists, so a refused curve leaves no
                // empty segment.
                render::SegCreateChild(&pop.linsid);
                gfx::OpenSegmentByKey(pop.linsid);
                render::StyleApply(*pop.lnatpt);
                bounds.first = 0;
                bounds.last = count > 0 ? cx[count - 1] : 0;
                // Missing categories at the end still belong to the line's range. With the curve
                // ending at 3, a last gap ending at 5.5 and a step of 1, the bound becomes 5, and
                // a run after the last value is allowed.
                if (gaps && gapCount >= 2) bounds.last = std::max<double>(bounds.last, gaps[gapCount - 1] - bounds.step / 2);
                if (LineDrawCurve(cx, cy, count, n, type, pop.lnsppt->param[0], kOrderLine, header.orientation,
                                  b.lineOption, gapCount, gaps, bounds) == 0)
                    PopSetError(&header.errorCode, 9);
                render::LayoutSetDataTransform(*c.layout);
                gfx::CloseSegment();
            }
            PopFreeCell(cx);
            PopFreeCell(cy);
        }
    }
    if (markersToDraw) {
        render::SegDeleteByKey(&pop.mrksid);
        // Markers use the same mapped positions and converted values as the line, so both stay
        // together even when the line itself is not drawn.
        if (pop.mrktyp >= 0 && pop.mrktyp < render::kMarkerSymbolCount && pop.qlnmrkon != 0)
            PopDrawMarkers(n, positions, v, &pop.mrksid, *pop.lnmapt, pop.mrktyp, pop.mrksize, *c.layout,
                           header.orientation, kOrderMarkers, &header.errorCode);
    }
    PopFreeCell(v);
}

}  // namespace charts::category
