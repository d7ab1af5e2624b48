// The axis choice dialog.
#include "dialogs/axis_choice_dialog.h"

#include <new>

#include "platform/hostsvc/help_trace.h"

namespace dialogs {

namespace {

// Lets the user pick one of up to three axes with radio buttons and hands the pick back as 1, 2 or
// 4. The mode, the third-axis flag and the label variant are fixed at construction; OnCreate turns
// them into button texts and the state of the third button, and HelpId turns them into a help
// topic. OnControl keeps choice_ current on each click, so the getters need no control and still
// work after OnDestroy has freed the buttons.
constexpr int16_t kRadios[3] = {100, 101, 102};
// Parallel to kRadios: button kRadios[i] stands for kChoices[i], so button 102 gives 4, not 3.
// Both arrays must keep the same order.
constexpr int16_t kChoices[3] = {1, 2, 4};
constexpr int16_t kHistogramVariant = 4;

}  // namespace

ChoiceDialog::ChoiceDialog(toolkit::WindowBase* parent, int16_t labelVariant) : ChoiceDialog(parent, 0, 0, labelVariant) {}

ChoiceDialog::ChoiceDialog(toolkit::WindowBase* parent, int16_t mode, int16_t thirdShown, int16_t labelVariant)
    : Dialog(kAxisChoiceResource, 1, parent), mode_(mode), thirdShown_(thirdShown), labelVariant_(labelVariant) {}

std::unique_ptr<ChoiceDialog> ChoiceDialog::ChoiceDialogMode1(toolkit::WindowBase* parent) {
    return std::unique_ptr<ChoiceDialog>(new ChoiceDialog(parent, 1, 1, 0));
}

std::unique_ptr<ChoiceDialog> ChoiceDialog::ChoiceDialogMode2(toolkit::WindowBase* parent, int16_t thirdShown) {
    return std::unique_ptr<ChoiceDialog>(new ChoiceDialog(parent, 2, thirdShown, 2));
}

ChoiceDialog::~ChoiceDialog() { DeleteControls(); }

void ChoiceDialog::DeleteControls() {
    for (auto& r : radios_) r.reset();
}

// A result of 0 means there is no third axis, and OnCreate then hides and disables the third
// button. In mode 2, thirdShown_ must be exactly 1 to get a text.
int16_t ChoiceDialog::ThirdLabel() const {
    if (mode_ == 1) return 7034;
    if (mode_ == 2 && thirdShown_ == 1) return 7038;
    return 0;
}

int32_t ChoiceDialog::HelpId() const {
    if (mode_ == 1) return 7302;
    if (mode_ == 2) return thirdShown_ == 1 ? 7304 : 7303;
    return labelVariant_ == kHistogramVariant ? 7301 : 7300;
}

void ChoiceDialog::OnCreate() {
    for (int i = 0; i < 3; ++i) {
        radios_[i].reset(new (std::nothrow) controls::RadioButtonControl(this, kRadios[i]));
        if (!radios_[i] || !radios_[i]->IsMade()) return Abort();
    }
    const int16_t first = mode_ == 0 ? 7027 : (mode_ == 1 ? 7032 : 7036);
    const int16_t second = mode_ == 0 ? (labelVariant_ == kHistogramVariant ? 7030 : 7028) : (mode_ == 1 ? 7033 : 7037);
    radios_[0]->SetTextFromResource(first);
    radios_[1]->SetTextFromResource(second);
    const int16_t third = ThirdLabel();
    if (third) radios_[2]->SetTextFromResource(third);
    for (int i = 0; i < 3; ++i) radios_[i]->SetCheck(choice_ == kChoices[i] ? 1 : 0);
    radios_[2]->Show(third ? 1 : 0);
    radios_[2]->Enable(third && thirdShown_ == 1 ? 1 : 0);
}

void ChoiceDialog::OnControl(toolkit::EventMessage& message) {
    for (int i = 0; i < 3; ++i) {
        if (message.Id() != kRadios[i]) continue;
        // The old button is found through choice_, so it must be cleared before choice_ changes.
        // With choice_ 1 and a click on 102, button 100 is cleared, choice_ becomes 4 and 102 is
        // checked.
        for (int k = 0; k < 3; ++k)
            if (choice_ == kChoices[k]) radios_[k]->SetCheck(0);
        choice_ = kChoices[i];
        radios_[i]->SetCheck(1);
        return;
    }
}

void ChoiceDialog::OnHelp() { hostsvc::ShowHelp(controls::kHelpOnDialog, HelpId()); }

void ChoiceDialog::OnDestroy() { DeleteControls(); }

}  // namespace dialogs
