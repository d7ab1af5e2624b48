// "BmpButton": the engine's push button with a picture. A rounded face with a raised or pressed
// bevel, a one-bit bitmap of the resources drawn in the button text colour (grey when disabled),
// the focus rectangle, and an optional auto-repeat mode that keeps clicking while the button is
// held: at once on the press, after 500 ms, then every 100 ms while the pointer stays inside.
// The bitmaps are shared between buttons through a reference-counted cache (67 buckets by id),
// whose entries come from a named pool of the host's heap.
//
// A click is WM_COMMAND sent at once to the parent with the button's id and the button's whole
// 32-bit window (the clicked code is always 0). The window words hold the bitmap handle (32 bits,
// as the model's handles are), the state flags and the bitmap id.
#pragma once

#include <cstdint>

#include "platform/toolkit/window_model.h"
#include "util/geometry.h"

namespace toolkit {
class WindowBase;
}

namespace controls {

class Dialog;

inline constexpr const char* kBmpButtonClass = "BmpButton";
inline constexpr uint16_t kBmpSetBitmap = 1029;
inline constexpr int16_t kBmpExtraBytes = 8;
inline constexpr int32_t kBmpWordBitmap = 0, kBmpWordFlags = 4, kBmpWordId = 6;
// State flags.
inline constexpr int16_t kBmpCaptured = 1, kBmpFocused = 2, kBmpPressed = 4, kBmpEnabled = 8, kBmpContinuous = 16;
// The creation style's low word: bit 15 continuous, bits 0 to 14 the bitmap id.
inline constexpr int32_t kBmpStyleContinuous = 0x8000;
inline constexpr int32_t kBmpFirstDelay = 500, kBmpRepeatDelay = 100;
inline constexpr int32_t kBmpCacheBuckets = 67;

// Registration and the grey pattern.
void _INITBITMAPBUTTON();
// Deletes the grey pattern; the class stays registered and the cache keeps its entries.
void _CLEANUPBITMAPBUTTON();
int32_t BITMAPBUTTONWNDPROC(toolkit::WindowId window, uint16_t message, int32_t wParam, int32_t lParam);

toolkit::WindowId _NEWDIALOGBITMAPBUTTON(toolkit::WindowId dialog, int16_t id);
// A hidden child button without picture, enabled and not continuous; 0 when it cannot be made.
toolkit::WindowId _NEWWINDOWBITMAPBUTTON(const toolkit::WinRect& rect, toolkit::WindowId parent, int16_t id);
void _SETBITMAPBUTTONBITMAP(toolkit::WindowId button, int16_t bitmapId);
void _SETBITMAPBUTTONCONTINUOUS(toolkit::WindowId button, int16_t flag);
void _CLOSEBITMAPBUTTON(toolkit::WindowId button);
void _SHOWBITMAPBUTTON(toolkit::WindowId button, int16_t flag);
void _ENABLEBITMAPBUTTON(toolkit::WindowId button, int16_t flag);
void _MOVEBITMAPBUTTON(toolkit::WindowId button, const toolkit::WinRect& rect);

// The cache: the bitmap of an id (loaded on first use, counted), released again; for the tests
// the count of an id (0 when it is not cached) and whether the grey pattern exists.
int32_t BmpCacheAcquire(int16_t bitmapId);
void BmpCacheRelease(int16_t bitmapId);
int32_t BmpCacheCount(int16_t bitmapId);
bool BmpGreyPatternMade();

// The wrapper the tool bars and dialogs use: attached to a dialog item or made in a window (and
// then destroyed with the object).
class BitmapButton {
public:
    BitmapButton(Dialog* dialog, int16_t id);
    BitmapButton(toolkit::WindowBase* parent, const util::Rect& rect, int16_t id, int16_t bitmapId);
    ~BitmapButton();
    BitmapButton(const BitmapButton&) = delete;
    BitmapButton& operator=(const BitmapButton&) = delete;

    bool IsMade() const { return handle_ != 0; }
    void SetBitmap(int16_t bitmapId);
    void SetContinuous(int16_t flag);
    void Enable(int16_t flag);
    void Show(int16_t flag);
    void Move(const util::Rect& rect);
    toolkit::WindowId Handle() const { return handle_; }
    int16_t Id() const { return controlId_; }

private:
    toolkit::WindowId handle_ = 0;
    int16_t controlId_ = 0;
    int16_t attached_ = 0;
};

}  // namespace controls
