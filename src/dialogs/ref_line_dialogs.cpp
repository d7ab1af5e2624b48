// The reference-line dialogs.
#include "dialogs/ref_line_dialogs.h"

#include <cstring>
#include <new>

#include "platform/toolkit/mdi_manager.h"
#include "platform/toolkit/resource_strings.h"
#include "util/number_locale.h"

namespace dialogs {

namespace {

// Edits a private copy of the reference lines, shown as rows of a list box. The base class runs
// the list, the buttons and the hidden flag, and leaves the position to the derived dialogs, one
// using a number on an axis and the other a category. Edits wait in shown_ and the derived class's
// own value until Add or Change checks them with CheckPosition and writes them with StorePosition.
// The vector listed_ links row to record, so it must change in step with the list box.
constexpr int16_t kHideBox = 110, kValueField = 112, kMinText = 120, kMaxText = 121, kCategoryText = 121,
                  kCategoryList = 122, kLineList = 130, kAddButton = 140, kChangeButton = 141, kDeleteButton = 142;
constexpr int16_t kValueLimit = 20;
constexpr int16_t kIntervalTitle = 7072, kHiddenSuffix = 7210;
constexpr int16_t kOutsideQuestion = 7120, kUnstoredQuestion = 7157;
constexpr int16_t kAnswerYes = 6;
constexpr int16_t kUnshownCategory = 3;
constexpr const char* kChangedLabel = "LABEL";

bool Confirmed() { return toolkit::ManagerQuestion(kOutsideQuestion, nullptr) != kAnswerYes; }

}  // namespace

// ---- the shared part

RefLineDialogBase::RefLineDialogBase(toolkit::WindowBase* parent, int16_t resourceId, scene::RefLineStateList& lines,
                                     int16_t selectedIndex)
    : Dialog(resourceId, 1, parent), selectedIndex_(selectedIndex) {
    // A constructor cannot abort the dialog, so the failure is noted here and OnCreate acts on it.
    if (!scene::CopyRecords(lines_, lines)) copyFailed_ = 1;
}

RefLineDialogBase::~RefLineDialogBase() { scene::FreeRecords(lines_); }

void RefLineDialogBase::OnCreate() {
    if (copyFailed_) return Abort();
    lineList_.reset(new (std::nothrow) controls::ListBoxControl(this, kLineList));
    if (!lineList_ || !lineList_->IsMade() || !MakePositionControls()) return Abort();
    scene::RefLineStateIter it(lines_);
    int16_t selectedLine = -1;
    int32_t index = 0;
    // The index counts all records, while rows exist only for those with a position text. If
    // record 1 of 0 to 2 has none, a selectedIndex_ of 2 selects row 1. The skipped record stays
    // in lines_ and is not lost.
    for (scene::RefLineStateRec* line = it.First(); line; line = it.Next(), ++index) {
        std::string position;
        if (!PositionText(*line, &position)) continue;
        if (index == selectedIndex_) selectedLine = static_cast<int16_t>(listed_.size());
        listed_.push_back(line);
        lineList_->AddItem(LineText(*line));
    }
    if (selectedLine >= 0) lineList_->SetSelection(selectedLine, 1);
    ShowLine(selectedLine >= 0 ? listed_[selectedLine] : nullptr);
}

std::string RefLineDialogBase::LineText(const scene::RefLineStateRec& line) const {
    std::string text;
    PositionText(line, &text);
    if (!line.shown) {
        text += ':';
        text += HiddenSuffix();
    }
    return text;
}

scene::RefLineStateRec* RefLineDialogBase::SelectedLine(int16_t* listLine) const {
    const int16_t line = lineList_->FirstSelected();
    if (listLine) *listLine = line;
    // With no row selected, or one beyond listed_, the answer is null, and callers test for that.
    return line >= 0 && static_cast<size_t>(line) < listed_.size() ? listed_[line] : nullptr;
}

// A null line shows the defaults for a new one: not hidden, at the derived class's default
// position. Position and box are filled before the buttons and pending_ are set, so if filling
// them calls EditChanged, its effect is overwritten here.
void RefLineDialogBase::ShowLine(const scene::RefLineStateRec* line) {
    shown_ = line ? line->shown : 1;
    ShowPosition(line);
    CheckControl(kHideBox, shown_ ? 0 : 1);
    EnableControl(kAddButton, listed_.empty() ? 1 : 0);
    EnableControl(kChangeButton, 0);
    EnableControl(kDeleteButton, SelectedLine(nullptr) ? 1 : 0);
    pending_ = 0;
}

// The fields now differ from the selected line, so Delete is turned off, while Change needs a
// selected line to write to.
void RefLineDialogBase::EditChanged() {
    EnableControl(kAddButton, 1);
    EnableControl(kChangeButton, SelectedLine(nullptr) ? 1 : 0);
    EnableControl(kDeleteButton, 0);
    pending_ = 1;
}

void RefLineDialogBase::Add() {
    if (!CheckPosition()) return;
    auto* line = new scene::RefLineStateRec;
    if (!line) return;
    line->position = -1;
    std::strcpy(line->label, kChangedLabel);
    StorePosition(line);
    line->shown = shown_;
    scene::RefLineStateIter to(lines_);
    // The record goes to the end of lines_, as its row goes to the end of the list box.
    to.Last();
    if (to.InsertAfter(line) != util::kListDone) {
        // The list did not take the record, so it is still owned here.
        delete line;
        return;
    }
    listed_.push_back(line);
    lineList_->AddItem(LineText(*line));
    // The old selection is cleared first, because SelectedLine reads the first selected row and
    // could otherwise return an earlier line.
    lineList_->SelectAll(0);
    lineList_->SetSelection(static_cast<int16_t>(listed_.size() - 1), 1);
    AfterAdd(line);
}

void RefLineDialogBase::Change() {
    int16_t listLine = -1;
    scene::RefLineStateRec* line = SelectedLine(&listLine);
    // The selection is tested first, so no question about the position comes up when there is no
    // line to change.
    if (!line || !CheckPosition()) return;
    std::strcpy(line->label, kChangedLabel);
    StorePosition(line);
    line->shown = shown_;
    // The row is replaced at its old index and the record is changed in place, so listed_ needs no
    // update.
    lineList_->DeleteItem(listLine);
    lineList_->InsertItem(LineText(*line), listLine);
    lineList_->SetSelection(listLine, 1);
    ShowLine(line);
}

void RefLineDialogBase::Delete() {
    int16_t listLine = -1;
    scene::RefLineStateRec* line = SelectedLine(&listLine);
    if (!line) return;
    scene::RefLineStateIter it(lines_);
    for (scene::RefLineStateRec* r = it.First(); r; r = it.Next()) {
        if (r != line) continue;
        // The record is unlinked from lines_ before it is freed, and the loop ends at once so that
        // the iterator is not used after the removal.
        it.Remove();
        break;
    }
    delete line;
    // Vector and list box lose the same index, which keeps the later rows matched to their
    // records.
    listed_.erase(listed_.begin() + listLine);
    lineList_->DeleteItem(listLine);
    ShowLine(nullptr);
}

void RefLineDialogBase::OnControl(toolkit::EventMessage& message) {
    switch (message.Id()) {
    case kHideBox:
        // The box means hidden and the field means shown, so the tick is the reverse of shown_.
        shown_ = shown_ ? 0 : 1;
        CheckControl(kHideBox, shown_ ? 0 : 1);
        return EditChanged();
    case kLineList:
        return ShowLine(SelectedLine(nullptr));
    case kAddButton:
        return Add();
    case kChangeButton:
        return Change();
    case kDeleteButton:
        return Delete();
    default:
        OnPositionControl(message);
        return;
    }
}

void RefLineDialogBase::OnOk() {
    // The question comes up only for an edit that neither Add nor Change has stored.
    if (pending_ && toolkit::ManagerQuestion(kUnstoredQuestion, nullptr) != 0) return;
    EndDialog(1);
}

void RefLineDialogBase::OnDestroy() {
    lineList_.reset();
    DeletePositionControls();
}

// ---- at a value

RefLineDialog::RefLineDialog(toolkit::WindowBase* parent, scene::RefLineStateList& lines, int16_t selectedIndex,
                             float axisMin, float axisMax, int16_t titleFlag)
    : RefLineDialogBase(parent, kRefLineResource, lines, selectedIndex),
      axisMin_(axisMin),
      axisMax_(axisMax),
      titleFlag_(titleFlag) {
    toolkit::GetResStr(kHiddenSuffix, suffix_, sizeof suffix_);
}

RefLineDialog::~RefLineDialog() { DeletePositionControls(); }

void RefLineDialog::OnCreate() {
    RefLineDialogBase::OnCreate();
    // The base class reports no result. If copying the lines failed, it stopped before making the
    // position controls, and there is no field to fill.
    if (!valueField_) return;
    minText_->SetFloat(axisMin_);
    maxText_->SetFloat(axisMax_);
    if (titleFlag_) SetTitleFromResource(kIntervalTitle);
}

bool RefLineDialog::MakePositionControls() {
    minText_.reset(new (std::nothrow) controls::NumberField(this, kMinText));
    maxText_.reset(new (std::nothrow) controls::NumberField(this, kMaxText));
    valueField_.reset(new (std::nothrow) controls::EditField(this, kValueField, kValueLimit, 0));
    return minText_ && minText_->IsMade() && maxText_ && maxText_->IsMade() && valueField_ && valueField_->IsMade();
}

void RefLineDialog::DeletePositionControls() {
    minText_.reset();
    maxText_.reset();
    valueField_.reset();
}

bool RefLineDialog::PositionText(const scene::RefLineStateRec& line, std::string* text) const {
    *text = controls::FormatReal(line.value, 0, true);
    // The conversion works in the string's own buffer.
    util::NumberToLocale(text->data());
    return true;
}

void RefLineDialog::ShowPosition(const scene::RefLineStateRec* line) {
    value_ = line ? line->value : 0.0f;
    valueField_->SetFloat(value_);
}

void RefLineDialog::StorePosition(scene::RefLineStateRec* line) const {
    line->valueCopy = 0.0f;
    line->value = value_;
}

bool RefLineDialog::CheckPosition() {
    // Both ends of the axis belong to the range. On an axis from 0 to 10, the value 10 passes at
    // once and 10.5 brings up the question.
    if ((value_ >= axisMin_ && value_ <= axisMax_) || Confirmed()) return true;
    valueField_->SelectText();
    return false;
}

bool RefLineDialog::OnPositionControl(toolkit::EventMessage& message) {
    if (message.Id() != kValueField || !message.IsTextChange()) return false;
    // The filter gets the previous value_, so it must run before GetFloat overwrites it.
    valueField_->FilterFloat(value_, 1);
    valueField_->GetFloat(&value_);
    EditChanged();
    return true;
}

void RefLineDialog::AfterAdd(const scene::RefLineStateRec* /*added*/) {
    // The field goes back to 0 with its text selected, ready for the next value to be typed over
    // it.
    ShowLine(nullptr);
    valueField_->SelectText();
}

// ---- at a category

CategoryRefLineDialog::CategoryRefLineDialog(toolkit::WindowBase* parent, scene::RefLineStateList& lines,
                                             int16_t selectedIndex, const scene::DataItemList& categories)
    : RefLineDialogBase(parent, kCategoryRefLineResource, lines, selectedIndex) {
    categories_.Assign(categories);
}

CategoryRefLineDialog::~CategoryRefLineDialog() { DeletePositionControls(); }

bool CategoryRefLineDialog::MakePositionControls() {
    categoryList_.reset(new (std::nothrow) controls::ListBoxControl(this, kCategoryList));
    categoryText_.reset(new (std::nothrow) controls::Control(this, kCategoryText));
    if (!categoryList_ || !categoryList_->IsMade() || !categoryText_ || !categoryText_->IsMade()) return false;
    // Rows are added in list order, so a row number serves directly as an index into categories_.
    for (int32_t k = 0; k < categories_.Count(); ++k) categoryList_->AddItem(categories_.At(k)->name);
    return true;
}

void CategoryRefLineDialog::DeletePositionControls() {
    categoryList_.reset();
    categoryText_.reset();
}

bool CategoryRefLineDialog::PositionText(const scene::RefLineStateRec& line, std::string* text) const {
    for (int32_t k = 0; k < categories_.Count(); ++k) {
        if (categories_.At(k)->id != line.categoryId) continue;
        *text = categories_.At(k)->name;
        return true;
    }
    // A line whose category is not in the list has no text, and OnCreate gives it no row.
    return false;
}

void CategoryRefLineDialog::ShowCategory() {
    categoryList_->SelectAll(0);
    const scene::DataItemRec* category = categories_.At(currentCategory_);
    if (category) categoryList_->SetSelection(currentCategory_, 1);
    categoryText_->SetText(category ? category->name : "");
}

void CategoryRefLineDialog::ShowPosition(const scene::RefLineStateRec* line) {
    // The first category is the default, both for no line and for an id that is not found.
    currentCategory_ = 0;
    for (int32_t k = 0; line && k < categories_.Count(); ++k)
        if (categories_.At(k)->id == line->categoryId) currentCategory_ = static_cast<int16_t>(k);
    ShowCategory();
}

void CategoryRefLineDialog::StorePosition(scene::RefLineStateRec* line) const {
    const scene::DataItemRec* category = categories_.At(currentCategory_);
    // Add and Change get here only after CheckPosition has found a category, so the 0 is only a
    // fallback.
    line->categoryId = category ? category->id : 0;
    line->valueCopy = 0.0f;
    line->value = 0.0f;
}

bool CategoryRefLineDialog::CheckPosition() {
    const scene::DataItemRec* category = categories_.At(currentCategory_);
    // Without a category there is no position to store, so the edit is refused without a question.
    if (!category) return false;
    return category->kind != kUnshownCategory || Confirmed();
}

bool CategoryRefLineDialog::OnPositionControl(toolkit::EventMessage& message) {
    if (message.Id() != kCategoryList) return false;
    const int16_t line = categoryList_->FirstSelected();
    // Picking the current category again is not an edit, so the buttons and pending_ stay as they
    // are.
    if (line < 0 || line == currentCategory_) return true;
    currentCategory_ = line;
    categoryText_->SetText(categories_.At(line)->name);
    EditChanged();
    return true;
}

// The new line stays on display here, while the value dialog goes back to its defaults.
void CategoryRefLineDialog::AfterAdd(const scene::RefLineStateRec* added) { ShowLine(added); }

}  // namespace dialogs
