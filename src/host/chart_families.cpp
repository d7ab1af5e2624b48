// The chart classes registered at start-up.
#include "host/chart_families_internal.h"

#include "charts/category/bar3d_chart.h"
#include "charts/category/bar3d_engine.h"
#include "charts/category/category_chart.h"
#include "charts/category/range_chart_classes.h"
#include "charts/pie/pie_chart.h"
#include "charts/scatter/scatter3d_build.h"
#include "charts/scatter/scatter3d_chart.h"
#include "charts/scatter/scatter_chart_classes.h"
#include "render/chart_type.h"
#include "scene/chart_classes.h"

namespace host {

namespace {

// Puts the chart classes into the table the chart factory constructs through. The small makers
// give constructors with different arguments one shared signature; each ignores the type it is
// handed, because it is registered under a single type. RegisterChartFamilies enters these makers
// itself and leaves the remaining families to their own register calls.
scene::Chart* MakePie(render::ChartType /*type*/, int32_t window, const char* name) {
    return charts::pie::MakePieChart(0, window, name);
}

// The leading zero is typed int16_t; the 3-D scatterplot below is made from window and name alone.
scene::Chart* MakeBar3d(render::ChartType /*type*/, int32_t window, const char* name) {
    return scene::MakeChart<charts::category::Bar3dChart>(int16_t{0}, window, name);
}

scene::Chart* MakeScatter3d(render::ChartType /*type*/, int32_t window, const char* name) {
    return scene::MakeChart<charts::scatter::Scatter3dChart>(window, name);
}

}  // namespace

void RegisterChartFamilies() {
    charts::category::RegisterCategoryChartClasses();
    scene::RegisterChartClass(render::ChartType::Pie, &MakePie);
    // The paired lines, range bars, boxplot and I-beams (3, 9, 23, 24, 25).
    charts::category::RegisterRangeChartClasses();
    // The histogram, scatterplot and scatterplot matrix (11, 14, 22).
    charts::scatter::RegisterScatterChartClasses();
    // Both 3-D types have one maker each, so they are entered here directly.
    scene::RegisterChartClass(render::ChartType::Bars3d, &MakeBar3d);
    scene::RegisterChartClass(render::ChartType::Scatter3d, &MakeScatter3d);
}

}  // namespace host
