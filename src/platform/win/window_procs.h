// Window procedures of native windows, for the engine's subclass procedures: a window's procedure
// can be replaced, and the one it replaced called on. A handle without an installed procedure has
// the default one of its window system (the toolkit's own for its windows, installed by the
// toolkit), or none.
#pragma once

#include <cstdint>

namespace win {

using WindowProc = int32_t (*)(int32_t nativeWindow, uint16_t message, uint16_t wParam, int32_t lParam);

inline constexpr uint16_t WM_SIZE = 0x0005;
inline constexpr uint16_t WM_PAINT = 0x000F;
inline constexpr uint16_t WM_CHILDACTIVATE = 0x0022;

// Installs the procedure for the window and answers the one it replaces; a null procedure, or
// the window's default one, removes the installed one.
WindowProc SubclassWindow(int32_t nativeWindow, WindowProc proc);
// The installed procedure, else the default one (null when none).
WindowProc GetWindowProc(int32_t nativeWindow);
// The installed procedure only (null when none).
WindowProc InstalledWindowProc(int32_t nativeWindow);
// The default procedure of a handle without an installed one (null: none).
using DefaultWindowProcLookup = WindowProc (*)(int32_t nativeWindow);
void SetDefaultWindowProcLookup(DefaultWindowProcLookup lookup);
// Calls the procedure; 0 for a null one.
int32_t CallWindowProc(WindowProc proc, int32_t nativeWindow, uint16_t message, uint16_t wParam, int32_t lParam);
// Sends the message to the window's procedure; 0 when it has none.
int32_t SendMessage(int32_t nativeWindow, uint16_t message, uint16_t wParam, int32_t lParam);
// Forgets every installed procedure (a window's goes with it too).
void ClearWindowProcs();

}  // namespace win
