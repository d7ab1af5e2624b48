// The data-to-plot maps of the scatter drawing and the category charts' labels and boxes.
#include "render/scatter_mapping.h"

#include <cmath>

namespace render {

// Maps data coordinates linearly onto a plot area: the low plot bound plus the distance from the
// low data bound times a scale factor. Single points go through ScatterPlotMap, while the array
// function works from separate bounds and can then drop outlying points. An unusable factor
// becomes 0, which sends that coordinate to the low plot bound.
float PlotScaleFactor(double d0, double d1, double p0, double p1) {
    const double width = d1 - d0;
    if (width == 0 || !std::isfinite(width)) return 0.0f;
    const float factor = static_cast<float>((p1 - p0) / width);
    return std::isfinite(factor) ? factor : 0.0f;
}

ScatterPlotMap::ScatterPlotMap(const PlotLayoutRec& l)
    : kx_(PlotScaleFactor(l.dataX0, l.dataX1, l.plotX0, l.plotX1)),
      ky_(PlotScaleFactor(l.dataY0, l.dataY1, l.plotY0, l.plotY1)),
      dataX0_(l.dataX0), dataY0_(l.dataY0), plotX0_(l.plotX0), plotY0_(l.plotY0) {}

void ScatterDataToPlot(double x, double y, float* plotX, float* plotY, const PlotLayoutRec& l) {
    ScatterPlotMap(l).Map(x, y, plotX, plotY);
}

int32_t ScatterMapPointsToPlot(const int32_t* count, const float* x, const float* y, float* outX, float* outY,
                               const float* dataX0, const float* dataX1, const float* dataY0, const float* dataY1,
                               const float* plotX0, const float* plotX1, const float* plotY0, const float* plotY1,
                               const int32_t* dropFlag, int32_t* keptCount) {
    const int32_t n = *count;
    *keptCount = n;
    if (n <= 0) return n;
    const float kx = PlotScaleFactor(*dataX0, *dataX1, *plotX0, *plotX1);
    const float ky = PlotScaleFactor(*dataY0, *dataY1, *plotY0, *plotY1);
    for (int32_t i = 0; i < n; ++i) {
        outX[i] = static_cast<float>(*plotX0 + (x[i] - *dataX0) * kx);
        outY[i] = static_cast<float>(*plotY0 + (y[i] - *dataY0) * ky);
    }
    if (*dropFlag == 0) return n;
    // A point on the data window's edge keeps its place on the plot's edge although the rounded
    // factor may carry it a few float steps beyond.
    const float slackX = std::fabs(*plotX1 - *plotX0) * 1e-5f, slackY = std::fabs(*plotY1 - *plotY0) * 1e-5f;
    // Tests against the widened bounds, then clamps to the exact ones; lo must not exceed hi. On a
    // plot of 0..1000 the slack is 0.01, so 1000.005 becomes 1000 and 1000.02 is dropped.
    auto within = [](float* v, float lo, float hi, float slack) {
        if (*v < lo - slack || *v > hi + slack) return false;
        *v = *v < lo ? lo : *v > hi ? hi : *v;
        return true;
    };
    int32_t kept = 0;
    for (int32_t i = 0; i < n; ++i) {
        const bool inside = within(&outX[i], *plotX0, *plotX1, slackX) && within(&outY[i], *plotY0, *plotY1, slackY);
        if (!inside) continue;
        // kept never runs ahead of i, so compacting in place overwrites no point that is still to
        // be tested.
        outX[kept] = outX[i];
        outY[kept] = outY[i];
        ++kept;
    }
    *keptCount = kept;
    return kept;
}

}  // namespace render
