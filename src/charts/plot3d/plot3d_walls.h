// Which walls, axis edges and axis parts of the 3-D box are seen for a rotation: the placements
// of the x, y and z axes, the alignments that keep labels and titles outside the box, the title
// paths, and the switches of the rotating state (everything hidden, the spin parts shown).
//
// Every operation takes the rotation R as 16 floats (row vectors) and sees the box through
// V = T(-c) x R x T(+c). A null axis record is skipped; a part key of 0 skips that part; a
// sub-segment that a drawing did not make is left alone.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/graphics/matrix4.h"
#include "render/axis_records.h"
#include "render/chart_records.h"

namespace charts::plot3d {

// The text alignment of an alignment code: 0 ">^", 1 "<^", 2 ">v", 3 "<v" (any other "<^").
std::string_view Plot3dAlignmentOfCode(int32_t code);

// The unit normal by the right-hand rule ("right") or the left-hand one of `count` points of
// three floats, each coordinate first truncated toward zero to 16 bits (values beyond 32767 or
// -32767 are clamped there). (0, 0, 0) for collinear points or fewer than three.
gfx::Vec3 Plot3dPolygonNormal(int32_t count, const float* points, std::string_view handedness);

// 1 when the point, seen through V, lies strictly inside the quadrilateral q0..q3 seen through
// V; 0 otherwise, and for a quadrilateral that projects onto a line. A point within a thousandth
// of an edge's length of that edge's line lies on it, whatever the rounding of the coordinates
// makes of it: the answer does not depend on the size the box was laid out at.
int32_t Plot3dPointInProjectedQuad(const render::PlotLayoutRec& layout, const gfx::Vec3& point,
                                   const gfx::Vec3 (&quad)[4], const float* rotation);

// Floor corners 0..3: C0 (x0, y0, z1), C1 (x0, y0, z0), C2 (x1, y0, z0), C3 (x1, y0, z1).
gfx::Vec3 Plot3dFloorCorner(const render::PlotLayoutRec& layout, int32_t index, bool raised = false);

// p: the floor corner opposite the hidden one; q: the side corner that holds the y axis (always
// p + 1 or p + 3); n: the nearer of p and p + 2. All 0..3.
struct Plot3dQuadrantsRec {
    int32_t p = 0, q = 0, n = 0;
};
Plot3dQuadrantsRec Plot3dViewQuadrants(const render::PlotLayoutRec& layout, const float* rotation);

// The alignment code 0..3 of texts along the edge a-b; 1 when the projected edge has no length
// or runs through the projected box centre.
int32_t Plot3dLabelAlignment(const render::PlotLayoutRec& layout, const gfx::Vec3& a, const gfx::Vec3& b,
                             const float* rotation);

// Visibility, alignment and title paths of every part of the three axes for the view.
void Plot3dViewChooseWalls(const render::PlotLayoutRec& layout, render::ScaleAxisRec* x, render::ScaleAxisRec* y,
                           render::ScaleAxisRec* z, const float* rotation);
// Shows the "Front" or "Back" placement of a floor axis (x, or z for position 3), hides the other.
void Plot3dViewFloorWall(render::ScaleAxisRec* axis, const render::PlotLayoutRec& layout, const float* rotation,
                         bool titleCentred, std::string_view variant);
// Shows the y axis on the vertical edge k (1..4) and its grids on the two walls at corner p + 2.
void Plot3dViewVerticalEdge(render::ScaleAxisRec* axis, const render::PlotLayoutRec& layout, const float* rotation,
                            bool titleCentred, int32_t p, int32_t k);

// Every part of the three axes hidden.
void Plot3dViewHideAxisParts(render::ScaleAxisRec* x, render::ScaleAxisRec* y, render::ScaleAxisRec* z);
void Plot3dViewHideFloorAxis(render::ScaleAxisRec* axis);
void Plot3dViewHideVerticalAxis(render::ScaleAxisRec* axis);
// The rotating state: spin axes and "Spin" titles on, axis lines and placed titles off.
void Plot3dViewShowSpinParts(render::ScaleAxisRec* x, render::ScaleAxisRec* y, render::ScaleAxisRec* z);
// The spin axes on, their handles back.
void Plot3dViewShowSpinAxes(render::ScaleAxisRec* x, render::ScaleAxisRec* y, render::ScaleAxisRec* z);

// Renames every handle sub-segment "markers" at any depth below the segment to "mark" in its
// own place (under its own owner) and sets "markers=off" on it; Plot3dRestoreHandles renames
// every "mark" back to "markers" in place. A key of 0 or an unknown key does nothing.
void Plot3dHideHandles(int32_t key);
void Plot3dRestoreHandles(int32_t key);

}  // namespace charts::plot3d
