// Category positions moved to the centres of the bar clusters, for the lines, areas and drop
// lines of a chart that also has bars.
#pragma once

#include <cstdint>

#include "render/type_block_records.h"

namespace charts::category {

// For n above 1: every position p becomes origin + margin + width / 2 + p x width x (1 + s / 100),
// s being the inter-group space with bars side by side (bar mode 2) and the inter-bar space
// otherwise. n of 1 or less leaves the array as it is.
void PopMapCategoryPositions(int32_t n, double origin, double margin, double width, float* positions,
                             const render::CategoryTypeBlockRec& block);

}  // namespace charts::category
