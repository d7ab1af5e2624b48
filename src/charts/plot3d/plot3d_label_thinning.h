// The labels of the 3-D scatterplot's axes thinned where the view crowds them.
#pragma once

#include <string>

#include "render/chart_context.h"

namespace charts::plot3d {

// For each copy ("Back", "Front") of the labels of the floor axes (the first and third 3-D
// axes) and each copy ("Y1" to "Y4") of the vertical axis's: as the camera and modelling matrix
// in effect show them, only every k-th label along the axis is kept, from the first, k the least
// step at which no two kept neighbours come within a share of their height of each other; the
// others go into the copy's hidden sub-segment kCrowdedLabels. Labels left out at an earlier view
// come back first, so each view keeps the same labels whatever came before it, and a copy that
// nothing crowds is left as it stands. Where the shown copies of two axes meet at their corner of
// the floor, the axis showing more labels also leaves out those that meet a label of the other.
// Call it once the view's camera is set; it does nothing without a layout or axes.
void Plot3dThinAxisLabels(const render::ChartContextRec& c);

// Whether the shown copy ("Back" or "Front") of the floor axis labels at `path` (along x: 0, along
// z: 2) crowds any two neighbours, its kept and crowded labels taken together, as the view
// shows them.
bool Plot3dFloorCopiesCrowded(const std::string& path, int along);

// The same for the label segments at the paths (empty: none) of a floor axis along the width (x),
// one along the depth (z), each with copies "Back" and "Front", and a vertical axis with copies
// "Y1" to "Y4".
void Plot3dThinLabelCopies(const std::string& width, const std::string& depth, const std::string& vertical);

}  // namespace charts::plot3d
