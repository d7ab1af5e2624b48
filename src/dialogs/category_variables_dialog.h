// Dialog 7141: the series (each with its kind: bars, lines or areas) and at least two
// categories of a category chart. Lines of the series lists read "name:kind". The dialog works
// on its own copies of the items; move up and move down (901, 902) reach the mover touched last.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "controls/control.h"
#include "controls/dialog.h"
#include "dialogs/list_mover_internal.h"
#include "scene/data_source.h"

namespace dialogs {

class CategoryVariablesDialog : public controls::Dialog {
public:
    CategoryVariablesDialog(toolkit::WindowBase* parent, const scene::DataItemList& chosenSeries,
                            const scene::DataItemList& series, const scene::DataItemList& chosenCategories,
                            const scene::DataItemList& categories, const char* text1, const char* text2);
    ~CategoryVariablesDialog() override;

    void OnCreate() override;
    void OnControl(toolkit::EventMessage& message) override;
    void OnDestroy() override;

    // The chosen series with the kinds the user set, and the other lists.
    const scene::DataItemList& ChosenSeries() const { return chosenSeries_; }
    const scene::DataItemList& AvailableSeries() const { return series_; }
    const scene::DataItemList& ChosenCategories() const { return chosenCategories_; }
    const scene::DataItemList& AvailableCategories() const { return categories_; }
    bool OkEnabled() const;

private:
    scene::DataItemRec* SelectedSeries(controls::ListBoxControl** box, int16_t* line) const;
    void ShowKind();
    void SetKind(int16_t kind);

    scene::DataItemList chosenSeries_, series_, chosenCategories_, categories_;
    std::string text1_, text2_;
    char kindNames_[3][ListMover::kKindLabelField] = {};
    std::unique_ptr<controls::ListBoxControl> seriesBox_, chosenSeriesBox_, categoryBox_, chosenCategoryBox_;
    std::unique_ptr<controls::HostedControl> seriesArrow_, categoryArrow_;
    std::unique_ptr<controls::Control> info1_, info2_;
    std::unique_ptr<ListMover> seriesMover_, categoryMover_;
    bool categoriesTouchedLast_ = false;
};

}  // namespace dialogs
