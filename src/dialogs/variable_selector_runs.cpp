// The selectors' runs.
#include "dialogs/variable_selector_runs_internal.h"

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

namespace dialogs {

namespace {

// Passes the request's lists in and copies the edited ones back only on result 1. With any other
// result the request stays as it was and the result is handed on. In this request otherSeries
// holds the variables still available, and categories the chosen ones.
int16_t RunVariableList(scene::VariableListDialogRequest& r, toolkit::WindowBase* parent) {
    std::unique_ptr<VariableListDialog> d(
        new VariableListDialog(parent, r.FirstOfFirstList(), r.otherSeries, r.categories, r.otherCategories));
    d->Run();
    if (d->Result() != 1) return d->Result();
    r.firstList.Clear();
    // The item belongs to the dialog, which is destroyed on return, so the request gets its own
    // copy. If nothing is chosen the list stays empty after the Clear.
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
    // All four lists are written back together. A move takes an item from one list to another, so
    // updating only one side would lose or repeat it. The two titles are not assigned here.
    r.series.Assign(d->ChosenSeries());
    r.otherSeries.Assign(d->AvailableSeries());
    r.categories.Assign(d->ChosenCategories());
    r.otherCategories.Assign(d->AvailableCategories());
    return 1;
}

// Runs a one-mover selector and hands its lists back.
int16_t RunSingleMover(SingleMoverDialog& d, scene::DataItemList& chosen, scene::DataItemList& available) {
    // Takes the dialog by reference and leaves it alive, so that callers with further targets can
    // still read Second() and Third() afterwards.
    d.Run();
    if (d.Result() != 1) return d.Result();
    chosen.Assign(d.Chosen());
    available.Assign(d.Available());
    return 1;
}

int16_t RunType24Variables(scene::Type24VariablesDialogRequest& r, toolkit::WindowBase* parent) {
    // The pointer returned by the maker is a temporary that lasts until the end of the whole
    // return statement, so the dialog still exists while RunSingleMover copies its lists.
    return RunSingleMover(*MakeType24VariablesDialog(parent, r.categories, r.otherCategories, r.axisTitle),
                          r.categories, r.otherCategories);
}

int16_t RunHistVariables(scene::HistVariablesDialogRequest& r, toolkit::WindowBase* parent) {
    // The current choice goes in as a single item but comes back as a list, which replaces
    // r.chosen.
    return RunSingleMover(*MakeHistVariablesDialog(parent, r.FirstOfFirstList(), r.available), r.chosen,
                          r.available);
}

// Field 100 names the control variable, 101 the case-name variable; a missing one shows "None".
int16_t RunSmatrixVariables(scene::SmatrixVariablesDialogRequest& r, toolkit::WindowBase* parent) {
    // The control variable has no flag here: an empty name means there is none and becomes null.
    // The case name depends on hasName instead, so an empty name with the flag set is passed on as
    // an empty string, not as null.
    const char* control = r.controlVariable[0] ? r.controlVariable : nullptr;
    const char* name = r.hasName ? r.nameVariable : nullptr;
    return RunSingleMover(
        *MakeSmatrixVariablesDialog(parent, r.chosen, r.available, r.flag, control, r.hasName, name), r.chosen,
        r.available);
}

// Target 111 takes the X, 113 the Y; field 100 names the control variable, 101 the case-name one.
int16_t RunScatterVariables(scene::ScatterVariablesDialogRequest& r, toolkit::WindowBase* parent) {
    // Mind the order: the maker takes the Y item before the X item, but the results come back with
    // X as Chosen() and Y as Second(). Exchanging either pair alone would swap the axes.
    auto d = MakeScatterVariablesDialog(parent, r.variables, r.yList.At(0), r.xList.At(0), r.hasControl,
                                        r.hasControl ? r.controlVariable : nullptr, r.hasName,
                                        r.hasName ? r.nameVariable : nullptr);
    const int16_t answer = RunSingleMover(*d, r.xList, r.variables);
    // RunSingleMover copies back only the first target and the remaining variables, so the second
    // target is added here, again only on 1. Otherwise xList and yList could come from different
    // states.
    if (answer == 1) r.yList.Assign(d->Second());
    return answer;
}

// A pair's first variable is its Y, the second its X; field 100 names the case-name variable.
int16_t RunPairList(scene::PairListDialogRequest& r, toolkit::WindowBase* parent) {
    std::vector<VariablePair> pairs;
    // The first member takes Y and the second X. The loop after the run reverses this by position,
    // so a pair with y = A and x = B comes back the same if it was not edited.
    for (const scene::VariablePairRec& p : r.pairs) pairs.push_back({p.y, p.x});
    std::unique_ptr<PairListDialog> d(
        new PairListDialog(parent, r.variables, pairs, r.mode, r.nameVariable[0] ? r.nameVariable : nullptr));
    d->Run();
    if (d->Result() != 1) return d->Result();
    // The old pairs are replaced as a whole, so pairs removed in the dialog disappear and the new
    // order is kept. r.variables is not written back.
    r.pairs.clear();
    for (const VariablePair& p : d->Pairs()) r.pairs.push_back({p.first, p.second});
    return 1;
}

int16_t RunScatter3dVariables(scene::Scatter3dVariablesRequest& r, toolkit::WindowBase* parent) {
    // Here the items go in as Z, Y, X and come back in the same order, as Chosen(), Second() and
    // Third(), unlike in the scatter run above. The flags are passed separately from the names,
    // and an empty name becomes null.
    auto d = MakeScatter3dVariablesDialog(parent, r.variables, r.z.At(0), r.y.At(0), r.x.At(0), r.hasControl,
                                          r.controlName.empty() ? nullptr : r.controlName.c_str(), r.hasNames,
                                          r.nameVariable.empty() ? nullptr : r.nameVariable.c_str());
    const int16_t answer = RunSingleMover(*d, r.z, r.variables);
    if (answer != 1) return answer;
    r.y.Assign(d->Second());
    r.x.Assign(d->Third());
    return 1;
}

// Hands the range dialog's lists back: the slots, the remaining variables (without pages) and
// the categories.
int16_t RunRange(RangeVariablesDialog& d, scene::DataItemList* const slots[3], scene::DataItemList* variables,
                 scene::DataItemList& categories, scene::DataItemList& otherCategories) {
    d.Run();
    if (d.Result() != 1) return d.Result();
    // A null slot is skipped, which lets dialogs with one, two or three targets share this code.
    // With slots {first, second, null}, slots 0 and 1 are copied and slot 2 is not read.
    for (int16_t s = 0; s < 3; ++s)
        if (slots[s]) slots[s]->Assign(d.Slot(s));
    // Null means that the request's own variable list must stay as it is.
    if (variables) variables->Assign(d.Variables());
    categories.Assign(d.ChosenCategories());
    otherCategories.Assign(d.AvailableCategories());
    return 1;
}

int16_t RunType3Variables(scene::Type3VariablesDialogRequest& r, toolkit::WindowBase* parent) {
    // Passes only the first item of each target list, or null if the list is empty, whereas the
    // type 9 run below passes the whole lists.
    auto d = MakeType3VariablesDialog(parent, r.variables, r.first.At(0), r.second.At(0), r.categories,
                                      r.otherCategories, r.legendTitle, r.axisTitle);
    scene::DataItemList* slots[3] = {&r.first, &r.second, nullptr};
    return RunRange(*d, slots, &r.variables, r.categories, r.otherCategories);
}

int16_t RunType9Variables(scene::Type9VariablesDialogRequest& r, toolkit::WindowBase* parent) {
    auto d = MakeType9VariablesDialog(parent, r.variables, r.first, r.second, r.categories, r.otherCategories,
                                      r.legendTitle, r.axisTitle);
    scene::DataItemList* slots[3] = {&r.first, &r.second, nullptr};
    // The null keeps r.variables unchanged, even after an accepted run.
    return RunRange(*d, slots, nullptr, r.categories, r.otherCategories);
}

int16_t RunType25Variables(scene::Type25VariablesDialogRequest& r, toolkit::WindowBase* parent) {
    auto d = MakeType25VariablesDialog(parent, r.variables, r.layers[0], r.layers[1], r.layers[2], r.categories,
                                       r.otherCategories, r.legendTitle, r.axisTitle);
    scene::DataItemList* slots[3] = {&r.layers[0], &r.layers[1], &r.layers[2]};
    const int16_t answer = RunRange(*d, slots, nullptr, r.categories, r.otherCategories);
    // RunRange has already filled the three layers at this point, and each is now marked as
    // present. With any other answer the marks keep their old values, like the lists.
    if (answer == 1)
        for (bool& has : r.hasLayer) has = true;
    return answer;
}

int16_t RunBar3dVariables(scene::Bar3dVariablesRequest& r, toolkit::WindowBase* parent) {
    auto d = MakeBar3dVariablesDialog(parent, r.series, r.otherSeries, r.categories, r.otherCategories, r.text,
                                      r.seriesTitle, r.categoryTitle);
    // Only slot 0 is used. The series left over go back through the variables argument, so
    // r.series and r.otherSeries stay in step.
    scene::DataItemList* slots[3] = {&r.series, nullptr, nullptr};
    return RunRange(*d, slots, &r.otherSeries, r.categories, r.otherCategories);
}

}  // namespace

// Finds the request's actual type by trying the casts in turn; a pointer cast gives null on a
// mismatch, so the search just goes on. The first match wins, so a request class derived from
// another one listed here must be tested before its base. The answer is the dialog's result, and
// the request holds new lists only if that is 1.
int16_t RunVariableSelector(scene::DialogRequest& request, toolkit::WindowBase* parent) {
    if (auto* r = dynamic_cast<scene::VariableListDialogRequest*>(&request)) return RunVariableList(*r, parent);
    if (auto* r = dynamic_cast<scene::CategoryVariablesDialogRequest*>(&request))
        return RunCategoryVariables(*r, parent);
    if (auto* r = dynamic_cast<scene::Type24VariablesDialogRequest*>(&request)) return RunType24Variables(*r, parent);
    if (auto* r = dynamic_cast<scene::HistVariablesDialogRequest*>(&request)) return RunHistVariables(*r, parent);
    if (auto* r = dynamic_cast<scene::SmatrixVariablesDialogRequest*>(&request))
        return RunSmatrixVariables(*r, parent);
    if (auto* r = dynamic_cast<scene::ScatterVariablesDialogRequest*>(&request))
        return RunScatterVariables(*r, parent);
    if (auto* r = dynamic_cast<scene::Bar3dVariablesRequest*>(&request)) return RunBar3dVariables(*r, parent);
    if (auto* r = dynamic_cast<scene::Scatter3dVariablesRequest*>(&request))
        return RunScatter3dVariables(*r, parent);
    if (auto* r = dynamic_cast<scene::PairListDialogRequest*>(&request)) return RunPairList(*r, parent);
    if (auto* r = dynamic_cast<scene::Type3VariablesDialogRequest*>(&request)) return RunType3Variables(*r, parent);
    if (auto* r = dynamic_cast<scene::Type9VariablesDialogRequest*>(&request)) return RunType9Variables(*r, parent);
    if (auto* r = dynamic_cast<scene::Type25VariablesDialogRequest*>(&request))
        return RunType25Variables(*r, parent);
    // No type matched: no dialog was run and the request is unchanged. A new kind of selector
    // needs its own test above, or its requests end here.
    return -1;
}

}  // namespace dialogs
