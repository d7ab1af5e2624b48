// Set-up steps of the kinds drawn from layers.
#include "charts/category/range_setup_internal.h"

#include <algorithm>
#include <cstring>

#include "charts/category/category_codes_internal.h"
#include "charts/category/category_labels_internal.h"
#include "charts/category/category_setup_internal.h"
#include "charts/category/data_ranges_internal.h"
#include "charts/category/legend_entries_internal.h"
#include "charts/category/population_table.h"
#include "charts/category/setup_steps_internal.h"
#include "charts/category/style_preservation_internal.h"
#include "model/current_matrix.h"
#include "render/axis_scaling.h"
#include "render/component_passes.h"
#include "render/legend_record.h"

namespace charts::category {

namespace {

// The table for m + k records with the first m kept; a kind with several legend entries for each
// population keeps all of them. 0, or 9 (also the header's error).
int32_t RebuildTable(render::ChartContextRec& c, const GroupTableSpec& groups, int32_t m, int32_t k) {
    // The shared helper covers tables with one legend entry per population and no defaults of the
    // kind. Other kinds go through the same save, rebuild and restore steps below, with entry
    // counts multiplied by `per`.
    if (groups.entriesPerPopulation == 1 && !groups.styleDefaults)
        return PopRebuildTableKeepingStyles(c, m, k, c.header->chartType);
    render::CategoryTypeBlockRec& block = c.typeBlock->category;
    render::LegendRec& legend = *c.legend;
    const int32_t per = groups.entriesPerPopulation;
    // The styles must be saved before the rebuild replaces the table. The minimum keeps the copy
    // within the legend: with m = 3, per = 2 and only 4 entries, 4 are saved and not 6.
    PopStylesSave(block.popTable, m, legend.entries, std::min(legend.entryCount, m * per));
    int32_t error = 0;
    PopTableRebuild(block, m + k, c.header->chartType, &error);
    if (error == 0) {
        // General defaults come first so that the kind's own can override them; the saved styles
        // are laid over both at the end. What the first m populations had before therefore wins,
        // and only new ones show defaults.
        PopAssignDefaultStyles(block, c.options->optionsTag);
        PopSetDefaultMarkers(block, c.options->optionsTag, m + k);
        if (groups.styleDefaults) groups.styleDefaults(block, c.options->optionsTag);
        // Sized by the allocated populations: 5 of them with 2 entries each need 10 legend
        // entries.
        error = RangeLegendEntriesRenew(legend, PopAllocated(block) * per);
    }
    // Reached by a failed rebuild as well as a failed legend allocation. The saved styles are
    // released here because the restoring call is not reached, and either failure is reported as
    // out of memory.
    if (error != 0) {
        PopStylesDiscard();
        c.header->errorCode = kErrorNoMemory;
        return kErrorNoMemory;
    }
    PopStylesRestore(block.popTable, PopAllocated(block), legend.entries, legend.entryCount);
    return 0;
}

}  // namespace

int32_t RangeSetUpStart(render::ChartContextRec& c, render::ChartType legendKind) {
    render::ChartHeaderRec& header = *c.header;
    // An error already in the header stops the set-up too, before the legend or the orientation is
    // touched.
    if (render::PassCompute(c) != 0 || header.errorCode != 0) return header.errorCode;
    render::LegendRecSetDefaults(*c.legend, legendKind);
    header.orientation = 0;
    return 0;
}

int32_t RangeSetUpTexts(render::ChartContextRec& c, bool isNew) {
    render::ChartHeaderRec& header = *c.header;
    render::LegendRec& legend = *c.legend;
    if (isNew) ScaleAxisTitleUpdate(*c.scaleAxis);
    if (PopSetUpCategoryLabels(c) != 0) return header.errorCode;
    // A title that is already there is kept, so setting up again does not overwrite it. The length
    // is taken afresh afterwards in both cases, with 0 for no title.
    if (!legend.titleText) {
        const int32_t error = PopBuildTitleText(&legend.titleText, 1, kLabelWidth, kTitleFromRowTitle);
        if (error != 0) {
            header.errorCode = error;
            return error;
        }
    }
    legend.titleLength = legend.titleText ? static_cast<int32_t>(std::strlen(legend.titleText)) : 0;
    if (isNew) PopTakeTemplateSettings(c);
    return header.errorCode;
}

int32_t RangeLegendEntriesRenew(render::LegendRec& legend, int32_t n) {
    // Releasing the entries needs the old count, so it is zeroed only afterwards. It stays 0 if
    // the allocation fails, and the legend never claims entries it does not have.
    LegendEntriesFree(&legend.entries, legend.entryCount);
    legend.entryCount = 0;
    const int32_t error = LegendEntriesAlloc(&legend.entries, n);
    if (error == 0) legend.entryCount = n;
    return error;
}

void RangeScaleFromLayers(render::ChartContextRec& c, render::ChartType padKind) {
    double lo = 0, hi = 0;
    PopLayerDataRange(kAxisCodeFirst, *c.scaleAxis, &lo, &hi);
    // Padding widens the raw layer range in place, so it must stand between reading the range and
    // building the scale from it.
    render::ScalePadRange(padKind, &lo, &hi);
    PopScaleFromTemplate(lo, hi, *c.scaleAxis);
}

bool PopBuildGroupTable(render::ChartContextRec& c, const GroupTableSpec& groups) {
    render::CategoryTypeBlockRec& block = c.typeBlock->category;
    render::LegendRec& legend = *c.legend;
    const int32_t per = groups.entriesPerPopulation;
    const int32_t added = PopCountNewGroups(block);
    const int32_t m = PopAllocated(block);
    if (added > 0) {
        // Leaving here skips the assignment of populations below. The false answer then looks the
        // same as "nothing added", so a caller has to read the header's error code to tell them
        // apart.
        if (RebuildTable(c, groups, m, added) != 0) return false;
        const int32_t n = PopAllocated(block);
        // Rows below m belong to the kept populations, and new ones are written from m up. With m
        // = 2 and 3 added, rows 2 to 4 are filled, layer groups first and series after them.
        int32_t next = m;
        int32_t vars[kPopulationVariables];
        model::DmResetLayerCursor();
        while (next < n && PopNextLayerGroup(vars)) {
            // A group already in the table uses up no row, so `next` advances only for a
            // population that is really written.
            if (PopFindByVariables(block, vars) >= 0) continue;
            render::PopulationRec& r = block.popTable[next];
            r.org_id = vars[0];
            r.org_id2 = vars[1];
            r.org_id3 = vars[2];
            r.org_id4 = vars[3];
            r.org_id5 = vars[4];
            // Each population owns a run of `per` entries: with per = 2, row 3 names entries 6 and
            // 7.
            if (groups.nameGroup) groups.nameGroup(vars, legend.entries + next * per);
            ++next;
        }
        model::DmResetSeriesCursor();
        const int32_t series = model::DmSeriesCount();
        for (int32_t i = 0; i < series && next < n; ++i) {
            const int32_t s = model::DmNextSeries();
            int32_t found = 0;
            if (s < 0 || PopFindSeries(s, block.popTable, n, &found)) continue;
            render::PopulationRec& r = block.popTable[next];
            r.org_id = s;
            // A plain series has a single variable, and -1 marks the other four places as empty.
            // Only the first of its legend entries gets a name.
            r.org_id2 = r.org_id3 = r.org_id4 = r.org_id5 = -1;
            LegendEntrySetName(s, legend.entries[next * per]);
            ++next;
        }
    }
    // Done even when nothing was added, because the selected series and the display type can
    // change while the table stays the same size.
    legend.shownItems = block.seriesCount * per;
    PopAssignLayerPopulations(block, groups.dtype);
    return added > 0;
}

}  // namespace charts::category
