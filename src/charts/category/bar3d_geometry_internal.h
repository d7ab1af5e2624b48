// The geometry of the 3-D bars: the data ranges of the box, one cuboid per cell of the table
// standing on a common base, built into per-variable face segments that map data into the box
// by a modelling transform, and the edges of the box around them.
//
// Cells are in category-outer, series-inner order. A quad set holds, per axis, four floats per
// cell: the x block of every cell, then the y block, then the z block (48 bytes per cell).
#pragma once

#include <cstdint>

#include "render/chart_context.h"

namespace charts::category {

// Most cells of one quad set and of the joined array of both sets (65000-byte blocks).
inline constexpr int32_t kBar3dMaxCells = 1354;
inline constexpr int32_t kBar3dMaxJoinedCells = 677;
// The first x value of a cell that draws no bar.
inline constexpr float kBar3dNoBar = -1.0f;

// Data ranges of the box from the type block's counts and gap: x and y 0 .. s n (1 + g), z
// 0 .. s m (1 + g); yExtent is the y range's top. Sets the unit s to 10.
void Plot3dBarExtents(float* x0, float* x1, float* y0, float* y1, float* z0, float* z1, float* yExtent);
// The tops of the bars (first set) from the current matrix and the value axis. A missing cell,
// and one whose value or scale cannot take a logarithm, has h = 0 and x[0] = -1. Builder
// status 4 when the arrays cannot be had, 10 when a value cannot be read.
void Plot3dBarCellQuads(int32_t* count, float** quads, double yExtent);
// The base b and the front outlines from the tops to it (second set).
void Plot3dBarBaseQuads(int32_t count, const float* quads, int32_t* baseCount, float** base, double* baseOut);
// Joins the two sets into one array (x blocks, y blocks, z blocks); null with builder status 9
// above 677 cells or without memory.
float* Plot3dBarJoinQuads(int32_t count, const float* quads, const float* base);
// Rebuilds every face segment of the current block from the joined array of `total` cells
// (2 x cells) into the open segment.
void Plot3dBarBuildBodies(render::Bar3dTypeBlockRec& block, int32_t total, const float* joined);
// One cuboid from the corner to the corner plus the extents, into the face segments of
// variable v (skipped when v lies outside the key arrays).
void Plot3dBarDrawCell(render::Bar3dTypeBlockRec& block, int32_t v, double x, double y, double z, double dx,
                       double dy, double dz);
void Plot3dBarDrawCuboid(render::Bar3dTypeBlockRec& block, int32_t v, double x0, double y0, double z0, double x1,
                         double y1, double z1);
// The modelling scale and translation of the open segment from the current layout's data
// ranges into its box; a range of no width takes the factor 1.
void Plot3dBarMapToBox();
// The floor rectangle into the value axis's axis line (key3d1) (emptied first when its second
// line is off) and the top edges "Front" and "Back" of both floor axes.
void Plot3dBarBoxEdges(render::ScaleAxisRec& valueAxis, render::CategoryAxisRec& seriesAxis,
                       render::CategoryAxisRec& categoryAxis, const render::PlotLayoutRec& layout);

}  // namespace charts::category
