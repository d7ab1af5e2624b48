// The 3-D view of the bars: after every drawing and for every step of a rotation the faces of
// the bars switch on (at rest) or off (while rotating, the bars show their edges), the floor
// axes take the placements and the box its top edges for the rotation, the value axis stands on
// a vertical edge, titles that are not centred turn along their axes, and the rotation and the
// camera are set. Works on the open plot segment ("Plot/Block3d").
#pragma once

#include <cstdint>

#include "render/chart_context.h"

namespace charts::category {

// The full view update; the three angles are not used.
void Plot3dBarApplyView(const render::ChartContextRec& context, double ax, double ay, double az,
                        const float* rotation, int32_t rotating);
// Placements, top edges, the value axis's edge and the title paths for the rotation.
void Plot3dBarChooseWalls(const render::PlotLayoutRec& layout, render::CategoryAxisRec* series,
                          render::ScaleAxisRec* value, render::CategoryAxisRec* category, const float* rotation);
// Shows the "Front" (or "Back") placement of a floor axis and hides the other.
void Plot3dBarCategoryAxisFront(render::CategoryAxisRec& axis, const render::PlotLayoutRec& layout,
                                const float* rotation, bool titleCentred);
void Plot3dBarCategoryAxisBack(render::CategoryAxisRec& axis, const render::PlotLayoutRec& layout,
                               const float* rotation, bool titleCentred);
// Shows the "Front" (or "Back") top edge of an axis and hides the other.
void Plot3dBarTopEdgesFront(render::CategoryAxisRec& axis);
void Plot3dBarTopEdgesBack(render::CategoryAxisRec& axis);
// Every part of every axis hidden; a null record is skipped.
void Plot3dBarHideAxes(render::CategoryAxisRec* series, render::ScaleAxisRec* value, render::CategoryAxisRec* category);
void Plot3dBarHideCategoryAxis(render::CategoryAxisRec* axis);

}  // namespace charts::category
