// The draw step of the pie builder: dirty propagation, the geometry and the label layout, the
// wedges, the label groups, the part states and the pie's codes.
#pragma once

#include "charts/pie/pie_records_internal.h"
#include "render/chart_records.h"

namespace charts::pie {

// Changed parts (state 1) mark the parts that depend on them.
void PieMarkDirtyParts(PieTypeBlockRec& block);
// The draw step. Nothing to draw: 14014 to the reporter and warning 4001. A label layout outside
// 1..5 with labels shown: 14012, nothing drawn. 500 drawn slices or more: wedges without labels
// and warning 4003. Equal label angles with labels shown: 14018 after the drawing. A failed
// allocation: error 9 in the header.
void PieDraw(PieTypeBlockRec& block, const render::PlotLayoutRec& layout, render::ChartHeaderRec& header,
             const render::TextBlockRec& textBlock, const render::ChartOptionsRec& options);

}  // namespace charts::pie
