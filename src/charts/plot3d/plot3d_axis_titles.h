// The titles of the 3-D scatterplot's axes, placed for the view on the screen.
#pragma once

#include "render/chart_context.h"

namespace charts::plot3d {

// Moves each copy of each axis title (a floor axis's "Back" and "Front", a vertical axis's "Y1"
// to "Y4") so that, seen through the camera and modelling matrix in effect at it, the title's box
// stands clear of its box edge and of the boxes of the labels of the same copy: it goes out from
// the box's centre, across the edge as the screen shows it, no further than the labels need. A
// copy without a title text keeps its place; the turned title of a vertical axis at position 4
// has no copies and is passed over. Call it once the view's camera is set; it does nothing
// without a layout or axes.
void Plot3dPlaceAxisTitles(const render::ChartContextRec& c);

// The same for the copies of one axis's title.
void Plot3dPlaceScaleAxisTitle(const render::ScaleAxisRec& axis, const render::PlotLayoutRec& layout);

// The same for the "Back" and "Front" copies of the title of a floor axis of the 3-D bars (the
// segment of titleKey) beside its labels (the copies of labelsKey, 0 for none), the axis running
// along x (along 0) or z (along 2) of the layout's box.
void Plot3dPlaceFloorTitles(int32_t titleKey, int32_t labelsKey, int32_t along, const render::PlotLayoutRec& layout);

}  // namespace charts::plot3d
