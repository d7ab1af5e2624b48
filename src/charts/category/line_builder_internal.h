// The line and markers of a line population: the drawn curve from the population's
// interpolation, cut at missing categories when the line option is set, split into polylines of
// at most 2000 points; and the jump pieces of the steps without risers.
#pragma once

#include <cstdint>

#include "charts/category/draw_pass_work_internal.h"
#include "render/chart_context.h"
#include "render/geometry_points.h"

namespace charts::category {

inline constexpr int32_t kMaxPolylinePoints = 2000;

// Draws the line and the markers of population p from its n points (positions, moved to the bar
// clusters when the chart has bars, and values) and the gap list of its missing categories (g
// floats: start and end of each gap). An error already in the header is kept; otherwise 6 (no
// value copy), 9 (no polyline buffer) or 11 (the interpolation refused the points) is set.
void PopBuildLine(render::ChartContextRec& context, int32_t p, float* positions, const float* values, int32_t n,
                  const DrawPassWorkRec& work, int32_t gapCount, float* gaps);

// Where a curve may end: the first and the last bound and the step width (the category pitch).
struct LineBounds {
    double first = 0;
    double last = 0;
    double step = 1;
};

// The points of one polyline in the making, turned for the horizontal orientation.
struct LineBuffer {
    render::GeoPoint* points = nullptr;
    int32_t capacity = 0;
    int32_t count = 0;
    int32_t orientation = 0;
    int32_t order = 0;
};

// Draws the curve of `count` points (n the population's own point count) into the open segment:
// the jump pieces of types 9 to 11, else polylines. 0 when the buffer cannot be had, else 1.
int32_t LineDrawCurve(const float* x, const float* y, int32_t count, int32_t n, int32_t type, int32_t alignment,
                      int32_t order, int32_t orientation, int32_t lineOption, int32_t gapCount, const float* gaps,
                      const LineBounds& bounds);
// Feeds the curve into the buffer piece by piece, breaking it at the gaps when the line option
// is set; a full buffer of 2000 points is flushed and the line goes on from its last point.
void LineEmitPolyline(LineBuffer& buffer, const float* x, const float* y, int32_t count, int32_t type,
                      int32_t gapCount, const float* gaps, int32_t lineOption, const LineBounds& bounds);
// Adds one point; a full buffer is flushed first and goes on from its last point.
void LineAddPoint(LineBuffer& buffer, double x, double y);
// Inserts the buffered points as one polyline (when there are two or more) and empties it.
void LineFlush(LineBuffer& buffer);
// The horizontal pieces of the steps without risers, shortened at the gaps.
void LineDrawJumps(const float* x, const float* y, int32_t count, int32_t alignment, int32_t orientation,
                   int32_t order, int32_t lineOption, int32_t gapCount, const float* gaps, const LineBounds& bounds);
// One line from (x1, y1) to (x2, y2), turned for the horizontal orientation.
void LineInsertSegment(double x1, double y1, double x2, double y2, int32_t orientation, int32_t order);
// Shortens (or, for centred pieces, widens) one jump piece at the gaps; the gap cursor only moves
// forward.
void LineClipJump(double* left, double* right, const float* gaps, int32_t gapCount, const LineBounds& bounds,
                  int32_t lineOption, int32_t* cursor, int32_t alignment);

// The drawn curve of a population by its interpolation: refusal code (0 = the curve was made);
// the caller releases *outX and *outY.
int32_t LineMakeCurve(render::ChartHeaderRec& header, const float* x, const float* y, int32_t n,
                      render::LineSpecRec& lineSettings, const int32_t* curveParameter, float** outX, float** outY,
                      int32_t* outCount);

}  // namespace charts::category
