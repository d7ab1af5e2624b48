// Registration of the layer-group chart classes.
#include "charts/category/range_chart_classes.h"

#include "charts/category/boxplot_chart.h"
#include "charts/category/type2425_chart.h"
#include "charts/category/type3_chart.h"
#include "charts/category/type9_chart.h"
#include "scene/chart_classes.h"

namespace charts::category {

namespace {

template <class T>
scene::Chart* Make(int32_t /*chartType*/, int32_t window, const char* name) {
    return scene::MakeChart<T>(window, name);
}

}  // namespace

bool IsRangeChartType(int32_t type) { return type == 3 || type == 9 || (type >= 23 && type <= 25); }

scene::Chart* MakeRangeChartOn(render::ChartContextRec* context, int32_t type, int32_t window, const char* name) {
    if (!context) return nullptr;
    switch (type) {
    case 3: return new Type3Chart(context, window, name);
    case 9: return new Type9Chart(context, window, name);
    case 23: return new BoxplotChart(context, window, name);
    case 24: return new Type24Chart(context, window, name);
    case 25: return new Type25Chart(context, window, name);
    default: return nullptr;
    }
}

void RegisterRangeChartClasses() {
    scene::RegisterChartClass(3, &Make<Type3Chart>);
    scene::RegisterChartClass(9, &Make<Type9Chart>);
    scene::RegisterChartClass(23, &Make<BoxplotChart>);
    scene::RegisterChartClass(24, &Make<Type24Chart>);
    scene::RegisterChartClass(25, &Make<Type25Chart>);
}

}  // namespace charts::category
