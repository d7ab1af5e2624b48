// Dialog 7147.
#include "dialogs/variable_list_dialog.h"

namespace dialogs {

namespace {
constexpr int16_t kResourceId = 7147;
constexpr int16_t kVariables = 100, kChosen = 101, kVariableArrow = 102;
constexpr int16_t kCategories = 110, kChosenCategories = 111, kCategoryArrow = 112;

bool IsVariableControl(int16_t id) { return id >= kVariables && id <= kVariableArrow; }
// The two move commands belong here because only the category list can be reordered.
bool IsCategoryControl(int16_t id) {
    return (id >= kCategories && id <= kCategoryArrow) || id == kMoveUpCommand || id == kMoveDownCommand;
}
}  // namespace

VariableListDialog::VariableListDialog(toolkit::WindowBase* parent, const scene::DataItemRec* chosen,
                                       const scene::DataItemList& variables,
                                       const scene::DataItemList& chosenCategories,
                                       const scene::DataItemList& categories)
    : Dialog(kResourceId, 1, parent) {
    variables_.Assign(variables);
    chosenCategories_.Assign(chosenCategories);
    categories_.Assign(categories);
    // The chosen item is copied like the lists, so the dialog does not depend on the caller's item
    // afterwards. The list starts with at most one entry.
    if (chosen && chosen != scene::DataItemPlaceholder()) chosen_.Append(new scene::DataItemRec(*chosen));
}

// Members are destroyed in reverse order of declaration: movers, then arrows, boxes and lists. The
// movers are thus gone before the objects they point to, so the order of the fields in the class
// matters.
VariableListDialog::~VariableListDialog() = default;

void VariableListDialog::OnCreate() {
    variableBox_ = std::make_unique<controls::ListBoxControl>(this, kVariables);
    chosenBox_ = std::make_unique<controls::ListBoxControl>(this, kChosen);
    categoryBox_ = std::make_unique<controls::ListBoxControl>(this, kCategories);
    chosenCategoryBox_ = std::make_unique<controls::ListBoxControl>(this, kChosenCategories);
    variableArrow_ = std::make_unique<controls::HostedControl>(this, kVariableArrow);
    categoryArrow_ = std::make_unique<controls::HostedControl>(this, kCategoryArrow);
    const bool made = variableBox_->IsMade() && chosenBox_->IsMade() && categoryBox_->IsMade() &&
                      chosenCategoryBox_->IsMade() && variableArrow_->IsMade() && categoryArrow_->IsMade();
    // Leaves before any mover exists, and OnControl does nothing while variableMover_ is null.
    if (!made) {
        Abort();
        return;
    }
    // The movers get plain pointers to the lists, boxes and arrows, so those have to be made first
    // and outlive them.
    variableMover_ = std::make_unique<ListMover>(&variables_, variableBox_.get(), 0);
    variableMover_->AddTarget(&chosen_, chosenBox_.get(), variableArrow_.get(), 1);
    categoryMover_ = std::make_unique<ListMover>(&categories_, categoryBox_.get(), 0);
    categoryMover_->AddTarget(&chosenCategories_, chosenCategoryBox_.get(), categoryArrow_.get(), 0);
    variableMover_->Reset(1);
    categoryMover_->Reset(0);
    UpdateOk();
}

void VariableListDialog::OnControl(toolkit::EventMessage& message) {
    if (!variableMover_) return;
    const int16_t id = message.Id();
    // Only one mover has a selection at a time.
    if (IsVariableControl(id)) {
        // The other mover's selection is cleared before the message is handled.
        categoryMover_->ClearSelections();
        variableMover_->OnControl(message);
    } else if (IsCategoryControl(id)) {
        variableMover_->ClearSelections();
        categoryMover_->OnControl(message);
    }
    // A message may have moved an item, so the OK button is judged again after each one.
    UpdateOk();
}

// Counts the lists and not the boxes, so the answer also holds when the dialog is closed. One
// variable with two categories is enough; one with a single category is not.
bool VariableListDialog::OkEnabled() const { return chosen_.Count() == 1 && chosenCategories_.Count() >= 2; }

void VariableListDialog::UpdateOk() { EnableControl(controls::kIdOk, OkEnabled() ? 1 : 0); }

// The movers go first because they point to the arrows and boxes. The item lists are kept, since
// callers read them after the dialog has closed.
void VariableListDialog::OnDestroy() {
    variableMover_.reset();
    categoryMover_.reset();
    variableArrow_.reset();
    categoryArrow_.reset();
    variableBox_.reset();
    chosenBox_.reset();
    categoryBox_.reset();
    chosenCategoryBox_.reset();
}

}  // namespace dialogs
