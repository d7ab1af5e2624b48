// The scatter chart base: parts, shared operations, take-over and the scatter options in
// attribute sets.
#include "charts/scatter/scatter_chart_base_internal.h"

#include "model/attr_set.h"
#include "render/chart_context.h"
#include "scene/legend.h"
#include "util/font_table.h"

namespace charts::scatter {

// Holds what scatter charts share: the plot, the legend and the operations passed on to them, with
// a test for null before each use. A chart's look travels two ways, as exchange records taken from
// another chart or as an attribute set exported and imported here. Subfamily 1 is treated apart:
// its plot is made without subgroups and its options come from a different dialog. CreateParts
// makes the legend but not the plot, so a derived class calls MakePlot itself.
ScatterChartBase::ScatterChartBase(render::ChartContextRec* context, render::ChartType type, int32_t window,
                                   const char* name)
    : Chart(type, window, context, name) {}

// Inside a destructor the call resolves to this class's version, so a derived class must delete
// its own parts in its own destructor.
ScatterChartBase::~ScatterChartBase() { DestroyParts(); }

void ScatterChartBase::DestroyParts() {
    DeletePart(plot_);
    DeletePart(legend_);
    Chart::DestroyParts();
}

void ScatterChartBase::MakePlot() {
    DeletePart(plot_);
    // Subgroups need a control variable, where -1 means none, and a subfamily other than 1.
    // Control variable 4 gives 1 in subfamily 0 but 0 in subfamily 1.
    const int16_t subgroups = GetControlVariable() != -1 && GetSubfamily() != 1 ? 1 : 0;
    plot_ = new ScatterPlot(this, subgroups);
}

void ScatterChartBase::CreateParts() {
    Chart::CreateParts();
    DeletePart(legend_);
    legend_ = new scene::Legend(this);
}

void ScatterChartBase::GetChildren(scene::ElementPtrList& list) {
    list.Add(legend_);
    list.Add(plot_);
    Chart::GetChildren(list);
}

int16_t ScatterChartBase::SetInterpolationAll(int16_t choice) {
    if (plot_) plot_->SetInterpolationAll(choice);
    return 1;
}

int16_t ScatterChartBase::GetInterpolation() {
    // Without line parts the answer comes from ChartElement directly, bypassing the version in
    // Chart.
    return HasLineParts() ? Chart::GetInterpolation() : ChartElement::GetInterpolation();
}

int16_t ScatterChartBase::GetMarkerSymbol() { return HasMarkerParts() ? Chart::GetMarkerSymbol() : -1; }

// Markers exist when subgroups are both present and shown, or when sunflowers are off. With
// sunflowers at 1 and no subgroups the result is 0, and GetMarkerSymbol then answers -1.
int16_t ScatterChartBase::HasMarkerParts() {
    if (!plot_) return 0;
    return (plot_->GetShowSubgroups() == 1 && plot_->HasSubgroups()) || plot_->GetSunflowers() != 1 ? 1 : 0;
}

int16_t ScatterChartBase::EditLegend() {
    if (legend_) legend_->EditLegend();
    return 1;
}

int16_t ScatterChartBase::EditPlotOptions() {
    if (!plot_) return 1;
    const int16_t answer = GetSubfamily() == 1 ? plot_->EditListOptions() : plot_->EditOptions();
    // Only a confirmed dialog redraws; the method itself returns 1 either way.
    if (answer == 1) Redraw();
    return 1;
}

int16_t ScatterChartBase::SetMarkersShownAll(int16_t flag) {
    if (plot_) plot_->SetMarkersShownAll(flag);
    return 1;
}

void ScatterChartBase::CyclePatterns() {
    if (plot_) plot_->CyclePatterns();
}

void ScatterChartBase::CycleColors() {
    if (plot_) plot_->CycleColors();
}

int16_t ScatterChartBase::GetLegendRecord(scene::LegendExchangeRec& record) {
    if (!legend_) return 0;
    legend_->GetRecord(record);
    return 1;
}

int16_t ScatterChartBase::GetPlotStyleRecord(scene::PlotStyleExchangeRec& record) {
    if (!plot_) return 0;
    plot_->ExportStyles(record);
    return 1;
}

void ScatterChartBase::TakeOverAttributes(scene::ChartExchange& source, int16_t flag) {
    Chart::TakeOverAttributes(source, flag);
    scene::PlotStyleExchangeRec styles;
    if (plot_ && source.GetPlotStyleRecord(styles)) plot_->ImportStyles(styles);
    if (!legend_) return;
    // Read before the legend is taken over, because TakeOver may change it and the last step needs
    // the chart's own value.
    const int16_t shown = legend_->IsShown();
    scene::LegendExchangeRec record;
    if (source.GetLegendRecord(record)) legend_->TakeOver(record);
    // A chart without subgroups, outside subfamily 1, keeps its own choice of showing the legend,
    // whatever the source had.
    if ((!plot_ || !plot_->HasSubgroups()) && GetSubfamily() != 1) legend_->SetShown(shown);
}

// Gathers the look in one set. The scalar options and text styles need the plot, while colours,
// fonts and the isotropic flag come from the context and are exported even when no plot exists.
void ScatterChartBase::ExportAttributes(model::AttrSet& set) {
    render::ChartContextRec* c = GetContext();
    if (!c) return;
    set.PutColorTable(c->options->colorTable);
    ExportCommon(set);
    util::FontTableCopy(&set.fontTable, &c->options->fontTable);
    set.isotropic = static_cast<int16_t>(c->options->isotropicFlag);
    if (ScatterPlot* p = plot_) {
        set.weightFlag = p->GetWeighting();
        set.fitType = p->GetFitType();
        set.fitPop = p->GetFitWhole();
        set.fitSubpop = p->GetFitGroups();
        set.yMeanPop = p->GetMeanWhole();
        set.yMeanSubpop = p->GetMeanGroups();
        set.spike = p->GetSpikes();
        set.showSubpop = p->GetShowSubgroups();
        set.sunflowers = p->GetSunflowers();
        set.autoBin = p->GetAutoBin();
        set.sunflowerType = p->GetSunflowerType();
        set.placeCenter = p->GetPlaceCenter();
        set.pointsPerPetal = p->GetPointsPerPetal();
        set.rSquare = p->GetRSquare();
        set.fitThroughOrigin = p->GetThroughOrigin();
        set.predCi = p->GetPredictionBand();
        set.meanCi = p->GetMeanBand();
        set.ciPercent = p->GetConfidence();
        set.smoothFit = p->GetCurveParam();
        set.lowessValue = p->GetLowessPercent();
        set.lowessSwitch = p->GetLowessIterations();
        p->PointLabelGroup().GetStyle(set.pointNameStyle);
        // The label style has no shown flag of its own here, so callerWord carries it. It is
        // written after GetStyle, which fills the record.
        set.pointNameStyle.callerWord = p->GetShowPointNames();
        p->AnnotationTextGroup().GetStyle(set.rSquareStyle);
        // The R-square switch is exported twice, as an option and in its text style; import reads
        // it back from the option.
        set.rSquareStyle.callerWord = p->GetRSquare();
    }
    if (legend_) legend_->Export(set.legend);
    if (plot_) {
        plot_->ExportLineStyles(set.subgroupLineStyles);
        plot_->ExportInterpolations(set.subgroupInterpStyles);
        plot_->ExportMarkerStyles(set.subgroupMarkerStyles);
    }
}

void ScatterChartBase::ImportAttributes(model::AttrSet& set) {
    render::ChartContextRec* c = GetContext();
    if (!c) return;
    set.ApplyColorTable(GetSegment(), c->options->colorTable);
    ImportCommon(set);
    ImportFonts(set);
    // The fonts have been imported, so the set gives up its table here and cannot supply fonts a
    // second time.
    util::FontTableFree(&set.fontTable);
    c->options->isotropicFlag = set.isotropic;
    ScatterPlot* p = plot_;
    if (p) p->SetWeighting(set.weightFlag);
    if (legend_) legend_->Import(set.legend);
    // The legend comes before this exit, so it is imported even when there is no plot; everything
    // below needs one.
    if (!p) return;
    p->AnnotationTextGroup().SetStyle(set.rSquareStyle);
    // Reads back the flag that export placed in callerWord; the style itself follows separately.
    p->SetShowPointNames(set.pointNameStyle.callerWord);
    p->PointLabelGroup().SetStyle(set.pointNameStyle);
    p->SetFitType(set.fitType);
    p->SetFitWhole(set.fitPop);
    p->SetMeanWhole(set.yMeanPop);
    p->SetSpikes(set.spike);
    p->SetShowSubgroups(set.showSubpop);
    p->SetFitGroups(set.fitSubpop);
    p->SetMeanGroups(set.yMeanSubpop);
    p->SetSunflowers(set.sunflowers);
    p->SetAutoBin(set.autoBin);
    p->SetSunflowerType(set.sunflowerType);
    p->SetPlaceCenter(set.placeCenter);
    p->SetPointsPerPetal(set.pointsPerPetal);
    p->SetRSquare(set.rSquare);
    p->SetThroughOrigin(set.fitThroughOrigin);
    p->SetPredictionBand(set.predCi);
    p->SetMeanBand(set.meanCi);
    // The set's percentage is narrowed to float for the plot, so digits beyond float precision do
    // not survive a round trip.
    p->SetConfidence(static_cast<float>(set.ciPercent));
    p->SetCurveParam(set.smoothFit);
    p->SetLowessPercent(set.lowessValue);
    p->SetLowessIterations(set.lowessSwitch);
    // The group styles are imported last, once the options of the whole plot are in place.
    p->ImportMarkerStyles(set.subgroupMarkerStyles);
    p->ImportLineStyles(set.subgroupLineStyles);
    p->ImportInterpolations(set.subgroupInterpStyles);
}

}  // namespace charts::scatter
