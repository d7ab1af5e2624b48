// The flag option dialogs.
#include "dialogs/flag_option_dialogs.h"

#include <utility>

#include "platform/toolkit/event_message.h"

namespace dialogs {

// Keeps option bits in flags_ and mirrors them in check boxes through a table of box ids and bits
// supplied by the derived class. A click looks up its box, flips the bit through SetBit and lets
// EnableByBits apply the rules between bits.
FlagOptionsDialog::FlagOptionsDialog(toolkit::WindowBase* parent, int16_t resourceId, int16_t flags,
                                     std::vector<Box> boxes)
    : Dialog(resourceId, 1, parent), flags_(flags), boxes_(std::move(boxes)) {}

void FlagOptionsDialog::SetBit(int16_t bit, int16_t on) {
    flags_ = static_cast<int16_t>(on ? (flags_ | bit) : (flags_ & ~bit));
    for (const Box& b : boxes_)
        if (b.bit == bit) CheckControl(b.id, on ? 1 : 0);
}

void FlagOptionsDialog::OnCreate() {
    for (const Box& b : boxes_) {
        CheckControl(b.id, HasBit(b.bit));
        EnableControl(b.id, b.enabled ? 1 : 0);
    }
    // Comes after the loop because a derived rule may override the enabling just taken from the
    // table.
    EnableByBits();
}

void FlagOptionsDialog::OnControl(toolkit::EventMessage& message) {
    for (const Box& b : boxes_) {
        if (b.id != message.Id()) continue;
        SetBit(b.bit, HasBit(b.bit) ? 0 : 1);
        EnableByBits();
        return;
    }
}

BoxplotOptionsDialog::BoxplotOptionsDialog(toolkit::WindowBase* parent, int16_t flags, int16_t enable100,
                                           int16_t enable101, int16_t enable103)
    : FlagOptionsDialog(parent, kBoxplotOptionsResource, flags,
                        {{100, 1, enable100}, {101, 2, enable101}, {102, 4, 1}, {103, 8, enable103}}) {}

// With flags 4 box 102 is checked but disabled; with flags 6 it is enabled.
void BoxplotOptionsDialog::EnableByBits() { EnableControl(102, HasBit(1) || HasBit(2) ? 1 : 0); }

// The parameters come in the order 102, 101, while the table lists the boxes by rising id.
HistOptionsDialog::HistOptionsDialog(toolkit::WindowBase* parent, int16_t flags, int16_t enable102, int16_t enable101)
    : FlagOptionsDialog(parent, kHistOptionsResource, flags, {{100, 1, 1}, {101, 2, enable101}, {102, 4, enable102}}) {}

Type24OptionsDialog::Type24OptionsDialog(toolkit::WindowBase* parent, int16_t flags)
    : FlagOptionsDialog(parent, kType24OptionsResource, flags, {{100, 8, 1}}) {}

}  // namespace dialogs
