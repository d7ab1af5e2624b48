// Cutting a spike of the 3-D scatterplot at the walls of its box.
#pragma once

#include <cstdint>

#include "charts/plot3d/plot3d_box.h"

namespace charts::scatter {

struct Point2d {
    double x = 0, y = 0;
};

// True when the point lies in the box (walls included, with a hair of float tolerance).
bool Plot3dInBox(const plot3d::Box3d& box, const gfx::Vec3& p);

// Where the line from A (inside) to B leaves the rectangle (x0, y0)-(x1, y1): the edges are tried
// bottom (0), right (1), top (2), left (3); an edge parallel to the line is never the exit.
// Answers 1 with the point and edge, or 0 when B lies inside or no edge is crossed.
int32_t Plot3dClipToRect(Point2d a, Point2d b, double x0, double y0, double x1, double y1, Point2d* out,
                         int32_t* edge);

// The end of the spike from P (inside the box) towards T: T itself when it lies inside; else the
// face the projections agree on; a spike that leaves through an edge or a corner (or any end the
// projections leave outside) is cut at the first wall it crosses.
gfx::Vec3 Plot3dClipToBox(const plot3d::Box3d& box, const gfx::Vec3& p, const gfx::Vec3& t);

}  // namespace charts::scatter
