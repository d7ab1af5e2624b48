// "PatButton": the palettes' swatch button. A small window filled with a colour, a hatch of white
// lines over a colour, nothing, or a one-bit bitmap, that behaves like a radio button within its
// dialog group: clicking, the space bar or the focus moving into it selects it, frames it,
// deselects the other swatches of the group and tells the dialog (WM_COMMAND with its id and 0).
// The pattern comes from the window style's low word (or message 1030), the colour from message
// 1029, in the Windows byte order.
//
// Pattern codes: bit 15 set, the bitmap of the resource id in bits 0 to 14; otherwise 0 solid,
// 1 hollow, 2 hatch 3 (backward diagonal), 3 hatch 2 (forward diagonal), 4 hatch 0, 5 hatch 1,
// 6 hatch 4, 7 hatch 5; other codes leave the pattern as it was.
#pragma once

#include <cstdint>

#include "controls/control.h"
#include "platform/toolkit/window_model.h"

namespace controls {

inline constexpr const char* kPatButtonClass = "PatButton";
inline constexpr uint16_t kPatSetSelected = 1025, kPatSetColor = 1029, kPatSetPattern = 1030, kPatGetColor = 1031,
                          kPatGetPattern = 1032;
inline constexpr int32_t kPatDlgCode = 0x82;
// The window words (the bitmap handle is a whole 32-bit handle).
inline constexpr int16_t kPatExtraBytes = 16;
inline constexpr int32_t kPatWordPattern = 0, kPatWordCaptured = 2, kPatWordSelected = 4, kPatWordFocused = 6,
                         kPatWordBitmap = 8, kPatWordColor = 12;
inline constexpr int16_t kPatBitmap = -3, kPatHollow = -2, kPatSolid = -1;
inline constexpr int32_t kPatInitialColor = 255;

bool PatButtonRegister();
int32_t PATBUTTONWNDPROC(toolkit::WindowId window, uint16_t message, int32_t wParam, int32_t lParam);
// Turns a pattern code into the window's pattern (see above).
void PatButtonSetPattern(toolkit::WindowId window, int32_t code);

// The engine's colour (red in bits 16 to 23, blue in 0 to 7) and the Windows byte order, both ways.
uint32_t SwapColorBytes(uint32_t color);

// A swatch of a dialog, attached to its item as a radio button of the family.
class PatButtonControl : public RadioButtonControl {
public:
    PatButtonControl(Dialog* dialog, int16_t id) : RadioButtonControl(dialog, id) {}
};

// Colours in the engine's byte order. SetColor repaints; SetStyle sets the pattern word directly
// without a repaint (0 solid, 1 hollow, 2 hatch 2, 3 hatch 3, 4 hatch 0, 5 hatch 1, 6 hatch 4,
// 7 hatch 5; other choices change nothing).
void PatButtonSetColor(const Control& control, uint32_t color);
uint32_t PatButtonGetColor(const Control& control);
void PatButtonSetStyle(const Control& control, int16_t choice);
// The colour of the dialog's swatch of the id.
void PatButtonSetColorItem(toolkit::WindowId dialog, int16_t id, uint32_t color);

}  // namespace controls
