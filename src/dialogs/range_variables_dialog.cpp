// Dialogs 7148, 7149 and 7142.
#include "dialogs/range_variables_dialog.h"

#include "platform/toolkit/resource_strings.h"

namespace dialogs {

namespace {
// Runs four variants of one dialog that moves variables into slots and categories into a chosen
// list. A Make function picks a layout and packs the caller's slots, the constructor fills the
// dialog's own lists, and OnCreate builds the controls and ties them to the lists. Without pages
// one ListMover serves the slots, with pages a MultiListMover does, and a second ListMover handles
// the categories. OnControl passes messages to these movers by id range and then works out again
// whether OK is allowed. The movers hold plain pointers to the lists and controls, so they are
// destroyed first.
constexpr int16_t kVariables = 110;
// Slot s uses entry s of both arrays, so slot 1 has box 113 and arrow 114.
constexpr int16_t kSlotBoxes[3] = {111, 113, 115}, kSlotArrows[3] = {112, 114, 116};
// OnControl takes ids 110 to 119 as the variables side and 120 to 122 as the categories side. A
// new control id must fall in the right range or its messages go to the wrong mover.
constexpr int16_t kNextPage = 117, kPrevPage = 118, kPageText = 119;
constexpr int16_t kCategories = 120, kChosenCategories = 121, kCategoryArrow = 122;

// The fields are resource, text fields, slot count, paged and slot limit. The limit is read only
// when paged is false, so its value has no effect in the two paged layouts.
constexpr RangeVariablesLayout kType3{7148, {102, 101, 0}, 2, false, 1};
constexpr RangeVariablesLayout kType9{7149, {102, 101, 0}, 2, true, 1};
constexpr RangeVariablesLayout kType25{7142, {100, 101, 0}, 3, true, 1};
constexpr RangeVariablesLayout kBar3d{7139, {100, 101, 102}, 1, false, 0};

// The placeholder is recognised by its address, not by its contents, so a copy of it would count
// as a real item.
bool IsItem(const scene::DataItemRec* item) { return item && item != scene::DataItemPlaceholder(); }
}  // namespace

RangeVariablesDialog::RangeVariablesDialog(const RangeVariablesLayout& layout, toolkit::WindowBase* parent,
                                           const scene::DataItemList& variables,
                                           const scene::DataItemList* const slots[3],
                                           const scene::DataItemList& chosenCategories,
                                           const scene::DataItemList& categories, const char* text1,
                                           const char* text2, const char* text3)
    : Dialog(layout.resourceId, 1, parent),
      layout_(layout),
      texts_{text1 ? text1 : "", text2 ? text2 : "", text3 ? text3 : ""} {
    variables_.Assign(variables);
    chosenCategories_.Assign(chosenCategories);
    categories_.Assign(categories);
    // Slots past slotCount are not read, and a null entry leaves its slot empty.
    for (int16_t s = 0; s < layout_.slotCount; ++s) {
        if (!slots[s]) continue;
        if (!layout_.paged) {
            // A limit of 0 takes over the whole list. With any other limit only the first item is
            // copied, and a placeholder there leaves the slot empty.
            if (layout_.slotLimit == 0)
                slots_[s].Assign(*slots[s]);
            else if (IsItem(slots[s]->At(0)))
                slots_[s].Append(new scene::DataItemRec(*slots[s]->At(0)));
            continue;
        }
        // The pages point at copies the dialog keeps in one list.
        for (int32_t p = 0; p < slots[s]->Count(); ++p) {
            scene::DataItemRec* item = slots[s]->At(p);
            if (IsItem(item)) {
                auto* copy = new scene::DataItemRec(*item);
                if (!pageItems_.Append(copy)) continue;
                InsertItemAt(slots_[s], slots_[s].Count(), copy);
            } else {
                // An empty place is kept as a placeholder so that the same index means the same
                // page in each slot. With slot lists {A, B} and {C, placeholder}, page one holds A
                // and C, and page two holds B and an empty slot.
                InsertItemAt(slots_[s], slots_[s].Count(), scene::DataItemPlaceholder());
            }
        }
    }
}

RangeVariablesDialog::~RangeVariablesDialog() {
    // The movers go before the lists they point into.
    variableMover_.reset();
    pages_.reset();
    categoryMover_.reset();
    // Page entries belong to `variables_` and `pageItems_`.
    if (layout_.paged)
        for (scene::DataItemList& slot : slots_) slot.ForEach(nullptr);
}

void RangeVariablesDialog::OnCreate() {
    variableBox_ = std::make_unique<controls::ListBoxControl>(this, kVariables);
    categoryBox_ = std::make_unique<controls::ListBoxControl>(this, kCategories);
    chosenCategoryBox_ = std::make_unique<controls::ListBoxControl>(this, kChosenCategories);
    categoryArrow_ = std::make_unique<controls::HostedControl>(this, kCategoryArrow);
    bool made = variableBox_->IsMade() && categoryBox_->IsMade() && chosenCategoryBox_->IsMade() &&
                categoryArrow_->IsMade();
    for (int16_t s = 0; s < layout_.slotCount; ++s) {
        slotBoxes_[s] = std::make_unique<controls::ListBoxControl>(this, kSlotBoxes[s]);
        slotArrows_[s] = std::make_unique<controls::HostedControl>(this, kSlotArrows[s]);
        // One control that could not be made clears the flag for good, and the dialog then aborts
        // before a mover is given its pointer.
        made = made && slotBoxes_[s]->IsMade() && slotArrows_[s]->IsMade();
    }
    if (layout_.paged) {
        prev_ = std::make_unique<controls::Control>(this, kPrevPage);
        next_ = std::make_unique<controls::Control>(this, kNextPage);
        pageText_ = std::make_unique<controls::Control>(this, kPageText);
        made = made && prev_->IsMade() && next_->IsMade() && pageText_->IsMade();
    }
    if (!made) {
        Abort();
        return;
    }
    // Exactly one of pages_ and variableMover_ is set from here on. The other methods test these
    // pointers to tell the two kinds of dialog apart.
    if (layout_.paged) {
        const std::string format = toolkit::ResStringText(kPageFormatText);
        pages_ = std::make_unique<MultiListMover>(&variables_, variableBox_.get(), prev_.get(), next_.get(),
                                                  pageText_.get(), format.c_str(), kMoverCopy);
        // The first two slots are required.
        for (int16_t s = 0; s < layout_.slotCount; ++s)
            pages_->AddTarget(&slots_[s], slotBoxes_[s].get(), slotArrows_[s].get(), s < 2 ? 1 : 0);
    } else {
        variableMover_ = std::make_unique<ListMover>(&variables_, variableBox_.get(), 0);
        for (int16_t s = 0; s < layout_.slotCount; ++s)
            variableMover_->AddTarget(&slots_[s], slotBoxes_[s].get(), slotArrows_[s].get(), layout_.slotLimit);
    }
    categoryMover_ = std::make_unique<ListMover>(&categories_, categoryBox_.get(), 0);
    categoryMover_->AddTarget(&chosenCategories_, chosenCategoryBox_.get(), categoryArrow_.get(), 0);
    if (pages_)
        pages_->Start(1);
    else
        variableMover_->Reset(1);
    categoryMover_->Reset(1);
    // Stops at the first 0 or after three fields. With {102, 101, 0}, the first text goes to field
    // 102, the second to 101, and the third is not shown.
    for (int16_t k = 0; k < 3 && layout_.infoFields[k]; ++k) {
        controls::Control field(this, layout_.infoFields[k]);
        field.SetText(texts_[k]);
    }
    EnableControl(controls::kIdOk, OkEnabled() ? 1 : 0);
}

void RangeVariablesDialog::OnControl(toolkit::EventMessage& message) {
    // Without either mover the dialog is not fully built or is already torn down, and there is
    // nothing to pass a message to.
    if (!variableMover_ && !pages_) return;
    const int16_t id = message.Id();
    if (id >= kVariables && id <= kPageText) {
        categoriesTouchedLast_ = false;
        if (pages_)
            pages_->OnControl(message);
        else
            variableMover_->OnControl(message);
    } else if (id >= kCategories && id <= kCategoryArrow) {
        // Remembered because the move commands do not say which list they are meant for.
        categoriesTouchedLast_ = true;
        categoryMover_->OnControl(message);
    } else if (id == kMoveUpCommand || id == kMoveDownCommand) {
        // The category list, when it was touched last, or a series list without a limit.
        if (categoriesTouchedLast_)
            categoryMover_->OnControl(message);
        else if (variableMover_ && layout_.slotLimit == 0)
            variableMover_->OnControl(message);
    }
    // A message may have moved items, so the OK button is set again from the lists.
    EnableControl(controls::kIdOk, OkEnabled() ? 1 : 0);
}

// At least two chosen categories are needed in each layout. With pages there must also be a page,
// not all may be empty, and the required slots must be filled. Without pages each slot in use
// needs an item, so the two-slot dialog keeps OK off while only one is filled.
bool RangeVariablesDialog::OkEnabled() const {
    if (chosenCategories_.Count() < 2) return false;
    if (pages_) return pages_->PageCount() >= 1 && !pages_->AllEmpty() && pages_->RequiredFilled();
    for (int16_t s = 0; s < layout_.slotCount; ++s)
        if (slots_[s].IsEmpty()) return false;
    return true;
}

void RangeVariablesDialog::OnOk() {
    if (pages_) {
        // An empty page is deleted and the duplicate test skipped. A duplicate page keeps the
        // dialog open.
        if (pages_->AllEmpty())
            pages_->DeletePage();
        else if (pages_->IsDuplicatePage(1))
            return;
    }
    EndDialog(1);
}

// Movers go first because they point at the controls released below. The item lists are not reset
// here, so the accessors can still be used after the dialog closes and until it is destroyed.
void RangeVariablesDialog::OnDestroy() {
    variableMover_.reset();
    pages_.reset();
    categoryMover_.reset();
    for (auto& arrow : slotArrows_) arrow.reset();
    for (auto& box : slotBoxes_) box.reset();
    categoryArrow_.reset();
    prev_.reset();
    next_.reset();
    pageText_.reset();
    variableBox_.reset();
    categoryBox_.reset();
    chosenCategoryBox_.reset();
}

std::unique_ptr<RangeVariablesDialog> MakeType3VariablesDialog(toolkit::WindowBase* parent,
                                                               const scene::DataItemList& variables,
                                                               const scene::DataItemRec* first,
                                                               const scene::DataItemRec* second,
                                                               const scene::DataItemList& chosenCategories,
                                                               const scene::DataItemList& categories,
                                                               const char* text102, const char* text101) {
    // The single items are wrapped in lists to suit the common constructor. It makes its own copy
    // of each item, so the dialog keeps no pointer into these locals.
    scene::DataItemList one, two;
    if (IsItem(first)) one.Append(new scene::DataItemRec(*first));
    if (IsItem(second)) two.Append(new scene::DataItemRec(*second));
    const scene::DataItemList* slots[3] = {&one, &two, nullptr};
    return std::make_unique<RangeVariablesDialog>(kType3, parent, variables, slots, chosenCategories, categories,
                                                  text102, text101);
}

std::unique_ptr<RangeVariablesDialog> MakeType9VariablesDialog(toolkit::WindowBase* parent,
                                                               const scene::DataItemList& variables,
                                                               const scene::DataItemList& slot1,
                                                               const scene::DataItemList& slot2,
                                                               const scene::DataItemList& chosenCategories,
                                                               const scene::DataItemList& categories,
                                                               const char* text102, const char* text101) {
    // Both lists must be in page order, since entry p of each goes onto the same page.
    const scene::DataItemList* slots[3] = {&slot1, &slot2, nullptr};
    return std::make_unique<RangeVariablesDialog>(kType9, parent, variables, slots, chosenCategories, categories,
                                                  text102, text101);
}

std::unique_ptr<RangeVariablesDialog> MakeBar3dVariablesDialog(toolkit::WindowBase* parent,
                                                               const scene::DataItemList& chosenSeries,
                                                               const scene::DataItemList& series,
                                                               const scene::DataItemList& chosenCategories,
                                                               const scene::DataItemList& categories,
                                                               const char* text1, const char* text2,
                                                               const char* text3) {
    // The chosen series fill the only slot, and the other series become the list to choose from.
    const scene::DataItemList* slots[3] = {&chosenSeries, nullptr, nullptr};
    return std::make_unique<RangeVariablesDialog>(kBar3d, parent, series, slots, chosenCategories, categories, text1,
                                                  text2, text3);
}

std::unique_ptr<RangeVariablesDialog> MakeType25VariablesDialog(
    toolkit::WindowBase* parent, const scene::DataItemList& variables, const scene::DataItemList& slot1,
    const scene::DataItemList& slot2, const scene::DataItemList& slot3, const scene::DataItemList& chosenCategories,
    const scene::DataItemList& categories, const char* text1, const char* text2) {
    // All three slots are paged. A page without a third variable needs a placeholder in slot3, or
    // the later entries move up to earlier pages.
    const scene::DataItemList* slots[3] = {&slot1, &slot2, &slot3};
    return std::make_unique<RangeVariablesDialog>(kType25, parent, variables, slots, chosenCategories, categories,
                                                  text1, text2);
}

}  // namespace dialogs
