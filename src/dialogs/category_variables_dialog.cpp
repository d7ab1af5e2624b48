// Dialog 7141.
#include "dialogs/category_variables_dialog.h"

#include <cstdio>

#include "platform/toolkit/resource_strings.h"

namespace dialogs {

namespace {
// Sorts data items into chosen series and chosen categories, each group having a source list, a
// chosen list and an arrow button. One ListMover per group does the moving, and OnControl routes
// messages to it by id range. A click in one group clears the selection of the other, and the kind
// buttons act on the selected series item. The movers work on lists and boxes that this dialog
// holds, so OnCreate builds the boxes and arrows first and OnDestroy drops the movers first.
constexpr int16_t kResourceId = 7141;
constexpr int16_t kInfo1 = 100, kInfo2 = 101;
// These ids follow the kinds 0, 1 and 2, and the code converts by adding or subtracting kBars: 111
// is kind 1. They must stay consecutive.
constexpr int16_t kBars = 110, kLines = 111, kAreas = 112;
// OnControl tests the range from kSeries to kSeriesArrow, so no other control may get an id in
// between. The same holds for the category ids.
constexpr int16_t kSeries = 120, kChosenSeries = 121, kSeriesArrow = 122;
constexpr int16_t kCategories = 130, kChosenCategories = 131, kCategoryArrow = 132;
// The kind names: bars, lines, areas.
constexpr int32_t kKindNameIds[3] = {7021, 7022, 7023};
}  // namespace

CategoryVariablesDialog::CategoryVariablesDialog(toolkit::WindowBase* parent, const scene::DataItemList& chosenSeries,
                                                 const scene::DataItemList& series,
                                                 const scene::DataItemList& chosenCategories,
                                                 const scene::DataItemList& categories, const char* text1,
                                                 const char* text2)
    : Dialog(kResourceId, 1, parent), text1_(text1 ? text1 : ""), text2_(text2 ? text2 : "") {
    chosenSeries_.Assign(chosenSeries);
    series_.Assign(series);
    chosenCategories_.Assign(chosenCategories);
    categories_.Assign(categories);
    // The names are kept in member buffers because OnCreate hands the series mover pointers to
    // them. snprintf cuts a name that is too long and still terminates it.
    for (int k = 0; k < 3; ++k)
        std::snprintf(kindNames_[k], sizeof kindNames_[k], "%s", toolkit::ResStringText(kKindNameIds[k]).c_str());
}

CategoryVariablesDialog::~CategoryVariablesDialog() = default;

void CategoryVariablesDialog::OnCreate() {
    seriesBox_ = std::make_unique<controls::ListBoxControl>(this, kSeries);
    chosenSeriesBox_ = std::make_unique<controls::ListBoxControl>(this, kChosenSeries);
    categoryBox_ = std::make_unique<controls::ListBoxControl>(this, kCategories);
    chosenCategoryBox_ = std::make_unique<controls::ListBoxControl>(this, kChosenCategories);
    seriesArrow_ = std::make_unique<controls::HostedControl>(this, kSeriesArrow);
    categoryArrow_ = std::make_unique<controls::HostedControl>(this, kCategoryArrow);
    info1_ = std::make_unique<controls::Control>(this, kInfo1);
    info2_ = std::make_unique<controls::Control>(this, kInfo2);
    // The two info controls are left out of the test, so a problem with them does not abort the
    // dialog.
    const bool made = seriesBox_->IsMade() && chosenSeriesBox_->IsMade() && categoryBox_->IsMade() &&
                      chosenCategoryBox_->IsMade() && seriesArrow_->IsMade() && categoryArrow_->IsMade();
    if (!made) {
        Abort();
        return;
    }
    seriesMover_ = std::make_unique<ListMover>(&series_, seriesBox_.get(), kMoverShowKinds, kindNames_[0],
                                               kindNames_[1], kindNames_[2]);
    seriesMover_->AddTarget(&chosenSeries_, chosenSeriesBox_.get(), seriesArrow_.get(), 0);
    categoryMover_ = std::make_unique<ListMover>(&categories_, categoryBox_.get(), 0);
    categoryMover_->AddTarget(&chosenCategories_, chosenCategoryBox_.get(), categoryArrow_.get(), 0);
    seriesMover_->Reset(1);
    categoryMover_->Reset(0);
    info1_->SetText(text1_);
    info2_->SetText(text2_);
    ShowKind();
    EnableControl(controls::kIdOk, OkEnabled() ? 1 : 0);
}

void CategoryVariablesDialog::OnControl(toolkit::EventMessage& message) {
    // There are no movers when OnCreate has aborted or OnDestroy has run; a message arriving then
    // is ignored.
    if (!seriesMover_) return;
    const int16_t id = message.Id();
    if (id >= kSeries && id <= kSeriesArrow) {
        // The move up and move down commands carry no hint of the group, so the group touched last
        // decides which mover gets them.
        categoriesTouchedLast_ = false;
        categoryMover_->ClearSelections();
        seriesMover_->OnControl(message);
        ShowKind();
    } else if (id >= kCategories && id <= kCategoryArrow) {
        categoriesTouchedLast_ = true;
        // Without a selected series item, ShowKind below unchecks and disables the three kind
        // buttons.
        seriesMover_->ClearSelections();
        categoryMover_->OnControl(message);
        ShowKind();
    } else if (id == kMoveUpCommand || id == kMoveDownCommand) {
        (categoriesTouchedLast_ ? categoryMover_ : seriesMover_)->OnControl(message);
    } else if (id >= kBars && id <= kAreas) {
        SetKind(static_cast<int16_t>(id - kBars));
    }
    // A message may have moved items between the lists, so the OK state is worked out again after
    // every branch.
    EnableControl(controls::kIdOk, OkEnabled() ? 1 : 0);
}

bool CategoryVariablesDialog::OkEnabled() const {
    // One series with one category is not enough; a second category enables OK.
    return chosenSeries_.Count() >= 1 && chosenCategories_.Count() >= 2;
}

scene::DataItemRec* CategoryVariablesDialog::SelectedSeries(controls::ListBoxControl** box, int16_t* line) const {
    // A selection in the chosen list takes precedence over one in the source list. The line number
    // is used directly as the index into the matching data list, so box lines and list items must
    // stay in the same order.
    controls::ListBoxControl* b = chosenSeriesBox_->SelectedCount() > 0 ? chosenSeriesBox_.get() : seriesBox_.get();
    const scene::DataItemList& list = b == chosenSeriesBox_.get() ? chosenSeries_ : series_;
    const int16_t first = b->FirstSelected();
    // With nothing selected the result is null and neither output is written.
    if (first < 0) return nullptr;
    if (box) *box = b;
    if (line) *line = first;
    return list.At(first);
}

// An item whose kind is outside 0 to 2 leaves the buttons enabled but none checked.
void CategoryVariablesDialog::ShowKind() {
    const scene::DataItemRec* item = SelectedSeries(nullptr, nullptr);
    for (int16_t k = 0; k < 3; ++k) {
        EnableControl(static_cast<int16_t>(kBars + k), item ? 1 : 0);
        CheckControl(static_cast<int16_t>(kBars + k), item && item->kind == k ? 1 : 0);
    }
}

void CategoryVariablesDialog::SetKind(int16_t kind) {
    controls::ListBoxControl* box = nullptr;
    int16_t line = -1;
    scene::DataItemRec* item = SelectedSeries(&box, &line);
    if (!item || item->kind == kind) return;
    // The kind must change before ItemText is called below, so that the new line is built from the
    // new kind.
    item->kind = kind;
    // Delete comes before insert: inserting first at this line would push the old text down one
    // place, and the delete would then remove the new text.
    box->DeleteItem(line);
    box->InsertItem(seriesMover_->ItemText(*item), line);
    // ShowKind looks for a selected line, so the replacement must be selected again before it
    // runs.
    box->SetSelection(line, 1);
    ShowKind();
}

void CategoryVariablesDialog::OnDestroy() {
    // The movers were given raw pointers to the boxes and arrows released below, so they go first.
    seriesMover_.reset();
    categoryMover_.reset();
    seriesArrow_.reset();
    categoryArrow_.reset();
    info1_.reset();
    info2_.reset();
    seriesBox_.reset();
    chosenSeriesBox_.reset();
    categoryBox_.reset();
    chosenCategoryBox_.reset();
}

}  // namespace dialogs
