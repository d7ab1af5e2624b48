// Registration of the layer-group chart classes.
#include "charts/category/range_chart_classes.h"

#include "charts/category/boxplot_chart_internal.h"
#include "charts/category/type2425_chart_internal.h"
#include "charts/category/type3_chart_internal.h"
#include "charts/category/type9_chart_internal.h"
#include "render/chart_type.h"
#include "scene/chart_classes.h"

namespace charts::category {

namespace {

// The class table stores one factory signature, so this template adapts MakeChart<T> to it for
// each registered class. The chart type argument is ignored because the instantiation already
// fixes the class, which is why types 24 and 25 each need an instantiation of their own.
template <class T>
scene::Chart* Make(render::ChartType /*chartType*/, int32_t window, const char* name) {
    return scene::MakeChart<T>(window, name);
}

}  // namespace

void RegisterRangeChartClasses() {
    // Only the factory's address is handed over, so registration needs no window, name or data
    // matrix.
    scene::RegisterChartClass(render::ChartType::PairedLines, &Make<Type3Chart>);
    scene::RegisterChartClass(render::ChartType::RangeBars, &Make<Type9Chart>);
    scene::RegisterChartClass(render::ChartType::Boxplot, &Make<BoxplotChart>);
    scene::RegisterChartClass(render::ChartType::Type24, &Make<Type24Chart>);
    scene::RegisterChartClass(render::ChartType::Type25, &Make<Type25Chart>);
}

}  // namespace charts::category
