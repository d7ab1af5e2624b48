// The variable selectors' sample runs.
#include "variable_selector_samples.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "dialogs/category_variables_dialog.h"
#include "dialogs/pair_list_dialog.h"
#include "dialogs/range_variables_dialog.h"
#include "dialogs/single_mover_dialog.h"
#include "dialogs/variable_list_dialog.h"
#include "scene/category_dialog_requests.h"
#include "scene/plot_dialog_requests.h"
#include "scene/range_dialog_requests.h"
#include "scene/scatter_dialog_requests.h"

namespace app {

using namespace dialogs;

namespace {
// Each run builds numbered sample records, splits them into chosen and available lists, opens one
// selector dialog on them and turns what the dialog holds into name and id rows. The split is by
// id, so a loop's chosen and available items never share one. RunSample drives the dialog and gets
// a callback that reads the lists back through AppendIds. The lists are locals declared ahead of
// the dialog, because locals go in reverse order and the dialog must go first.
scene::DataItemRec* SampleItem(const char* prefix, int16_t id) {
    auto* item = new scene::DataItemRec;
    if (item == nullptr) return nullptr;  // the toolkit's heap is out of memory
    // The name counts from one and the id from zero, so id 0 with prefix "Variable" reads
    // "Variable 1". snprintf cuts a long name to the field and still terminates it.
    std::snprintf(item->name, sizeof item->name, "%s %d", prefix, id + 1);
    item->id = id;
    return item;
}

// A null item is dropped here, so callers can pass SampleItem's result straight in; the list then
// just ends up shorter.
void AppendSample(scene::DataItemList& list, scene::DataItemRec* item) {
    if (item != nullptr) list.Append(item);
}

// Adds one row for each item under the same name, in list order. An empty list adds no row, so a
// reader must not expect the name to be present.
void AppendIds(SampleRun& run, const char* name, const scene::DataItemList& list) {
    for (int32_t k = 0; k < list.Count(); ++k) run.values.push_back({name, list.At(k)->id});
}
}  // namespace

SampleRun RunVariableListSample(toolkit::WindowBase* parent, const std::vector<int16_t>& /*values*/) {
    scene::DataItemList variables, chosenCategories, categories;
    // This item goes into no list, so the unique_ptr frees it. Ids run on from it: 0 is chosen and
    // 1 to 3 are available.
    std::unique_ptr<scene::DataItemRec> chosen(SampleItem("Variable", 0));
    for (int16_t id = 1; id < 4; ++id) AppendSample(variables, SampleItem("Variable", id));
    for (int16_t id = 0; id < 2; ++id) AppendSample(chosenCategories, SampleItem("Category", id));
    for (int16_t id = 2; id < 5; ++id) AppendSample(categories, SampleItem("Category", id));
    VariableListDialog d(parent, chosen.get(), variables, chosenCategories, categories);
    return RunSample(d, [&](SampleRun& run) {
        // With nothing in the first list the pointer is null, and the result has no "variable" row
        // at all.
        if (const scene::DataItemRec* v = d.FirstOfFirstList()) run.values.push_back({"variable", v->id});
        AppendIds(run, "category", d.ChosenCategories());
    });
}


SampleRun RunCategoryVariablesSample(toolkit::WindowBase* parent, const std::vector<int16_t>& /*values*/) {
    scene::DataItemList chosenSeries, series, chosenCategories, categories;
    // One loop fills both lists: ids 0 and 1 are chosen, 2 and 3 stay available.
    for (int16_t id = 0; id < 4; ++id) AppendSample(id < 2 ? chosenSeries : series, SampleItem("Series", id));
    for (int16_t id = 0; id < 5; ++id) AppendSample(id < 2 ? chosenCategories : categories, SampleItem("Category", id));
    CategoryVariablesDialog d(parent, chosenSeries, series, chosenCategories, categories, "Sample data",
                              "Series and categories");
    return RunSample(d, [&](SampleRun& run) {
        for (int32_t k = 0; k < d.ChosenSeries().Count(); ++k) {
            // The id and kind rows alternate for each series, so AppendIds, which writes ids only,
            // does not fit here.
            run.values.push_back({"series", d.ChosenSeries().At(k)->id});
            run.values.push_back({"kind", d.ChosenSeries().At(k)->kind});
        }
        AppendIds(run, "category", d.ChosenCategories());
    });
}


namespace {
// Takes a reference, so the caller must keep the dialog alive until this returns.
SampleRun RunSingleMover(SingleMoverDialog& d) {
    return RunSample(d, [&](SampleRun& run) { AppendIds(run, "variable", d.Chosen()); });
}

// Id 0 is chosen and ids 1 to 3 are available, so callers can take chosen.At(0) as the one chosen
// variable.
void SampleVariables(scene::DataItemList& chosen, scene::DataItemList& available) {
    for (int16_t id = 0; id < 4; ++id) AppendSample(id < 1 ? chosen : available, SampleItem("Variable", id));
}
}  // namespace

SampleRun RunType24Sample(toolkit::WindowBase* parent, const std::vector<int16_t>& /*values*/) {
    scene::DataItemList chosen, available;
    SampleVariables(chosen, available);
    // The factory's temporary lasts to the end of this full expression, which covers the whole run
    // of the dialog.
    return RunSingleMover(*MakeType24VariablesDialog(parent, chosen, available, "Sample data"));
}

SampleRun RunHistVariablesSample(toolkit::WindowBase* parent, const std::vector<int16_t>& /*values*/) {
    scene::DataItemList chosen, available;
    SampleVariables(chosen, available);
    // This factory takes a single item, not a list, hence the first entry of chosen.
    return RunSingleMover(*MakeHistVariablesDialog(parent, chosen.At(0), available));
}

SampleRun RunScatterVariablesSample(toolkit::WindowBase* parent, const std::vector<int16_t>& /*values*/) {
    scene::DataItemList chosen, available;
    SampleVariables(chosen, available);
    // "Variable 4" is the name of id 3, which is in the available list. The dialog gets a name of
    // its own because it is read again after the run.
    auto d = MakeScatterVariablesDialog(parent, available, nullptr, chosen.At(0), 0, nullptr, 1, "Variable 4");
    SampleRun run = RunSingleMover(*d);
    // The second list is read only when the result is 1, and its rows follow the "variable" rows.
    if (run.result == 1) AppendIds(run, "y", d->Second());
    return run;
}

SampleRun RunPairListSample(toolkit::WindowBase* parent, const std::vector<int16_t>& /*values*/) {
    scene::DataItemList variables;
    for (int16_t id = 0; id < 4; ++id) AppendSample(variables, SampleItem("Variable", id));
    // The pairs hold ids (0, 1) and (2, 3), which show as Variables 1 to 4.
    std::vector<VariablePair> pairs = {{*variables.At(0), *variables.At(1)}, {*variables.At(2), *variables.At(3)}};
    PairListDialog d(parent, variables, pairs, 1, nullptr);
    return RunSample(d, [&](SampleRun& run) {
        // Rows alternate between first and second; pairs left as they start give 0, 1, 2, 3.
        for (const VariablePair& p : d.Pairs()) {
            run.values.push_back({"first", p.first.id});
            run.values.push_back({"second", p.second.id});
        }
    });
}

SampleRun RunScatter3dVariablesSample(toolkit::WindowBase* parent, const std::vector<int16_t>& /*values*/) {
    scene::DataItemList chosen, available;
    SampleVariables(chosen, available);
    auto d = MakeScatter3dVariablesDialog(parent, available, nullptr, nullptr, chosen.At(0), 0, nullptr, 1,
                                          "Variable 4");
    SampleRun run = RunSingleMover(*d);
    // Any other result returns before the two further lists are read. Otherwise the order is
    // variable, y, x.
    if (run.result != 1) return run;
    AppendIds(run, "y", d->Second());
    AppendIds(run, "x", d->Third());
    return run;
}

SampleRun RunSmatrixSample(toolkit::WindowBase* parent, const std::vector<int16_t>& /*values*/) {
    scene::DataItemList chosen, available;
    SampleVariables(chosen, available);
    // "Variable 1" is the chosen item with id 0, unlike the scatter samples, which name an
    // available one.
    return RunSingleMover(*MakeSmatrixVariablesDialog(parent, chosen, available, 1, nullptr, 1, "Variable 1"));
}


namespace {
// Four variables and five categories, the first two categories chosen.
struct RangeSample {
    // Kept together so that one local in each run holds all three lists for as long as the dialog
    // needs them.
    scene::DataItemList variables, chosenCategories, categories;
    RangeSample() {
        for (int16_t id = 0; id < 4; ++id) AppendSample(variables, SampleItem("Variable", id));
        for (int16_t id = 0; id < 5; ++id) AppendSample(id < 2 ? chosenCategories : categories, SampleItem("Category", id));
    }
};

SampleRun RunRangeSample(RangeVariablesDialog& d) {
    return RunSample(d, [&](SampleRun& run) {
        run.values.push_back({"pages", d.PageCount()});
        static const char* const kSlotNames[3] = {"first", "second", "third"};
        // All three slots are asked for whichever dialog is run. Rows are grouped by slot, not by
        // page, so every "first" row comes before any "second" row.
        for (int16_t s = 0; s < 3; ++s) AppendIds(run, kSlotNames[s], d.Slot(s));
        AppendIds(run, "category", d.ChosenCategories());
    });
}
}  // namespace

SampleRun RunType3Sample(toolkit::WindowBase* parent, const std::vector<int16_t>& /*values*/) {
    RangeSample sample;
    // Ids 4 and 5 lie past the 0 to 3 in sample.variables, so these two are not entries of that
    // list.
    std::unique_ptr<scene::DataItemRec> first(SampleItem("Variable", 4)), second(SampleItem("Variable", 5));
    return RunRangeSample(*MakeType3VariablesDialog(parent, sample.variables, first.get(), second.get(),
                                                    sample.chosenCategories, sample.categories, "Sample data",
                                                    "Categories"));
}

SampleRun RunType9Sample(toolkit::WindowBase* parent, const std::vector<int16_t>& /*values*/) {
    RangeSample sample;
    scene::DataItemList low, high;
    // A new record with the same id and name as the first entry of sample.variables, not that
    // entry itself, so the two match by value and not by pointer.
    AppendSample(low, SampleItem("Variable", 0));
    AppendSample(high, SampleItem("Variable", 1));
    return RunRangeSample(*MakeType9VariablesDialog(parent, sample.variables, low, high, sample.chosenCategories,
                                                    sample.categories, "Sample data", "Categories"));
}

SampleRun RunBar3dSample(toolkit::WindowBase* parent, const std::vector<int16_t>& /*values*/) {
    RangeSample sample;
    scene::DataItemList chosen;
    // Id 4 continues after the four listed variables, which makes five items to choose from
    // without a repeated id.
    AppendSample(chosen, SampleItem("Series", 4));
    return RunRangeSample(*MakeBar3dVariablesDialog(parent, chosen, sample.variables, sample.chosenCategories,
                                                    sample.categories, "Sample data", "Series", "Categories"));
}

SampleRun RunType25Sample(toolkit::WindowBase* parent, const std::vector<int16_t>& /*values*/) {
    RangeSample sample;
    // The third list stays empty, so this sample starts with only two of the three slots filled.
    scene::DataItemList first, second, third;
    AppendSample(first, SampleItem("Variable", 0));
    AppendSample(second, SampleItem("Variable", 1));
    return RunRangeSample(*MakeType25VariablesDialog(parent, sample.variables, first, second, third,
                                                     sample.chosenCategories, sample.categories, "Sample data",
                                                     "Categories"));
}

}  // namespace app
