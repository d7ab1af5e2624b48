// Display types that follow the series' own display codes: the mixed chart, the chart kind that
// its mix gives, and the styles a population carries between lines, areas and bars.
#pragma once

#include <cstdint>

#include "render/chart_type.h"
#include "render/type_block_records.h"

namespace charts::category {

using render::CategoryTypeBlockRec;

// After the series are assigned: the bar mode from the bar series, the display order and display
// types from the display codes (styles carried over for the first m records), and the chart kind
// from the mix (7 or 6 for bars only, 0 lines only, 1 areas only, else 26).
void PopUpdateMixed(CategoryTypeBlockRec& block, render::ChartType* chartKind, int32_t m);
// Carries the styles of population p over from display type a to b; nothing for p outside the
// table.
void PopTransferStyles(CategoryTypeBlockRec& block, int32_t p, int32_t a, int32_t b);
// The chart kind becomes 26 when the series hold lines, areas and bars together.
void PopCheckMixedKind(render::ChartType* chartKind);

}  // namespace charts::category
