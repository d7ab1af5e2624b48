// The selectors' runs.
#include "dialogs/variable_selector_runs.h"

#include <cstdio>
#include <memory>

#include "dialogs/category_variables_dialog.h"
#include "dialogs/single_mover_dialog.h"
#include "dialogs/variable_list_dialog.h"
#include "scene/category_dialog_requests.h"

namespace dialogs {

namespace {

int16_t RunVariableList(scene::VariableListDialogRequest& r, toolkit::WindowBase* parent) {
    std::unique_ptr<VariableListDialog> d(
        new VariableListDialog(parent, r.FirstOfFirstList(), r.otherSeries, r.categories, r.otherCategories));
    d->Run();
    if (d->Result() != 1) return d->Result();
    r.firstList.Clear();
    if (const scene::DataItemRec* chosen = d->FirstOfFirstList()) r.firstList.Append(new scene::DataItemRec(*chosen));
    r.otherSeries.Assign(d->AvailableVariables());
    r.categories.Assign(d->ChosenCategories());
    r.otherCategories.Assign(d->AvailableCategories());
    return 1;
}

int16_t RunCategoryVariables(scene::CategoryVariablesDialogRequest& r, toolkit::WindowBase* parent) {
    std::unique_ptr<CategoryVariablesDialog> d(new CategoryVariablesDialog(
        parent, r.series, r.otherSeries, r.categories, r.otherCategories, r.legendTitle, r.axisTitle));
    d->Run();
    if (d->Result() != 1) return d->Result();
    r.series.Assign(d->ChosenSeries());
    r.otherSeries.Assign(d->AvailableSeries());
    r.categories.Assign(d->ChosenCategories());
    r.otherCategories.Assign(d->AvailableCategories());
    return 1;
}

}  // namespace

int16_t RunVariableSelector(scene::DialogRequest& request, toolkit::WindowBase* parent) {
    if (auto* r = dynamic_cast<scene::VariableListDialogRequest*>(&request)) return RunVariableList(*r, parent);
    if (auto* r = dynamic_cast<scene::CategoryVariablesDialogRequest*>(&request))
        return RunCategoryVariables(*r, parent);
    return -1;
}

}  // namespace dialogs

namespace dialogs {

namespace {
scene::DataItemRec* SampleItem(const char* prefix, int16_t id) {
    auto* item = new scene::DataItemRec;
    std::snprintf(item->name, sizeof item->name, "%s %d", prefix, id + 1);
    item->id = id;
    return item;
}

void AppendIds(SampleRun& run, const char* name, const scene::DataItemList& list) {
    for (int32_t k = 0; k < list.Count(); ++k) run.values.push_back({name, list.At(k)->id});
}
}  // namespace

SampleRun RunVariableListSample(toolkit::WindowBase* parent, const std::vector<int16_t>& /*values*/) {
    scene::DataItemList variables, chosenCategories, categories;
    std::unique_ptr<scene::DataItemRec> chosen(SampleItem("Variable", 0));
    for (int16_t id = 1; id < 4; ++id) variables.Append(SampleItem("Variable", id));
    for (int16_t id = 0; id < 2; ++id) chosenCategories.Append(SampleItem("Category", id));
    for (int16_t id = 2; id < 5; ++id) categories.Append(SampleItem("Category", id));
    VariableListDialog d(parent, chosen.get(), variables, chosenCategories, categories);
    SampleRun run;
    run.made = d.Run() != 0;
    run.result = d.Result();
    if (run.result != 1) return run;
    if (const scene::DataItemRec* v = d.FirstOfFirstList()) run.values.push_back({"variable", v->id});
    AppendIds(run, "category", d.ChosenCategories());
    return run;
}

}  // namespace dialogs

namespace dialogs {

SampleRun RunCategoryVariablesSample(toolkit::WindowBase* parent, const std::vector<int16_t>& /*values*/) {
    scene::DataItemList chosenSeries, series, chosenCategories, categories;
    for (int16_t id = 0; id < 4; ++id) (id < 2 ? chosenSeries : series).Append(SampleItem("Series", id));
    for (int16_t id = 0; id < 5; ++id) (id < 2 ? chosenCategories : categories).Append(SampleItem("Category", id));
    CategoryVariablesDialog d(parent, chosenSeries, series, chosenCategories, categories, "Sample data",
                              "Series and categories");
    SampleRun run;
    run.made = d.Run() != 0;
    run.result = d.Result();
    if (run.result != 1) return run;
    for (int32_t k = 0; k < d.ChosenSeries().Count(); ++k) {
        run.values.push_back({"series", d.ChosenSeries().At(k)->id});
        run.values.push_back({"kind", d.ChosenSeries().At(k)->kind});
    }
    AppendIds(run, "category", d.ChosenCategories());
    return run;
}

}  // namespace dialogs

namespace dialogs {

namespace {
SampleRun RunSingleMover(SingleMoverDialog& d) {
    SampleRun run;
    run.made = d.Run() != 0;
    run.result = d.Result();
    if (run.result == 1) AppendIds(run, "variable", d.Chosen());
    return run;
}

void SampleVariables(scene::DataItemList& chosen, scene::DataItemList& available) {
    for (int16_t id = 0; id < 4; ++id) (id < 1 ? chosen : available).Append(SampleItem("Variable", id));
}
}  // namespace

SampleRun RunType24Sample(toolkit::WindowBase* parent, const std::vector<int16_t>& /*values*/) {
    scene::DataItemList chosen, available;
    SampleVariables(chosen, available);
    return RunSingleMover(*MakeType24VariablesDialog(parent, chosen, available, "Sample data"));
}

SampleRun RunHistVariablesSample(toolkit::WindowBase* parent, const std::vector<int16_t>& /*values*/) {
    scene::DataItemList chosen, available;
    SampleVariables(chosen, available);
    return RunSingleMover(*MakeHistVariablesDialog(parent, chosen.At(0), available));
}

SampleRun RunSmatrixSample(toolkit::WindowBase* parent, const std::vector<int16_t>& /*values*/) {
    scene::DataItemList chosen, available;
    SampleVariables(chosen, available);
    return RunSingleMover(*MakeSmatrixVariablesDialog(parent, chosen, available, 1, nullptr, 1, "Variable 1"));
}

}  // namespace dialogs
