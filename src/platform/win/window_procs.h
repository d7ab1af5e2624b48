// Window procedures of native windows, for the engine's subclass procedures: a window's procedure
// can be replaced, and the one it replaced called on.
#pragma once

#include <cstdint>

namespace win {

using WindowProc = int32_t (*)(int32_t nativeWindow, uint16_t message, uint16_t wParam, int32_t lParam);

// Installs the procedure for the window and answers the one it replaces (null when none); a null
// procedure removes it.
WindowProc SubclassWindow(int32_t nativeWindow, WindowProc proc);
WindowProc GetWindowProc(int32_t nativeWindow);
// Calls the procedure; 0 for a null one.
int32_t CallWindowProc(WindowProc proc, int32_t nativeWindow, uint16_t message, uint16_t wParam, int32_t lParam);
// Sends the message to the window's procedure; 0 when it has none.
int32_t SendMessage(int32_t nativeWindow, uint16_t message, uint16_t wParam, int32_t lParam);
void ClearWindowProcs();

}  // namespace win
