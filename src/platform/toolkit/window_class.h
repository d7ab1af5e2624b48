// Window classes in the window model: a class registered by name with its style, extra bytes,
// procedure, cursor and background; windows of a class (made by the engine or from a dialog
// template's item of that class), and the messages their procedure receives with the numbers
// the Windows-style code uses. The toolkit's events of such a window become messages: size,
// paint (an invalidation) and destroy.
//
// Handles are the model's 32-bit window ids: a message that carries a window carries its whole
// id, never a 16-bit part of it.
//
// Input beside the messages: the keyboard focus (with the window that lost it), the mouse
// capture, the Shift state, and timers on a clock that tests advance by hand. The dialog walks
// (the next member of a control's group, the next tab stop) follow the template's group and tab
// flags as Windows does.
#pragma once

#include <cstdint>
#include <string>

#include "platform/toolkit/window_model.h"

namespace toolkit {

// Messages.
inline constexpr uint16_t WM_CREATE = 0x0001;      // lParam: the creation style
inline constexpr uint16_t WM_DESTROY = 0x0002;
inline constexpr uint16_t WM_SIZE = 0x0005;        // lParam: width in the low word, height in the high
inline constexpr uint16_t WM_SETFOCUS = 0x0007;    // wParam: the window that lost the focus (0: none)
inline constexpr uint16_t WM_KILLFOCUS = 0x0008;   // wParam: the window that gains it
inline constexpr uint16_t WM_ENABLE = 0x000A;      // wParam: 1 enabled
inline constexpr uint16_t WM_PAINT = 0x000F;
inline constexpr uint16_t WM_GETDLGCODE = 0x0087;
inline constexpr uint16_t WM_KEYDOWN = 0x0100;     // wParam: the virtual key
inline constexpr uint16_t WM_CHAR = 0x0102;        // wParam: the character
inline constexpr uint16_t WM_COMMAND = 0x0111;     // wParam: the control id; lParam: the sender's window
inline constexpr uint16_t WM_TIMER = 0x0113;       // wParam: the timer id
inline constexpr uint16_t WM_MOUSEMOVE = 0x0200;   // lParam: x in the low word, y in the high (signed)
inline constexpr uint16_t WM_LBUTTONDOWN = 0x0201;
inline constexpr uint16_t WM_LBUTTONUP = 0x0202;
inline constexpr uint16_t WM_USER = 0x0400;

// Styles.
inline constexpr int32_t WS_CHILD = 0x40000000;
inline constexpr int32_t WS_VISIBLE = 0x10000000;
inline constexpr int32_t WS_DISABLED = 0x08000000;
inline constexpr uint16_t CS_VREDRAW = 0x0001;
inline constexpr uint16_t CS_HREDRAW = 0x0002;
inline constexpr uint16_t CS_DBLCLKS = 0x0008;

inline int32_t MakeLParam(int32_t low, int32_t high) {
    return static_cast<int32_t>((static_cast<uint32_t>(high & 0xFFFF) << 16) | static_cast<uint32_t>(low & 0xFFFF));
}
inline int16_t LowWord(int32_t value) { return static_cast<int16_t>(value & 0xFFFF); }
inline int16_t HighWord(int32_t value) { return static_cast<int16_t>((static_cast<uint32_t>(value) >> 16) & 0xFFFF); }

using ClassProc = int32_t (*)(WindowId window, uint16_t message, int32_t wParam, int32_t lParam);

// The system colours a class asks for by number (COLOR_WINDOW and its kin).
inline constexpr int16_t kCursorNone = 0;
inline constexpr int16_t kCursorArrow = 1;

struct WindowClass {
    std::string name;
    uint16_t style = 0;
    int16_t extraBytes = 0;
    ClassProc procedure = nullptr;
    int16_t cursor = kCursorNone;
    int32_t background = 0;  // a system colour + 1, 0 for none
};

// False when the name is empty or taken, the procedure is missing or the extra bytes are not 0
// to 256.
bool RegisterWindowClass(const WindowClass& windowClass);
const WindowClass* FindWindowClass(const std::string& name);
void UnregisterWindowClass(const std::string& name);
void ClearWindowClasses();

// A window of the class at the rectangle (in the parent's client coordinates) with the creation
// style, the control id and the template's group and tab flags. It gets WM_CREATE with the style
// and then WM_SIZE; a procedure answering -1 to WM_CREATE refuses the window. Answers 0 for an
// unknown class, a missing parent or a refused window. Hidden unless the style has WS_VISIBLE or
// WS_CHILD (a child shows with its dialog).
WindowId CreateClassWindow(const std::string& className, int32_t style, const WinRect& rect, WindowId parent,
                           int16_t controlId, bool group = false, bool tabStop = false);
bool IsClassWindow(WindowId window);
// Sends the message to the window's procedure at once and answers its answer. To a window
// without a class, WM_COMMAND arrives as a control notification of the id (delivered at once);
// other messages answer 0.
int32_t SendMessage(WindowId window, uint16_t message, int32_t wParam, int32_t lParam);

// The window's extra bytes, little-endian; 0 (and nothing stored) outside them or for a window
// without a class.
int16_t GetWindowWord(WindowId window, int32_t offset);
void SetWindowWord(WindowId window, int32_t offset, int16_t value);
int32_t GetWindowLong(WindowId window, int32_t offset);
void SetWindowLong(WindowId window, int32_t offset, int32_t value);
int32_t GetWindowStyle(WindowId window);
int16_t GetControlId(WindowId window);

// Whether a mouse message's point (lParam) lies in the window's client area.
bool PointInClient(WindowId window, int32_t lParam);
inline WinRect InsetRect(const WinRect& r, int32_t d) { return {r.left + d, r.top + d, r.right - d, r.bottom - d}; }

// The dialog's control window of the id (a control or a class window), 0 when it has none.
WindowId GetDlgItem(WindowId dialog, int16_t controlId);

// Painting: the window's invalid flag is cleared and WM_PAINT sent at once when it was set.
void UpdateWindow(WindowId window);

// Keyboard focus: the old window gets WM_KILLFOCUS, the new one WM_SETFOCUS with the old one.
// Answers the window that had it.
WindowId SetFocus(WindowId window);
WindowId GetFocus();
// Mouse capture: while set, the user's mouse messages go to that window.
void SetCapture(WindowId window);
void ReleaseCapture();
WindowId GetCapture();
// The Shift key's state as the keyboard state's high bit reports it.
void SetShiftDown(bool down);
bool IsShiftDown();

// The user's mouse on a class window at a point of its client area: to the capture window (the
// point turned into its client coordinates) while one is set.
void UserMouse(WindowId window, uint16_t message, int32_t x, int32_t y);
// The user's key: WM_KEYDOWN, then WM_CHAR for a character key, to the focus window.
void UserKey(WindowId window, int32_t key);

// Timers: WM_TIMER to the window every `milliseconds` from now on the timer clock until killed.
// Setting a timer of the same window and id again restarts it.
void SetTimer(WindowId window, int32_t timerId, int32_t milliseconds);
void KillTimer(WindowId window, int32_t timerId);
bool HasTimer(WindowId window, int32_t timerId);
// The clock: milliseconds since the model was reset. Advancing it delivers every timer that falls
// due on the way, in time order (the clock stands at each one's time while it is delivered).
int64_t TimerClock();
void AdvanceTimerClock(int64_t milliseconds);

// The dialog walks: the next (or previous) member of the control's group, wrapping within the
// group and skipping hidden and disabled controls (the control itself when it is alone); the next
// (or previous) tab stop of the dialog after the control, wrapping over the dialog. 0 for a window
// that is no dialog control.
WindowId GetNextDlgGroupItem(WindowId dialog, WindowId control, bool previous);
WindowId GetNextDlgTabItem(WindowId dialog, WindowId control, bool previous);

// Forgets timers, focus, capture and the Shift state (the window model's reset calls it).
void ResetWindowInput();

}  // namespace toolkit
