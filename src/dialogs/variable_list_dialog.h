// Dialog 7147: one variable and at least two categories, each chosen from its available list.
// The category list can be reordered (901 move up, 902 move down).
#pragma once

#include <cstdint>
#include <memory>

#include "controls/dialog.h"
#include "dialogs/list_mover_internal.h"
#include "scene/data_source.h"

namespace dialogs {

class VariableListDialog : public controls::Dialog {
public:
    // Copies the items; a null or placeholder chosen item leaves the variable target empty.
    VariableListDialog(toolkit::WindowBase* parent, const scene::DataItemRec* chosen,
                       const scene::DataItemList& variables, const scene::DataItemList& chosenCategories,
                       const scene::DataItemList& categories);
    ~VariableListDialog() override;

    void OnCreate() override;
    void OnControl(toolkit::EventMessage& message) override;
    void OnDestroy() override;

    // Null when no variable is chosen.
    const scene::DataItemRec* FirstOfFirstList() const { return chosen_.At(0); }
    const scene::DataItemList& ChosenCategories() const { return chosenCategories_; }
    const scene::DataItemList& AvailableVariables() const { return variables_; }
    const scene::DataItemList& AvailableCategories() const { return categories_; }
    bool OkEnabled() const;
    // The movers while the dialog is open (null otherwise), for the tests.
    const ListMover* CategoryMover() const { return categoryMover_.get(); }

private:
    void UpdateOk();

    scene::DataItemList variables_, chosen_, categories_, chosenCategories_;
    std::unique_ptr<controls::ListBoxControl> variableBox_, chosenBox_, categoryBox_, chosenCategoryBox_;
    std::unique_ptr<controls::HostedControl> variableArrow_, categoryArrow_;
    std::unique_ptr<ListMover> variableMover_, categoryMover_;
};

}  // namespace dialogs
