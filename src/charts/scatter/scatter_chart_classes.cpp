// The makers of the histogram and scatter chart classes for the chart factory.
#include "charts/scatter/scatter_chart_classes.h"

#include "charts/scatter/hist_chart.h"
#include "charts/scatter/scatter_chart.h"
#include "charts/scatter/smatrix_chart.h"
#include "scene/chart_classes.h"

namespace charts::scatter {

namespace {

scene::Chart* MakeHistogram(int32_t, int32_t window, const char* name) { return MakeHistogramChart(window, name); }
scene::Chart* MakeScatterplot(int32_t, int32_t window, const char* name) { return MakeScatterChart(window, name); }

// A matrix of a data set that selects no variables shows every variable but the control and
// case-name variables.
scene::Chart* MakeMatrix(int32_t, int32_t window, const char* name) {
    ScatterMatrixChart* chart = MakeScatterMatrixChart(window, name);
    if (!chart) return nullptr;
    scene::DataItemList selected, other;
    chart->ListMatrixVariables(selected, other);
    if (selected.Count() == 0) chart->SelectMatrixVariables(other);
    return chart;
}

}  // namespace

void RegisterScatterChartClasses() {
    scene::RegisterChartClass(kHistogramChartType, MakeHistogram);
    scene::RegisterChartClass(kScatterplotChartType, MakeScatterplot);
    scene::RegisterChartClass(kScatterMatrixChartType, MakeMatrix);
}

}  // namespace charts::scatter
