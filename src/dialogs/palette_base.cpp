// The palettes' shared operations.
#include "dialogs/palette_base_internal.h"

#include <vector>

#include "controls/active_window_events.h"
#include "dialogs/palette_host.h"

namespace dialogs {

namespace {

// Turns shorts into the byte data of events and back, low byte first: 258 is stored as 2, 1.
// SendSelf builds such an event through MessageOf for the palette's own handler, while Send passes
// a finished event to the active window. The check helpers work on control ids.
void PackShorts(std::initializer_list<int16_t> values, uint8_t* out) {
    for (int16_t v : values) {
        *out++ = static_cast<uint8_t>(v & 0xFF);
        *out++ = static_cast<uint8_t>((v >> 8) & 0xFF);
    }
}

toolkit::EventMessage MessageOf(int16_t event, std::initializer_list<int16_t> values) {
    std::vector<uint8_t> bytes(values.size() * 2);
    PackShorts(values, bytes.data());
    return toolkit::EventMessage(event, bytes.empty() ? nullptr : bytes.data(), static_cast<uint16_t>(bytes.size()));
}

}  // namespace

void PaletteDialog::OnDestroy() {
    DeleteControls();
    DlgPaletteClosed(ResourceId());
}

void PaletteDialog::Send(toolkit::EventMessage message) { controls::SendEventToActive(message); }

void PaletteDialog::SendSelf(int16_t event, std::initializer_list<int16_t> values) {
    toolkit::EventMessage m = MessageOf(event, values);
    SendEvent(&m);
}

void PaletteDialog::CheckRange(int16_t first, int16_t last, int16_t state) {
    for (int16_t id = first; id <= last; ++id) CheckControl(id, state);
}

// A zero in current means no button is checked yet, so there is nothing to clear.
void PaletteDialog::MoveCheck(int16_t* current, int16_t id) {
    if (*current == id) return;
    if (*current != 0) CheckControl(*current, 0);
    CheckControl(id, 1);
    *current = id;
}

int16_t PaletteDialog::FirstShort(const toolkit::EventMessage& message) {
    const auto* b = static_cast<const uint8_t*>(message.Data());
    // Fewer than two bytes cannot hold a short. Bytes 255, 255 read back as -1.
    if (!b || message.Length() < 2) return 0;
    return static_cast<int16_t>(b[0] | (b[1] << 8));
}

}  // namespace dialogs
