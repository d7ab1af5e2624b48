// The window procedure that the chart view installs on the native window of its picture: it paints
// under the wait cursor and puts itself back when the toolkit or the graphics layer installed a
// procedure of their own while handling a message.
#pragma once

#include <cstdint>

#include "platform/toolkit/window_model.h"

namespace host {

// Installs CHARTWINSUBCLASSPROC on the window's native window; the first window subclassed gives
// the pictures' own procedure (its procedure at that moment). Nothing for a window that is gone.
void WinSubclassChart(toolkit::WindowId window);
// WM_PAINT goes to the pictures' own procedure under the wait cursor (the previous cursor comes
// back after it), any other message straight to it; then CHARTWINSUBCLASSPROC is installed again
// when the window's procedure is no longer it. Answers the own procedure's answer.
int32_t CHARTWINSUBCLASSPROC(int32_t hwnd, uint16_t message, uint16_t wParam, int32_t lParam);
// Forgets the pictures' own procedure and the wait cursor (for tests).
void ResetChartSubclassForTesting();

}  // namespace host
