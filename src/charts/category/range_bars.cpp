// The range-bar kind: set-up, population table and data step.
#include "charts/category/range_bars_internal.h"

#include "charts/category/category_codes_internal.h"
#include "charts/category/data_ranges_internal.h"
#include "charts/category/legend_entries_internal.h"
#include "charts/category/population_table.h"
#include "charts/category/range_setup_internal.h"
#include "charts/category/setup_steps_internal.h"
#include "charts/category/type_block_defaults_internal.h"
#include "model/current_matrix.h"

namespace charts::category {

namespace {


// Only the first two of the five variables matter to a range, and both names go into the group's
// single legend entry.
void NameRange(const int32_t (&vars)[5], render::LegendEntryRec* const* entries) {
    LegendEntrySetTwoNames(vars[0], vars[1], entries[0]);
}

}  // namespace

// A negative variable or category is refused before the read and leaves *value as it was. A
// missing value is stored in *value all the same, so callers must go by the answer.
bool PopRangeValue(int32_t variable, int32_t category, double missing, double* value) {
    if (variable < 0 || category < 0) return false;
    *value = PopGetValue(variable, category);
    return *value != missing;
}

void PopBuildTableType9(render::ChartContextRec& context) {
    PopBuildGroupTable(context, {kDtypeRangeBars, 1, nullptr, NameRange});
}

void PopPrepareRangeData(const render::CategoryTypeBlockRec& block, float* positions, float* first, float* firstCopy,
                         float* second, float* secondCopy, int32_t* count, int32_t p, int32_t scaleType) {
    const render::PopulationRec& pop = block.popTable[p];
    double missing = 0;
    model::DmGetSystemMissing(&missing);
    // DmNextCategory moves a shared cursor, so it must be reset here or the loop would start
    // wherever the last reader stopped.
    model::DmResetCategoryCursor();
    for (int32_t i = 0; i < block.categoryCount; ++i) {
        const int32_t category = model::DmNextCategory();
        double a = 0, b = 0;
        bool hasA = PopRangeValue(pop.org_id, category, missing, &a);
        bool hasB = PopRangeValue(pop.org_id2, category, missing, &b);
        // A range needs both ends. On a logarithmic axis the pair 0 and 50 is dropped whole,
        // because the bar would have no lower end.
        if (scaleType == 2 && (b <= 0 || a <= 0)) hasA = hasB = false;
        const bool present = hasA && hasB;
        // The position is the place in the display order and not the category number the cursor
        // returned. Later steps recognize an absent range by the negative position, since the
        // zeros could be real values.
        positions[i] = present ? static_cast<float>(i) : -1.0f;
        first[i] = firstCopy[i] = present ? static_cast<float>(a) : 0.0f;
        second[i] = secondCopy[i] = present ? static_cast<float>(b) : 0.0f;
        ++*count;
    }
}

int32_t PopSetUpType9(render::ChartContextRec& c) {
    render::ChartHeaderRec& header = *c.header;
    render::CategoryTypeBlockRec& block = c.typeBlock->category;
    // Must be read before the table is built, because building it allocates populations and a new
    // chart would then look like an existing one.
    const bool isNew = block.popAllocCount == 0;
    if (isNew && RangeSetUpStart(c, render::ChartType::RangeBars) != 0) return header.errorCode;
    if (PopSetUpCounts(c) != 0) return header.errorCode;
    PopBuildTableType9(c);
    if (header.errorCode != 0) return header.errorCode;
    // Defaults are set only on the first set-up, so a later compute keeps the settings the chart
    // has acquired since.
    if (isNew) {
        TypeBlockSetDefaults(block);
        c.legend->shown = PopLegendAlwaysShown();
    }
    RangeScaleFromLayers(c, render::ChartType::RangeBars);
    if (PopScaleTickLabels(*c.scaleAxis, &header.errorCode) != 0) return header.errorCode;
    if (RangeSetUpTexts(c, isNew) != 0) return header.errorCode;
    // Reached only when every checked step succeeded; after an early return the parts keep their
    // previous draw states.
    TypeBlockMarkPartsToDraw(block);
    return header.errorCode;
}

}  // namespace charts::category
