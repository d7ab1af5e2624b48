// The print dialog.
#include "dialogs/print_dialog.h"

#include <cctype>
#include <new>

#include "platform/hostsvc/printing.h"
#include "platform/toolkit/dialogs.h"
#include "platform/toolkit/mdi_manager.h"
#include "platform/toolkit/resource_strings.h"

namespace dialogs {

namespace {

// Edits the shared print settings in place and can undo the edits. OnCreate takes a snapshot of
// the settings, OnControl writes each choice straight into them and has ShowUseDefaults redraw the
// buttons from what is stored, and OnCancel copies the snapshot back. The number of copies takes
// another path: it stays in its edit field until the field loses the focus or OK is pressed, and
// then ReadCopies checks and stores it.
constexpr int16_t kPrinterLine = 100, kUseDefaultsBox = 101, kCopiesField = 102, kAspectApp = 110, kAspectFixed = 111,
                  kColorShown = 112, kColorPatterns = 113, kColorCycled = 114, kShownChart = 115, kAllCharts = 116,
                  kSetupButton = 120;
constexpr int16_t kCopiesLimit = 2;
constexpr int32_t kTitleText = 7089, kPrinterText = 7090, kCopiesRange = 7163, kEmptyField = 7171;

// The text of a string id with "%s" replaced by the argument.
std::string Formatted(int32_t id, const std::string& argument) {
    // Only the first "%s" is replaced, and a text without one comes back unchanged. With the
    // argument "Sales", "Print %s" would become "Print Sales".
    std::string text = toolkit::ResStringText(id);
    size_t at = text.find("%s");
    return at == std::string::npos ? text : text.replace(at, 2, argument);
}

}  // namespace

PrintDialog::PrintDialog(toolkit::WindowBase* parent, const std::string& documentName, int16_t variant)
    : Dialog(variant == 1 ? kPrintDialogCarousel : kPrintDialogChart, 1, parent),
      documentName_(documentName),
      variant_(variant == 1 ? 1 : 0) {}

PrintDialog::~PrintDialog() { OnDestroy(); }

void PrintDialog::OnCreate() {
    PrintDlgSettings& s = PrintSettings();
    // The 0 of a first opening becomes 1 before the snapshot is taken, so Cancel puts back 1 and
    // not 0.
    if (s.copies == 0) s.copies = 1;
    saved_ = s;
    printerLine_.reset(new (std::nothrow) controls::Control(this, kPrinterLine));
    copiesField_.reset(new (std::nothrow) controls::EditField(this, kCopiesField, kCopiesLimit, 0));
    if (!printerLine_ || !printerLine_->IsMade() || !copiesField_ || !copiesField_->IsMade()) return Abort();
    copiesField_->SetInt(s.copies);
    SetTitle(Formatted(kTitleText, documentName_));
    ShowPrinterLine();
    ShowUseDefaults();
}

void PrintDialog::ShowPrinterLine() { printerLine_->SetText(Formatted(kPrinterText, hostsvc::PrinterDescription())); }

void PrintDialog::ShowUseDefaults() {
    const PrintDlgSettings& s = PrintSettings();
    // The box is ticked while useDefaults is 0, the reverse of the field.
    CheckControl(kUseDefaultsBox, s.useDefaults ? 0 : 1);
    // While useDefaults is set, the groups show their first choice and are disabled, but the
    // stored choices are not touched. Clearing it brings the earlier choices back on screen.
    const bool fixed = s.useDefaults != 0;
    const int16_t aspect = fixed || s.aspectChoice == 0 ? kAspectApp : kAspectFixed;
    const int16_t color = fixed || s.colorFirst == 0 ? kColorShown : s.colorSecond ? kColorPatterns : kColorCycled;
    for (int16_t id : {kAspectApp, kAspectFixed}) CheckControl(id, id == aspect);
    for (int16_t id : {kColorShown, kColorPatterns, kColorCycled}) CheckControl(id, id == color);
    const int16_t on = fixed ? 0 : 1;
    for (int16_t id : {kAspectApp, kAspectFixed, kColorShown, kColorPatterns, kColorCycled}) EnableControl(id, on);
    if (variant_ != 1) return;
    const int16_t which = fixed || s.whichCharts == 0 ? kShownChart : kAllCharts;
    for (int16_t id : {kShownChart, kAllCharts}) {
        CheckControl(id, id == which);
        EnableControl(id, on);
    }
}

// Digits pass, and so does a plus sign in first place. With "1x" the scan stops at index 1, the
// field goes back to the stored number and the settings stay as they were.
bool PrintDialog::ReadCopies() {
    std::string text = copiesField_->Text();
    for (size_t i = 0; i < text.size(); ++i) {
        // std::isdigit needs a value in the unsigned char range, and a plain char may be negative.
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isdigit(c) || (i == 0 && c == '+')) continue;
        toolkit::Beep();
        copiesField_->SetInt(PrintSettings().copies);
        copiesField_->SelectRange(static_cast<int16_t>(i), static_cast<int16_t>(text.size()));
        return false;
    }
    int16_t copies = 0;
    copiesField_->GetInt(&copies);
    PrintSettings().copies = copies;
    return true;
}

void PrintDialog::OnControl(toolkit::EventMessage& message) {
    PrintDlgSettings& s = PrintSettings();
    // Buttons act on a click, not when the focus comes or goes.
    if (message.Id() != kCopiesField && (message.IsFocusGained() || message.IsFocusLost())) return;
    switch (message.Id()) {
    case kUseDefaultsBox: s.useDefaults = s.useDefaults ? 0 : 1; break;
    case kAspectApp: s.aspectChoice = 0; break;
    case kAspectFixed: s.aspectChoice = 1; break;
    case kColorShown: s.colorFirst = 0; break;
    case kColorPatterns: s.colorFirst = 1, s.colorSecond = 1; break;
    case kColorCycled: s.colorFirst = 1, s.colorSecond = 0; break;
    case kShownChart: s.whichCharts = 0; break;
    case kAllCharts: s.whichCharts = 1; break;
    case kCopiesField:
        if (message.IsFocusLost()) ReadCopies();
        return;
    case kSetupButton:
        hostsvc::PrinterSetup();
        // The setup may have changed the printer, so its description is fetched again.
        ShowPrinterLine();
        return;
    default: return;
    }
    ShowUseDefaults();
}

void PrintDialog::OnOk() {
    if (copiesField_->IsEmpty(1)) {
        toolkit::ManagerMessageBox(kEmptyField, 0, nullptr);
        return;
    }
    // OK can arrive while the field still has the focus, so the text is read once more. The range
    // test below then works on the number just stored.
    if (!ReadCopies()) return;
    const int16_t copies = PrintSettings().copies;
    if (copies < 1 || copies > 99) {
        toolkit::ManagerMessageBox(kCopiesRange, 0, nullptr);
        copiesField_->SelectText();
        copiesField_->SetFocus();
        return;
    }
    EndDialog(1);
}

void PrintDialog::OnCancel() {
    PrintSettings() = saved_;
    EndDialog(0);
}

void PrintDialog::OnDestroy() {
    // Resetting an empty pointer does nothing, so the destructor can run this again after the
    // dialog has closed.
    printerLine_.reset();
    copiesField_.reset();
}

}  // namespace dialogs
