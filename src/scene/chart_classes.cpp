#include "scene/chart_classes.h"

#include <map>

namespace scene {
namespace {

std::map<render::ChartType, ChartClassMaker>& Table() {
    static std::map<render::ChartType, ChartClassMaker> table;
    return table;
}

}  // namespace

void RegisterChartClass(render::ChartType chartType, ChartClassMaker make) {
    if (make)
        Table()[chartType] = make;
    else
        Table().erase(chartType);
}

ChartClassMaker ChartClassOf(render::ChartType chartType) {
    auto it = Table().find(chartType);
    return it == Table().end() ? nullptr : it->second;
}

Chart* MakeChartOfType(render::ChartType chartType, int32_t window, const char* name) {
    ChartClassMaker make = ChartClassOf(chartType);
    return make ? make(chartType, window, name) : nullptr;
}

void ClearChartClasses() { Table().clear(); }

}  // namespace scene
