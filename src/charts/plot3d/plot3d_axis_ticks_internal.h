// Tick positions, tick marks and tick labels of a 3-D axis along the edges of its box, placed
// into the open placement sub-segment ("Back", "Front", "Y1" .. "Y4").
#pragma once

#include <cstdint>

#include "render/axis_records.h"
#include "render/chart_records.h"

namespace charts::plot3d {

// Start and end of the axis's direction in the box: position 1 x0..x1, 2 and 4 y0..y1,
// 3 z1..z0 (other positions as 1).
void Plot3dAxisExtent(const render::ScaleAxisRec& axis, const render::PlotLayoutRec& layout, double* start,
                      double* end);

// p[0] = start, p[n - 1] = end, evenly between; n = 1 gives the end alone, n <= 0 nothing.
void Plot3dAxisLinearTicks(const render::ScaleAxisRec& axis, const render::PlotLayoutRec& layout, int32_t n,
                           float* positions);
// The positions of the labelled ticks of a logarithmic scale lo..hi snapped to whole decades
// steps, at most `capacity` of them; answers their count (the snapped minimum at the start,
// the snapped maximum at the end).
int32_t Plot3dAxisLogTicks(const render::ScaleAxisRec& axis, const render::PlotLayoutRec& layout, int32_t capacity,
                           float* positions, double lo, double hi);

// What one placement's tick marks need. Tick kinds: 0 and 1 no major mark, 2 and 3 a mark at
// every tick, 4 only at ticks whose label is not blank. Minor marks of a linear axis need
// minorSteps >= 1 and n >= 2.
struct Plot3dTickMarks {
    const float* positions = nullptr;
    int32_t n = 0;
    const char* labels = nullptr;  // n fields of 20 characters
    bool logarithmic = false;
    bool major = true;
    int32_t kind = 2;
    int32_t minorSteps = 0;   // M
    double minorStep = 0;     // L, layout units
};
// Marks 75 units straight down from the floor at (x, y0, z): along x for position 1, along z
// for position 3, from the placement's start point (sx, sz).
void Plot3dAxisFloorTicks(const render::ScaleAxisRec& axis, const render::PlotLayoutRec& layout,
                          const Plot3dTickMarks& marks, double sx, double sz);
// Marks toward smaller x on the vertical edge (ex, ez): 150 units for a major mark, 75 for a minor.
void Plot3dAxisVerticalTicks(const render::ScaleAxisRec& axis, const render::PlotLayoutRec& layout,
                             const Plot3dTickMarks& marks, double ex, double ez);
// Whether the major mark of tick i is drawn for the kind.
bool Plot3dAxisTickShown(const char* labels, int32_t n, int32_t i, int32_t kind);

// The labels 1 .. n - 1 of a floor axis 150 units below the floor at the cross coordinate (z of
// an x axis, x of a z axis), horizontal, vertical or slanted by the record's orientation; with
// the style's fitting 1 and an automatic size above 1 they are shrunk (and, with orientation 4,
// turned) until neighbours fit.
// Answers the orientation drawn (1, 2 or 3).
int32_t Plot3dAxisFloorLabels(const render::ScaleAxisRec& axis, const render::PlotLayoutRec& layout,
                              const render::ChartOptionsRec& options, double cross, int32_t n, const char* labels,
                              const float* positions, render::TextStyleRec& style);
// The labels 1 .. n - 1 of the vertical axis at (ex - 150, p, ez), right-aligned and middle,
// shrunk with the style's fitting 1 until neighbours fit; position 4 puts them at depth z0.
void Plot3dAxisVerticalLabels(const render::ScaleAxisRec& axis, const render::PlotLayoutRec& layout,
                              const render::ChartOptionsRec& options, double ex, double ez, int32_t n,
                              const char* labels, const float* positions, render::TextStyleRec& style);

}  // namespace charts::plot3d
