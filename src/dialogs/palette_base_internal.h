// What every attribute palette shares: a modeless dialog without a parent window object whose
// OK button (control 1) is Apply and never closes it, whose events (controls/palette_events.h) go
// to the active chart window, and whose window's end marks it closed in the palette table.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "controls/dialog.h"
#include "controls/palette_events.h"

namespace dialogs {

// Events a palette sends itself.
inline constexpr int16_t kEventShowValue = 8000, kEventEnableDepth = 8001;

class PaletteDialog : public controls::Dialog {
public:
    explicit PaletteDialog(int16_t resourceId) : Dialog(resourceId, 0, static_cast<toolkit::WindowBase*>(nullptr)) {}

protected:
    // Deletes the palette's control objects, then marks the palette closed.
    void OnDestroy() override;
    virtual void DeleteControls() {}

    // The event to the active chart window.
    static void Send(toolkit::EventMessage message);
    // An event of shorts to the palette itself.
    void SendSelf(int16_t event, std::initializer_list<int16_t> values);
    void CheckRange(int16_t first, int16_t last, int16_t state);
    // Moves the check from the button in `current` to `id` (nothing when they are the same).
    void MoveCheck(int16_t* current, int16_t id);
    // The first short of an event's data (0 without data).
    static int16_t FirstShort(const toolkit::EventMessage& message);
};

}  // namespace dialogs
