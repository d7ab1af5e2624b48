// The annotation dialogs.
#include "dialogs/annotations_dialog.h"

#include <cstring>
#include <new>
#include <string>

#include "platform/toolkit/mdi_manager.h"

namespace dialogs {

namespace {

// Runs two dialogs that edit a private copy of a list of annotations. AnnotationDialogBase owns
// the copy, the list box, the text, the justification and the flag, and it handles Add, Replace,
// Delete and OK; the derived classes supply the position controls through virtual steps. A control
// message first changes the pending values and the buttons, and only Add or Replace checks the
// position and writes those values into a record through FillItem and StorePosition. Line n of the
// list box has to stand for record n of items_, so each change is made to both. Control numbers
// from 120 up mean different controls in the two dialogs.
constexpr int16_t kItemList = 100, kAddButton = 101, kReplaceButton = 102, kDeleteButton = 103;
constexpr int16_t kTextField = 110, kJustifyList = 111, kFlagBox = 112;
// 7162
constexpr int16_t kMinText = 120, kMaxText = 121, kValueField = 122, kCategoryText = 123, kCategoryList = 124;
// 7161
constexpr int16_t kFirstLabel = 120, kFirstMinText = 121, kFirstMaxText = 122, kFirstField = 123,
                  kSecondLabel = 124, kSecondMinText = 125, kSecondMaxText = 126, kSecondField = 127;
// The length limit given to the edit fields for numbers.
constexpr int16_t kValueLimit = 20;
constexpr int16_t kCategoryTextMax = 24;
constexpr int16_t kUnshownCategory = 3;
constexpr int16_t kEmptyMessage = 7171, kOutsideQuestion = 7120, kUnstoredQuestion = 7157;
constexpr int16_t kAnswerYes = 6;

// Covers both ways a control can fail: the nothrow allocation gave null, or the object exists but
// its control was not made.
template <class T>
bool Made(const std::unique_ptr<T>& control) {
    return control && control->IsMade();
}

// True means that the position is not accepted. Any answer other than 6 lets a position outside
// the range through.
bool Refused() { return toolkit::ManagerQuestion(kOutsideQuestion, nullptr) == kAnswerYes; }

// Both ends belong to the range: with 0 to 10, the values 0 and 10 pass without a question.
bool Inside(float v, float low, float high) { return v >= low && v <= high; }

}  // namespace

// ---- the shared part

AnnotationDialogBase::AnnotationDialogBase(toolkit::WindowBase* parent, int16_t resourceId,
                                           scene::AnnotationDlgItemList& items, int16_t currentIndex)
    : Dialog(resourceId, 1, parent), currentIndex_(currentIndex) {
    // A constructor cannot report the failure, so it is only noted here and OnCreate aborts the
    // dialog.
    if (!scene::CopyRecords(items_, items)) copyFailed_ = 1;
}

// The position controls are not released here, because the derived part is already gone and the
// virtual call could not reach it. The derived destructors do that themselves.
AnnotationDialogBase::~AnnotationDialogBase() {
    DeleteControls();
    scene::FreeRecords(items_);
}

void AnnotationDialogBase::DeleteControls() {
    itemList_.reset();
    textField_.reset();
    justifyList_.reset();
}

void AnnotationDialogBase::OnCreate() {
    if (copyFailed_) return Abort();
    itemList_.reset(new (std::nothrow) controls::ListBoxControl(this, kItemList));
    textField_.reset(new (std::nothrow) controls::EditField(this, kTextField, kAnnotationTextMax, 0));
    justifyList_.reset(new (std::nothrow) controls::FixedChoiceCombo7010(this, kJustifyList, 0));
    // MakePositionControls comes last in the chain, so it runs only once the shared controls
    // exist. If any control is missing the dialog ends before one is used.
    if (!Made(itemList_) || !Made(textField_) || !Made(justifyList_) || !MakePositionControls()) return Abort();
    scene::AnnotationDlgItemIter it(items_);
    // Filling the list in record order sets up the match between line numbers and record numbers
    // on which Replace and Delete rely.
    for (scene::AnnotationDlgItemRec* item = it.First(); item; item = it.Next()) itemList_->AddItem(item->text);
    // An index outside the list (-1 when no annotation is current) selects nothing.
    const scene::AnnotationDlgItemRec* current = nullptr;
    if (currentIndex_ >= 0 && currentIndex_ < itemList_->Count()) {
        itemList_->SetSelection(currentIndex_, 1);
        current = items_.At(currentIndex_);
    }
    // Comes after the selection, because ShowItem enables Delete by the number of selected lines.
    ShowItem(current);
}

// Loads the record, or the defaults for null, into the controls and the pending members, and marks
// the state as unedited. Add and Replace stay off until UpdateButtons sees a change.
void AnnotationDialogBase::ShowItem(const scene::AnnotationDlgItemRec* item) {
    textField_->SetText(item ? item->text : "");
    justification_ = item ? item->justification : 0;
    flag_ = item ? item->frameShown : 0;
    justifyList_->SelectValue(justification_);
    CheckControl(kFlagBox, flag_ ? 1 : 0);
    ShowPosition(item);
    // The button states and itemEdited_ are set after the fields are filled, so that they replace
    // whatever UpdateButtons may have set if filling a field reports a change.
    EnableControl(kAddButton, 0);
    EnableControl(kReplaceButton, 0);
    EnableControl(kDeleteButton, itemList_->SelectedCount() > 0 ? 1 : 0);
    itemEdited_ = 0;
}

// Called after each change the user makes to the pending values. Everything depends on the text:
// without any, Add and Replace are off and the state counts as unedited, even if the position or
// the justification was changed.
void AnnotationDialogBase::UpdateButtons() {
    char text[kAnnotationTextMax + 1];
    textField_->GetText(text, sizeof text);
    const int16_t typed = text[0] ? 1 : 0;
    // With 20 items in the list Add stays off, but Replace still works on a selected line.
    EnableControl(kAddButton, typed && itemList_->Count() < kAnnotationMax ? 1 : 0);
    EnableControl(kReplaceButton, typed && itemList_->SelectedCount() > 0 ? 1 : 0);
    // While a change is pending the fields no longer show the selected item, so Delete is off
    // until ShowItem runs again.
    EnableControl(kDeleteButton, 0);
    itemEdited_ = typed;
}

// Writes the pending values into the record, whose text must have room for 21 bytes: 20 characters
// and the end mark. The record's index is left alone, so a replaced item keeps its number.
void AnnotationDialogBase::FillItem(scene::AnnotationDlgItemRec* item) const {
    textField_->GetText(item->text, kAnnotationTextMax + 1);
    item->justification = justification_;
    item->frameShown = flag_;
    StorePosition(item);
}

void AnnotationDialogBase::Add() {
    // The limit is tested here as well as in UpdateButtons, and before CheckPosition, so a full
    // list raises no question about the position.
    if (itemList_->Count() >= kAnnotationMax || !CheckPosition()) return;
    auto* item = new scene::AnnotationDlgItemRec;
    if (!item) return;
    item->index = -1;
    FillItem(item);
    scene::AnnotationDlgItemIter to(items_);
    // The new record goes behind the last one, just as AddItem puts its text on the last line.
    to.Last();
    // Until the insertion succeeds the record belongs to this method, which has to delete it on
    // failure. Afterwards it belongs to the list.
    if (to.InsertAfter(item) != util::kListDone) {
        delete item;
        return;
    }
    itemList_->AddItem(item->text);
    // Nothing is selected after an Add, so the fields go back to their defaults, ready for the
    // next item.
    itemList_->SelectAll(0);
    ShowItem(nullptr);
    textField_->SelectText();
}

void AnnotationDialogBase::Replace() {
    const int16_t line = itemList_->FirstSelected();
    scene::AnnotationDlgItemRec* item = items_.At(line);
    // Without a selected line there is no record to change. The check comes before FillItem, so a
    // refused position leaves the record untouched.
    if (!item || !CheckPosition()) return;
    FillItem(item);
    // The line is taken out and put back at the same place to show the new text. That loses its
    // selection, which is set again before ShowItem so that Delete is enabled.
    itemList_->DeleteItem(line);
    itemList_->InsertItem(item->text, line);
    itemList_->SetSelection(line, 1);
    ShowItem(item);
    textField_->SelectText();
}

void AnnotationDialogBase::Delete() {
    // The item of the first selected line, in both dialogs.
    const int16_t line = itemList_->FirstSelected();
    if (line < 0 || line >= items_.Count()) return;
    scene::AnnotationDlgItemIter it(items_, line);
    // Remove only unlinks the record and hands it back, so it is deleted here.
    delete it.Remove();
    itemList_->DeleteItem(line);
    itemList_->SelectAll(0);
    ShowItem(nullptr);
    textField_->SelectText();
}

void AnnotationDialogBase::OnControl(toolkit::EventMessage& message) {
    switch (message.Id()) {
    case kItemList: {
        const int16_t line = itemList_->FirstSelected();
        currentIndex_ = line;
        ShowItem(line >= 0 ? items_.At(line) : nullptr);
        return;
    }
    case kAddButton:
        return Add();
    case kReplaceButton:
        return Replace();
    case kDeleteButton:
        return Delete();
    case kTextField:
        if (message.IsTextChange()) UpdateButtons();
        return;
    case kJustifyList:
        // Choosing the same value again is not an edit and must not switch the buttons.
        if (justifyList_->Value() == justification_) return;
        justification_ = justifyList_->Value();
        return UpdateButtons();
    case kFlagBox:
        // The member holds the state and the box is set from it, so the two cannot drift apart.
        flag_ = flag_ ? 0 : 1;
        CheckControl(kFlagBox, flag_);
        return UpdateButtons();
    default:
        OnPositionControl(message);
        return;
    }
}

void AnnotationDialogBase::OnOk() {
    // The question comes up only while an edit is pending, and any answer except 0 keeps the
    // dialog open. Nothing pending is stored on the way out: Items() holds only what Add, Replace
    // and Delete did.
    if (itemEdited_ && toolkit::ManagerQuestion(kUnstoredQuestion, nullptr) != 0) return;
    EndDialog(1);
}

// The object is still complete here, so the virtual call reaches the derived class. The
// destructors repeat the release, which does nothing on pointers that are already empty.
void AnnotationDialogBase::OnDestroy() {
    DeleteControls();
    DeletePositionControls();
}

// ---- at a category and a value

AnnotationsDialog::AnnotationsDialog(toolkit::WindowBase* parent, scene::AnnotationDlgItemList& items,
                                     int16_t currentIndex, const scene::DataItemList& categories, float minimum,
                                     float maximum)
    : AnnotationDialogBase(parent, kAnnotationsResource, items, currentIndex), minimum_(minimum), maximum_(maximum) {
    categories_.Assign(categories);
}

AnnotationsDialog::~AnnotationsDialog() { DeletePositionControls(); }

bool AnnotationsDialog::MakePositionControls() {
    categoryList_.reset(new (std::nothrow) controls::ListBoxControl(this, kCategoryList));
    categoryText_.reset(new (std::nothrow) controls::Control(this, kCategoryText));
    minText_.reset(new (std::nothrow) controls::NumberField(this, kMinText));
    maxText_.reset(new (std::nothrow) controls::NumberField(this, kMaxText));
    valueField_.reset(new (std::nothrow) controls::EditField(this, kValueField, kValueLimit, 0));
    if (!Made(categoryList_) || !Made(categoryText_) || !Made(minText_) || !Made(maxText_) || !Made(valueField_))
        return false;
    // Line k is category k, so currentCategory_ serves both as the selected line and as the index
    // into categories_.
    for (int32_t k = 0; k < categories_.Count(); ++k) categoryList_->AddItem(categories_.At(k)->name);
    minText_->SetFloat(minimum_);
    maxText_->SetFloat(maximum_);
    return true;
}

void AnnotationsDialog::DeletePositionControls() {
    categoryList_.reset();
    categoryText_.reset();
    minText_.reset();
    maxText_.reset();
    valueField_.reset();
}

void AnnotationsDialog::ShowCategoryLine() {
    const scene::DataItemRec* category = categories_.At(currentCategory_);
    // Cuts the name to its first 24 characters. With no categories the line is empty.
    categoryText_->SetText(category ? std::string(category->name).substr(0, kCategoryTextMax) : std::string());
}

void AnnotationsDialog::ShowPosition(const scene::AnnotationDlgItemRec* item) {
    value_ = item ? item->y : minimum_;
    valueField_->SetFloat(value_);
    // Category 0 stands when there is no item or when its id is not among the categories. Should
    // two categories share the id, the last one wins.
    currentCategory_ = 0;
    for (int32_t k = 0; item && k < categories_.Count(); ++k)
        if (categories_.At(k)->id == item->category) currentCategory_ = static_cast<int16_t>(k);
    categoryList_->SelectAll(0);
    if (categories_.Count() > 0) categoryList_->SetSelection(currentCategory_, 1);
    ShowCategoryLine();
}

// An empty field is turned down with a message and no choice. Otherwise a value in range at a
// shown category passes silently, and anything else passes unless the user refuses. With a range
// of 0 to 10, a value of 12 brings the question.
bool AnnotationsDialog::CheckPosition() {
    if (valueField_->IsEmpty(1)) {
        toolkit::ManagerMessageBox(kEmptyMessage, 0, nullptr);
        return false;
    }
    const scene::DataItemRec* category = categories_.At(currentCategory_);
    const bool unshown = category && category->kind == kUnshownCategory;
    if ((Inside(value_, minimum_, maximum_) && !unshown) || !Refused()) return true;
    // The value is selected for retyping only if it is the cause. For an unshown category the user
    // has to pick another line instead.
    if (!unshown) valueField_->SelectText();
    return false;
}

void AnnotationsDialog::StorePosition(scene::AnnotationDlgItemRec* item) const {
    item->y = value_;
    // This dialog places items by category and value, so x has no meaning here and gets a fixed 0.
    item->x = 0.0f;
    const scene::DataItemRec* category = categories_.At(currentCategory_);
    item->category = category ? category->id : 0;
}

bool AnnotationsDialog::OnPositionControl(toolkit::EventMessage& message) {
    if (message.Id() == kValueField) {
        if (!message.IsTextChange()) return true;
        // FilterFloat is given the last value read, so it has to run before GetFloat replaces that
        // value.
        valueField_->FilterFloat(value_, 1);
        valueField_->GetFloat(&value_);
        UpdateButtons();
        return true;
    }
    if (message.Id() != kCategoryList) return false;
    const int16_t line = categoryList_->FirstSelected();
    // Clicking the current category again is not an edit. With no line selected the last category
    // stays in force.
    if (line < 0 || line == currentCategory_) return true;
    currentCategory_ = line;
    ShowCategoryLine();
    UpdateButtons();
    return true;
}

// ---- at an x and a y value

NamedRangeListDialog::NamedRangeListDialog(toolkit::WindowBase* parent, scene::AnnotationDlgItemList& items,
                                           int16_t currentIndex, float firstMin, float firstMax, float secondMin,
                                           float secondMax, int16_t labelVariant)
    : AnnotationDialogBase(parent, kNamedRangeListResource, items, currentIndex),
      firstMin_(firstMin),
      firstMax_(firstMax),
      secondMin_(secondMin),
      secondMax_(secondMax),
      labelVariant_(labelVariant) {}

NamedRangeListDialog::~NamedRangeListDialog() { DeletePositionControls(); }

bool NamedRangeListDialog::MakePositionControls() {
    // The two arrays run in parallel: entry 2, for example, pairs the control kSecondMinText with
    // secondMin_.
    const int16_t rangeIds[4] = {kFirstMinText, kFirstMaxText, kSecondMinText, kSecondMaxText};
    const float bounds[4] = {firstMin_, firstMax_, secondMin_, secondMax_};
    for (int i = 0; i < 4; ++i) {
        rangeTexts_[i].reset(new (std::nothrow) controls::NumberField(this, rangeIds[i]));
        if (!Made(rangeTexts_[i])) return false;
    }
    rangeLabels_[0].reset(new (std::nothrow) controls::Control(this, kFirstLabel));
    rangeLabels_[1].reset(new (std::nothrow) controls::Control(this, kSecondLabel));
    firstField_.reset(new (std::nothrow) controls::EditField(this, kFirstField, kValueLimit, 0));
    secondField_.reset(new (std::nothrow) controls::EditField(this, kSecondField, kValueLimit, 0));
    if (!Made(rangeLabels_[0]) || !Made(rangeLabels_[1]) || !Made(firstField_) || !Made(secondField_)) return false;
    for (int i = 0; i < 4; ++i) rangeTexts_[i]->SetFloat(bounds[i]);
    rangeLabels_[0]->SetTextFromResource(labelVariant_ == 1 ? 7061 : 7060);
    rangeLabels_[1]->SetTextFromResource(labelVariant_ == 1 ? 7059 : 7058);
    return true;
}

void NamedRangeListDialog::DeletePositionControls() {
    for (auto& t : rangeTexts_) t.reset();
    for (auto& l : rangeLabels_) l.reset();
    firstField_.reset();
    secondField_.reset();
}

void NamedRangeListDialog::ShowPosition(const scene::AnnotationDlgItemRec* item) {
    // The first field holds the item's y and the second its x. StorePosition writes them back in
    // the same pairing, so both must change together. Without an item each field starts at the
    // lower end of its range.
    firstValue_ = item ? item->y : firstMin_;
    secondValue_ = item ? item->x : secondMin_;
    firstField_->SetFloat(firstValue_);
    secondField_->SetFloat(secondValue_);
}

bool NamedRangeListDialog::CheckPosition() {
    // Both fields are tested for being empty before any range, and the first empty one ends the
    // check with a single message.
    for (controls::EditField* field : {firstField_.get(), secondField_.get()})
        if (field->IsEmpty(1)) {
            toolkit::ManagerMessageBox(kEmptyMessage, 0, nullptr);
            return false;
        }
    const bool firstInside = Inside(firstValue_, firstMin_, firstMax_);
    // One question covers both values. After a refusal the first field is selected if its value is
    // outside, even when the second is outside too; otherwise the second is selected.
    if ((firstInside && Inside(secondValue_, secondMin_, secondMax_)) || !Refused()) return true;
    (firstInside ? secondField_ : firstField_)->SelectText();
    return false;
}

void NamedRangeListDialog::StorePosition(scene::AnnotationDlgItemRec* item) const {
    item->y = firstValue_;
    item->x = secondValue_;
    item->category = 0;
}

bool NamedRangeListDialog::OnPositionControl(toolkit::EventMessage& message) {
    // Pairs each field with the member that keeps its number, so one loop serves both. The
    // pointers are read at each message and are not kept.
    const struct {
        int16_t id;
        controls::EditField* field;
        float* value;
    } fields[] = {{kFirstField, firstField_.get(), &firstValue_}, {kSecondField, secondField_.get(), &secondValue_}};
    for (const auto& f : fields) {
        if (message.Id() != f.id) continue;
        if (!message.IsTextChange()) return true;
        f.field->FilterFloat(*f.value, 1);
        f.field->GetFloat(f.value);
        UpdateButtons();
        return true;
    }
    return false;
}

}  // namespace dialogs
