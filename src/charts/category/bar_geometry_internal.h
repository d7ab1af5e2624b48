// The small geometry of the bar-type builders (bars, range bars, boxes, I-beams): the visible
// categories and their thinning to about ten handles, the corners of a bar and their turn for
// the horizontal orientation, the depth orders, and the 3-D face polygons.
#pragma once

#include <cstdint>

namespace charts::category {

// Depth orders of the box builder, handed to the bar-type builders: the median line (and the
// faces of bars in front of the origin plane), the box polygon and whiskers (and the faces
// behind it), the 3-D faces of the boxes (and the origin plane).
struct BoxDepthOrders {
    int32_t median;
    int32_t box;
    int32_t face;
};
inline constexpr int32_t kOrderMedian = 11825;
inline constexpr int32_t kOrderBox = 1800;
inline constexpr int32_t kOrderBoxFace = 11800;
void PopBoxDepthOrders(int32_t* median, int32_t* box, int32_t* face);
BoxDepthOrders PopBoxDepthOrders();

// One 16-bit flag per category, plus one, into *flags (null and answer 0 when n x 2 + 2 bytes are
// refused or no memory is left): 0 for a negative position, else 1; 0 when the smaller of the two
// values lies at or above the axis maximum or the larger at or below its minimum, and then,
// unless the bar effect is 1, 2 when the depth offset still shows a face. Answers the count of
// flags left at 1. The caller releases the array.
int32_t PopFlagVisibleCategories(int32_t n, int16_t** flags, const float* first, const float* second,
                                 const float* positions, double lo, double hi, int32_t barEffect, double depth);
// Keeps flag 1 on every ((count + 9) / 10)-th of the flagged entries and clears the others.
void PopThinLabels(int32_t count, int16_t* flags, int32_t length);

// x = (x, x, x + 1, x + 1); y = (first, second, second, first).
void PopBoxCorners(float* x, float* y, double x0, double first, double second);
// For the horizontal orientation: new x = old y, new y = -old x.
void PopTurnHorizontal(float* x, float* y);
// The parallelogram of a 3-D face from (x0, y0)-(x1, y1) moved by (dx, dy).
void PopFacePolygon(double x0, double x1, double y0, double y1, double dx, double dy, float* x, float* y);
// Every corner moved by (dx, dy).
void PopOffsetCorners(const float* x, const float* y, double dx, double dy, float* outX, float* outY);
// *out = 20 x (f x (g - 1) + h) + base, base being q when (a < b) agrees with a non-negative sign,
// else p.
void PopFaceDepthOrder(double a, double b, int32_t p, int32_t q, int32_t* out, int32_t sign, int32_t f, int32_t g,
                       int32_t h);

}  // namespace charts::category
