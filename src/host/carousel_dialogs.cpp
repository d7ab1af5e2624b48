// The go-to and save-all dialogs of the carousel.
#include "host/carousel_dialogs.h"

#include <new>

#include "host/carousel_files_internal.h"
#include "platform/toolkit/dialogs.h"
#include "platform/toolkit/mdi_manager.h"
#include "platform/toolkit/window_model.h"

namespace host {

namespace {

// Lets the user pick a waiting chart by its title, or give the name prefix under which all charts
// are saved into a directory. Each dialog builds its controls in OnCreate and aborts when one
// cannot be made; OnControl then copies what the user does into plain members. The outcome
// therefore outlives the controls, and the caller reads it after the run together with the
// dialog's result.
constexpr int16_t kTitleList = 100;
constexpr int16_t kDirectoryField = 200, kPrefixField = 201;
constexpr int16_t kPrefixMax = 5;
constexpr int32_t kNamesTakenQuestion = 7143;

// ElideDirectory takes a plain function pointer with no context argument, so the field to measure
// in is passed to MeasureInField through this variable. It must be set before measuring.
toolkit::WindowId measuredField = 0;
int32_t MeasureInField(const std::string& text) { return toolkit::TextWidth(measuredField, text); }

}  // namespace

GoToChartDialog::GoToChartDialog(toolkit::WindowBase* owner, CarouselEntryList& entries, int16_t current)
    : Dialog(kGoToChartDialog, 1, owner), entries_(entries), choice_(current) {}

// A second OnDestroy is harmless: resetting an empty pointer does nothing.
GoToChartDialog::~GoToChartDialog() { OnDestroy(); }

void GoToChartDialog::OnCreate() {
    list_.reset(new (std::nothrow) controls::ListBoxControl(this, kTitleList));
    if (!list_ || !list_->IsMade()) return Abort();
    CarouselEntryListIter it(entries_);
    for (CarouselEntryRec* e = it.First(); e != nullptr; e = it.Next()) list_->AddItem(e->title);
    list_->SetSelection(choice_, 1);
}

void GoToChartDialog::OnControl(toolkit::EventMessage& message) {
    if (message.Id() != kTitleList || !list_) return;
    choice_ = list_->FirstSelected();
    if (message.IsDoubleClick()) EndDialog(1);
}

void GoToChartDialog::OnDestroy() { list_.reset(); }

CarouselSaveAllDialog::CarouselSaveAllDialog(toolkit::WindowBase* owner, const std::string& directory,
                                             const std::string& prefix)
    : Dialog(kSaveAllDialog, 1, owner), saveDirectory_(directory), namePrefix_(prefix.substr(0, kPrefixMax)) {
    if (saveDirectory_.empty() || saveDirectory_.back() != '/') saveDirectory_ += '/';
}

CarouselSaveAllDialog::~CarouselSaveAllDialog() { OnDestroy(); }

void CarouselSaveAllDialog::OnCreate() {
    prefixField_.reset(new (std::nothrow) controls::EditField(this, kPrefixField, kPrefixMax, 0));
    directoryField_.reset(new (std::nothrow) controls::Control(this, kDirectoryField));
    if (!prefixField_ || !prefixField_->IsMade() || !directoryField_ || !directoryField_->IsMade()) return Abort();
    prefixField_->SetText(namePrefix_);
    std::string shown = saveDirectory_;
    // The slash added for joining names is hidden, except for the root, where it is the whole
    // path.
    if (shown.size() > 1 && shown.back() == '/') shown.pop_back();
    measuredField = directoryField_->Window();
    const toolkit::WindowState* field = toolkit::FindWindow(measuredField);
    int32_t width = field ? field->rect.Width() : 0;
    directoryField_->SetText(width > 0 ? ElideDirectory(shown, width, &MeasureInField) : shown);
}

void CarouselSaveAllDialog::OnControl(toolkit::EventMessage& message) {
    if (message.Id() != kPrefixField || !message.IsEditDone() || !prefixField_) return;
    int32_t dropped = 0;
    namePrefix_ = FilterSaveAllPrefix(prefixField_->Text(), &dropped);
    if (dropped == 0) return;
    toolkit::Beep();
    prefixField_->SetText(namePrefix_);
    // The position is 1-based, so less one it is the caret offset where the character stood:
    // "ab/c" gives 3, the text becomes "abc" and the caret goes to 2.
    prefixField_->SetCaret(static_cast<int16_t>(dropped - 1));
}

void CarouselSaveAllDialog::OnOk() {
    // Filters the field's present text, so that the name check and the accepted prefix do not
    // depend on an earlier edit-done event.
    if (prefixField_) {
        int32_t dropped = 0;
        namePrefix_ = FilterSaveAllPrefix(prefixField_->Text(), &dropped);
    }
    if (SaveAllNamesTaken(saveDirectory_, namePrefix_) &&
        toolkit::ManagerQuestion(kNamesTakenQuestion, nullptr) != 0)
        return;
    EndDialog(1);
}

void CarouselSaveAllDialog::OnDestroy() {
    prefixField_.reset();
    directoryField_.reset();
}

int16_t RunCarouselSaveAllDialog(toolkit::WindowBase* owner, const std::string& directory, std::string* prefix) {
    if (prefix == nullptr) return 0;
    CarouselSaveAllDialog d(owner, directory, *prefix);
    d.Run();
    // A result of 0 leaves the caller's prefix as it was, uncut.
    if (d.Result() != 0) *prefix = d.Prefix();
    return d.Result();
}

}  // namespace host
