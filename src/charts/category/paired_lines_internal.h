// The set-up of the paired-line kind (3): a population of display type 4 for every layer (the
// lines drawn in pairs with a band between them) and a plain line for every series.
#pragma once

#include <cstdint>

#include "render/chart_context.h"

namespace charts::category {

// The compute-pass set-up of kind 3: counts, population table, value scale from the layers, axis
// and legend texts. Answers the chart error (0 ok; 10 no counts, 9 no memory, or a step's error).
int32_t PopSetUpType3(render::ChartContextRec& context);
// Adds a population for every layer and series that the table lacks, keeping the others with
// their styles and legend texts, then assigns the pairs. Errors (9) go to the header.
void PopBuildTableType3(render::ChartContextRec& context);
// Layers, then series, that no population made of that one variable holds.
int32_t PopCountNewVariables(const render::CategoryTypeBlockRec& block);
// In cursor order, with a running position: every layer becomes a paired line, every series a
// plain line.
void PopAssignPairs(render::CategoryTypeBlockRec& block);

}  // namespace charts::category
