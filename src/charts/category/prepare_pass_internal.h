// The prepare pass of a category chart: the second axis, the value scale of a plot marked for
// recompute, the default style groups, the percent scale, the origin line, the label column and
// the projection, and the recompute states turned into draw states.
#pragma once

#include <cstdint>

#include "render/chart_context.h"

namespace charts::category {

using render::CategoryTypeBlockRec;

// The pass; the label block, category count and label state are not read. The chart kind cell
// is the header's (6 and 7 swap with the stacking). Errors go to the error cell (10 when a data
// range is not available), warnings of the stacked ranges to the warning cell.
void PopPrepare(render::ChartType chartKind, int32_t orientation, int32_t optionsLong, int32_t optionsState,
                const char* labelBlock, int32_t categoryCount, int32_t labelState, CategoryTypeBlockRec& block,
                render::ScaleAxisRec& scale, render::HorizAxisRec& second, render::ChartHeaderRec& header,
                int32_t* errorCell, int32_t* warningCell);
// Spreads the recompute states of the options, the percent scales and the scale axis.
void PopLinkPrepareStates(int32_t optionsState, CategoryTypeBlockRec& block, int32_t* rangeState,
                          int32_t* scaleTypeState);
// An origin value outside [lo, hi] hides the origin line (its state to draw).
void PopCheckOriginLine(double value, double lo, double hi, int32_t* shown, int32_t* state);
// The label column is kept only for kinds 23 and 24 in the vertical orientation.
void PopCheckLabelColumn(render::ChartType chartKind, int32_t orientation, CategoryTypeBlockRec& block);
// Line styles of the n populations of a chart with a projection from t colours: groups of t - 2
// colours that change their line pattern group by group; with 2 colours or fewer every item is
// colour 1 with the patterns cycling.
void AssignProjectionLineStyles(int32_t t, int32_t n, render::StyleItemRec* items);
// The default line styles, every weight 1.
void AssignThinLineStyles(int32_t optionsLong, int32_t count, render::StyleItemRec* items);
// 1 when the projection is on, its start category (-1: the last) is one of the matrix's
// categories and that category's index is below the case count.
int32_t PopProjectionValid(const CategoryTypeBlockRec& block);

}  // namespace charts::category
