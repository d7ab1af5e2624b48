// The type changes of the 3-D scatterplot: to the scatterplot matrix, the scatterplot and the
// histogram, each made on the chart's window, name and data matrix and given this chart's
// attributes through the change preset of its kind.
#include "charts/scatter/scatter3d_chart.h"
#include "model/attr_presets.h"
#include "model/attr_set.h"
#include "model/matrix_handles.h"
#include "render/chart_type.h"
#include "scene/chart_classes.h"
#include "scene/data_spec_saver.h"

namespace charts::scatter {

namespace {

constexpr int16_t kHistogramFamily = 4;

Scatter3dConvertFn g_convert = nullptr;

scene::Chart* MakeTarget(render::ChartType chartType, int32_t window, const char* name, int32_t handle) {
    if (g_convert) return g_convert(chartType, window, name, handle);
    if (handle != 0) model::DmSetCurrentMatrixHandle(handle);
    return scene::MakeChartOfType(chartType, window, name);
}

model::AttrChange ScatterChange(int16_t subtype) {
    return subtype == 1 ? model::AttrChange::Scatter3dToScatter1 : model::AttrChange::Scatter3dToScatter0;
}

}  // namespace

void SetScatter3dConvertHook(Scatter3dConvertFn fn) { g_convert = fn; }

scene::Chart* Scatter3dChart::ChangeType(int16_t family, int16_t subtype) {
    if (family == kFamily && subtype == kSubfamily) return this;
    if (family != kFamily && family != kHistogramFamily) return nullptr;
    scene::DataSpecSaver saver(*this);
    scene::Chart* result = ConvertTo(family, subtype);
    if (!result) saver.SetRestore(1);
    return result;
}

void Scatter3dChart::PassAttributes(scene::Chart& target, model::AttrChange change) {
    model::AttrSet own, theirs;
    ExportAttributes(own);
    target.ExportAttributes(theirs);
    model::AttrPresetChange(change, own, theirs);
    target.ImportAttributes(theirs);
}

scene::Chart* Scatter3dChart::ConvertTo(int16_t family, int16_t subtype) {
    const int32_t handle = GetMatrixHandle();
    const render::ChartType type = family == kHistogramFamily ? render::ChartType::Histogram
                                   : subtype == 2             ? render::ChartType::ScatterMatrix
                                                              : render::ChartType::Scatterplot;
    scene::Chart* chart = MakeTarget(type, GetSegment(), GetName(), handle);
    if (!chart) return nullptr;
    if (type == render::ChartType::ScatterMatrix || type == render::ChartType::Histogram) {
        // The user picks the new chart's variables; a refusal leaves no chart.
        const int16_t chosen = chart->EditVariables();
        if (chosen == 0 || (type == render::ChartType::Histogram && chosen != 1)) {
            delete chart;
            return nullptr;
        }
        if (type == render::ChartType::Histogram) chart->ChangeType(kHistogramFamily, subtype);
        const model::AttrChange change = type == render::ChartType::Histogram ? model::AttrChange::Scatter3dToHist
                                                                : model::AttrChange::Scatter3dToScatterMatrix;
        PassAttributes(*chart, change);
        return chart;
    }
    if (chart->GetSubfamily() == subtype) {
        // As for the matrix: the user confirms the scatterplot's variables, which builds it.
        if (chart->EditVariables() == 0) {
            delete chart;
            return nullptr;
        }
        PassAttributes(*chart, ScatterChange(subtype));
        return chart;
    }
    // The scatterplot of the other subtype turns itself into the one asked for.
    scene::Chart* turned = chart->ChangeType(kFamily, subtype);
    if (!turned) {
        delete chart;
        return nullptr;
    }
    if (turned != chart) delete chart;
    PassAttributes(*turned, ScatterChange(subtype));
    return turned;
}

}  // namespace charts::scatter
