// The common base of the scatterplot (type 14) and the scatterplot matrix (type 22): the scatter
// plot and the legend, the chart operations on markers, interpolation, legend, plot options,
// colours and patterns, and the exchange of the scatter options with attribute sets.
#pragma once

#include <cstdint>

#include "charts/scatter/scatter_plot_internal.h"
#include "render/chart_type.h"
#include "scene/chart.h"

namespace scene {
class Legend;
}

namespace charts::scatter {

inline constexpr int16_t kScatterFamily = 2;

class ScatterChartBase : public scene::Chart {
public:
    ScatterChartBase(render::ChartContextRec* context, render::ChartType type, int32_t window, const char* name);
    ~ScatterChartBase() override;

    int16_t SetInterpolationAll(int16_t choice) override;
    // The selection's interpolation when the chart has line parts, else the element default.
    int16_t GetInterpolation() override;
    // The selection's marker symbol when the chart has marker parts, else -1.
    int16_t GetMarkerSymbol() override;
    int16_t EditLegend() override;
    // The overlay options (subfamily 1) or the scatter options; redraws on OK. Answers 1.
    int16_t EditPlotOptions() override;
    int16_t SetMarkersShownAll(int16_t flag) override;
    // The legend, the plot, then the common parts.
    void GetChildren(scene::ElementPtrList& list) override;
    void SetOrientation(int16_t) override {}
    int16_t GetOrientation() override { return 0; }
    int16_t HasLineParts() override { return 1; }
    // A plot whose subgroups are shown, or whose points are not sunflowers.
    int16_t HasMarkerParts() override;
    void TakeOverAttributes(scene::ChartExchange& source, int16_t flag) override;
    void CyclePatterns() override;
    void CycleColors() override;
    // The common parts and a new legend.
    void CreateParts() override;
    void ExportAttributes(model::AttrSet& set) override;
    void ImportAttributes(model::AttrSet& set) override;
    int16_t GetLegendRecord(scene::LegendExchangeRec& record) override;
    int16_t GetPlotStyleRecord(scene::PlotStyleExchangeRec& record) override;

    ScatterPlot* GetPlot() const { return plot_; }
    scene::Legend* GetLegend() const { return legend_; }

protected:
    void DestroyParts();
    // The plot, with subgroups when the data have a control variable and this is no overlay.
    void MakePlot();

    ScatterPlot* plot_ = nullptr;
    scene::Legend* legend_ = nullptr;
};

}  // namespace charts::scatter
