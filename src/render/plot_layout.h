// The layout of a chart: the layout space from the window's aspect ratio, the plot area from
// fixed margins or from the measured texts, and the data window that the plot area shows.
#pragma once

#include <cstdint>

#include "render/chart_context.h"

namespace render {

constexpr float kLayoutSpace = 10000;   // the shorter window side
constexpr float kMinPlotSize = 1250;    // smallest plot height and width
constexpr float kFallbackBand = 2200;
constexpr float kDefaultAspectRatio = 5.0f / 3.0f;

// The aspect ratio in effect: a ratio that is 0, negative or not finite is 5/3.
float EffectiveAspectRatio(float ratio);

// Lays the chart of the context out. With the header's layoutFlag 0 the plot area is the window
// less the margins (left, right, bottom, top, 3-D bottom, 3-D top); otherwise it comes from the
// texts around it (sideFlag 1: the left and right edges too), kept at least 1250 high and wide
// with layoutStatus 12 or 13. The header's layoutState becomes 1 when the plot area moved.
void LayoutChart(double left, double right, double bottom, double top, double bottom3d, double top3d,
                 ChartContextRec& context, int32_t sideFlag);

// The fixed square plot of one scatterplot-matrix panel.
void LayoutRecInit(PlotLayoutRec& layout, const ChartHeaderRec& header);

// Stores the data window and derives the inset window from the margin fractions.
void LayoutSetFrameRect(const float* x0, const float* x1, const float* y0, const float* y1, PlotLayoutRec& layout);
// The same on the current chart's layout.
void LayoutSetFrameRectGlobal(const float* x0, const float* x1, const float* y0, const float* y1);
// The same, with the third (3-D) data range.
void LayoutSetFrameRectEx(const float* x0, const float* x1, const float* y0, const float* y1, const float* low,
                          const float* high, PlotLayoutRec& layout);

// The 3-D bars' camera: the bounding sphere of the box spans this share of the smaller side of
// the plot window, its centre raised by kBar3dBoxLift of the camera's field, which leaves a band
// below the box for the labels and titles of the floor axes.
inline constexpr double kBar3dSphereShare = 0.88;
inline constexpr double kBar3dBoxLift = 0.06;
// Layout units on the screen per unit of length in the layout's 3-D box under the 3-D bars'
// camera; 1 for a plot window or box without extent.
double LayoutBar3dScreenScale(const PlotLayoutRec& layout);

// Resets the process-wide layout view state before a chart is built; the layout keeps none.
void LayoutResetGlobals();

}  // namespace render
