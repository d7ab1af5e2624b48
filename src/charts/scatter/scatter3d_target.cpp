// The 3-D scatterplot conversion hook.
#include "charts/scatter/scatter3d_target.h"

#include "scene/chart.h"

namespace charts::scatter {

namespace {
Scatter3dTarget g_target;
}

const Scatter3dTarget& GetScatter3dTarget() { return g_target; }
void SetScatter3dTarget(const Scatter3dTarget& target) { g_target = target; }

scene::Chart* MakeScatter3dFor(const scene::Chart& from) {
    if (!g_target.make) return nullptr;
    scene::Chart* chart =
        g_target.make(from.GetSegment(), from.GetName(), const_cast<scene::Chart&>(from).GetMatrixHandle());
    if (!chart) return nullptr;
    if (g_target.respecify && g_target.respecify(*chart) == 1) return chart;
    delete chart;
    return nullptr;
}

}  // namespace charts::scatter
