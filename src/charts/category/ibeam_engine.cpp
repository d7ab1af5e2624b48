// The I-beam kinds: set-up, population table and data step.
#include "charts/category/ibeam_engine_internal.h"

#include <algorithm>
#include <cmath>

#include "charts/category/category_codes_internal.h"
#include "charts/category/data_ranges_internal.h"
#include "charts/category/legend_entries_internal.h"
#include "charts/category/population_table.h"
#include "charts/category/range_bars_internal.h"
#include "charts/category/range_setup_internal.h"
#include "charts/category/series_data_internal.h"
#include "charts/category/setup_steps_internal.h"
#include "charts/category/type_block_defaults_internal.h"
#include "model/current_matrix.h"
#include "render/axis_scaling.h"
#include "render/style_cycles.h"

namespace charts::category {

namespace {

// Sets up the I-beam charts and reads their data. PopSetUpType2425 works in a fixed order: counts,
// population table, defaults for a new chart, scale, tick labels and texts, and at the end it
// marks the parts to draw. Its steps share the category block and the header's error code, and an
// error ends the set-up early. PopPrepareIBeamData belongs to the later drawing step and turns the
// matrix values of one population into compact arrays.
constexpr int32_t kIBeamLabelSize = 6;
constexpr int16_t kTemplateAxisY = 14;

void IBeamStyles(render::CategoryTypeBlockRec& block, int32_t optionsLong) {
    const int32_t n = PopAllocated(block);
    // The first population's style pointer is used as an array of n items, so the table needs at
    // least one population and the items must lie next to each other.
    render::StyleItemRec* items = block.popTable[0].brtapt;
    render::AssignLineStyles(n, items);
    // The weight is set after AssignLineStyles so that it holds whatever weight that call gives.
    for (int32_t i = 0; i < n; ++i) items[i].weight = 1;
    PopSetIBeamDefaults(block, optionsLong, n);
}

void NameIBeam(const int32_t (&vars)[5], render::LegendEntryRec* const* entries) {
    LegendEntrySetTwoNames(vars[0], vars[1], entries[0]);
    // Without a third variable the second entry is left as it is.
    if (vars[2] >= 0) LegendEntrySetName(vars[2], entries[1]);
}

// The layers' range, padded, then widened toward the template's bounds where it comes within
// 5% of an increment of them, as a nice scale.
void IBeamScale(render::ChartContextRec& c) {
    render::ScaleAxisRec& scale = *c.scaleAxis;
    double lo = 0, hi = 0;
    PopLayerDataRange(kAxisCodeFirst, scale, &lo, &hi);
    render::ScalePadRange(render::ChartType::Type24, &lo, &hi);
    float boundLo = 0, boundHi = 0, increment = 0;
    render::ScaleFromBounds(kTemplateAxisY, lo, hi, &boundLo, &boundHi, &increment);
    // With an increment of 10 the margin is 0.5. A low value of 0.3 near a bound of 0 becomes
    // -0.2, so ScaleNiceRange gets a range that reaches past the bound; a low value of 3 stays as
    // it is.
    const double near = 0.05 * increment;
    if (near > std::fabs(lo - boundLo)) lo = std::min(lo - near, static_cast<double>(boundLo));
    if (near > std::fabs(boundHi - hi)) hi = std::max(hi + near, static_cast<double>(boundHi));
    render::ScaleNiceRange(lo, hi, &scale.smin, &scale.smax, &scale.sinc, &scale.labfmt1);
    scale.sminor = scale.sinc;
}

}  // namespace

void PopBuildTableType2425(render::ChartContextRec& c) {
    render::CategoryTypeBlockRec& block = c.typeBlock->category;
    const bool kind24 = c.header->chartType == render::ChartType::Type24;
    // The shared table builder gets what is special to I-beams: the display type, two legend
    // entries per population, and the callbacks for styles and names.
    const GroupTableSpec groups{kind24 ? kDtypeIBeam10 : kDtypeIBeam11, 2, IBeamStyles, NameIBeam};
    if (PopBuildGroupTable(c, groups)) {
        block.labelColumnFlag = kind24 ? 1 : 0;
        block.barLabelTextStyle.textSize = kIBeamLabelSize;
    }
    if (c.header->errorCode != 0) return;
    // The mode follows the current number of cells on each successful pass, and PopBuildIBeams
    // reads it when it places the beams.
    block.barMode = model::DmCellCount() > 1 ? kBarModeSideBySide : kBarModeSingle;
}

void PopPrepareIBeamData(const render::CategoryTypeBlockRec& block, int32_t p, float* pairPositions,
                         float* thirdPositions, float* first, float* second, float* third, int32_t* pairCount,
                         int32_t* thirdCount, int32_t* gapFloats, float** gapCell, int32_t scaleType) {
    // The pair and third counts are not reset here; the caller must set them to 0, while the gap
    // count is cleared below when a gap cell is given.
    const render::PopulationRec& pop = block.popTable[p];
    double missing = 0;
    model::DmGetSystemMissing(&missing);
    float* gaps = nullptr;
    if (gapCell) {
        *gapFloats = 0;
        PopAllocGaps(gapCell, pop.org_id3, block.categoryCount, missing, scaleType);
        gaps = *gapCell;
    }
    const bool log = scaleType == 2;
    model::DmResetCategoryCursor();
    for (int32_t i = 0; i < block.categoryCount; ++i) {
        const int32_t category = model::DmNextCategory();
        double a = 0, b = 0, t = 0;
        bool hasA = PopRangeValue(pop.org_id, category, missing, &a);
        bool hasB = PopRangeValue(pop.org_id2, category, missing, &b);
        bool hasT = PopRangeValue(pop.org_id3, category, missing, &t);
        // One value that is not positive drops the whole pair, since a beam needs both ends.
        if (log && (b <= 0 || a <= 0)) hasA = hasB = false;
        if (log && t <= 0) hasT = false;
        if (hasA && hasB) {
            // The position is the slot number, not the matrix index. If the second of three
            // categories lacks a value, the stored positions are 0 and 2, and the hole stays
            // visible in the chart.
            pairPositions[*pairCount] = static_cast<float>(i);
            first[*pairCount] = static_cast<float>(a);
            second[*pairCount] = static_cast<float>(b);
            ++*pairCount;
        }
        if (hasT) {
            thirdPositions[*thirdCount] = static_cast<float>(i);
            third[*thirdCount] = static_cast<float>(t);
            ++*thirdCount;
        } else if (gaps) {
            // Gaps depend on the third value alone; a category with a complete pair still breaks
            // the line when its third value is missing.
            PopAddGap(gaps, gapFloats, i);
        }
    }
}

int32_t PopSetUpType2425(render::ChartContextRec& c) {
    render::ChartHeaderRec& header = *c.header;
    render::CategoryTypeBlockRec& block = c.typeBlock->category;
    // This must be read before the table is built, because building adds populations and the chart
    // would no longer look new.
    const bool isNew = block.popAllocCount == 0;
    const bool kind24 = header.chartType == render::ChartType::Type24;
    if (isNew && RangeSetUpStart(c, render::ChartType::Type24) != 0) return header.errorCode;
    if (PopSetUpCounts(c) != 0) return header.errorCode;
    PopBuildTableType2425(c);
    if (header.errorCode != 0) return header.errorCode;
    // Defaults are given once; on later passes this block is skipped, so settings changed in the
    // meantime are kept.
    if (isNew) {
        TypeBlockSetDefaults(block);
        TypeBlockIBeamSpacingDefaults(block);
        // The table builder may have set the label column and text size already, but
        // TypeBlockSetDefaults has run since, so they are set again.
        block.labelColumnFlag = kind24 ? 1 : 0;
        block.barLabelTextStyle.textSize = kIBeamLabelSize;
        c.legend->shown = kind24 ? PopLegendShownForCells() : PopLegendAlwaysShown();
        PopSetIBeamDefaults(block, c.options->optionsTag, PopAllocated(block));
        // The prepare pass gives kind 24 its I-beam styles and markers again; kind 25 would get
        // fill styles (white lines without colours) and no markers on its third values: it keeps
        // those of its set-up.
        if (!kind24) block.topStylesKept = block.markerChoiceKept = 1;
    }
    IBeamScale(c);
    if (PopScaleTickLabels(*c.scaleAxis, &header.errorCode) != 0) return header.errorCode;
    if (RangeSetUpTexts(c, isNew) != 0) return header.errorCode;
    // Reached only when the earlier steps succeeded; AnyIBeamPartToDraw later looks for these
    // marks and draws nothing without one.
    TypeBlockMarkPartsToDraw(block);
    return header.errorCode;
}

}  // namespace charts::category
