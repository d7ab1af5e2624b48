// The edit operations of the 3-D scatterplot: the plot options, the axis choice, the legend and
// the variables, each through the scene's dialog requests.
#include <memory>

#include "charts/scatter/scatter3d_chart.h"
#include "model/attr_presets.h"
#include "model/attr_set.h"
#include "render/chart_errors.h"
#include "scene/category_dialog_requests.h"
#include "scene/data_spec_saver.h"
#include "scene/legend.h"
#include "scene/plot_dialog_requests.h"
#include "scene/scale_axis.h"

namespace charts::scatter {

namespace {

// The dialogs here are filled from the chart's current state, and their answer is applied only
// when RunDialog returns 1. Plot options go through the plot's setters and end in one redraw of
// the root chart. A change of variables selects new data, rebuilds the chart and carries the old
// look across through two attribute sets. EditVariables alone reports whether its edit was
// applied, which lets a conversion drop a cancelled chart; the other edits return 1 on every path.
constexpr int16_t kSubgroupsBit = 1, kLabelsBit = 2, kWeightedBit = 128;
constexpr int16_t kAxisChoiceMode = 2;

// The cube type as the dialog's radio value, and back.
int16_t CubeRadio(int32_t cubeType) { return cubeType == 1 ? 0 : cubeType == 2 ? 1 : 2; }
// The two mappings pair cube types 1, 2 and 0 with radio values 0, 1 and 2. A cube type outside 0
// to 2 shows as radio 2 and is written back as 0.
int32_t CubeOfRadio(int16_t radio) { return radio == 0 ? 1 : radio == 1 ? 2 : 0; }

// A copy of the list's first item appended to the target; nothing for an empty list.
void CopyFirst(const scene::DataItemList& from, scene::DataItemList& to) {
    const scene::DataItemRec* first = from.At(0);
    if (!first) return;
    // The request gets its own record, so the chart's lists keep the original ids for the
    // comparison made after the dialog.
    auto* copy = new scene::DataItemRec(*first);
    to.Append(copy);
}

// The variable's name, or empty when there is none.
std::string VariableName(scene::DataSource& source, int32_t index) {
    if (index < 0) return {};
    std::unique_ptr<scene::DataItemRec> item(source.NewVariableItem(index));
    return item ? std::string(item->name) : std::string();
}

// A missing current item counts as a difference. The chosen item is dereferenced unchecked, so
// callers test it for null first.
bool Differs(const scene::DataItemRec* current, const scene::DataItemRec* chosen) {
    return !current || current->id != chosen->id;
}

}  // namespace

int16_t Scatter3dPlot::EditPlotOptions() {
    // The cube type belongs to the chart and the other options to the plot, so the edit needs a
    // root chart of this class.
    Scatter3dChart* chart = dynamic_cast<Scatter3dChart*>(GetRootChart());
    if (!chart) return 1;
    scene::Scatter3dOptionsRequest request(GetChartWindow());
    int16_t flags = 0;
    if (control_ && AreSubgroupsShown()) flags |= kSubgroupsBit;
    if (ArePointLabelsShown()) flags |= kLabelsBit;
    if (IsWeighted()) flags |= kWeightedBit;
    request.flags = flags;
    request.subgroupsAvailable = control_ ? 1 : 0;
    request.labelsAvailable = names_ ? 1 : 0;
    request.weightingAvailable = IsWeightAvailable();
    request.cubeType = CubeRadio(chart->GetCubeType());
    request.spikeType = GetSpikeType();
    if (scene::RunDialog(request) != 1) return 1;
    SetRootChanged();
    ShowSubgroups((request.flags & kSubgroupsBit) ? 1 : 0);
    ShowPointLabels((request.flags & kLabelsBit) ? 1 : 0);
    SetSpikeType(request.spikeType);
    SetWeighted((request.flags & kWeightedBit) ? 1 : 0);
    chart->SetCubeType(CubeOfRadio(request.cubeType));
    RedrawRoot();
    return 1;
}

int16_t Scatter3dChart::EditAxis() {
    // A selected element gets the first chance to open its own dialog; the axis choice follows
    // only when that did not answer 1.
    if (GetSelected() && Chart::EditAxis() == 1) return 1;
    scene::AxisChoiceDialogRequest request(GetChartWindow(), kAxisChoiceMode);
    request.thirdShown = 1;
    if (scene::RunDialog(request) != 1) return 1;
    // The third axis answers with choice 4, not 3: 1, 2 and 4 become indexes 0, 1 and 2. Other
    // values give -1 and open nothing.
    const int k = request.choice == 1 ? 0 : request.choice == 2 ? 1 : request.choice == 4 ? 2 : -1;
    if (k >= 0 && axes_[k]) axes_[k]->EditAxis();
    return 1;
}

int16_t Scatter3dChart::EditLegend() {
    if (legend_) legend_->EditLegend();
    return 1;
}

int16_t Scatter3dChart::EditVariables() {
    // Created before any selection changes, so that the SetRestore call at the end can ask for the
    // earlier selection back.
    scene::DataSpecSaver saver(*this);
    scene::DataItemList rows, columns, layers;
    ListRows(rows);
    ListColumns(columns);
    ListLayers(layers);
    scene::Scatter3dVariablesRequest request(GetChartWindow());
    ListVariables(request.variables);
    CopyFirst(rows, request.x);
    CopyFirst(columns, request.y);
    CopyFirst(layers, request.z);
    request.controlName = VariableName(*this, GetControlVariable());
    request.hasControl = request.controlName.empty() ? 0 : 1;
    request.nameVariable = VariableName(*this, GetNameVariable());
    request.hasNames = request.nameVariable.empty() ? 0 : 1;

    // The steps run inside a lambda so that each early return of 0 still reaches the restore
    // request below it.
    const auto applied = [&]() -> int16_t {
        if (scene::RunDialog(request) != 1) return 0;
        const scene::DataItemRec *x = request.x.At(0), *y = request.y.At(0), *z = request.z.At(0);
        if (!x || !y || !z) return 0;  // the dialog confirms only with all three chosen
        // A chart not built yet (a conversion's new chart) takes the variables it was offered.
        if (plot_ && !Differs(rows.At(0), x) && !Differs(columns.At(0), y) && !Differs(layers.At(0), z)) return 0;
        // The check comes before the first Select call, so variables without a common case leave
        // the built chart as it is.
        if (CheckCaseValues3(x->id, y->id, z->id) == 1) {
            render::ChartShowErrorMessage(GetChartWindow(), kScatter3dNoCommonCase);
            return 0;
        }
        SetChanged();
        // Noted before Build. A chart without a plot has no look to preserve, so it returns 1
        // straight after Build, with no attribute exchange and no Draw.
        const bool drawn = plot_ != nullptr;
        std::unique_ptr<model::AttrSet> before(drawn ? new model::AttrSet : nullptr);
        if (before) ExportAttributes(*before);
        Select(nullptr);
        SelectSingleRow(x->id);
        SelectSingleColumn(y->id);
        SelectSingleLayer(z->id);
        Build();
        if (!before) return 1;
        model::AttrSet after;
        // This second export describes the rebuilt chart. AttrPresetChange is given the sets from
        // before and after the change, and the later one is then imported.
        ExportAttributes(after);
        model::AttrPresetChange(model::AttrChange::Scatter3dRespecify, *before, after);
        ImportAttributes(after);
        Draw();
        return 1;
    }();
    if (applied == 0) saver.SetRestore(1);
    return applied;
}

}  // namespace charts::scatter
