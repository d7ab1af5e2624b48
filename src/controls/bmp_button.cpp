// The bitmap button window class, its bitmap cache and its wrapper.
#include "controls/bmp_button.h"

#include "controls/dialog.h"
#include "controls/window_painter.h"
#include "platform/hostsvc/heap.h"
#include "platform/toolkit/bitmap_resources.h"
#include "platform/toolkit/window_base.h"
#include "platform/toolkit/window_class.h"

namespace controls {

namespace {

// Runs a picture push button whose whole state lives in its window words, and shares the loaded
// bitmaps between buttons through a counted hash table. The window procedure turns mouse, key,
// timer and focus messages into flag changes, repaints and clicks to the parent. Creating a button
// or changing its picture acquires a cache entry by id, and destroying or changing it releases
// one, so the id word must match what the button holds. The grey pattern is separate shared state
// that exists between the init and cleanup calls and serves only disabled pictures. BitmapButton
// wraps a handle and adds ownership.
struct CacheEntry {
    int16_t id = 0;
    int32_t bitmap = 0;
    int16_t count = 0;
    CacheEntry* next = nullptr;
};

CacheEntry* buckets[kBmpCacheBuckets] = {};
hostsvc::PoolHandle cachePool = 0;
// Null before _INITBITMAPBUTTON and after _CLEANUPBITMAPBUTTON; Draw tests for that and falls back
// to the grey text colour.
toolkit::MonoBitmap* greyPattern = nullptr;

// The cast to unsigned keeps the index in range for negative ids: -1 becomes 65535 and lands in
// bucket 9. It returns a reference to the chain's head so that callers can insert and unlink
// there.
CacheEntry*& Bucket(int16_t id) { return buckets[static_cast<uint16_t>(id) % kBmpCacheBuckets]; }

void* EntryBlock() {
    // The pool is made on the first acquire and then kept. If it could not be made, the next call
    // tries again.
    if (!cachePool) cachePool = hostsvc::HeapCreatePool("bitmap buttons", 0);
    return cachePool ? hostsvc::HeapAlloc(sizeof(CacheEntry), cachePool, 0) : nullptr;
}

int16_t Flags(toolkit::WindowId w) { return toolkit::GetWindowWord(w, kBmpWordFlags); }
bool Has(toolkit::WindowId w, int16_t flag) { return (Flags(w) & flag) != 0; }
// The flag argument may combine several bits, as ButtonDown does with captured and pressed. The
// other bits keep their values: clearing 1 in 13 leaves 12.
void SetFlag(toolkit::WindowId w, int16_t flag, bool on) {
    const int16_t f = Flags(w);
    toolkit::SetWindowWord(w, kBmpWordFlags, static_cast<int16_t>(on ? f | flag : f & ~flag));
}

void Click(toolkit::WindowId w) {
    const toolkit::WindowState* s = toolkit::FindWindow(w);
    // The message is sent, not queued, so the parent's handler has finished before this returns.
    if (s) toolkit::SendMessage(s->parent, toolkit::WM_COMMAND, toolkit::GetControlId(w), w);
}

// The update after the invalidation paints at once, so the pressed or released look shows before a
// click handler or the next message runs.
void RedrawNow(toolkit::WindowId w) {
    toolkit::InvalidateWindow(w);
    toolkit::UpdateWindow(w);
}

void Draw(toolkit::WindowId w) {
    PaintContext dc(w, true);
    const toolkit::WinRect c = toolkit::GetClientRect(w);
    const int32_t l = c.left, t = c.top, r = c.right, b = c.bottom;
    const bool pressed = Has(w, kBmpPressed);
    dc.RoundRect(c, 4, 4, {Pen::Style::InsideFrame, 1, GetSysColor(COLOR_WINDOWFRAME)},
                 {Brush::Kind::Solid, GetSysColor(COLOR_BTNFACE)});
    const Pen shadow{Pen::Style::InsideFrame, 2, GetSysColor(COLOR_BTNSHADOW)}, white{Pen::Style::Solid, 1, kWhite};
    // The shadow lies along the left and top edges when pressed. When raised it moves to the
    // bottom and right, and two white lines light the other two sides.
    if (pressed) {
        dc.Polyline({{l + 2, b - 2}, {l + 2, t + 2}, {r - 2, t + 2}}, shadow);
    } else {
        dc.Polyline({{l + 2, b - 2}, {r - 2, b - 2}, {r - 2, t + 2}}, shadow);
        dc.Polyline({{l + 1, b - 2}, {l + 1, t + 1}, {r - 2, t + 1}}, white);
        dc.Polyline({{l + 2, b - 3}, {l + 2, t + 2}, {r - 3, t + 2}}, white);
    }
    toolkit::WinRect last = toolkit::InsetRect(c, 2);
    if (const toolkit::MonoBitmap* bitmap = toolkit::BitmapOf(toolkit::GetWindowLong(w, kBmpWordBitmap))) {
        toolkit::WinRect area = toolkit::InsetRect(c, 2);
        // A pressed picture moves two pixels right and down to follow the bevel. In a 40 by 40
        // client the area 2..38 becomes 4..40.
        if (pressed) area = {area.left + 2, area.top + 2, area.right + 2, area.bottom + 2};
        // Stretching is asked for only when the picture exceeds the area in either direction; a
        // smaller one is passed on unstretched.
        const bool stretch = bitmap->width > area.Width() || bitmap->height > area.Height();
        // A disabled picture normally uses the grey text colour. Where that equals the button face
        // it would vanish, so the picture is thinned with the pattern and drawn in the normal text
        // colour instead.
        if (Has(w, kBmpEnabled)) {
            dc.Bitmap(*bitmap, area, GetSysColor(COLOR_BTNTEXT), stretch);
        } else if (GetSysColor(COLOR_GRAYTEXT) == GetSysColor(COLOR_BTNFACE) && greyPattern) {
            // The grey pattern brush: only the picture's pixels under the checkerboard's set bits.
            toolkit::MonoBitmap masked = *bitmap;
            // The mask is applied to a copy, because the bitmap itself is shared with every button
            // of the same id. The 8 by 8 pattern repeats through the remainders of x and y.
            for (int32_t y = 0; y < masked.height; ++y)
                for (int32_t x = 0; x < masked.width; ++x)
                    masked.pixels[static_cast<size_t>(y) * masked.width + x] &= greyPattern->Black(x % 8, y % 8) ? 1 : 0;
            dc.Bitmap(masked, area, GetSysColor(COLOR_BTNTEXT), stretch);
        } else {
            dc.Bitmap(*bitmap, area, GetSysColor(COLOR_GRAYTEXT), stretch);
        }
        // The focus rectangle follows the shifted picture: 4..36 when raised and 6..38 when
        // pressed in a 40 pixel client. Without a picture it stays put.
        last = area;
    }
    if (Has(w, kBmpFocused)) dc.FocusRect(toolkit::InsetRect(last, 2));
}

void StoreBitmap(toolkit::WindowId w, int16_t id) {
    // The new bitmap is acquired before the old one is released. When both ids are equal the count
    // goes from 1 to 2 and back, whereas the other order would delete the bitmap and load it
    // again.
    const int32_t bitmap = id != 0 ? BmpCacheAcquire(id) : 0;
    const int16_t old = toolkit::GetWindowWord(w, kBmpWordId);
    if (old != 0) BmpCacheRelease(old);
    toolkit::SetWindowLong(w, kBmpWordBitmap, bitmap);
    toolkit::SetWindowWord(w, kBmpWordId, id);
}

// Splits the creation style: a low word of 0x8064 gives a continuous button with bitmap 100, and
// without WS_DISABLED its flags are 16 + 8 = 24. It writes the words directly instead of calling
// StoreBitmap, as a new window has no old picture to release.
void Create(toolkit::WindowId w, int32_t style) {
    const int32_t low = style & 0xFFFF;
    int16_t flags = (low & kBmpStyleContinuous) ? kBmpContinuous : 0;
    if ((style & toolkit::WS_DISABLED) == 0) flags |= kBmpEnabled;
    toolkit::SetWindowWord(w, kBmpWordFlags, flags);
    const auto id = static_cast<int16_t>(low & 0x7FFF);
    toolkit::SetWindowLong(w, kBmpWordBitmap, id != 0 ? BmpCacheAcquire(id) : 0);
    toolkit::SetWindowWord(w, kBmpWordId, id);
}

void MouseMove(toolkit::WindowId w, int32_t lParam) {
    if (!Has(w, kBmpCaptured)) return;
    const bool inside = toolkit::PointInClient(w, lParam);
    // Pressed mirrors whether the pointer is inside during a capture, so only crossing the border
    // does any work. Without this test every move inside would restart the first delay.
    if (inside == Has(w, kBmpPressed)) return;
    SetFlag(w, kBmpPressed, inside);
    if (Has(w, kBmpContinuous)) {
        if (inside) {
            // Coming back inside waits the full first delay again and sends no click at once,
            // unlike the press itself.
            toolkit::SetTimer(w, 0, kBmpFirstDelay);
        } else {
            // Either timer may be the running one, depending on how long the button was held, so
            // both are stopped.
            toolkit::KillTimer(w, 0);
            toolkit::KillTimer(w, 1);
        }
    }
    RedrawNow(w);
}

void ButtonDown(toolkit::WindowId w) {
    // With the capture, moves and the release reach this window even when the pointer has left it;
    // MouseMove and ButtonUp rely on that.
    toolkit::SetCapture(w);
    SetFlag(w, kBmpCaptured | kBmpPressed, true);
    toolkit::SetFocus(w);
    RedrawNow(w);
    if (!Has(w, kBmpContinuous)) return;
    toolkit::SetTimer(w, 0, kBmpFirstDelay);
    Click(w);
}

void ButtonUp(toolkit::WindowId w) {
    if (!Has(w, kBmpCaptured)) return;
    SetFlag(w, kBmpCaptured, false);
    toolkit::ReleaseCapture();
    // Pressed is still set only if the pointer was last inside, so dragging off before releasing
    // cancels the click. A continuous button has already clicked on the press and here just stops
    // its timers.
    if (Has(w, kBmpPressed)) {
        if (Has(w, kBmpContinuous)) {
            toolkit::KillTimer(w, 0);
            toolkit::KillTimer(w, 1);
        } else {
            Click(w);
        }
    }
    SetFlag(w, kBmpPressed, false);
    RedrawNow(w);
}

}  // namespace

// Each successful call needs one BmpCacheRelease with the same id. A failed load or allocation
// answers 0 and leaves no entry behind.
int32_t BmpCacheAcquire(int16_t bitmapId) {
    for (CacheEntry* e = Bucket(bitmapId); e; e = e->next) {
        if (e->id != bitmapId) continue;
        ++e->count;
        return e->bitmap;
    }
    // The block is obtained before the bitmap is loaded, so running out of memory leaves no loaded
    // bitmap to undo.
    void* block = EntryBlock();
    if (!block) return 0;
    const int32_t bitmap = toolkit::LoadBitmap(bitmapId);
    if (!bitmap) {
        hostsvc::HeapFree(block);
        return 0;
    }
    auto* e = new (block) CacheEntry{bitmapId, bitmap, 1, Bucket(bitmapId)};
    Bucket(bitmapId) = e;
    return bitmap;
}

void BmpCacheRelease(int16_t bitmapId) {
    // Walking the links instead of the entries lets the head and a later entry be unlinked in the
    // same way. An id that is not cached falls out of the loop without effect.
    for (CacheEntry** link = &Bucket(bitmapId); *link; link = &(*link)->next) {
        CacheEntry* e = *link;
        if (e->id != bitmapId) continue;
        if (--e->count > 0) return;
        *link = e->next;
        toolkit::DeleteBitmap(e->bitmap);
        // The entry was built by placement new in a heap block, so it is destroyed by hand and its
        // block given back to the host's heap.
        e->~CacheEntry();
        hostsvc::HeapFree(e);
        return;
    }
}

int32_t BmpCacheCount(int16_t bitmapId) {
    for (const CacheEntry* e = Bucket(bitmapId); e; e = e->next)
        if (e->id == bitmapId) return e->count;
    return 0;
}

bool BmpGreyPatternMade() { return greyPattern != nullptr; }

int32_t BITMAPBUTTONWNDPROC(toolkit::WindowId window, uint16_t message, int32_t wParam, int32_t lParam) {
    switch (message) {
        case toolkit::WM_CREATE: Create(window, lParam); return 1;
        case toolkit::WM_DESTROY:
            if (const int16_t id = toolkit::GetWindowWord(window, kBmpWordId); id != 0) BmpCacheRelease(id);
            ForgetWindowPicture(window);
            return 1;
        case toolkit::WM_SETFOCUS:
        case toolkit::WM_KILLFOCUS:
            // The two messages share a case: the flag becomes the answer to whether this is the
            // focus arriving.
            SetFlag(window, kBmpFocused, message == toolkit::WM_SETFOCUS);
            toolkit::InvalidateWindow(window);
            return 1;
        case toolkit::WM_ENABLE:
            SetFlag(window, kBmpEnabled, wParam != 0);
            toolkit::InvalidateWindow(window);
            return 1;
        case toolkit::WM_PAINT: Draw(window); return 1;
        case toolkit::WM_KEYDOWN:
            // Key 32 clicks straight away, without the pressed look or the capture; any other key
            // is answered 0 as not handled.
            if (wParam != 32) return 0;
            Click(window);
            return 1;
        case toolkit::WM_TIMER:
            // Timer 0 serves once for the long first delay and then hands over to the repeating
            // timer 1. A button held for 700 ms clicks at 0, 500, 600 and 700.
            if (wParam == 0) {
                toolkit::KillTimer(window, 0);
                toolkit::SetTimer(window, 1, kBmpRepeatDelay);
            }
            Click(window);
            return 1;
        case toolkit::WM_MOUSEMOVE: MouseMove(window, lParam); return 1;
        case toolkit::WM_LBUTTONDOWN: ButtonDown(window); return 1;
        case toolkit::WM_LBUTTONUP: ButtonUp(window); return 1;
        case kBmpSetBitmap:
            StoreBitmap(window, static_cast<int16_t>(wParam & 0x7FFF));
            toolkit::InvalidateWindow(window);
            return 1;
        default: return 0;
    }
}

void _INITBITMAPBUTTON() {
    if (!toolkit::FindWindowClass(kBmpButtonClass)) {
        toolkit::WindowClass c;
        c.name = kBmpButtonClass;
        c.style = toolkit::CS_HREDRAW | toolkit::CS_VREDRAW;
        c.extraBytes = kBmpExtraBytes;
        c.procedure = &BITMAPBUTTONWNDPROC;
        c.cursor = toolkit::kCursorArrow;
        toolkit::RegisterWindowClass(c);
    }
    // A second call changes nothing, and after a cleanup only the pattern is made again, since the
    // class is still registered.
    if (greyPattern) return;
    // Rows alternating 0x55 and 0xAA, beginning with 0x55: a checkerboard.
    greyPattern = new toolkit::MonoBitmap{8, 8, std::vector<uint8_t>(64)};
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 8; ++x) greyPattern->pixels[y * 8 + x] = ((x + y) % 2 == 1) ? 1 : 0;
}

