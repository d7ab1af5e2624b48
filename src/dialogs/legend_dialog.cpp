// The legend dialog.
#include "dialogs/legend_dialog.h"

#include <cstring>
#include <new>

#include "platform/toolkit/mdi_manager.h"
#include "platform/toolkit/resource_strings.h"
#include "scene/dialog_records.h"

namespace dialogs {

namespace {

constexpr int16_t kShownBox = 100, kTitleLabel = 110, kTitleField = 111, kJustifyLabel = 112, kJustifyList = 113;
constexpr int16_t kItemsLabel = 120, kItemList = 121, kFirstLabel = 122, kFirstField = 123, kSecondLabel = 124,
                  kSecondField = 125, kStoreButton = 126;
constexpr int16_t kUnnamedItemText = 7044;
constexpr int16_t kUnstoredEditQuestion = 7158;

}  // namespace

std::string NamePairDisplayText(const model::NamePairRec& pair) {
    // One non-empty name is enough for the joined form, so "A" with an empty second name gives "A
    // " with the space kept.
    if (pair.first[0] || pair.second[0]) return std::string(pair.first) + " " + pair.second;
    char text[20];
    toolkit::GetResStr(kUnnamedItemText, text, sizeof text);
    return text;
}

// A failed copy is only recorded in copyFailed_, since a constructor cannot return a result;
// OnCreate then aborts the dialog. The base class is chosen from the caller's list, before the
// copies exist.
LegendDialog::LegendDialog(toolkit::WindowBase* parent, int16_t shown, model::LegendNameList& items,
                           char* titleBuffer, int16_t justify)
    : Dialog(items.IsEmpty() ? kLegendEmptyResource : kLegendResource, 1, parent),
      shown_(shown),
      titleBuffer_(titleBuffer),
      justify_(justify) {
    // The copies cut each name to 20 characters.
    model::LegendNameListIter it(items);
    model::LegendNameListIter to(items_);
    for (model::NamePairRec* pair = it.First(); pair; pair = it.Next()) {
        model::NamePairRec* copy = new model::NamePairRec(pair->first, pair->second);
        // Moving to the end before each insertion appends the copy, so the copies keep the
        // caller's order.
        to.Last();
        if (!copy || to.InsertAfter(copy) != util::kListDone) {
            // The list did not take the copy, so it still belongs to this function and must be
            // freed here.
            delete copy;
            copyFailed_ = 1;
            return;
        }
    }
}

// The copied items die with the dialog, so a caller must finish with the list from Items() before
// destroying it.
LegendDialog::~LegendDialog() {
    DeleteControls();
    scene::FreeRecords(items_);
}

// Called from both OnDestroy and the destructor; resetting a pointer that is already empty does
// nothing, so the second call is harmless.
void LegendDialog::DeleteControls() {
    titleField_.reset();
    firstField_.reset();
    secondField_.reset();
    justifyList_.reset();
    itemList_.reset();
}

void LegendDialog::OnCreate() {
    if (copyFailed_) return Abort();
    titleField_.reset(new (std::nothrow) controls::EditField(this, kTitleField, kLegendTitleMax, 0));
    justifyList_.reset(new (std::nothrow) controls::FixedChoiceCombo7010(this, kJustifyList, justify_));
    if (!titleField_ || !titleField_->IsMade() || !justifyList_ || !justifyList_->IsMade()) return Abort();
    // Without items these three pointers stay null, and HasItemControls uses the list pointer to
    // keep the other methods away from them.
    if (!items_.IsEmpty()) {
        firstField_.reset(new (std::nothrow) controls::EditField(this, kFirstField, model::NamePairRec::kNameLength, 0));
        secondField_.reset(new (std::nothrow)
                               controls::EditField(this, kSecondField, model::NamePairRec::kNameLength, 0));
        itemList_.reset(new (std::nothrow) controls::ListBoxControl(this, kItemList));
        if (!firstField_ || !firstField_->IsMade() || !secondField_ || !secondField_->IsMade() || !itemList_ ||
            !itemList_->IsMade())
            return Abort();
        model::LegendNameListIter it(items_);
        // Lines are added in list order, so a line number is also the item's index in items_.
        // ShowSelectedItem and StoreEditedItem depend on this.
        for (model::NamePairRec* pair = it.First(); pair; pair = it.Next()) itemList_->AddItem(NamePairDisplayText(*pair));
        itemList_->SetSelection(0, 1);
        ShowSelectedItem();
    }
    if (titleBuffer_) titleField_->SetText(titleBuffer_);
    CheckControl(kShownBox, shown_ ? 1 : 0);
    // This comes last because it reads the number of lines in the item list, which must already be
    // filled.
    EnableByShown();
}

void LegendDialog::EnableByShown() {
    const int16_t on = shown_ ? 1 : 0;
    for (int16_t id : {kTitleField, kTitleLabel, kJustifyList, kJustifyLabel}) EnableControl(id, on);
    if (!HasItemControls()) return;
    // The store button needs both a shown legend and an unstored edit. Hiding the legend leaves
    // itemEdited_ set, so the button comes back when the legend is shown again.
    EnableControl(kStoreButton, on && itemEdited_ ? 1 : 0);
    const int16_t items = on && itemList_->Count() > 0 ? 1 : 0;
    for (int16_t id : {kItemList, kFirstField, kSecondField, kItemsLabel, kFirstLabel, kSecondLabel})
        EnableControl(id, items);
}

void LegendDialog::ShowSelectedItem() {
    EnableControl(kStoreButton, 0);
    // Choosing another line discards typing that was not stored for the previous one.
    itemEdited_ = 0;
    const model::NamePairRec* pair = items_.At(itemList_->FirstSelected());
    firstField_->SetText(pair ? pair->first : "");
    secondField_->SetText(pair ? pair->second : "");
}

// Copies both fields into the dialog's own item, then rebuilds its line. The caller's list is not
// touched.
void LegendDialog::StoreEditedItem() {
    const int16_t line = itemList_->FirstSelected();
    model::NamePairRec* pair = items_.At(line);
    if (!pair) return;
    char first[model::NamePairRec::kNameField], second[model::NamePairRec::kNameField];
    // The size passed includes the terminating NUL, hence the name length plus one.
    firstField_->GetText(first, model::NamePairRec::kNameLength + 1);
    secondField_->GetText(second, model::NamePairRec::kNameLength + 1);
    *pair = model::NamePairRec(first, second);
    // Deleting and inserting at the same index keeps lines and items matched, and selecting the
    // line again lets further typing go to the same item.
    itemList_->DeleteItem(line);
    itemList_->InsertItem(NamePairDisplayText(*pair), line);
    itemList_->SetSelection(line, 1);
    EnableControl(kStoreButton, 0);
    itemEdited_ = 0;
}

void LegendDialog::OnControl(toolkit::EventMessage& message) {
    switch (message.Id()) {
    case kShownBox:
        // The dialog's own flag decides the state; the check box is then set to follow it.
        shown_ = shown_ ? 0 : 1;
        CheckControl(kShownBox, shown_);
        EnableByShown();
        return;
    case kJustifyList:
        justify_ = justifyList_->Value();
        return;
    case kItemList:
        if (HasItemControls()) ShowSelectedItem();
        return;
    case kFirstField:
    case kSecondField:
        // Only a text change counts as an edit; other notifications from the two fields leave the
        // button and the mark alone.
        if (!HasItemControls() || !message.IsTextChange()) return;
        EnableControl(kStoreButton, 1);
        itemEdited_ = 1;
        return;
    case kStoreButton:
        if (HasItemControls()) StoreEditedItem();
        return;
    default:
        return;
    }
}

void LegendDialog::OnOk() {
    // A non-zero answer keeps the dialog open so that the edit can still be stored. With zero the
    // dialog closes and the typed names are lost. The title is written to the caller's buffer only
    // after this point, so leaving by another way keeps the old title.
    if (itemEdited_ && toolkit::ManagerQuestion(kUnstoredEditQuestion, nullptr) != 0) return;
    // A caller without a buffer gets no title.
    if (titleBuffer_) titleField_->GetText(titleBuffer_, kLegendTitleMax + 1);
    EndDialog(1);
}

void LegendDialog::OnDestroy() { DeleteControls(); }

}  // namespace dialogs
