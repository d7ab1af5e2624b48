// Placement of the plot area in the layout space.
#include "render/plot_layout.h"

#include <algorithm>
#include <cmath>

#include "render/layout_edges_internal.h"

namespace render {

namespace {

// Window extent, view fractions and status that every layout starts from.
void LayoutSetUpWindow(PlotLayoutRec& l, float r) {
    l.viewX0 = 0, l.viewX1 = 1, l.viewY0 = 0, l.viewY1 = 1;
    l.view3dLow = 0, l.view3dHigh = 1;
    l.winX0 = 0, l.winX1 = kLayoutSpace, l.winY0 = 0, l.winY1 = kLayoutSpace;
    l.win3dLow = 0, l.win3dHigh = kLayoutSpace;
    // The ratio is width over height, and the shorter side stays at 10000: 5/3 gives a window of
    // about 16667 by 10000, 0.5 gives 10000 by 20000.
    if (r > 1) l.winX1 = kLayoutSpace * r;
    if (r < 1) l.winY1 = kLayoutSpace / r;
    l.layoutStatus = 0;
}

// The label rows are measured from the plot's lower and left edges, so those edges are set first.
// The minimum-size steps are not run on this path, and layoutStatus stays 0.
void LayoutFixedMargins(PlotLayoutRec& l, double a, double b, double c, double d, double e, double f) {
    l.plotX0 = static_cast<float>(l.winX0 + a);
    l.plotX1 = static_cast<float>(l.winX1 - b);
    l.plotY0 = static_cast<float>(l.winY0 + c);
    l.plotY1 = static_cast<float>(l.winY1 - d);
    l.plot3dLow = static_cast<float>(l.winY0 + e);
    l.plot3dHigh = static_cast<float>(l.winY1 - f);
    l.bottomLabelsY = l.plotY0 - 150;
    l.bottomLabelsRow2Y = l.plotY0 - 150 - 550;
    l.bottomLabelsHeight = l.plotY0 - 1350;
    l.leftLabelsWidth = l.plotX0 - 1600;
}

// The top edge is kept and the bottom edge lowered if it stays above 2200: 4500 to 5000 becomes
// 3750 to 5000. With the top at 3000 the bottom would fall to 1750, so the plot takes the whole
// band from 2200 to the window height less 2200 instead.
void LayoutKeepMinimumHeight(PlotLayoutRec& l) {
    if (l.plotY1 - l.plotY0 >= kMinPlotSize) return;
    l.layoutStatus = 12;
    if (l.plotY1 - kMinPlotSize > kFallbackBand) {
        l.plotY0 = l.plotY1 - kMinPlotSize;
    } else {
        l.plotY1 = l.winY1 - kFallbackBand;
        l.plotY0 = kFallbackBand;
        // Only this branch moves the top edge, so only here must the titles above the plot follow
        // it.
        l.title2Y = l.plotY1 + 1100;
        l.title1Y = l.title2Y + 400;
        l.title3Y = l.plotY1 + 500;
    }
    // Both branches move the bottom edge, so everything below it is placed again. With plotY0 at
    // 2200 the label rows stand at 2050 and 1800, and the label height is 600.
    l.foot4Y = 370;
    l.foot5Y = 180;
    l.bottomTitleY = 1350;
    l.bottomLabelsY = l.plotY0 - 150;
    l.bottomLabelsRow2Y = l.plotY0 - 150 - 250;
    l.bottomLabelsHeight = l.bottomLabelsY - 1350 - 100;
    l.labelColumnY = l.plotY0 - 300;
}

// Works like the height step, with the right edge kept. It runs after that step, so status 13
// replaces 12 when both sides were too small.
void LayoutKeepMinimumWidth(PlotLayoutRec& l) {
    if (l.plotX1 - l.plotX0 >= kMinPlotSize) return;
    l.layoutStatus = 13;
    if (l.plotX1 - kMinPlotSize > kFallbackBand) {
        l.plotX0 = l.plotX1 - kMinPlotSize;
    } else {
        l.plotX1 = l.winX1 - kFallbackBand;
        l.plotX0 = kFallbackBand;
    }
    l.leftTitleX = l.plotX0 - 1600;
    l.leftLabelsX = l.plotX0 - 150;
    // This is the distance between the two positions just set, 1600 less 150.
    l.leftLabelsWidth = 1450;
}

// The plot starts as the whole window and the step functions then move its edges, so the minimum
// sizes can be checked only at the end. Without sideFlag the left and right edges keep the values
// they had on entry.
void LayoutFromTexts(ChartContextRec& context, int32_t sideFlag) {
    PlotLayoutRec& l = *context.layout;
    if (sideFlag) {
        l.plotX0 = l.winX0;
        l.plotX1 = l.winX1;
    }
    l.plotY0 = l.winY0;
    l.plotY1 = l.winY1;
    l.plot3dLow = l.winY0;
    l.plot3dHigh = l.winY1;
    if (sideFlag) {
        LayoutStepPlotLeft(context);
        const float leftBefore = l.plotX0;
        LayoutStepPlotLowerAndSides(context);
        // The left step ran against the earlier left edge, so it is repeated once if the lower
        // step moved that edge.
        if (l.plotX0 != leftBefore) LayoutStepPlotLeft(context);
    } else {
        LayoutStepPlotLower(context);
    }
    LayoutStepPlotUpper(context);
    LayoutKeepMinimumHeight(l);
    if (sideFlag) LayoutKeepMinimumWidth(l);
}

// Must follow the last change of the plot edges. Dividing by the upper window edge alone is enough
// because LayoutSetUpWindow puts the lower edges at 0. The margin fractions are cleared too, so a
// later LayoutSetFrameRect insets nothing unless they are set in between.
void LayoutDeriveFractions(PlotLayoutRec& l, float r) {
    l.plotFracX0 = l.plotX0 / l.winX1;
    l.plotFracX1 = l.plotX1 / l.winX1;
    l.plotFracY0 = l.plotY0 / l.winY1;
    l.plotFracY1 = l.plotY1 / l.winY1;
    l.plot3dFracLow = l.plot3dLow / l.win3dHigh;
    l.plot3dFracHigh = l.plot3dHigh / l.win3dHigh;
    l.fullX0 = l.winX0, l.fullX1 = l.winX1, l.fullY0 = l.winY0, l.fullY1 = l.winY1;
    l.marginLeft = l.marginRight = l.marginBottom = l.marginTop = 0;
    l.normX0 = l.plotFracX0;
    l.normX1 = l.plotFracX1;
    l.normY0 = l.plotFracY0 * r;
    l.normY1 = l.plotFracY1 * r;
    l.plot3dNormLow = l.plot3dFracLow * 1000;
    l.plot3dNormHigh = l.plot3dFracHigh * 1000;
}

}  // namespace

float EffectiveAspectRatio(float ratio) {
    return (std::isfinite(ratio) && ratio > 0) ? ratio : kDefaultAspectRatio;
}

void LayoutChart(double left, double right, double bottom, double top, double bottom3d, double top3d,
                 ChartContextRec& context, int32_t sideFlag) {
    ChartHeaderRec& h = *context.header;
    PlotLayoutRec& l = *context.layout;
    // Saved before either path overwrites the edges, for the comparison that sets layoutState.
    // That flag is only ever raised here, not cleared, and a change of the 3-D range alone does
    // not raise it.
    const float oldX0 = l.plotX0, oldX1 = l.plotX1, oldY0 = l.plotY0, oldY1 = l.plotY1;
    const float r = EffectiveAspectRatio(l.aspectRatio);
    LayoutSetUpWindow(l, r);
    if (h.layoutFlag == 0) {
        LayoutFixedMargins(l, left, right, bottom, top, bottom3d, top3d);
    } else {
        LayoutFromTexts(context, sideFlag);
    }
    if (l.plotX0 != oldX0 || l.plotX1 != oldX1 || l.plotY0 != oldY0 || l.plotY1 != oldY1) h.layoutState = 1;
    LayoutDeriveFractions(l, r);
}

// A box of 3000 by 4000 by 12000 has a diameter of 13000. With a smaller window side of 3000 the
// scale is 3000 x 0.88 / 13000, about 0.2.
double LayoutBar3dScreenScale(const PlotLayoutRec& l) {
    const double w = (l.plotFracX1 - l.plotFracX0) * l.winX1, h = (l.plotFracY1 - l.plotFracY0) * l.winY1;
    const double dx = l.plotX1 - l.plotX0, dy = l.plotY1 - l.plotY0, dz = l.plot3dHigh - l.plot3dLow;
    const double diameter = std::sqrt(dx * dx + dy * dy + dz * dz), side = std::min(w, h);
    // Written as negated comparisons so that a NaN diameter also gives 1.
    if (!(diameter > 0) || !(side > 0)) return 1;
    return side * kBar3dSphereShare / diameter;
}

// The window is about 16667 by 10000, and the margins leave a height of 9400 as the shorter side.
// The square therefore spans about 3633 to 13033 across and 300 to 9700 up, which is 109 to 391
// and 9 to 291 in the 500 by 300 reference units.
void LayoutRecInit(PlotLayoutRec& l, const ChartHeaderRec& /*header*/) {
    constexpr float kRefWidth = 500, kRefHeight = 300;
    const float q = kRefHeight / kRefWidth;
    l.viewX0 = 0, l.viewX1 = 1, l.viewY0 = 0, l.viewY1 = 1;
    l.winX0 = 0, l.winX1 = kLayoutSpace / q, l.winY0 = 0, l.winY1 = kLayoutSpace;  // q < 1: wider than high
    l.plotX0 = l.winX0 + 400;
    l.plotX1 = l.winX1 - 300;
    l.plotY0 = l.winY0 + 300;
    l.plotY1 = l.winY1 - 300;
    const float w = l.plotX1 - l.plotX0, h = l.plotY1 - l.plotY0;
    const float s = w < h ? w : h;
    // The square is centred in the window, not between the margins, so the unequal left and right
    // margins affect only its size.
    l.plotX0 = (l.winX0 + l.winX1) / 2 - s / 2;
    l.plotY0 = (l.winY0 + l.winY1) / 2 - s / 2;
    l.plotX1 = l.plotX0 + s;
    l.plotY1 = l.plotY0 + s;
    l.plotFracX0 = l.plotX0 / l.winX1;
    l.plotFracX1 = l.plotX1 / l.winX1;
    l.plotFracY0 = l.plotY0 / l.winY1;
    l.plotFracY1 = l.plotY1 / l.winY1;
    l.fullX0 = l.winX0, l.fullX1 = l.winX1, l.fullY0 = l.winY0, l.fullY1 = l.winY1;
    l.marginLeft = l.marginRight = l.marginBottom = l.marginTop = 0;
    l.normX0 = l.plotFracX0 * kRefWidth;
    l.normX1 = l.plotFracX1 * kRefWidth;
    l.normY0 = l.plotFracY0 * kRefHeight;
    l.normY1 = l.plotFracY1 * kRefHeight;
}

// Margins are fractions of the data range: 0 to 200 with a left margin of 0.05 starts the inset at
// 10. A reversed range has a negative width, so its inset still moves inwards.
void LayoutSetFrameRect(const float* x0, const float* x1, const float* y0, const float* y1, PlotLayoutRec& l) {
    l.dataX0 = *x0, l.dataX1 = *x1, l.dataY0 = *y0, l.dataY1 = *y1;
    const float w = *x1 - *x0, h = *y1 - *y0;
    l.insetX0 = *x0 + l.marginLeft * w;
    l.insetX1 = *x1 - l.marginRight * w;
    l.insetY0 = *y0 + l.marginBottom * h;
    l.insetY1 = *y1 - l.marginTop * h;
}

void LayoutSetFrameRectGlobal(const float* x0, const float* x1, const float* y0, const float* y1) {
    LayoutSetFrameRect(x0, x1, y0, y1, *CurrentChartContext().layout);
}

void LayoutSetFrameRectEx(const float* x0, const float* x1, const float* y0, const float* y1, const float* low,
                          const float* high, PlotLayoutRec& l) {
    LayoutSetFrameRect(x0, x1, y0, y1, l);
    l.data3dLow = *low;
    l.data3dHigh = *high;
}

void LayoutResetGlobals() {}

}  // namespace render