void _CLEANUPBITMAPBUTTON() {
    delete greyPattern;
    greyPattern = nullptr;
}

toolkit::WindowId _NEWDIALOGBITMAPBUTTON(toolkit::WindowId dialog, int16_t id) { return toolkit::GetDlgItem(dialog, id); }

toolkit::WindowId _NEWWINDOWBITMAPBUTTON(const toolkit::WinRect& rect, toolkit::WindowId parent, int16_t id) {
    return toolkit::CreateClassWindow(kBmpButtonClass, toolkit::WS_CHILD, rect, parent, id);
}

void _SETBITMAPBUTTONBITMAP(toolkit::WindowId button, int16_t bitmapId) {
    // The cast to unsigned stops a negative id from spreading its sign over the 32-bit parameter;
    // the handler then keeps the low 15 bits.
    toolkit::SendMessage(button, kBmpSetBitmap, static_cast<uint16_t>(bitmapId), 0);
}

void _SETBITMAPBUTTONCONTINUOUS(toolkit::WindowId button, int16_t flag) {
    if (toolkit::IsClassWindow(button)) SetFlag(button, kBmpContinuous, flag != 0);
}

void _CLOSEBITMAPBUTTON(toolkit::WindowId button) { toolkit::DestroyWindow(button); }
void _SHOWBITMAPBUTTON(toolkit::WindowId button, int16_t flag) { toolkit::ShowWindow(button, flag != 0); }
void _ENABLEBITMAPBUTTON(toolkit::WindowId button, int16_t flag) { toolkit::EnableWindow(button, flag != 0); }
void _MOVEBITMAPBUTTON(toolkit::WindowId button, const toolkit::WinRect& rect) { toolkit::MoveWindow(button, rect); }

