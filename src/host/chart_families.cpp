// The chart classes registered at start-up.
#include "host/chart_families.h"

#include "charts/category/category_chart.h"
#include "charts/category/range_chart_classes.h"
#include "charts/pie/pie_chart.h"
#include "charts/scatter/scatter_chart_classes.h"
#include "charts/threed/bar3d_chart.h"
#include "charts/threed/bar3d_engine.h"
#include "charts/threed/scatter3d_build.h"
#include "charts/threed/scatter3d_chart.h"
#include "render/chart_type.h"
#include "scene/chart_classes.h"

namespace host {

namespace {

scene::Chart* MakeCategoryChart(render::ChartType type, int32_t window, const char* name) {
    return scene::MakeChart<charts::category::CategoryChart>(type, window, name);
}

scene::Chart* MakePie(render::ChartType /*type*/, int32_t window, const char* name) {
    return charts::pie::MakePieChart(0, window, name);
}

scene::Chart* MakeBar3d(render::ChartType /*type*/, int32_t window, const char* name) {
    return scene::MakeChart<charts::threed::Bar3dChart>(int16_t{0}, window, name);
}

scene::Chart* MakeScatter3d(render::ChartType /*type*/, int32_t window, const char* name) {
    return scene::MakeChart<charts::threed::Scatter3dChart>(window, name);
}

}  // namespace

void RegisterChartFamilies() {
    for (int32_t n = 0; n < render::kChartTypeCount; ++n) {
        const render::ChartType type = *render::ChartTypeFromInt(n);
        if (charts::category::IsCategoryChartType(type)) scene::RegisterChartClass(type, &MakeCategoryChart);
    }
    scene::RegisterChartClass(render::ChartType::Pie, &MakePie);
    // The paired lines, range bars, boxplot and I-beams (3, 9, 23, 24, 25).
    charts::category::RegisterRangeChartClasses();
    // The histogram, scatterplot and scatterplot matrix (11, 14, 22).
    charts::scatter::RegisterScatterChartClasses();
    scene::RegisterChartClass(render::ChartType::Bars3d, &MakeBar3d);
    scene::RegisterChartClass(render::ChartType::Scatter3d, &MakeScatter3d);
}

}  // namespace host
