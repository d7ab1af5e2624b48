// The scale of a 3-D axis kept in step with its part states: clearing the record before a new
// computation, the linear tick labels after the data pass, spreading recompute marks, and the
// refresh of the prepare pass that recomputes what is marked (3) and marks it to be drawn (1).
#pragma once

#include <cstdint>

#include "render/axis_records.h"
#include "render/chart_records.h"

namespace charts::plot3d {

// Largest label count of one label block (20 x 3249 + 1 bytes stay within 65000).
inline constexpr int32_t kMaxAxisLabels = 3249;

// Clears the axis for a new computation: styles, keys, texts (released), range, shown flags
// and format; labels shown, factor 1, every state 1. Keeps the thousands separator, the
// leading and trailing characters, the position, the second-line flag, the axis-line and
// spin-axis keys and style, and the reference lines.
void Plot3dAxisReset(render::ScaleAxisRec& axis);

// The linear labels minimum, minimum + increment, ... : n = trunc((max - min) / inc + 1.5)
// labels of 20 characters. A count that is not finite or not 1..3249 (an increment of 0 or
// below, NaN, a huge range), or no memory, sets the header's error code 9 and leaves the axis
// with no labels.
void Plot3dAxisBuildLabels(render::ScaleAxisRec& axis, render::ChartHeaderRec& header);

// Scale -> axis, grids and ticks; axis -> labels and reference line; scale factor and label
// format -> labels.
void Plot3dAxisCascade(render::ScaleAxisRec& axis);

// Cascades, validates a marked range (as chart type 27), rebuilds marked ticks and labels, and
// marks every refreshed part 1. A status of the tick building lands in *status and is
// reported (1900); a null cell is allowed.
void Plot3dAxisRefresh(render::ScaleAxisRec& axis, int32_t* status);

}  // namespace charts::plot3d
