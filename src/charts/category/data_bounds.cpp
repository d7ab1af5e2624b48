// The data window of a category plot and the 3-D bar depth.
#include "charts/category/data_bounds_internal.h"

#include <cmath>

#include "charts/category/category_codes_internal.h"
#include "charts/category/population_table.h"
#include "model/current_matrix.h"
#include "render/plot_layout.h"

namespace charts::category {

namespace {

// Base-10 logarithms of a range whose ends may not be positive.
void LogRange(double* lo, double* hi) {
    // The top is settled first because a non-positive bottom is placed one decade under it:
    // 0..1000 becomes 2..3, and a range with both ends non-positive becomes 0..1.
    double top = *hi > 0 ? std::log10(*hi) : 1;
    double bottom = *lo > 0 ? std::log10(*lo) : top - 1;
    *lo = bottom;
    *hi = top;
}

// The x extent of the bars: (width, cluster offset).
void BarWidth(const render::CategoryTypeBlockRec& b, bool stackedOrSingle, double* width, double* offset) {
    double spacing = b.interBarSpace / 100.0;
    if (stackedOrSingle) {
        // One slot per bar plus the gaps between them: 4 slots with 50 percent spacing give 4 + 3
        // * 0.5 = 5.5.
        int32_t k = b.barMode == kBarModeStacked ? b.barClusterSize : b.barClusterCount;
        *width = k + (k - 1) * spacing;
        *offset = 1;
        return;
    }
    *width = *offset = 0;
    int32_t q = b.barClusterSize;
    if (q <= 0) return;
    // Here the offset is the width of a whole cluster. Two bars without spacing give 2; three such
    // clusters with 50 percent group space span 2 * 2 * 1.5 + 2 = 8.
    double w = q + (q - 1) * spacing;
    *offset = w;
    *width = (b.barClusterCount - 1) * w * (1 + b.interGroupSpace / 100.0) + w;
}

}  // namespace

void PopDataBounds(int32_t p, const render::CategoryTypeBlockRec& b, const render::ScaleAxisRec& scale,
                   const render::HorizAxisRec& second, render::PlotLayoutRec& layout, int32_t orientation,
                   DataWindow* window, double* clusterOffset, double* margin, double* barBase) {
    DataWindow& w = *window;
    *clusterOffset = *margin = 0;
    const bool bars = b.barClusterSize > 0 || b.barStackSize > 0;
    const bool stackedOrSingle = b.barStackSize > 0 || b.barMode != kBarModeSideBySide;
    if (bars) {
        double width;
        BarWidth(b, stackedOrSingle, &width, clusterOffset);
        // The margin is a share of the finished window, not of the bars: width 8 at 20 percent
        // gives 1 on each side, 2 of 10 in all. At 100 percent or more the divisor would be zero
        // or negative, so there is no margin.
        double m = b.barMargin / 100.0;
        *margin = m < 1 ? width * m / ((1 - m) * 2) : 0;
        w.x0 = -*margin;
        w.x1 = width + *margin;
    } else {
        w.x0 = 0;
        w.x1 = b.categoryCount - 1;
        // Widens the window by 5 percent at each end, so 0..4 becomes -0.2..4.2.
        if (b.dropLinesShown != 0 && model::DataCountMatchingRows(kCodeLine) > 1) {
            double g = (w.x1 - w.x0) * 0.1;
            w.x0 -= g / 2;
            w.x1 += g / 2;
        }
    }
    // The bounds tests must come before the table is indexed; -1 and any p outside the table use
    // the first value axis.
    bool onSecond = p >= 0 && p < PopAllocated(b) && b.popTable[p].sclnum == 2;
    const render::ScaleAxisFields& axis = onSecond ? static_cast<const render::ScaleAxisFields&>(second) : scale;
    const bool log = axis.scaletype == 2;
    w.y0 = axis.smin;
    w.y1 = axis.smax;
    if (log) LogRange(&w.y0, &w.y1);
    // Room for the 3-D faces is added on the side the sign points to, after the logarithms, so it
    // is in window units: a barDepth of -30 moves the left end by 0.3.
    if (bars && b.barEffect != 1) {
        if (stackedOrSingle && b.scaleToPercent != 0) {
            if (b.barDepthSide < 0) w.y0 -= 20;
            if (b.barDepthSide > 0) w.y1 += 20;
        }
        if (b.barDepth < 0) w.x0 += b.barDepth / 100.0;
        if (b.barDepth > 0) w.x1 += b.barDepth / 100.0;
    }
    if (p != -1) {
        float x0 = static_cast<float>(w.x0), x1 = static_cast<float>(w.x1);
        float y0 = static_cast<float>(w.y0), y1 = static_cast<float>(w.y1);
        // Values run across and the categories are negated: 0..4 is stored as -4..0, which keeps
        // the pair ascending while category 0 gets the largest coordinate.
        if (orientation != 0) {
            float nx0 = -x1, nx1 = -x0;
            render::LayoutSetFrameRect(&y0, &y1, &nx0, &nx1, layout);
        } else {
            render::LayoutSetFrameRect(&x0, &x1, &y0, &y1, layout);
        }
    }
    double base;
    // Without a set origin, unstacked bars start at the axis end nearest zero: 5 for 5..20, -5 for
    // -20..-5, and 0 when the axis spans zero.
    if (b.originShown != 0)
        base = b.originValue;
    else if (b.barStackSize > 0)
        base = log ? axis.smin : 0;
    else
        base = axis.smin > 0 ? axis.smin : axis.smax < 0 ? axis.smax : 0;
    // A base without a logarithm falls back to the window's lower end, which may already include
    // the depth allowance.
    if (log) base = base > 0 ? std::log10(base) : w.y0;
    *barBase = base;
}

void PopBarDepthOffsets(const render::PlotLayoutRec& layout, double x1, double x0, double y1, double y0, int32_t e,
                        int32_t f, double* dx, double* dy, int32_t orientation) {
    double width = layout.normX1 - layout.normX0;
    double height = layout.normY1 - layout.normY0;
    double across = orientation != 0 ? height : width;
    double up = orientation != 0 ? width : height;
    *dx = (orientation != 0 ? -e : e) / 100.0;
    *dy = 0;
    // Past this test both divisions are defined. dy turns f percent of a slot into value units:
    // 400 across 4 categories is 100 per slot, and 50 units over a height of 200 is 0.25 per step,
    // so f = 20 gives 100 * 0.25 * 0.2 = 5.
    if (x1 == x0 || up == 0) return;
    *dy = (across / (x1 - x0)) * ((y1 - y0) / up) * f / 100.0;
}

int32_t PopFaceShown(const float* h, const float* v, int32_t k, int32_t barEffect, int32_t orientation) {
    if (barEffect != 2) return 1;
    const float* pair = orientation != 0 ? h : v;
    // Equal ends count as not below, so such a face is hidden for a negative k and shown for a
    // positive one; k = 0 is always shown.
    bool below = pair[1] < pair[0];
    if ((k > 0 && below) || (k < 0 && !below)) return 0;
    return 1;
}

}  // namespace charts::category
