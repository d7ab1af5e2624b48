// The data cursor of the 3-D scatterplot: the chart's extra record positioned on a point group
// (a variable triple, or a category of the control variable) hands out its usable points one by
// one, missing values and values of 0 or below on a logarithmic axis skipped, logarithmic
// coordinates in log10.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics/matrix4.h"
#include "render/chart_context.h"

namespace charts::scatter {

inline constexpr int32_t kScatter3dLogScale = 2;

// Positions the cursor on group k (a triple 1..n, or a category 0..n-1 in control-variable mode);
// with the all-groups flag every group is read in turn from the first. *status becomes 2 when
// the triple cannot be reached.
void Plot3dScatterSeekGroup(render::ChartContextRec& context, int32_t k, int32_t allGroups, int32_t* status);
// The next point of the group; *end becomes 1 at its end. Answers 0, or 2 after a failed read
// (code 2 reported, the cursor's abort status 2).
int32_t Plot3dScatterNextPoint(render::ChartContextRec& context, double* x, double* y, double* z, int32_t* end);
// The next usable case of a triple or of a category; 0, or 1 when the matrix failed.
int32_t Plot3dScatterNextCase(int32_t xColumn, int32_t yColumn, int32_t zColumn, double* x, double* y, double* z,
                              int32_t* end, int32_t xScale, int32_t yScale, int32_t zScale);
int32_t Plot3dScatterNextCaseOfCategory(int32_t category, int32_t xColumn, int32_t yColumn, int32_t zColumn, double* x,
                                        double* y, double* z, int32_t* end, int32_t xScale, int32_t yScale,
                                        int32_t zScale);

// One point as the cursor handed it out, with its place in the plot box.
struct Scatter3dPoint {
    double x, y, z;
    gfx::Vec3 model;
};

// The points of one group read to its end, with the cursor's place after the last, so that a
// second pass over the group (the spikes after the markers) need not read the data again.
struct Scatter3dGroupPoints {
    bool complete = false;
    std::vector<Scatter3dPoint> points;
    render::ChartExtraRec cursorAtEnd{};
};

// Puts the chart's cursor where reading the kept group to its end left it.
void Plot3dScatterCursorAtEnd(render::ChartContextRec& context, const Scatter3dGroupPoints& kept);

}  // namespace charts::scatter
