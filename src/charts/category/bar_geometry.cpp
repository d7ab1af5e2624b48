// The small geometry of the bar-type builders.
#include "charts/category/bar_geometry_internal.h"

#include <algorithm>

#include "charts/category/category_memory_internal.h"

namespace charts::category {

// Supplies the depth orders, visibility flags and corner arithmetic that the bar builders share.
// The corner routines keep no state and write four points into arrays the caller provides, so they
// can be chained: corners first, then the turn or an offset. PopFlagVisibleCategories is the one
// that allocates, and PopThinLabels expects the count it answers together with its flags.
void PopBoxDepthOrders(int32_t* median, int32_t* box, int32_t* face) {
    *median = kOrderMedian;
    *box = kOrderBox;
    *face = kOrderBoxFace;
}

BoxDepthOrders PopBoxDepthOrders() {
    BoxDepthOrders orders{};
    PopBoxDepthOrders(&orders.median, &orders.box, &orders.face);
    return orders;
}

int32_t PopFlagVisibleCategories(int32_t n, int16_t** flags, const float* first, const float* second,
                                 const float* positions, double lo, double hi, int32_t barEffect, double depth) {
    *flags = n >= 0 ? PopAllocArray<int16_t>(static_cast<int64_t>(n) + 1, 2) : nullptr;
    if (!*flags) return 0;
    int32_t count = 0;
    for (int32_t i = 0; i < n; ++i) {
        int16_t& flag = (*flags)[i];
        if (positions[i] < 0) {
            flag = 0;
            continue;
        }
        const double a = std::min(first[i], second[i]), b = std::max(first[i], second[i]);
        flag = 1;
        if (a >= hi || b <= lo) {
            flag = 0;
            // With an upper limit of 100 and a depth of -5, a bar starting at 102 gets flag 2,
            // since -2 is greater than -5; one starting at 107 stays at 0.
            if (barEffect != 1 && ((depth < 0 && hi - a > depth) || (depth > 0 && lo - b < depth))) flag = 2;
        }
        count += flag == 1;
    }
    return count;
}

// Entries with flag 2 are passed over and keep their value. For 25 flagged entries the step is 3,
// so the first, fourth, seventh and so on remain, nine in all.
void PopThinLabels(int32_t count, int16_t* flags, int32_t length) {
    if (!flags || count <= 0) return;
    const int32_t step = (count + 9) / 10;
    int32_t seen = 0;
    for (int32_t i = 0; i < length && seen < count; ++i) {
        if (flags[i] != 1) continue;
        if (seen % step != 0) flags[i] = 0;
        ++seen;
    }
}

void PopBoxCorners(float* x, float* y, double x0, double first, double second) {
    const float left = static_cast<float>(x0), right = static_cast<float>(x0 + 1);
    const float a = static_cast<float>(first), b = static_cast<float>(second);
    x[0] = left, x[1] = left, x[2] = right, x[3] = right;
    y[0] = a, y[1] = b, y[2] = b, y[3] = a;
}

// The old x is saved first because x is overwritten before y needs it.
void PopTurnHorizontal(float* x, float* y) {
    for (int i = 0; i < 4; ++i) {
        const float oldX = x[i];
        x[i] = y[i];
        y[i] = -oldX;
    }
}

void PopFacePolygon(double x0, double x1, double y0, double y1, double dx, double dy, float* x, float* y) {
    x[0] = static_cast<float>(x0), x[1] = static_cast<float>(x1);
    x[2] = static_cast<float>(x1 + dx), x[3] = static_cast<float>(x0 + dx);
    y[0] = static_cast<float>(y0), y[1] = static_cast<float>(y1);
    y[2] = static_cast<float>(y1 + dy), y[3] = static_cast<float>(y0 + dy);
}

void PopOffsetCorners(const float* x, const float* y, double dx, double dy, float* outX, float* outY) {
    for (int i = 0; i < 4; ++i) {
        outX[i] = static_cast<float>(x[i] + dx);
        outY[i] = static_cast<float>(y[i] + dy);
    }
}

void PopFaceDepthOrder(double a, double b, int32_t p, int32_t q, int32_t* out, int32_t sign, int32_t f, int32_t g,
                       int32_t h) {
    const bool below = static_cast<float>(a) < static_cast<float>(b);
    // With a below b and a sign of 0 or more the base is q; changing just one of these gives p.
    const int32_t base = below == (sign >= 0) ? q : p;
    *out = 20 * (f * (g - 1) + h) + base;
}

}  // namespace charts::category
