// The chart classes registered at start-up.
#include "host/chart_families.h"

#include <initializer_list>

#include "charts/category/category_chart.h"
#include "charts/pie/pie_chart.h"
#include "host/interim_chart.h"
#include "scene/chart_classes.h"

namespace host {

namespace {

scene::Chart* MakeCategoryChart(int32_t type, int32_t window, const char* name) {
    return scene::MakeChart<charts::category::CategoryChart>(static_cast<int16_t>(type), window, name);
}

scene::Chart* MakePie(int32_t /*type*/, int32_t window, const char* name) {
    return charts::pie::MakePieChart(0, window, name);
}

template <InterimPasses (*Passes)()>
scene::Chart* MakeInterim(int32_t type, int32_t window, const char* name) {
    return scene::MakeChart<InterimChart>(type, window, name, Passes());
}

}  // namespace

void RegisterChartFamilies() {
    for (int32_t type : {0, 1, 5, 6, 7, 26}) scene::RegisterChartClass(type, &MakeCategoryChart);
    scene::RegisterChartClass(12, &MakePie);
    for (int32_t type : {3, 9, 23, 24, 25}) scene::RegisterChartClass(type, &MakeInterim<&RangeAndBoxplotPasses>);
    scene::RegisterChartClass(11, &MakeInterim<&HistogramPasses>);
    scene::RegisterChartClass(14, &MakeInterim<&ScatterplotPasses>);
    scene::RegisterChartClass(22, &MakeInterim<&ScatterMatrixPasses>);
    scene::RegisterChartClass(20, &MakeInterim<&Bar3dPasses>);
    scene::RegisterChartClass(27, &MakeInterim<&Scatter3dPasses>);
}

}  // namespace host