// The dialog owns the item, so attached_ is set and the destructor leaves the window alone.
BitmapButton::BitmapButton(Dialog* dialog, int16_t id)
    : handle_(_NEWDIALOGBITMAPBUTTON(dialog ? dialog->Window() : 0, id)), controlId_(id), attached_(1) {}

BitmapButton::BitmapButton(toolkit::WindowBase* parent, const util::Rect& rect, int16_t id, int16_t bitmapId)
    : controlId_(id) {
    const toolkit::WinRect r{rect.first.x, rect.first.y, rect.second.x, rect.second.y};
    handle_ = _NEWWINDOWBITMAPBUTTON(r, parent ? parent->GetXvtWindow() : 0, id);
    // The creation style passed on holds no bitmap id, so the picture is set by a message once the
    // window exists.
    if (handle_) _SETBITMAPBUTTONBITMAP(handle_, bitmapId);
}

BitmapButton::~BitmapButton() {
    // Destroying the window also releases its cached bitmap, through the WM_DESTROY handler.
    if (!attached_ && handle_) _CLOSEBITMAPBUTTON(handle_);
}

void BitmapButton::SetBitmap(int16_t bitmapId) { _SETBITMAPBUTTONBITMAP(handle_, bitmapId); }
void BitmapButton::SetContinuous(int16_t flag) { _SETBITMAPBUTTONCONTINUOUS(handle_, flag); }
void BitmapButton::Enable(int16_t flag) { _ENABLEBITMAPBUTTON(handle_, flag); }
void BitmapButton::Show(int16_t flag) { _SHOWBITMAPBUTTON(handle_, flag); }
void BitmapButton::Move(const util::Rect& rect) {
    _MOVEBITMAPBUTTON(handle_, {rect.first.x, rect.first.y, rect.second.x, rect.second.y});
}

}  // namespace controls
