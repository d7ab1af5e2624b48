// The two state resolvers at the start of a category draw pass: parts are marked to draw when a
// part they depend on is to be drawn.
#pragma once

#include <cstdint>

#include "render/chart_context.h"

namespace charts::category {

// Bar parts, value labels, label column, boxplot options, category axis labels, scale axis parts
// and the legend's samples. Each rule is tested once, in order, on the states the rules before it
// left.
void PopPropagateBodyStates(render::CategoryTypeBlockRec& block, render::CategoryAxisRec& categoryAxis,
                            render::ScaleAxisRec& scale, render::HorizAxisRec& second, render::LegendRec& legend,
                            const render::ChartHeaderRec& header, const render::ChartOptionsRec& options);
// The line parts of the plot (second to seventh plot part states), in the same way.
void PopPropagatePlotStates(render::CategoryTypeBlockRec& block, render::CategoryAxisRec& categoryAxis,
                            render::ScaleAxisRec& scale, render::HorizAxisRec& second, render::LegendRec& legend,
                            int32_t headerSecondState, int32_t headerState);

}  // namespace charts::category
