// The linear maps from data coordinates to the plot area: one point, and arrays of points with the
// points outside the plot area optionally dropped.
#pragma once

#include <cstdint>

#include "render/chart_records.h"

namespace render {

// Maps one point from the layout's data window onto its plot area; each scale factor is rounded to
// a float before use. Points outside the data window map outside the plot area. A data window of
// zero (or not finite) width or height maps that coordinate onto the low edge of the plot area.
void ScatterDataToPlot(double x, double y, float* plotX, float* plotY, const PlotLayoutRec& layout);

// The map of ScatterDataToPlot with its two factors rounded once, for the many points of one walk:
// each point lands where ScatterDataToPlot puts it.
class ScatterPlotMap {
public:
    explicit ScatterPlotMap(const PlotLayoutRec& layout);
    void Map(double x, double y, float* plotX, float* plotY) const {
        *plotX = static_cast<float>(plotX0_ + (x - dataX0_) * kx_);
        *plotY = static_cast<float>(plotY0_ + (y - dataY0_) * ky_);
    }

private:
    float kx_, ky_;
    float dataX0_, dataY0_, plotX0_, plotY0_;
};

// Maps *count points (x[i], y[i]) from the data bounds onto the plot bounds into outX and outY.
// With a non-zero *dropFlag a point whose mapped x lies outside plotX0..plotX1 or whose mapped y
// lies outside plotY0..plotY1 (the bounds belong inside) is removed and the kept points move down
// in order. The kept count (the count without the flag) is stored and answered; a count of 0 or
// less maps nothing. A zero-width data range maps that coordinate onto its low plot bound.
int32_t ScatterMapPointsToPlot(const int32_t* count, const float* x, const float* y, float* outX, float* outY,
                               const float* dataX0, const float* dataX1, const float* dataY0, const float* dataY1,
                               const float* plotX0, const float* plotX1, const float* plotY0, const float* plotY1,
                               const int32_t* dropFlag, int32_t* keptCount);

// The factor of a linear map of the data range d0..d1 onto the plot range p0..p1, rounded to a float;
// 0 for a data range of zero width or a factor that is not finite.
float PlotScaleFactor(double d0, double d1, double p0, double p1);

}  // namespace render
