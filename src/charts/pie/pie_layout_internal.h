// The label layouts of a pie: the column layout (labels in a column at each side of the plot)
// and the radial layouts (inside the slices, outside them, inside when they fit, or names
// outside and values inside). They fill label_y and label_x per drawing position, move the
// centre vertically, shrink the pie when the labels need room and keep the fitted text sizes.
// Statuses: 0, 1 (group A cannot shrink to the column width), 9 (no memory), 14012 (layout
// outside 1..5). Warnings (4002) go to the builder's warning.
#pragma once

#include <cstdint>

#include "charts/pie/pie_records_internal.h"
#include "render/chart_records.h"

namespace charts::pie {

using render::ChartOptionsRec;
using render::PlotLayoutRec;

void PieLayoutLabels(PieTypeBlockRec& block, const PlotLayoutRec& layout, const ChartOptionsRec& options,
                     int32_t* status);
// The column layout; nothing when no label group is shown.
void PieLayoutColumns(PieTypeBlockRec& block, const PlotLayoutRec& layout, const ChartOptionsRec& options,
                      int32_t* status);
// The text sizes of the columns' groups (for layout 5 only group A): automatic sizes taken, group
// A and C shrunk to the 7000-unit width, both shown groups lowered by the same number of points.
void PieFitColumnTextSizes(PieTypeBlockRec& block, const PlotLayoutRec& layout, const ChartOptionsRec& options,
                           int32_t code, int32_t* status);

// A label of the column layout whose name is left out (a small slice of a crowded column) has
// this height: neither its leader nor its texts are drawn.
constexpr float kPieLabelLeftOut = -1.0e30f;
bool PieLabelLeftOut(const PieTypeBlockRec& block, int32_t i);
// Whether every label of the columns stands inside the plot, a row of the label height apart
// from its neighbours in its column.
bool PieColumnsFit(const PieTypeBlockRec& block, const PlotLayoutRec& layout, const ChartOptionsRec& options,
                   int32_t code);
// Lays out columns that the stacking could not fit: the pie at the centre height, its radius as
// the columns' width allows (roomRadius) but at least a quarter of the plot's height; the label
// texts lowered a point at a time to two thirds of their sizes while a column holds more labels
// than rows; then the names of the smallest slices of a still crowded column left out (notice
// 4002); every label stacked as near its slice as the rows allow, inside the plot.
void PieFitCrowdedColumns(PieTypeBlockRec& block, const PlotLayoutRec& layout, const ChartOptionsRec& options,
                          int32_t code, double roomRadius, float centreY);

// The radial layouts 2, 3, 4 and the outer variant of 5; status 9 without label_x or label_y.
void PieLayoutRadial(PieTypeBlockRec& block, const PlotLayoutRec& layout, const ChartOptionsRec& options,
                     int32_t* status);
// Every label at its inside anchor, at the radius without the 0.93.
void PieLayoutInside(PieTypeBlockRec& block, const PlotLayoutRec& layout, const ChartOptionsRec& options,
                     int32_t* status);
// Layout 5: the outer positions of group A and the inner positions kept apart; status 9 without
// the position arrays.
void PieLayoutBoth(PieTypeBlockRec& block, const PlotLayoutRec& layout, const ChartOptionsRec& options,
                   int32_t* status);

// The label angle of a larger slice turned towards 3 or 9 o'clock.
int32_t PieAdjustLabelAngle(int32_t angle, float share);
// The distance of an inside label from the apex as a fraction of the radius.
float PieLabelDistance(int32_t angle, float share);
// 1 when no two consecutive corners lie strictly on opposite sides of an edge of the outline.
int32_t PieCornersOnOneSide(const float* outlineX, const float* outlineY, int32_t pointCount, const float* cornerX,
                            const float* cornerY, int32_t cornerCount);
// The outline of drawing position i at radius rho: apex, arc end, the point at the label angle,
// arc start, apex (five points).
void PieSliceOutline(const PieTypeBlockRec& block, int32_t i, float* x, float* y, double rho);
// Moves the anchor x of an outside label so that the corner of its box nearest the pie lies 10
// units outside the circle of radius r about the apex; true when it moved.
bool PiePushOutOfCircle(int32_t angle, double r, const float* cornerX, const float* cornerY, float* anchorX,
                        float apexX, float apexY);
// 1 when the outside label's box runs into the previous outside label's box.
int32_t PieLabelsOverlap(int32_t angle, float top, float bottom, float previousTop, float previousBottom);
// label_x and label_y anew with draw_count entries; false without them.
bool PieAllocLabelPositions(PieTypeBlockRec& block);

}  // namespace charts::pie
