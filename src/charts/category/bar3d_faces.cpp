// The 3-D faces of bars, the origin plane and the value labels.
#include "charts/category/bar3d_faces_internal.h"

#include <cmath>
#include <cstring>

#include "charts/category/bar_geometry_internal.h"
#include "charts/category/category_codes_internal.h"
#include "charts/category/data_bounds_internal.h"
#include "platform/graphics/segments.h"
#include "render/geometry_inserts.h"
#include "render/number_format.h"
#include "render/style_apply.h"

namespace charts::category {

namespace {

// The face between corners i and j moved by the depth vector, inserted in the key's segment.
void InsertFace(const float* x, const float* y, int i, int j, double dx, double dy, int32_t orientation,
                const render::StyleItemRec& barStyle, render::StyleItemRec& faceStyle, const int32_t* keyCell,
                int32_t order, int32_t handles) {
    // A missing or zero key returns before the face style is touched, so the caller's style keeps
    // its earlier colour.
    if (!keyCell || *keyCell == 0) return;
    if (orientation != 0) std::swap(dx, dy);
    float fx[4], fy[4];
    PopFacePolygon(x[i], x[j], y[i], y[j], dx, dy, fx, fy);
    faceStyle.color = barStyle.color;
    faceStyle.linePattern = barStyle.linePattern;
    gfx::OpenSegmentByKey(*keyCell);
    render::StyleApply(faceStyle);
    render::GeoPoint points[4];
    for (int k = 0; k < 4; ++k) points[k] = render::GeoPoint{fx[k], fy[k], 0};
    if (handles != 0)
        render::GeoInsertPolygon(4, points, order);
    else
        render::GeoInsertPolygonPlain(4, points, order);
    gfx::CloseSegment();
}

}  // namespace

// *order is set even when the key is missing and no face is inserted. Bars are 20 orders apart:
// place 2 of 3 populations in category 2 gives 20 x (2 + 3 x 1) = 100 plus the base.
void PopDrawSideFace(double a, double b, int32_t horizontalSign, const float* x, const float* y,
                     const render::StyleItemRec& barStyle, render::StyleItemRec& faceStyle, const int32_t* keyCell,
                     double dx, double dy, const int32_t* firstBase, const int32_t* secondBase, int32_t* order,
                     int32_t, int32_t verticalDepth, int32_t orientation, int32_t handles, int32_t populationCount,
                     int32_t category, int32_t place) {
    // The != works as an exclusive or: a bar from 0 up to 5 takes the first base with depth 3 and
    // the second with depth -3, and a bar down to -5 the reverse.
    const int32_t base = (a >= b) != (verticalDepth < 0) ? *firstBase : *secondBase;
    *order = 20 * (place + populationCount * (category - 1)) + base;
    if (horizontalSign >= 0)
        InsertFace(x, y, 3, 2, dx, dy, orientation, barStyle, faceStyle, keyCell, *order, handles);
    else
        InsertFace(x, y, 0, 1, dx, dy, orientation, barStyle, faceStyle, keyCell, *order, handles);
}

void PopDrawTopFace(double a, double b, int32_t verticalSign, const float* x, const float* y,
                    const render::StyleItemRec& barStyle, render::StyleItemRec& faceStyle, const int32_t* keyCell,
                    double dx, double dy, int32_t order, int32_t orientation, int32_t handles) {
    // With upward depth, a bar from 0 to 5 uses its value end, while one from 0 down to -5 uses
    // its base, which is then the upper edge. Downward depth turns both choices round.
    if ((b <= a) == (verticalSign >= 0))
        InsertFace(x, y, 1, 2, dx, dy, orientation, barStyle, faceStyle, keyCell, order, handles);
    else
        InsertFace(x, y, 0, 3, dx, dy, orientation, barStyle, faceStyle, keyCell, order, handles);
}

double BarDepthUnits(const float* d, const int32_t* n) {
    if (*n == 0) return 0;
    // When d is n percent of a length, the result is a fifth of that length whatever n is: d = 6
    // and n = 12 give 10, a fifth of 50.
    return std::fabs(*d * (100.0 / *n) * 20 / 100);
}

double BarDepthScale(int32_t, const float*, const float*, const float*) { return 2.0; }

// Fills first with the x values and second with the y values of one parallelogram, corner by
// corner. Two of its edges lie at lo and hi, and shift slants the others.
void PopOriginPlaneCorners(const render::CategoryTypeBlockRec& block, const render::PlotLayoutRec& layout,
                           const float* lineX, const float* lineY, float* first, float* second, double x0, double x1,
                           double y0, double y1, const double* margin, int32_t orientation) {
    double dx = 0, dy = 0;
    PopBarDepthOffsets(layout, x1, x0, y1, y0, block.barDepth, block.barDepthSide, &dx, &dy, orientation);
    const float fdy = static_cast<float>(dy);
    const double t = BarDepthUnits(&fdy, &block.barDepthSide);
    const double s = BarDepthScale(0, nullptr, nullptr, nullptr);
    const double m = *margin;
    const double v = orientation != 0 ? lineX[0] : lineY[0];
    const double lo = v - t, hi = v + dy + t;
    // The slant keeps the slope of the depth vector over the longer span: dx 4, dy 2 and t 1 span
    // 4 units and give a shift of 8. A dy of 0 has no slope to divide by, so dx is used directly.
    double shift = dy == 0 ? dx : dx / dy * (hi - lo);
    if (m == 0) shift = 0;
    auto store = [](float* out, double a, double b, double c, double d) {
        out[0] = static_cast<float>(a), out[1] = static_cast<float>(b);
        out[2] = static_cast<float>(c), out[3] = static_cast<float>(d);
    };
    if (orientation == 0) {
        double left = lineX[0] + m - s, right = lineX[1] - m + s;
        if (block.barDepth < 0) shift = -shift;
        // Here the shift also moves the ends outwards. For a line from 0 to 100 with m 5, s 2 and
        // shift 10, left goes from 3 to -3 and right from 97 to 103.
        if (block.barDepthSide >= -8 && block.barDepthSide <= 8 && shift >= s) {
            left = lineX[0] + m + s - shift;
            right = lineX[1] - m - s + shift;
        }
        if (block.barDepth < 0)
            store(first, left + shift, right, right - shift, left);
        else
            store(first, left, right - shift, right, left + shift);
        store(second, lo, lo, hi, hi);
        return;
    }
    const double bottom = lineY[0] + m - s, top = lineY[1] - m + s;
    if (block.barDepth > 0) shift = -shift;
    if (block.barDepth >= 0)
        store(second, bottom + shift, top, top - shift, bottom);
    else
        store(second, bottom, top - shift, top, bottom + shift);
    store(first, lo, lo, hi, hi);
}

void PopAddValueLabel(int32_t n, ValueLabelCells& labels, const float* xCorners, double top, double base,
                      double value, int32_t percent, int32_t decimals) {
    if (n < 1 || n > labels.capacity || !labels.text) return;
    const int32_t i = n - 1;
    labels.centre[i] = (xCorners[1] + xCorners[2]) / 2;
    labels.anchor[i] = static_cast<float>(top);
    labels.width[i] = std::fabs(xCorners[1] - xCorners[2]);
    // Unlike the width, the height keeps its sign and is negative when top lies below base.
    labels.height[i] = static_cast<float>(top - base);
    int32_t places = decimals;
    if (percent != 0) places = decimals > 0 ? 1 : 0;
    char field[kLabelWidth + 1];
    std::memset(field, ' ', kLabelWidth);
    field[kLabelWidth] = 0;
    double v = value;
    render::NumberFormatDigits(&v, field, 1, kLabelWidth, places, 0.0);
    int32_t g = 0;
    while (g < kLabelWidth && field[g] == ' ') ++g;
    // The text moves to the left of its slot, padded with blanks and without a terminating zero,
    // so readers must go by kLabelWidth.
    char* slot = labels.text + static_cast<size_t>(i) * kLabelWidth;
    std::memset(slot, ' ', kLabelWidth);
    std::memcpy(slot, field + g, static_cast<size_t>(kLabelWidth - g));
}

}  // namespace charts::category
