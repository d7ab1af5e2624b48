// The boxplot chart: labels, options and attributes.
#include "charts/category/boxplot_chart_internal.h"

#include "charts/category/boxplot_plot_internal.h"
#include "charts/category/range_exchange_internal.h"
#include "model/attr_keywords.h"
#include "model/attr_presets.h"
#include "model/attr_set.h"
#include "render/chart_type.h"
#include "scene/category_axis.h"

namespace charts::category {

namespace {
// Moves the boxplot's styles, show flags and spacings between its plot element and the attribute
// sets and option records, and passes dialogs and fill cycles on to the plot. Export puts a show
// flag into the callerWord of a style and import reads it back from the same style, so both
// methods must keep the same pairs. The plot may be absent, and each method that uses it tests for
// null first.
void WithFlag(model::StyleRec& out, scene::SelectionGroup* group, int16_t flag) {
    if (group) group->GetStyle(out);
    // Written after GetStyle, so the flag stands whatever the group left in this word, and it is
    // set even when there is no group.
    out.callerWord = flag;
}

void ApplyStyle(scene::SelectionGroup* group, const model::StyleRec& style) {
    if (group) group->SetStyle(style);
}

// A nonzero word becomes exactly 1, because the plot's options dialog compares the flags with 1: a
// stored 2 would appear there as switched off.
int16_t FlagOf(const model::StyleRec& style) { return style.callerWord != 0 ? 1 : 0; }
}  // namespace

BoxplotChart::BoxplotChart(render::ChartContextRec* context, int32_t window, const char* name)
    : RangeChartBase(context, render::ChartType::Boxplot, window, name) {}

// The unchecked cast holds because MakePlot creates the plot element as a BoxplotPlot; a different
// class made there would break every caller.
BoxplotPlot* BoxplotChart::GetPlot() const { return static_cast<BoxplotPlot*>(PlotElement()); }

scene::ChartElement* BoxplotChart::MakePlot() { return new BoxplotPlot(this); }

// Without a plot the answer is 1, the same value the plot returns both after a change and after a
// cancelled dialog.
int16_t BoxplotChart::EditPlotOptions() { return GetPlot() ? GetPlot()->EditPlotOptions() : 1; }
int16_t BoxplotChart::EditSpacing() { return GetPlot() ? GetPlot()->EditSpacing() : 1; }

int16_t BoxplotChart::HasMarkerParts() {
    const BoxplotPlot* plot = GetPlot();
    return plot && (plot->GetOutliersShown() != 0 || plot->GetExtremesShown() != 0) ? 1 : 0;
}

void BoxplotChart::CyclePatterns() {
    if (GetPlot()) GetPlot()->CyclePatterns();
}

void BoxplotChart::CycleColors() {
    if (GetPlot()) GetPlot()->CycleColors();
}

void BoxplotChart::TakeOverAttributes(scene::ChartExchange& source, int16_t mode) {
    TakeOverAttrSets(source, mode, model::AttrTakeOverTarget::Boxplot);
}

// Each flag travels with the style of the group the next pair names: the outliers flag with the
// extreme markers, the extremes flag with the outlier markers.
void BoxplotChart::ExportAttributes(model::AttrSet& set) {
    using namespace model;
    // The base class runs first so that the mask entries set below have the last word.
    CategoryAxisChart::ExportAttributes(set);
    AttrMask& m = set.mask;
    m.xAxisGroup.Set(attr_axis::JUST3D, 0);
    m.yAxisGroup.Set(attr_axis::JUST3D, 0);
    m.yAxisTextGroup.Set(attr_axis_text::LOGLINEAR, 0);
    AttrGroupSet(m.scatterGroup, {attr_scatter::POINTNAME, attr_scatter::SHOWPOINTNAMES});
    m.boxplotGroup.SetAll(1);
    AttrGroupOnly(m.barGroup, {attr_bar::BARMARGIN, attr_bar::INTERBARSPACE});
    // The space between groups is offered only when there are groups to separate; with a count of
    // 1 neither the legend entries nor INTERGROUPSPACE are switched on here.
    if (GetGroupCountB() >= 2) {
        AttrGroupSet(m.legendGroup, {attr_legend::LEGENDITEMATTR, attr_legend::LEGENDITEM});
        m.barGroup.Set(attr_bar::INTERGROUPSPACE, 1);
    }
    BoxplotPlot* plot = GetPlot();
    if (!plot) return;
    WithFlag(set.pointNameStyle, plot->GetOutlierLabelText(), plot->GetOutlierLabelsShown());
    WithFlag(set.outlierStyle, plot->GetExtremeMarkers(), plot->GetOutliersShown());
    WithFlag(set.extremeStyle, plot->GetOutlierMarkers(), plot->GetExtremesShown());
    WithFlag(set.categoryCountStyle, plot->GetCountText(), plot->GetCategoryCountsShown());
    set.barMargin = static_cast<float>(plot->GetBarMargin());
    set.interBarSpace = static_cast<float>(plot->GetInterBarSpace());
    set.interGroupSpace = static_cast<float>(plot->GetInterGroupSpace());
    plot->GetBoxFillStyles(set.boxStyles);
    plot->GetWhiskerStyles(set.whiskerStyles);
    plot->GetMedianStyles(set.medianStyles);
}

void BoxplotChart::ImportAttributes(model::AttrSet& set) {
    CategoryAxisChart::ImportAttributes(set);
    BoxplotPlot* plot = GetPlot();
    if (!plot) return;
    // Each style goes to the group it was exported from, and the flag in the same style goes to
    // the matching setter. A changed pair here needs the same change in ExportAttributes.
    ApplyStyle(plot->GetOutlierLabelText(), set.pointNameStyle);
    plot->SetOutlierLabelsShown(FlagOf(set.pointNameStyle));
    ApplyStyle(plot->GetExtremeMarkers(), set.outlierStyle);
    plot->SetOutliersShown(FlagOf(set.outlierStyle));
    ApplyStyle(plot->GetOutlierMarkers(), set.extremeStyle);
    plot->SetExtremesShown(FlagOf(set.extremeStyle));
    ApplyStyle(plot->GetCountText(), set.categoryCountStyle);
    plot->SetCategoryCountsShown(FlagOf(set.categoryCountStyle));
    plot->SetBoxFillStyles(set.boxStyles);
    plot->SetWhiskerStyles(set.whiskerStyles);
    plot->SetMedianStyles(set.medianStyles);
    // A spacing that is not finite or does not fit 32 bits leaves the spacing as it is.
    if (SpacingFits(set.barMargin)) plot->SetBarMargin(static_cast<int32_t>(set.barMargin));
    // The test precedes the cast because converting a float outside the 32-bit range is undefined.
    // The cast drops the fraction, so 12.7 is stored as 12.
    if (SpacingFits(set.interBarSpace)) plot->SetInterBarSpace(static_cast<int32_t>(set.interBarSpace));
    if (SpacingFits(set.interGroupSpace)) plot->SetInterGroupSpace(static_cast<int32_t>(set.interGroupSpace));
}

int16_t BoxplotChart::GetBoxplotOptionsRecord(scene::BoxplotOptionsExchangeRec& r) {
    BoxplotPlot* plot = GetPlot();
    // A result of 0 means the record was not touched.
    if (!plot) return 0;
    r.barMargin = plot->GetBarMargin();
    r.interBarSpace = plot->GetInterBarSpace();
    r.interGroupSpace = plot->GetInterGroupSpace();
    r.outliersFlag = plot->GetOutliersShown();
    // A missing group leaves its style in the record as the caller had it, while the flag beside
    // it is still written.
    if (plot->GetExtremeMarkers()) plot->GetExtremeMarkers()->GetStyle(r.firstMarkerStyle);
    r.extremesFlag = plot->GetExtremesShown();
    if (plot->GetOutlierMarkers()) plot->GetOutlierMarkers()->GetStyle(r.secondMarkerStyle);
    r.pointNameFlag = plot->GetOutlierLabelsShown();
    if (plot->GetOutlierLabelText()) plot->GetOutlierLabelText()->GetStyle(r.pointNameStyle);
    r.categoryCountFlag = plot->GetCategoryCountsShown();
    if (plot->GetCountText()) plot->GetCountText()->GetStyle(r.categoryCountStyle);
    plot->GetBoxStyles(r.boxStyles);
    return 1;
}

}  // namespace charts::category
