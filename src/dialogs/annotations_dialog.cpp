// The annotations dialog.
#include "dialogs/annotations_dialog.h"

#include <cstring>
#include <new>

#include "platform/toolkit/mdi_manager.h"

namespace dialogs {

namespace {

constexpr int16_t kItemList = 100, kAddButton = 101, kReplaceButton = 102, kDeleteButton = 103;
constexpr int16_t kTextField = 110, kJustifyList = 111, kFlagBox = 112;
constexpr int16_t kMinText = 120, kMaxText = 121, kValueField = 122, kCategoryText = 123, kCategoryList = 124;
constexpr int16_t kValueLimit = 20;
constexpr int16_t kCategoryTextMax = 24;
constexpr int16_t kUnshownCategory = 3;
constexpr int16_t kEmptyMessage = 7171, kOutsideQuestion = 7120, kUnstoredQuestion = 7157;
constexpr int16_t kAnswerYes = 6;

}  // namespace

AnnotationsDialog::AnnotationsDialog(toolkit::WindowBase* parent, scene::AnnotationDlgItemList& items,
                                     int16_t currentIndex, const scene::DataItemList& categories, float minimum,
                                     float maximum)
    : Dialog(kAnnotationsResource, 1, parent), currentIndex_(currentIndex), minimum_(minimum), maximum_(maximum) {
    if (!scene::CopyRecords(items_, items)) copyFailed_ = 1;
    categories_.Assign(categories);
}

AnnotationsDialog::~AnnotationsDialog() {
    DeleteControls();
    scene::FreeRecords(items_);
}

void AnnotationsDialog::DeleteControls() {
    itemList_.reset();
    categoryList_.reset();
    categoryText_.reset();
    minText_.reset();
    maxText_.reset();
    textField_.reset();
    valueField_.reset();
    justifyList_.reset();
}

void AnnotationsDialog::OnCreate() {
    if (copyFailed_) return Abort();
    itemList_.reset(new (std::nothrow) controls::ListBoxControl(this, kItemList));
    categoryList_.reset(new (std::nothrow) controls::ListBoxControl(this, kCategoryList));
    categoryText_.reset(new (std::nothrow) controls::Control(this, kCategoryText));
    minText_.reset(new (std::nothrow) controls::NumberField(this, kMinText));
    maxText_.reset(new (std::nothrow) controls::NumberField(this, kMaxText));
    textField_.reset(new (std::nothrow) controls::EditField(this, kTextField, kAnnotationTextMax, 0));
    valueField_.reset(new (std::nothrow) controls::EditField(this, kValueField, kValueLimit, 0));
    justifyList_.reset(new (std::nothrow) controls::FixedChoiceCombo7010(this, kJustifyList, 0));
    const bool made = itemList_ && itemList_->IsMade() && categoryList_ && categoryList_->IsMade() && categoryText_ &&
                      categoryText_->IsMade() && minText_ && minText_->IsMade() && maxText_ && maxText_->IsMade() &&
                      textField_ && textField_->IsMade() && valueField_ && valueField_->IsMade() && justifyList_ &&
                      justifyList_->IsMade();
    if (!made) return Abort();
    scene::AnnotationDlgItemIter it(items_);
    for (scene::AnnotationDlgItemRec* item = it.First(); item; item = it.Next()) itemList_->AddItem(item->text);
    for (int32_t k = 0; k < categories_.Count(); ++k) categoryList_->AddItem(categories_.At(k)->name);
    minText_->SetFloat(minimum_);
    maxText_->SetFloat(maximum_);
    // An index outside the list (-1 when no annotation is current) selects nothing.
    const scene::AnnotationDlgItemRec* current = nullptr;
    if (currentIndex_ >= 0 && currentIndex_ < itemList_->Count()) {
        itemList_->SetSelection(currentIndex_, 1);
        current = items_.At(currentIndex_);
    }
    ShowItem(current);
}

void AnnotationsDialog::ShowCategoryLine() {
    const scene::DataItemRec* category = categories_.At(currentCategory_);
    categoryText_->SetText(category ? std::string(category->name).substr(0, kCategoryTextMax) : std::string());
}

void AnnotationsDialog::ShowItem(const scene::AnnotationDlgItemRec* item) {
    textField_->SetText(item ? item->text : "");
    justification_ = item ? item->justification : 0;
    flag_ = item ? item->frameShown : 0;
    justifyList_->SelectValue(justification_);
    CheckControl(kFlagBox, flag_ ? 1 : 0);
    value_ = item ? item->y : minimum_;
    valueField_->SetFloat(value_);
    currentCategory_ = 0;
    for (int32_t k = 0; item && k < categories_.Count(); ++k)
        if (categories_.At(k)->id == item->category) currentCategory_ = static_cast<int16_t>(k);
    categoryList_->SelectAll(0);
    if (categories_.Count() > 0) categoryList_->SetSelection(currentCategory_, 1);
    ShowCategoryLine();
    EnableControl(kAddButton, 0);
    EnableControl(kReplaceButton, 0);
    EnableControl(kDeleteButton, itemList_->SelectedCount() > 0 ? 1 : 0);
    itemEdited_ = 0;
}

void AnnotationsDialog::UpdateButtons() {
    char text[kAnnotationTextMax + 1];
    textField_->GetText(text, sizeof text);
    const int16_t typed = text[0] ? 1 : 0;
    EnableControl(kAddButton, typed && itemList_->Count() < kAnnotationMax ? 1 : 0);
    EnableControl(kReplaceButton, typed && itemList_->SelectedCount() > 0 ? 1 : 0);
    EnableControl(kDeleteButton, 0);
    itemEdited_ = typed;
}

bool AnnotationsDialog::CheckValue() {
    if (valueField_->IsEmpty(1)) {
        toolkit::ManagerMessageBox(kEmptyMessage, 0, nullptr);
        return false;
    }
    const scene::DataItemRec* category = categories_.At(currentCategory_);
    const bool unshown = category && category->kind == kUnshownCategory;
    if (value_ >= minimum_ && value_ <= maximum_ && !unshown) return true;
    if (toolkit::ManagerQuestion(kOutsideQuestion, nullptr) != kAnswerYes) return true;
    if (!unshown) valueField_->SelectText();
    return false;
}

void AnnotationsDialog::FillItem(scene::AnnotationDlgItemRec* item) const {
    textField_->GetText(item->text, kAnnotationTextMax + 1);
    item->justification = justification_;
    item->frameShown = flag_;
    item->y = value_;
    item->x = 0.0f;
    const scene::DataItemRec* category = categories_.At(currentCategory_);
    item->category = category ? category->id : 0;
}

void AnnotationsDialog::Add() {
    if (itemList_->Count() >= kAnnotationMax || !CheckValue()) return;
    auto* item = new scene::AnnotationDlgItemRec;
    if (!item) return;
    item->index = -1;
    FillItem(item);
    scene::AnnotationDlgItemIter to(items_);
    to.Last();
    if (to.InsertAfter(item) != util::kListDone) {
        delete item;
        return;
    }
    itemList_->AddItem(item->text);
    itemList_->SelectAll(0);
    ShowItem(nullptr);
    textField_->SelectText();
}

void AnnotationsDialog::Replace() {
    const int16_t line = itemList_->FirstSelected();
    scene::AnnotationDlgItemRec* item = items_.At(line);
    if (!item || !CheckValue()) return;
    FillItem(item);
    itemList_->DeleteItem(line);
    itemList_->InsertItem(item->text, line);
    itemList_->SetSelection(line, 1);
    ShowItem(item);
    textField_->SelectText();
}

void AnnotationsDialog::Delete() {
    // The first selected line, as the list shows it.
    const int16_t line = itemList_->FirstSelected();
    if (line < 0 || line >= items_.Count()) return;
    scene::AnnotationDlgItemIter it(items_, line);
    delete it.Remove();
    itemList_->DeleteItem(line);
    itemList_->SelectAll(0);
    ShowItem(nullptr);
    textField_->SelectText();
}

void AnnotationsDialog::OnControl(toolkit::EventMessage& message) {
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
        if (justifyList_->Value() == justification_) return;
        justification_ = justifyList_->Value();
        return UpdateButtons();
    case kFlagBox:
        flag_ = flag_ ? 0 : 1;
        CheckControl(kFlagBox, flag_);
        return UpdateButtons();
    case kValueField:
        if (!message.IsTextChange()) return;
        valueField_->FilterFloat(value_, 1);
        valueField_->GetFloat(&value_);
        return UpdateButtons();
    case kCategoryList: {
        const int16_t line = categoryList_->FirstSelected();
        if (line < 0 || line == currentCategory_) return;
        currentCategory_ = line;
        ShowCategoryLine();
        return UpdateButtons();
    }
    default:
        return;
    }
}

void AnnotationsDialog::OnOk() {
    if (itemEdited_ && toolkit::ManagerQuestion(kUnstoredQuestion, nullptr) != 0) return;
    EndDialog(1);
}

void AnnotationsDialog::OnDestroy() { DeleteControls(); }

}  // namespace dialogs
