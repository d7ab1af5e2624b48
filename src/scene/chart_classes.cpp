/*
 * Keeps one process-wide map from chart type to maker function, which registration edits and
 * construction looks up. The overload with a matrix handle first switches the current data matrix,
 * then goes through the same lookup.
 */
#include "scene/chart_classes.h"

#include <map>

#include "model/matrix_handles.h"

namespace scene {
namespace {

// Built on first call, so a registration made during static initialization still finds a
// constructed map.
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

Chart* MakeChartOfType(render::ChartType chartType, int32_t window, const char* name, int32_t matrixHandle) {
    // The switch must come before the maker runs, and it stays in force even when no chart
    // results.
    if (matrixHandle != 0) model::DmSetCurrentMatrixHandle(matrixHandle);
    return MakeChartOfType(chartType, window, name);
}

void ClearChartClasses() { Table().clear(); }

}  // namespace scene
