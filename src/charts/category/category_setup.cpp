// The set-up of the series kinds of the category family.
#include "charts/category/category_setup_internal.h"

#include <cstring>
#include <initializer_list>

#include "charts/category/category_codes_internal.h"
#include "charts/category/category_labels_internal.h"
#include "charts/category/category_memory_internal.h"
#include "charts/category/data_ranges_internal.h"
#include "charts/category/legend_entries_internal.h"
#include "charts/category/mixed_chart_internal.h"
#include "charts/category/population_table.h"
#include "charts/category/setup_steps_internal.h"
#include "charts/category/style_preservation_internal.h"
#include "charts/category/type_block_defaults_internal.h"
#include "model/current_matrix.h"
#include "render/axis_scaling.h"
#include "render/component_passes.h"
#include "render/legend_record.h"
#include "render/scale_axis_draw.h"
#include "render/style_cycles.h"
#include "util/memory.h"

namespace charts::category {

using render::ChartContextRec;
using render::ScaleAxisRec;

namespace {

// Prepares a category chart's records from the current matrix, for a new chart and for changed
// data. PopSetUpCategory counts series and categories, has PopBuildTableCategory add missing
// populations, then derives data ranges, scales, labels and titles in that order, as each step
// reads what earlier ones stored. Styles of existing populations are saved around a table rebuild
// and laid over the fresh defaults. The matrix's series and layer cursors are shared, so they are
// reset before a new walk. A failure leaves its code in the chart header and ends the set-up.
int32_t Fail(ChartContextRec& c, int32_t error) {
    c.header->errorCode = error;
    return error;
}

// Frees what a scale axis record owns (its labels, title and reference lines).
void FreeAxisArrays(ScaleAxisRec& axis) {
    render::ScaleAxisRecFree(axis);
}

// The derived scale axis of a new chart: a copy of the scale axis with a title of its own, no
// labels, reference lines or segments yet, and its title right-justified.
void CopyToDerivedAxis(const ScaleAxisRec& from, ScaleAxisRec& to) {
    // Released before the assignment, which overwrites the pointers and would lose the old arrays.
    FreeAxisArrays(to);
    // A member-wise copy, so for a moment both records point to the same arrays. The lines below
    // give the target its own title and clear the rest, or both axes would free the same memory.
    to = from;
    to.ttltext = PopCopyText(from.ttltext);
    if (!to.ttltext) to.ttllen = 0;
    to.labtext = nullptr;
    to.labbytes = to.labcount = 0;
    to.refhead = nullptr;
    to.refcount = 0;
    for (int32_t* key : {&to.ttlsid, &to.axlsid, &to.labsid, &to.gridsid, &to.ticksid, &to.mingridsid,
                         &to.minticksid, &to.refsid, &to.key3d1, &to.key3d2})
        *key = 0;
    to.ttlstyle.justification = 2;
}

void SetLegendDefaults(render::LegendRec& legend, render::ChartType kind) {
    render::LegendRecSetDefaults(legend, kind);
}

// The legend entry table is replaced by one of n empty entries; the old one is released.
int32_t ReplaceLegendEntries(render::LegendRec& legend, int32_t n) {
    LegendEntriesFree(&legend.entries, legend.entryCount);
    // The count drops to 0 before the allocation, so a failure does not leave a count that
    // promises released entries.
    legend.entryCount = 0;
    int32_t error = LegendEntriesAlloc(&legend.entries, n);
    if (error == 0) legend.entryCount = n;
    return error;
}

}  // namespace

// Counts the matrix series that have no population yet. With 1 and 2 in the table and 2 and 3 in
// the matrix the answer is 1. A failed series count of -1 skips the loop and gives 0.
int32_t PopCountNewSeries(const CategoryTypeBlockRec& block) {
    int32_t n = model::DmSeriesCount();
    int32_t count = 0;
    model::DmResetSeriesCursor();
    for (int32_t i = 0; i < n; ++i) {
        int32_t s = model::DmNextSeries();
        // A plain series is identified by its id in the first place and -1 in the other four, the
        // same pattern PopAddSeries writes.
        const int32_t vars[kPopulationVariables] = {s, -1, -1, -1, -1};
        if (s != -1 && PopFindByVariables(block, vars) < 0) ++count;
    }
    return count;
}

// Adds the layer groups that have no population to the new series. The layer cursor is reset first
// so that the walk starts at the first group.
int32_t PopCountNewGroups(const CategoryTypeBlockRec& block) {
    int32_t count = PopCountNewSeries(block);
    model::DmResetLayerCursor();
    int32_t vars[kPopulationVariables];
    while (PopNextLayerGroup(vars))
        if (PopFindByVariables(block, vars) < 0) ++count;
    return count;
}

// Enters a series at index *next and advances it. A series already present, or an index outside
// the table, changes nothing, so the caller can offer the full series list.
void PopAddSeries(CategoryTypeBlockRec& block, render::LegendRec& legend, int32_t series, int32_t* next) {
    int32_t found;
    if (PopFindSeries(series, block.popTable, PopAllocated(block), &found)) return;
    if (*next < 0 || *next >= PopAllocated(block)) return;
    render::PopulationRec& r = block.popTable[*next];
    r.org_id = series;
    r.org_id2 = r.org_id3 = r.org_id4 = r.org_id5 = -1;
    // Population and legend entry share one index, which keeps names and styles matched.
    if (legend.entries && *next < legend.entryCount) LegendEntrySetName(series, legend.entries[*next]);
    ++*next;
}

// With keepColours at 0 the colours just assigned are all replaced by 1; otherwise they stay.
void AssignMarkerStyles(int32_t, int32_t count, render::StyleItemRec* items, int32_t keepColours) {
    if (!items || count <= 0) return;
    render::AssignSolidStyles(count, items);
    if (keepColours) return;
    for (int32_t i = 0; i < count; ++i) items[i].color = 1;
}

void PopLineSpecDefaults(render::PopulationRec* table, int32_t count) {
    for (int32_t i = 0; table && i < count; ++i) {
        if (!table[i].lnsppt) continue;
        *table[i].lnsppt = render::LineSpecRec{6, {0, 0, 0}};
    }
}

void PopAssignDefaultStyles(CategoryTypeBlockRec& block, int32_t optionsLong) {
    int32_t n = PopAllocated(block);
    if (n <= 0) return;
    // The style pointers of population 0 are passed with the full count n, so they have to head
    // arrays that cover the whole table.
    render::PopulationRec& first = block.popTable[0];
    render::AssignLineStyles(n, first.lnatpt);
    render::AssignLineStyles(n, first.plnatpt);
    render::AssignFillStyles(n, first.lnaapt);
    render::AssignFillStyles(n, first.bratpt);
    render::AssignFillStyles(n, first.brsapt);
    render::AssignFillStyles(n, first.brtapt);
    AssignMarkerStyles(optionsLong, n, first.lnmapt, 1);
    AssignMarkerStyles(optionsLong, n, first.pmkatpt, 1);
    PopLineSpecDefaults(block.popTable, n);
}

// Grows the table from m to m + k populations. Defaults go to the whole table and the saved styles
// are then laid over them: with m = 2 and k = 1 the first two regain their look and the third
// keeps its defaults.
int32_t PopRebuildTableKeepingStyles(ChartContextRec& c, int32_t m, int32_t k, render::ChartType chartKind) {
    CategoryTypeBlockRec& block = c.typeBlock->category;
    render::LegendRec& legend = *c.legend;
    int32_t savedEntries = legend.entryCount < m ? legend.entryCount : m;
    PopStylesSave(block.popTable, m, legend.entries, savedEntries);
    int32_t error = 0;
    PopTableRebuild(block, m + k, chartKind, &error);
    if (error == 0) {
        PopAssignDefaultStyles(block, c.options->optionsTag);
        PopSetDefaultMarkers(block, c.options->optionsTag, m + k);
        error = ReplaceLegendEntries(legend, m + k);
    }
    if (error != 0) {
        // Drops the saved copies on failure, so they are not left over for a later restore.
        PopStylesDiscard();
        c.header->errorCode = kErrorNoMemory;
        return kErrorNoMemory;
    }
    PopStylesRestore(block.popTable, PopAllocated(block), legend.entries, legend.entryCount);
    return 0;
}

void PopBuildTableCategory(ChartContextRec& c) {
    render::ChartHeaderRec& header = *c.header;
    CategoryTypeBlockRec& block = c.typeBlock->category;
    render::LegendRec& legend = *c.legend;
    PopCheckMixedKind(&header.chartType);
    int32_t k = PopCountNewSeries(block);
    // Read before the rebuild, because the old size is also the index of the first free
    // population.
    int32_t m = PopAllocated(block);
    if (k > 0) {
        if (PopRebuildTableKeepingStyles(c, m, k, header.chartType) != 0) return;
        // PopCountNewSeries has already moved the series cursor, so the second walk needs a fresh
        // start.
        model::DmResetRowColumnLayerCursors();
        int32_t next = m;
        int32_t n = model::DmSeriesCount();
        for (int32_t i = 0; i < n; ++i) {
            int32_t s = model::DmNextSeries();
            if (s != -1) PopAddSeries(block, legend, s, &next);
        }
        legend.shownItems = block.seriesCount;
        legend.entryCount = PopAllocated(block);
        if (header.chartType == render::ChartType::ProjectedLine) {
            block.projectionLineShown = 1;
            // Uses categoryCount, which PopSetUpCategory therefore sets before it calls here.
            block.projectionStart = block.categoryCount;
        }
    }
    if (m > 0) PopUpdateMixed(block, &header.chartType, m);
    legend.shownItems = block.seriesCount;
}

int32_t PopSetUpCategory(ChartContextRec& c) {
    render::ChartHeaderRec& header = *c.header;
    CategoryTypeBlockRec& block = c.typeBlock->category;
    render::LegendRec& legend = *c.legend;
    ScaleAxisRec& scale = *c.scaleAxis;
    ScaleAxisRec& derived = c.axes3d[1];
    // Noted at the start because building the table makes the allocated count nonzero, and later
    // steps still need to know.
    const bool isNew = block.popAllocCount == 0;

    if (isNew) {
        if (render::PassCompute(c) != 0 || header.errorCode != 0) return header.errorCode;
        CopyToDerivedAxis(scale, derived);
        SetLegendDefaults(legend, header.chartType);
        header.orientation = 0;
    }
    int32_t n = model::DmSeriesCount();
    if (n == -1) return Fail(c, kErrorNoData);
    if (!isNew) {
        // The legend changes only when the count crosses between one and several. Going from 3
        // series to 2 leaves it as it was; going from 3 to 1 hides it.
        if (block.popCount == 1 && n > 1) legend.shown = 1;
        if (block.popCount > 1 && n == 1) legend.shown = 0;
    }
    block.popCount = block.seriesCount = n;
    int32_t categories = model::DmCategoryCount();
    if (categories == -1) return Fail(c, kErrorNoData);
    block.categoryCount = c.categoryAxis->labcount = categories;

    PopBuildTableCategory(c);
    if (header.errorCode != 0) return header.errorCode;
    if (isNew) {
        TypeBlockSetDefaults(block);
        legend.shown = block.seriesCount != 1 ? 1 : 0;
    }

    double lo, hi;
    if (PopDataRangeByAxis(kAxisCodeFirst, &lo, &hi) != 0) return Fail(c, kErrorNoData);
    if (const int32_t unusable = PopCheckDataRange(lo, hi)) return Fail(c, unusable);
    // The stored data range is that of the single values. The stacked range below affects only the
    // scale: stacked bars of 30 and 40 leave a maximum of 40 here, while the scale has to reach
    // 70.
    scale.datamin = derived.datamin = static_cast<float>(lo);
    scale.datamax = derived.datamax = static_cast<float>(hi);
    render::ChartType kind = header.chartType;
    if (render::TraitsOf(kind).stacking) {
        if (PopDataRangeStacked(kind, &header.errorCode, &header.noticeCode, block.barMode == kBarModeStacked, &lo,
                                &hi) != 0)
            return Fail(c, kErrorNoData);
    }
    render::ScalePadRange(kind, &lo, &hi);
    PopScaleFromTemplate(lo, hi, scale);
    if (isNew) {
        PopScaleFromTemplate(lo, hi, derived);
        ScaleAxisTitleFromSeries(scale);
    }
    if (PopSetUpCategoryLabels(c) != 0) return header.errorCode;
    // Built only when absent, so a title that is already there survives a data change.
    if (!legend.titleText) {
        int32_t error = PopBuildTitleText(&legend.titleText, 1, kLabelWidth, kTitleFromRowTitle);
        if (error != 0) return Fail(c, error);
    }
    legend.titleLength = legend.titleText ? static_cast<int32_t>(std::strlen(legend.titleText)) : 0;
    if (isNew) {
        PopTakeTemplateSettings(c);
        if (header.errorCode != 0) return header.errorCode;
    }
    if (PopScaleTickLabels(scale, &header.errorCode) != 0) return header.errorCode;
    // The derived axis gets tick labels only when neither of its states asks for recomputation.
    if (derived.rangestate != render::kStateRecompute && derived.derivstate != render::kStateRecompute &&
        PopScaleTickLabels(derived, &header.errorCode) != 0)
        return header.errorCode;
    TypeBlockMarkPartsToDraw(block);
    return header.errorCode;
}

}  // namespace charts::category
