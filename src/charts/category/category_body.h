// The body of the category draw pass: the per-category work arrays, the walk of the populations
// in display order with the dispatch to the builder of each display type, and what belongs to
// the whole plot (drop lines, value labels, origin line, label column, the components of the
// chart type, the derived scale axis and the legend).
#pragma once

#include <cstdint>

#include "charts/category/body_routines.h"
#include "charts/category/body_work.h"
#include "charts/category/draw_pass_work.h"
#include "render/chart_context.h"

namespace charts::category {

// The steps of the body that other parts of the engine provide: the builders of the areas,
// paired bands, range bars and I-beams, and the label column of the rendering core (tests put
// their own in its place). A step left null draws nothing.
struct BodySlots {
    // One area population (display type 3) from its series data and the areas' running sums.
    void (*buildArea)(render::ChartContextRec& context, int32_t p, float* positions, float* values, float* second,
                      float* runningSums, DrawPassWorkRec& work) = nullptr;
    // The band between the two lines of a pair (display type 4), the first held, the second given.
    void (*drawPairBand)(render::ChartContextRec& context, const PairHoldRec& first, const PairHoldRec& second,
                         DrawPassWorkRec& work) = nullptr;
    // The data step and builder of a range-bar population (display type 8).
    void (*rangeBars)(render::ChartContextRec& context, int32_t p, BodyArrays& arrays, BarBuildInputs& inputs) = nullptr;
    // The data step and builder of an I-beam population (display types 10 and 11), with one more
    // array of the body's size.
    void (*iBeams)(render::ChartContextRec& context, int32_t p, BodyArrays& arrays, float* extra,
                   BarBuildInputs& inputs) = nullptr;
    // The label column into the open segment; 0, or 9 without memory.
    int16_t (*labelColumnDraw)(render::ChartTypeBlockRec& block, render::PlotLayoutRec& layout,
                               render::ChartOptionsRec& options, const char* labels, const float* positions,
                               int32_t count, int32_t order) = nullptr;
};

const BodySlots& GetBodySlots();
void SetBodySlots(const BodySlots& slots);
BodySlots DefaultBodySlots();

// Draws the plot of a category chart; the outcome is the header's error code. An error already
// in the header returns at once; every work array is released before the body returns.
void PopDrawBody(render::ChartContextRec& context, DrawPassWorkRec& work);

// The areas' flags (a missing or negative value) and, when areas are scaled to percent, their
// totals per category; error 6 in the cell when an array cannot be had.
void PopPrepareAreas(float* positions, float* values, float* third, float* second, float* fourth,
                     render::CategoryTypeBlockRec& block, DrawPassWorkRec& work, const render::ScaleAxisRec& scale,
                     const render::HorizAxisRec& secondAxis, int32_t* errorCell);

}  // namespace charts::category
