// Defaults of the category type block: its styles and options, the bar spacing tables, the bar
// mode, and the marking of the plot parts to draw and drawn.
#pragma once

#include <cstdint>

#include "render/type_block_records.h"

namespace charts::category {

using render::CategoryTypeBlockRec;

// Bar margin and inter-bar space of the spacing tables by category count (column 1 for 1
// category, ..., column 8 for 30 and more; a count of 0 or less takes column 1).
struct BarSpacing {
    int32_t barMargin;
    int32_t interBarSpace;
};
BarSpacing BarSpacingFor(int32_t categoryCount, bool ibeams);

void TypeBlockSetDefaults(CategoryTypeBlockRec& block);
// The spacings for the bar mode and the category count: 10, 0, 25 for bars side by side, else
// the table's column with inter-group space 0.
void TypeBlockBarSpacingDefaults(CategoryTypeBlockRec& block);
void TypeBlockIBeamSpacingDefaults(CategoryTypeBlockRec& block);
// Bar mode 1 for fewer than 2 bar series; else 3 when stacked, 2 otherwise.
void TypeBlockSetBarMode(CategoryTypeBlockRec& block, int32_t barSeries);
// The seven plot part states to draw; the second percent state to draw (recompute when the
// second percent flag is set).
void TypeBlockMarkPartsToDraw(CategoryTypeBlockRec& block);
// The seven plot part states, the second percent state and the drop-line drawn state to drawn.
void TypeBlockMarkPartsDrawn(CategoryTypeBlockRec& block);

}  // namespace charts::category
