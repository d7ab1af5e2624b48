// The 3-D scatterplot as a conversion target.
#include "charts/scatter/scatter3d_target_internal.h"

#include "scene/chart.h"
#include "scene/chart_classes.h"

namespace charts::scatter {

// Makes the chart, then runs its variables dialog, which also builds it. Only an answer of 1
// passes ownership to the caller; otherwise the chart is deleted here.
scene::Chart* MakeScatter3dFor(const scene::Chart& from) {
    auto& source = const_cast<scene::Chart&>(from);
    scene::Chart* chart =
        scene::MakeChartOfType(render::ChartType::Scatter3d, from.GetSegment(), from.GetName(), source.GetMatrixHandle());
    if (!chart) return nullptr;
    if (chart->EditVariables() == 1) return chart;
    delete chart;
    return nullptr;
}

}  // namespace charts::scatter
