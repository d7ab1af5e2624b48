// The box of a 3-D chart in layout units, the mapping of data into it, its view transform and
// the status shared by the 3-D builders.
#pragma once

#include <cstdint>

#include "platform/graphics/matrix4.h"
#include "render/chart_records.h"

namespace charts::plot3d {

// The box: x0..x1 left to right, y0..y1 bottom to top (y0 the floor), depth from z1 (back) to
// z0 (front). The layout keeps z1 in plot3dLow and z0 in plot3dHigh.
struct Box3d {
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0, z0 = 0, z1 = 0;
    double cx() const { return (x0 + x1) / 2; }
    double cy() const { return (y0 + y1) / 2; }
    double cz() const { return (z0 + z1) / 2; }
    gfx::Vec3 centre() const { return {cx(), cy(), cz()}; }
};
Box3d BoxOf(const render::PlotLayoutRec& layout);

// A data point in the box: x over dataX0..dataX1, y over dataY0..dataY1, z over
// data3dLow..data3dHigh with the minimum on the back face (z1) and the maximum on the front
// face (z0). A range of no width puts the coordinate at the start of its edge.
gfx::Vec3 Plot3dDataToBox(const render::PlotLayoutRec& layout, double x, double y, double z);

// The 16 floats of a rotation as a matrix (row vectors).
gfx::Matrix4 RotationOf(const float* rotation);
// The view transform V = T(-c) x R x T(+c): the rotation about the box centre.
gfx::Matrix4 Plot3dViewMatrix(const render::PlotLayoutRec& layout, const float* rotation);

// The builder status of the 3-D builders: 0, 4 (no memory for the bar geometry) or 9 (no
// memory, or a block above 65000 bytes).
int32_t& Plot3dBuilderStatus();

}  // namespace charts::plot3d
