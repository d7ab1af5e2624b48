// The subgroups of a scatterplot in its legend (entries, entry texts, title) and the part states
// of the prepare pass and of the start of the draw pass.
#pragma once

#include <cstdint>

#include "charts/scatter/scatter_records_internal.h"

namespace charts::scatter {

using render::HorizAxisRec;
using render::ScaleAxisRec;

// The first legend entry of a chart with subgroups.
inline constexpr const char* kTotalPopulation = "Total Population";

// Legend entries and title from the groups.
void ScatterBuildSubgroups(ScatterTypeBlockRec& block, LegendRec& legend, ChartHeaderRec& header);
// The entry texts: entry 0 "Total Population", then the control categories (split mode) or the
// pairs' Y and X variable names. Answers 0, or 9 when a copy failed (the table is gone then).
int32_t ScatterSubgroupNames(const ScatterTypeBlockRec& block, LegendRec& legend, int32_t entryCount);
// The prepare pass: styles re-cycled where asked for, recompute states become 1.
void ScatterPrepareStates(ScatterTypeBlockRec& block, LegendRec& legend, ChartHeaderRec& header,
                          ChartOptionsRec& options);
// Which records the legend shows, in the legend's item map.
void ScatterLegendEntryMap(ScatterTypeBlockRec& block, LegendRec& legend);
// The part states spread before drawing.
void ScatterPropagateStates(ScatterTypeBlockRec& block, ScaleAxisRec& xAxis, HorizAxisRec& yAxis, LegendRec& legend,
                            ChartHeaderRec& header, ChartExtraRec& extra);

// Sunflowers are drawn: the mode is set, no labels are shown and the points are not drawn as
// separate subgroups (split mode with the subgroups merged, or pair mode with one pair).
bool ScatterSunflowersDrawn(const ScatterTypeBlockRec& block);

}  // namespace charts::scatter
