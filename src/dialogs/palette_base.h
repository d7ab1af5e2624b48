// What every attribute palette shares: a modeless dialog without a parent window object whose
// OK button (control 1) is Apply and never closes it, whose events go to the active chart window
// (little-endian shorts), and whose window's end marks it closed in the palette table.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "controls/dialog.h"

namespace dialogs {

// Events to the active chart window.
inline constexpr int16_t kEventFill = 1001, kEventLine = 1002, kEventMarker = 1003, kEventBar = 1004,
                         kEventBarLabel = 1005, kEventColors = 1006, kEventColorTable = 1007, kEventRotate = 1008,
                         kEventFont = 1009, kEventInterpolation = 1012, kEventInterpolationAll = 1013,
                         kEventMarkerAll = 1019, kEventPrinterFonts = 1020, kEventResetView = 1021;
// Events a palette sends itself.
inline constexpr int16_t kEventShowValue = 8000, kEventEnableDepth = 8001;

class PaletteDialog : public controls::Dialog {
public:
    explicit PaletteDialog(int16_t resourceId) : Dialog(resourceId, 0, static_cast<toolkit::WindowBase*>(nullptr)) {}

protected:
    // Deletes the palette's control objects, then marks the palette closed.
    void OnDestroy() override;
    virtual void DeleteControls() {}

    // An event of shorts to the active chart window.
    static void Send(int16_t event, std::initializer_list<int16_t> values);
    // An event of shorts to the palette itself.
    void SendSelf(int16_t event, std::initializer_list<int16_t> values);
    void CheckRange(int16_t first, int16_t last, int16_t state);
    // Moves the check from the button in `current` to `id` (nothing when they are the same).
    void MoveCheck(int16_t* current, int16_t id);
    // The first short of an event's data (0 without data).
    static int16_t FirstShort(const toolkit::EventMessage& message);
};

// The shorts as little-endian bytes.
void PackShorts(std::initializer_list<int16_t> values, uint8_t* out);

}  // namespace dialogs
