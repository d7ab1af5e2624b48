// The drawing of a pie's labels: the texts of label groups A and C, the leader lines with their
// arrow heads, the label boxes and the frame, for the column, radial and split layouts.
#pragma once

#include "charts/pie/pie_records_internal.h"
#include "render/chart_records.h"

namespace charts::pie {

// Drawing orders of the label parts.
constexpr int32_t kLabelOrder = 23600;
constexpr int32_t kLabelBoxOrder = 23550;

// Deletes the label segments, then draws the labels of the layout in new segments (children of
// the open segment); nothing for a layout outside 1..5.
void PieDrawLabelGroups(PieTypeBlockRec& block, const render::PlotLayoutRec& layout,
                        const render::ChartOptionsRec& options);
// A leader line from just outside the wedge (factor + 0.01 of the radius along the label angle)
// over its knee to the middle of the box edge facing the pie, into the open leader segment;
// with show_arrows an arrow head at the slice end, the line shortened by the head's notch.
void PieDrawLeader(PieTypeBlockRec& block, const float* cornerX, const float* cornerY, int32_t alignment, double r,
                   double factor, int32_t angle, float apexX, float apexY);
// An arrow head with its tip at (tipX, tipY) pointing away from (fromX, fromY), scaled by
// 0.5 x (1 + the weight code), in a sub-segment of the open segment; nothing when the two points
// are less than 0.01 apart. Answers the length of the head's notch (0 when nothing is drawn).
double PieDrawArrowHead(double fromX, double fromY, double tipX, double tipY, const render::StyleItemRec& style);

}  // namespace charts::pie
