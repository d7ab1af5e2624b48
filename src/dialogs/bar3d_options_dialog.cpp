// Dialog 7126.
#include "dialogs/bar3d_options_dialog.h"

namespace dialogs {

namespace {
// Offers the values 0 and 1 as two radio buttons, with SetValue updating both buttons and the
// stored value together, on opening as well as on a click.
constexpr int16_t kResourceId = 7126;
constexpr int16_t kThreeEdges = 101, kOneEdge = 102;
}  // namespace

Bar3dOptionsDialog::Bar3dOptionsDialog(toolkit::WindowBase* parent, int16_t value)
    : Dialog(kResourceId, 1, parent), value_(value) {}

void Bar3dOptionsDialog::SetValue(int16_t value) {
    // For a value such as 2 both comparisons fail, so neither button is checked.
    CheckControl(kThreeEdges, value == 0 ? 1 : 0);
    CheckControl(kOneEdge, value == 1 ? 1 : 0);
    value_ = value;
}

void Bar3dOptionsDialog::OnControl(toolkit::EventMessage& message) {
    if (message.Id() == kThreeEdges) SetValue(0);
    if (message.Id() == kOneEdge) SetValue(1);
}

}  // namespace dialogs
