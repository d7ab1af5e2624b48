// Mixed charts: display types from the series' display codes and the styles they carry over.
#include "charts/category/mixed_chart_internal.h"

#include <initializer_list>

#include "charts/category/category_codes_internal.h"
#include "charts/category/population_table.h"
#include "charts/category/type_block_defaults_internal.h"
#include "model/current_matrix.h"

namespace charts::category {

namespace {

// Settles what each population is drawn as from its series' display code, then derives the chart
// kind from the resulting mix. PopUpdateMixed goes over the series twice: the first pass counts
// lines, areas and bars, and the second uses those counts and the bar mode to set the type, index
// and axis of the populations it finds. When a type changes, PopTransferStyles can copy colours,
// patterns and weights between the record's line, area and bar style items. PopCheckMixedKind
// stands apart and either sets the mixed kind or leaves the kind as it was.
bool IsBar(int32_t t) { return t == kDtypeBars || t == kDtypeStacked; }
bool IsLine(int32_t t) { return t == kDtypeLine || t == kDtypeProjected; }

}  // namespace

void PopCheckMixedKind(render::ChartType* chartKind) {
    if (model::DataCountMatchingRows(kCodeLine) > 0 && model::DataCountMatchingRows(kCodeArea) > 0 &&
        model::DataCountMatchingRows(kCodeBar) > 0)
        *chartKind = render::ChartType::Mixed;
}

void PopTransferStyles(CategoryTypeBlockRec& block, int32_t p, int32_t a, int32_t b) {
    if (p < 0 || p >= PopAllocated(block)) return;
    PopulationRec& r = block.popTable[p];
    render::StyleItemRec& line = *r.lnatpt;
    render::StyleItemRec& area = *r.lnaapt;
    render::StyleItemRec& bar = *r.bratpt;
    // Areas and bars share the whole style item, so leaving either type brings the other up to
    // date whatever b is. The line branches below copy single fields, because a line keeps its
    // colour in color where areas and bars use fillColor.
    if (a == kDtypeArea) bar = area;
    if (IsBar(a)) area = bar;
    if (IsBar(b) && a == kDtypeLine) {
        // With interpolation 8 the bar takes its fill from the marker item instead of the line
        // item.
        bar.fillColor = r.lnsppt->interpolation == 8 ? r.lnmapt->color : line.color;
        bar.linePattern = line.linePattern;
        bar.weight = line.weight;
    }
    if (IsLine(b) && (a == kDtypeArea || IsBar(a))) {
        const render::StyleItemRec& from = a == kDtypeArea ? area : bar;
        if (a == kDtypeArea) r.qlnmrkon = r.qarmrkon;
        line.color = from.fillColor;
        line.linePattern = from.linePattern;
        line.weight = from.weight;
    }
    if (b == kDtypeArea && a == kDtypeLine) {
        area.fillColor = line.color;
        area.linePattern = line.linePattern;
        area.weight = line.weight;
        r.qarmrkon = r.qlnmrkon;
    }
}

void PopUpdateMixed(CategoryTypeBlockRec& block, render::ChartType* chartKind, int32_t m) {
    int32_t lines = 0, areas = 0, bars = 0;
    int32_t seriesCount = model::DmSeriesCount();
    model::DmResetSeriesCursor();
    for (int32_t i = 0; i < seriesCount; ++i) {
        int32_t s = model::DmNextSeries();
        if (s == -1) continue;
        int16_t code = model::DmGetVariableDisplayType(s);
        lines += code == kCodeLine;
        areas += code == kCodeArea;
        bars += code == kCodeBar;
    }
    // The bar mode must be settled before the second pass, which reads it to choose between
    // stacked and plain bars.
    TypeBlockSetBarMode(block, bars);

    model::DmResetRowColumnLayerCursors();
    int32_t n = PopAllocated(block);
    int32_t lineIndex = 0, areaIndex = 0, barIndex = 0;
    for (int32_t l = 0; l < n; ++l) {
        // l is a display position and p a table index: the cell at position l receives the index
        // of the population shown there, or -1 when no series or population answers.
        int32_t* cell = block.popTable[l].dispt;
        int32_t s = model::DmNextSeries();
        int32_t p = -1;
        if (s == -1 || !PopFindSeries(s, block.popTable, n, &p)) {
            *cell = -1;
            continue;
        }
        *cell = p;
        PopulationRec& r = block.popTable[p];
        int16_t code = model::DmGetVariableDisplayType(s);
        int32_t type = r.dtype;
        // A code that is none of the three leaves the record's type as it is.
        if (code == kCodeLine)
            type = block.projectionOn != 0 && bars == 0 && areas == 0 ? kDtypeProjected : kDtypeLine;
        else if (code == kCodeArea)
            type = kDtypeArea;
        else if (code == kCodeBar)
            type = block.barMode == kBarModeStacked ? kDtypeStacked : kDtypeBars;
        if (type != r.dtype) {
            int32_t old = r.dtype;
            r.dtype = type;
            if (l < m) PopTransferStyles(block, p, old, type);
        }
        // Each group numbers its members from 0 in display order: line, bar, line, area gives 0,
        // 0, 1, 0.
        if (IsLine(type))
            r.index = lineIndex++;
        else if (type == kDtypeArea)
            r.index = areaIndex++;
        else if (IsBar(type))
            r.index = barIndex++;
        r.sclnum = model::DmGetVariableAxisFlag(s) == kAxisCodeSecond ? 2 : 1;
    }

    // A chart with none of the three codes also ends in the last branch, as mixed.
    if (bars > 0 && lines == 0 && areas == 0)
        *chartKind = block.barMode == kBarModeStacked ? render::ChartType::StackedBars : render::ChartType::Bars;
    else if (lines > 0 && areas == 0 && bars == 0)
        *chartKind = render::ChartType::Line;
    else if (areas > 0 && lines == 0 && bars == 0)
        *chartKind = render::ChartType::Area;
    else
        *chartKind = render::ChartType::Mixed;
    TypeBlockBarSpacingDefaults(block);
}

}  // namespace charts::category
