// The 3-D side and top faces of a bar (bar effect 2), the corners of the origin plane under such
// bars, and the placing of one value label.
#pragma once

#include <cstdint>

#include "charts/category/body_work_internal.h"
#include "render/chart_context.h"

namespace charts::category {

// Bar corners are in the order of the bar builders: 0 base-left, 1 top-left, 2 top-right,
// 3 base-right (vertical orientation). a is the bar's value end, b its base. The face style takes
// the colour and line pattern of the bar style before it is applied. In the horizontal
// orientation the depth vector is applied as (dy, dx).

// The side face: right (corners 3 and 2) unless the horizontal depth sign is negative (corners 0
// and 1), at order 20 x (place + populations x (category - 1)) plus the first base order when
// (a >= b) differs from (vertical depth < 0), else the second; the order goes to *order.
void PopDrawSideFace(double a, double b, int32_t horizontalSign, const float* x, const float* y,
                     const render::StyleItemRec& barStyle, render::StyleItemRec& faceStyle, const int32_t* keyCell,
                     double dx, double dy, const int32_t* firstBase, const int32_t* secondBase, int32_t* order,
                     int32_t horizontalDepth, int32_t verticalDepth, int32_t orientation, int32_t handles,
                     int32_t populationCount, int32_t category, int32_t place);
// The top face: corners 1 and 2 when (b <= a) holds exactly when the vertical depth sign is not
// negative, else corners 0 and 3, at the given order.
void PopDrawTopFace(double a, double b, int32_t verticalSign, const float* x, const float* y,
                    const render::StyleItemRec& barStyle, render::StyleItemRec& faceStyle, const int32_t* keyCell,
                    double dx, double dy, int32_t order, int32_t orientation, int32_t handles);

// 0 when n is 0, else |d x (100 / n) x 20 / 100|.
double BarDepthUnits(const float* d, const int32_t* n);
// 2.0 (the pointers are not read).
double BarDepthScale(int32_t flag, const float*, const float*, const float*);

// The corners of the origin plane under 3-D bars from the origin line (its two x and two y
// values), the data bounds x0, x1, y0, y1 and the bar margin m.
void PopOriginPlaneCorners(const render::CategoryTypeBlockRec& block, const render::PlotLayoutRec& layout,
                           const float* lineX, const float* lineY, float* first, float* second, double x0, double x1,
                           double y0, double y1, const double* margin, int32_t orientation);

// Writes label n (1-based): its position cells and the value in its 20-character slot, with one
// decimal at most when scaled to percent. Nothing for n outside 1 .. capacity.
void PopAddValueLabel(int32_t n, ValueLabelCells& labels, const float* xCorners, double top, double base,
                      double value, int32_t percent, int32_t decimals);

}  // namespace charts::category
