// The second scale axis (the y axis of the scatter charts): its record's defaults and freeing,
// and its drawing along the left side of the plot; the category charts draw their second axis
// elsewhere, so for them it only ends its states.
#pragma once

#include <cstdint>

#include "render/chart_context.h"

namespace render {

// Compute pass of component 5: the text styles, then every default; every state 1.
void HorizAxisRecReset(HorizAxisRec& axis);
// The title and label styles only.
void HorizAxisRecSetDefaults(HorizAxisRec& axis);
// One panel axis of the scatterplot matrix (as ScaleAxisRecPanelDefaults; hspare cleared,
// hextra and the reference lines kept).
void HorizAxisRecPanelDefaults(HorizAxisRec& axis);
// Frees the title, the labels and the reference lines.
void HorizAxisRecFree(HorizAxisRec& axis);

// Draw pass of component 5: syncs the states, draws the axis (mode 1) for every chart type but
// the category charts 0 to 9 and 26 (mode 2), then the content states end in 2.
void HorizAxisDraw(HorizAxisRec& axis, ChartHeaderRec& header, PlotLayoutRec& layout, ChartOptionsRec& options,
                   AnnotationsRec* annotations);
// A changed layout redraws every part and the annotations; a changed range the labels, ticks
// and grids; chartState is not looked at.
void HorizAxisSyncStates(HorizAxisRec& axis, int32_t layoutState, AnnotationsRec* annotations);
// The drawing; mode 2 draws nothing.
void HorizAxisDrawBody(int32_t mode, HorizAxisRec& axis, ChartHeaderRec& header, const PlotLayoutRec& layout,
                       const ChartOptionsRec& options);
// The reference lines across the plot at their values.
void HorizAxisDrawRefLines(HorizAxisRec& axis, const PlotLayoutRec& layout);

}  // namespace render
