// The set-up of the paired-line kind.
#include "charts/category/paired_lines_internal.h"

#include <algorithm>

#include "charts/category/category_codes_internal.h"
#include "charts/category/category_setup_internal.h"
#include "charts/category/legend_entries_internal.h"
#include "charts/category/population_table.h"
#include "charts/category/range_setup_internal.h"
#include "charts/category/setup_steps_internal.h"
#include "charts/category/type_block_defaults_internal.h"
#include "model/current_matrix.h"

namespace charts::category {

namespace {

// Calls fn(variable) for every layer, then every series, of the cursors.
template <class Fn>
void ForLayersThenSeries(Fn fn) {
    model::DmResetRowColumnLayerCursors();
    // The loops end at -1; other negative values are skipped without ending the walk.
    for (int32_t v = model::DmNextLayerB(); v != -1; v = model::DmNextLayerB())
        if (v >= 0) fn(v, true);
    model::DmResetSeriesCursor();
    for (int32_t v = model::DmNextSeries(); v != -1; v = model::DmNextSeries())
        if (v >= 0) fn(v, false);
}

// A variable counts as held when a record has it as first id and -1 in the other four, the same
// pattern PopBuildTableType3 writes into new records.
bool Held(const render::CategoryTypeBlockRec& block, int32_t v) {
    const int32_t vars[kPopulationVariables] = {v, -1, -1, -1, -1};
    return PopFindByVariables(block, vars) >= 0;
}

}  // namespace

int32_t PopCountNewVariables(const render::CategoryTypeBlockRec& block) {
    int32_t count = 0;
    ForLayersThenSeries([&](int32_t v, bool) { count += Held(block, v) ? 0 : 1; });
    return count;
}

void PopAssignPairs(render::CategoryTypeBlockRec& block) {
    int32_t k = 0;
    // k runs on from the layers into the series: 2 layers and 3 series get 0 and 1 as pairs, then
    // 2, 3 and 4 as lines.
    ForLayersThenSeries([&](int32_t v, bool layer) { PopAssignSeries(block, layer ? kDtypePair : kDtypeLine, v, k++); });
}

void PopBuildTableType3(render::ChartContextRec& c) {
    render::ChartHeaderRec& header = *c.header;
    render::CategoryTypeBlockRec& block = c.typeBlock->category;
    render::LegendRec& legend = *c.legend;
    const int32_t added = PopCountNewVariables(block);
    // Taken before the rebuild, so m is both the number of old records to keep and the index of
    // the first new one.
    const int32_t m = PopAllocated(block);
    if (added > 0) {
        if (PopRebuildTableKeepingStyles(c, m, added, header.chartType) != 0) return;
        int32_t next = m;
        // The size is read again after the rebuild; it bounds next, so the walk cannot write past
        // the table.
        const int32_t n = PopAllocated(block);
        ForLayersThenSeries([&](int32_t v, bool) {
            if (next >= n || Held(block, v)) return;
            render::PopulationRec& r = block.popTable[next];
            // Filling the ids makes Held true for v from here on, so a variable that comes up
            // again in this walk gets no second record.
            r.org_id = v;
            r.org_id2 = r.org_id3 = r.org_id4 = r.org_id5 = -1;
            LegendEntrySetName(v, legend.entries[next]);
            ++next;
        });
    }
    // A last pair without its second line (an odd number of series) gives fewer populations than
    // cells x layers: the chart counts those the table holds, never more.
    block.popCount = block.seriesCount = std::min(block.popCount, PopAllocated(block));
    legend.shownItems = block.seriesCount;
    // Comes last because the new records need their ids before types and order are assigned by
    // variable.
    PopAssignPairs(block);
}

int32_t PopSetUpType3(render::ChartContextRec& c) {
    render::ChartHeaderRec& header = *c.header;
    render::CategoryTypeBlockRec& block = c.typeBlock->category;
    // Must be read before the table is built, since building fills the table and the defaults
    // further down are meant for a new chart only.
    const bool isNew = block.popAllocCount == 0;
    if (isNew && RangeSetUpStart(c, header.chartType) != 0) return header.errorCode;
    const int32_t cells = model::DmCellCount();
    // A negative layer count becomes 0, so the product below gives no populations instead of a
    // negative number.
    const int32_t layers = std::max<int32_t>(model::DmLayerCount(), 0);
    const int32_t categories = model::DmCategoryCount();
    if (cells == -1 || categories == -1) {
        header.errorCode = kErrorNoData;
        return kErrorNoData;
    }
    // A first estimate, for example 3 cells x 2 layers = 6; PopBuildTableType3 lowers it to the
    // table's size when that is smaller.
    block.popCount = block.seriesCount = cells * layers;
    if (header.errorCode == 0) {
        block.categoryCount = c.categoryAxis->labcount = categories;
        PopBuildTableType3(c);
    }
    if (header.errorCode != 0) return header.errorCode;
    if (isNew) {
        TypeBlockSetDefaults(block);
        // The legend starts hidden only when there is exactly one series.
        c.legend->shown = model::DmSeriesCount() != 1 ? 1 : 0;
    }
    RangeScaleFromLayers(c, render::ChartType::PairedLines);
    if (PopScaleTickLabels(*c.scaleAxis, &header.errorCode) != 0) return header.errorCode;
    if (RangeSetUpTexts(c, isNew) != 0) return header.errorCode;
    TypeBlockMarkPartsToDraw(block);
    return header.errorCode;
}

}  // namespace charts::category
