// The geometry of a flat pie: label angles, centre and radius, slice apexes, arc ends, the
// wedges and the width fit of an exploded pie. Angles are whole degrees clockwise from
// 12 o'clock; the point at angle a on a circle of radius r about (x0, y0) is
// (x0 + r sin a, y0 + r cos a), in the layout units of the plot area.
#pragma once

#include <cstdint>

#include "charts/pie/pie_records_internal.h"
#include "render/chart_records.h"

namespace charts::pie {

using render::PlotLayoutRec;

// Degrees to radians, held as a single-precision float.
constexpr float kRadiansPerDegree = 0.017453292f;
// The drawing order of the wedges.
constexpr int32_t kWedgeOrder = 23480;
// Points of one wedge: the apex and one arc point per whole degree.
constexpr int32_t kWedgePointLimit = 362;

// The slice index (-1 when the lists lack it), the visible entry and the share (0 when absent)
// of drawing position i.
int32_t PieSliceAt(const PieTypeBlockRec& block, int32_t i);
int32_t PieEntryAt(const PieTypeBlockRec& block, int32_t i);
float PieShareAt(const PieTypeBlockRec& block, int32_t i);
// The label angle of drawing position i, 0 without the array.
int32_t PieAngleAt(const PieTypeBlockRec& block, int32_t i);

// The combination code of three show flags: 0 none, 1 a, 2 b, 3 c, 4 a b, 5 a c, 6 b c, 7 all.
int32_t PieLabelGroupsCode(int32_t a, int32_t b, int32_t c);
int32_t PieShownGroupsCode(const PieTypeBlockRec& block);
// 1 when the slice of any visible entry is exploded.
int32_t PieHasExplodedSlice(const PieTypeBlockRec& block);
// The apex of drawing position i: the centre, or moved by r x explode_offset along the label
// angle when its slice is exploded.
void PieSliceApex(const PieTypeBlockRec& block, float* x, float* y, int32_t i, float k, double r);

// label_angles anew with draw_count entries; *collisions counts the labels whose angle equals
// the previous one. Error 9 into the header when the array cannot be had.
void PieComputeLabelAngles(PieTypeBlockRec& block, render::ChartHeaderRec& header, int32_t* collisions);
// Centre, radius, label_shrink 0 and automatic text sizes; status 0, -1 (no label group shown)
// or 14012 (a label layout outside 1..5). A plot without width or height gives radius 0.
void PieComputeCentreRadius(PieTypeBlockRec& block, const PlotLayoutRec& layout, int32_t* status);
// The arc start and end points of every drawing position at radius r (spans in whole degrees).
// Error 9 into the cell when the arrays cannot be had (those allocated are released).
void PieComputeArcEnds(PieTypeBlockRec& block, double r, int32_t* error);
// Grows label_shrink until the outline of a fully exploded pie of the nominal radius fits the
// plot's width; ends when label_shrink reaches 1 or the plot has no width.
void PieFitExplodedWidth(PieTypeBlockRec& block, const PlotLayoutRec& layout);
// One filled wedge per drawing position in a nameless child of the open segment, its key in
// slice_keys; a wedge of two points is a line, one of fewer is skipped.
void PieDrawWedges(PieTypeBlockRec& block, double r);

}  // namespace charts::pie
