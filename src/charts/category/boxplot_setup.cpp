// The compute-pass set-up of the boxplot.
#include "charts/category/boxplot_setup_internal.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "charts/category/boxplot_engine_internal.h"
#include "charts/category/category_codes_internal.h"
#include "charts/category/category_labels_internal.h"
#include "charts/category/category_setup_internal.h"
#include "charts/category/data_ranges_internal.h"
#include "charts/category/legend_entries_internal.h"
#include "charts/category/population_table.h"
#include "charts/category/setup_steps_internal.h"
#include "charts/category/type_block_defaults_internal.h"
#include "model/current_matrix.h"
#include "model/data_matrix.h"
#include "render/axis_scaling.h"
#include "render/component_passes.h"
#include "render/legend_record.h"
#include "render/style_cycles.h"
#include "util/settings.h"

namespace charts::category {

namespace {

using render::ChartContextRec;
using render::StyleItemRec;

// Turns the current data matrix into a boxplot's population table, default styles and value scale.
// PopSetUpBoxplot drives the pass: counts first, then the table, then the data range, the scale,
// the axis texts and the legend title. The steps share the chart context, and most report failure
// through its header's error code, which the driver tests before going on. A chart whose table was
// empty on entry also gets defaults and template settings; a later run keeps the existing
// populations' styles and adds what is new.
constexpr int16_t kScaleItemY = 14;
constexpr int32_t kOutlierLabelSize = 6;

// Stores the error and hands it back, so a caller can record it and leave in one return statement.
int32_t Fail(ChartContextRec& c, int32_t error) {
    c.header->errorCode = error;
    return error;
}

// The options of a new boxplot: category counts in the label column, outliers and extremes with
// their labels shown.
void BoxplotOptionDefaults(render::CategoryTypeBlockRec& b) {
    b.labelColumnFlag = 1;
    b.barLabelTextStyle.textSize = kOutlierLabelSize;
    b.outliersShown = 1;
    b.extremesShown = 1;
    b.valuesInBars1 = 1;
}

// Widens lo..hi to the template's bounds when they lie within 5% of an increment of it.
void SnapToBounds(double* lo, double* hi) {
    float a = 0, b = 0, inc = 0;
    render::ScaleFromBounds(kScaleItemY, *lo, *hi, &a, &b, &inc);
    const double near = 0.05 * inc;
    if (near > std::fabs(*lo - a)) *lo = std::min(*lo - near, static_cast<double>(a));
    if (near > std::fabs(b - *hi)) *hi = std::max(*hi + near, static_cast<double>(b));
}

}  // namespace

void PopSetBoxFillStylesInMode(int32_t n, StyleItemRec* items, bool colours) {
    if (!items) return;
    // The pattern is running / step modulo 8, so the step is the number of boxes that share one
    // pattern: 16 with colours, 1 without.
    const int32_t step = colours ? 16 : 1;
    int32_t running = 0;
    for (int32_t i = 0; i < n; ++i) {
        // Pattern 0 is jumped over by a whole step. With colours, running goes from 0 to 16, so
        // boxes 0 to 15 get pattern 1 and box 16 gets pattern 2. Without colours the next test
        // also skips 1, so box 0 gets 2, box 5 gets 7 and box 6 gets 2 again.
        if ((running / step) % 8 == 0) running += step;
        if (!colours && (running / step) % 8 == 1) running += step;
        items[i] = StyleItemRec{colours ? 1 : 0, 0, (running / step) % 8, colours ? render::DefaultCycleColor(i) : 1, 1};
        ++running;
    }
}

void PopSetBoxFillStyles(int32_t n, StyleItemRec* items) {
    // The option reads in the negative: an answer of 0 selects the colour mode.
    PopSetBoxFillStylesInMode(n, items, util::OptionFlag131Off() == 0);
}

void PopSetMedianStyles(int32_t n, StyleItemRec* items) {
    if (!items || n <= 0) return;
    // The general fill styles go in first because the loop then overrides weight and colour; in
    // the other order the assignment could undo them.
    render::AssignFillStyles(n, items);
    for (int32_t i = 0; i < n; ++i) {
        items[i].weight = 2;
        items[i].color = 1;
    }
}

void PopSetWhiskerStyles(int32_t n, StyleItemRec* items) {
    if (!items || n <= 0) return;
    render::AssignFillStyles(n, items);
    for (int32_t i = 0; i < n; ++i) items[i].color = 1;
}

// The range starts inverted, low above high, so the first value found sets both ends. On an error
// return the two outputs may hold a partial range, so the caller must test the result before using
// them.
int32_t PopBoxDataRange(int32_t axisFlag, render::CategoryTypeBlockRec& block, double* lo, double* hi) {
    *lo = kRangeNone;
    *hi = -kRangeNone;
    model::DmResetLayerCursor();
    for (int32_t layer = model::DmNextLayerB(); layer != -1; layer = model::DmNextLayerB()) {
        // Only -1 ends the walk; other negative layer numbers are skipped.
        if (layer < 0 || model::DmGetVariableAxisFlag(layer) != axisFlag) continue;
        double a = 0, b = 0;
        PopSeriesRange(layer, &a, &b);
        *lo = std::min(*lo, a);
        *hi = std::max(*hi, b);
    }
    // With both kinds hidden the value records are not read at all, so they can neither widen the
    // range nor cause an error.
    if (block.outliersShown != 0 || block.extremesShown != 0) {
        model::DmResetValueCursor();
        for (;;) {
            int32_t category = 0, column = 0;
            int16_t kind = 0;
            double value = 0;
            char label[model::kLabelBufferSize] = {};
            const int16_t status = model::DmNextValueRecord(&category, &column, &kind, &value, label);
            if (status == model::kEndOfOutliers) break;
            if (status == 5) return kErrorNoData;
            if ((kind == kRecordOutlier && block.outliersShown != 0) ||
                (kind == kRecordExtreme && block.extremesShown != 0)) {
                *lo = std::min(*lo, value);
                *hi = std::max(*hi, value);
            }
        }
    }
    // Still inverted means that no layer or shown value contributed.
    if (*lo > *hi) {
        *lo = 0;
        *hi = 1;
    }
    return 0;
}

void PopBuildTableBoxplot(ChartContextRec& c) {
    render::CategoryTypeBlockRec& block = c.typeBlock->category;
    render::LegendRec& legend = *c.legend;
    // The size before any growth separates old populations (index below m) from new ones, and m of
    // 0 later means that the table needs defaults.
    const int32_t m = PopAllocated(block);
    model::DmResetRowColumnLayerCursors();
    const int32_t k = PopCountNewGroups(block);
    if (k > 0 && PopRebuildTableKeepingStyles(c, m, k, render::ChartType::Boxplot) != 0) return;
    // The cursors are reset again so that the walk below does not depend on where the counting
    // left them.
    model::DmResetRowColumnLayerCursors();
    model::DmResetLayerCursor();
    int32_t next = m;
    int32_t vars[kPopulationVariables];
    while (PopNextLayerGroup(vars)) {
        int32_t p = PopFindByVariables(block, vars);
        // New groups fill the slots from m upward: with m = 2 and two new groups they take 2 and
        // 3. A group found at m or above already has its record, so just its legend name is set
        // and next moves past it.
        if (p >= 0 && p < m) continue;  // an old population keeps its record and legend texts
        if (p < 0) {
            // Guards the table's end should the walk yield more groups than were allocated.
            if (next >= PopAllocated(block)) break;
            p = next;
            render::PopulationRec& r = block.popTable[p];
            r.org_id = vars[0], r.org_id2 = vars[1], r.org_id3 = vars[2], r.org_id4 = vars[3], r.org_id5 = vars[4];
        }
        if (legend.entries && p < legend.entryCount) LegendEntrySetName(vars[0], legend.entries[p]);
        next = std::max(next, p + 1);
    }
    legend.shownItems = block.seriesCount;
    legend.entryCount = std::min(legend.entryCount, PopAllocated(block));
    // Defaults are for a table that began empty; running them on a grown one would overwrite the
    // styles kept by the rebuild.
    if (m != 0 || PopAllocated(block) == 0) return;
    const int32_t n = PopAllocated(block);
    // The first record's style pointers are passed with the count n, so each must head a run of n
    // items.
    render::PopulationRec& first = block.popTable[0];
    TypeBlockSetDefaults(block);
    AssignMarkerStyles(c.options->optionsTag, n, first.lnmapt, 0);
    AssignMarkerStyles(c.options->optionsTag, n, first.pmkatpt, 0);
    PopSetMedianStyles(n, first.brsapt);
    PopSetWhiskerStyles(n, first.brtapt);
    PopSetBoxFillStyles(n, first.bratpt);
    PopSetBoxplotDefaults(block, c.options->optionsTag, n);
    // Comes after the general defaults so that the boxplot's own options win.
    BoxplotOptionDefaults(block);
}

int32_t PopSetUpBoxplot(ChartContextRec& c) {
    render::ChartHeaderRec& header = *c.header;
    render::CategoryTypeBlockRec& block = c.typeBlock->category;
    render::LegendRec& legend = *c.legend;
    render::ScaleAxisRec& scale = *c.scaleAxis;
    // Read once before the table is built, since the later steps need the state as it was on
    // entry.
    const bool isNew = block.popCount == 0;
    if (isNew) {
        if (render::PassCompute(c) != 0 || header.errorCode != 0) return header.errorCode;
        render::LegendRecSetDefaults(legend, render::ChartType::Boxplot);
        header.orientation = 0;
    }
    if (PopSetUpCounts(c) != 0) return header.errorCode;
    PopBuildTableBoxplot(c);
    if (header.errorCode != 0) return header.errorCode;
    if (isNew) {
        legend.shown = PopLegendShownForCells();
        BoxplotOptionDefaults(block);
    }
    double lo = 0, hi = 0;
    // The range depends on the shown flags, so the option defaults must already be set; otherwise
    // a new chart's outliers could be missing from its scale.
    if (PopBoxDataRange(kAxisCodeFirst, block, &lo, &hi) != 0) return Fail(c, kErrorNoData);
    // The data limits are stored before padding and snapping change lo and hi, so they describe
    // the data and not the axis.
    scale.datamin = static_cast<float>(lo);
    scale.datamax = static_cast<float>(hi);
    render::ScalePadRange(render::ChartType::Boxplot, &lo, &hi);
    SnapToBounds(&lo, &hi);
    render::ScaleNiceRange(lo, hi, &scale.smin, &scale.smax, &scale.sinc, &scale.labfmt1);
    scale.sminor = scale.sinc;
    if (PopScaleTickLabels(scale, &header.errorCode) != 0) return header.errorCode;
    if (isNew) ScaleAxisTitleUpdate(scale);
    if (PopSetUpCategoryLabels(c) != 0) return header.errorCode;
    // An existing title is kept; just a missing one is built from the data.
    if (!legend.titleText) {
        const int32_t error = PopBuildTitleText(&legend.titleText, 1, kLabelWidth, kTitleFromRowTitle);
        if (error != 0) return Fail(c, error);
    }
    legend.titleLength = legend.titleText ? static_cast<int32_t>(std::strlen(legend.titleText)) : 0;
    if (isNew) {
        // Template settings come after the defaults so that they can replace them.
        PopTakeTemplateSettings(c);
        if (header.errorCode != 0) return header.errorCode;
    }
    // Reached only when no earlier step has returned with an error.
    TypeBlockMarkPartsToDraw(block);
    return header.errorCode;
}

}  // namespace charts::category
