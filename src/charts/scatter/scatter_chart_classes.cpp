// The makers of the histogram and scatter chart classes for the chart factory.
#include "charts/scatter/scatter_chart_classes.h"

#include "charts/scatter/hist_chart_internal.h"
#include "charts/scatter/scatter_chart_internal.h"
#include "charts/scatter/smatrix_chart_internal.h"
#include "render/chart_type.h"
#include "scene/chart_classes.h"

namespace charts::scatter {

namespace {

scene::Chart* MakeHistogram(render::ChartType, int32_t window, const char* name) { return MakeHistogramChart(window, name); }
scene::Chart* MakeScatterplot(render::ChartType, int32_t window, const char* name) { return MakeScatterChart(window, name); }

// A matrix of a data set that selects no variables shows every variable but the control and
// case-name variables.
scene::Chart* MakeMatrix(render::ChartType, int32_t window, const char* name) {
    ScatterMatrixChart* chart = MakeScatterMatrixChart(window, name);
    if (!chart) return nullptr;
    scene::DataItemList selected, other;
    chart->ListMatrixVariables(selected, other);
    if (selected.Count() == 0) chart->SelectMatrixVariables(other);
    return chart;
}

}  // namespace

void RegisterScatterChartClasses() {
    scene::RegisterChartClass(render::ChartType::Histogram, MakeHistogram);
    scene::RegisterChartClass(render::ChartType::Scatterplot, MakeScatterplot);
    scene::RegisterChartClass(render::ChartType::ScatterMatrix, MakeMatrix);
}

}  // namespace charts::scatter
