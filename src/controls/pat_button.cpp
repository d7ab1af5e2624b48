// The pattern button window class and its control operations.
#include "controls/pat_button.h"

#include "controls/window_painter.h"
#include "platform/toolkit/bitmap_resources.h"
#include "platform/toolkit/window_class.h"

namespace controls {

namespace {

// Implements a swatch button as a window procedure whose state lives in the window's extra words:
// pattern, bitmap, colour, and the captured, selected and focused flags. Mouse, keyboard and focus
// messages change these words and draw the frame at once, while Paint rebuilds the same picture
// from them. Buttons of a group find each other by walking the dialog's group order and asking
// with WM_USER who is selected. The PatButton functions at the end let other code register the
// class and set or read a swatch.
int16_t Word(toolkit::WindowId w, int32_t offset) { return toolkit::GetWindowWord(w, offset); }
void SetWord(toolkit::WindowId w, int32_t offset, int16_t v) { toolkit::SetWindowWord(w, offset, v); }
toolkit::WindowId DialogOf(toolkit::WindowId w) {
    const toolkit::WindowState* s = toolkit::FindWindow(w);
    return s ? s->parent : 0;
}

// Erasing is drawing the same frame in the window colour, so both cases must use the same
// rectangle and pen width.
void Frame(PaintContext& dc, toolkit::WindowId w, bool draw) {
    dc.Rectangle(toolkit::GetClientRect(w),
                 {Pen::Style::InsideFrame, 2, GetSysColor(draw ? COLOR_WINDOWTEXT : COLOR_WINDOW)},
                 {Brush::Kind::Hollow});
}

void FrameNow(toolkit::WindowId w, bool draw) {
    PaintContext dc(w, false);
    Frame(dc, w, draw);
}

void FocusMarker(PaintContext& dc, toolkit::WindowId w, bool draw) {
    const toolkit::WinRect r = toolkit::InsetRect(toolkit::GetClientRect(w), 2);
    // The band just inside the 2-wide frame is first painted in the window colour. That removes an
    // old marker, and a new one starts on the same ground each time.
    dc.Rectangle(r, {Pen::Style::Solid, 1, GetSysColor(COLOR_WINDOW)}, {Brush::Kind::Hollow});
    if (draw) dc.FocusRect(r);
}

void Notify(toolkit::WindowId w) { toolkit::SendMessage(DialogOf(w), toolkit::WM_COMMAND, toolkit::GetControlId(w), 0); }

// The walks are bounded by the dialog's control count: a group or tab order that never comes
// back to where it started ends after one full round.
int32_t WalkLimit(toolkit::WindowId w) {
    const toolkit::WindowState* d = toolkit::FindWindow(DialogOf(w));
    return d ? static_cast<int32_t>(d->children.size()) + 1 : 1;
}

// Walks the group once from w and clears each member that reports itself selected. The 0 sent with
// kPatSetSelected keeps the receiver from starting a walk of its own.
void DeselectOthers(toolkit::WindowId w) {
    const toolkit::WindowId dialog = DialogOf(w);
    toolkit::WindowId m = toolkit::GetNextDlgGroupItem(dialog, w, false);
    for (int32_t n = WalkLimit(w); m && m != w && n > 0; --n, m = toolkit::GetNextDlgGroupItem(dialog, m, false))
        if (toolkit::SendMessage(m, toolkit::WM_USER, 0, 0) != 0) toolkit::SendMessage(m, kPatSetSelected, 0, 0);
}

void Select(toolkit::WindowId w) {
    FrameNow(w, true);
    // The word is set before the dialog is told, so a handler that asks this button finds it
    // selected.
    SetWord(w, kPatWordSelected, 1);
    DeselectOthers(w);
    Notify(w);
}

// Whether walking the candidate's group from it meets the button before coming back.
bool InGroupOf(toolkit::WindowId candidate, toolkit::WindowId button) {
    const toolkit::WindowId dialog = DialogOf(button);
    toolkit::WindowId m = toolkit::GetNextDlgGroupItem(dialog, candidate, false);
    for (int32_t n = WalkLimit(button); m && m != candidate && n > 0; --n, m = toolkit::GetNextDlgGroupItem(dialog, m, false))
        if (m == button) return true;
    return false;
}

// Tells focus coming from outside the group from a move within it. If the walk meets the window
// that lost the focus, w becomes the selection. If it comes round to w first, the focus goes on to
// the member already selected. In a group A, B, C with B selected, entering at A from outside
// leads to B, but moving from B to A selects A.
void FocusArrived(toolkit::WindowId w, toolkit::WindowId lost) {
    const toolkit::WindowId dialog = DialogOf(w);
    toolkit::WindowId remembered = 0, m = w;
    bool cameBack = false;
    for (int32_t n = WalkLimit(w); n > 0; --n) {
        m = toolkit::GetNextDlgGroupItem(dialog, m, false);
        if (!m || m == lost) break;
        // The question comes before the test for w, so w is asked last and, when selected itself,
        // is remembered and keeps the focus.
        if (toolkit::SendMessage(m, toolkit::WM_USER, 0, 0) != 0) remembered = m;
        if (m == w) {
            cameBack = true;
            break;
        }
    }
    if (cameBack && remembered && remembered != w) {
        toolkit::SetFocus(remembered);
        return;
    }
    if (!Word(w, kPatWordSelected)) Select(w);
}

// Moves the focus to the next tab stop outside this button's group, or the previous one with
// Shift. With tab stops A and B in the group and C outside it, Tab on A skips B and lands on C. If
// no stop outside is found, the direct neighbour gets the focus.
void TabPast(toolkit::WindowId w) {
    const toolkit::WindowId dialog = DialogOf(w);
    const bool back = toolkit::IsShiftDown();
    const toolkit::WindowId first = toolkit::GetNextDlgTabItem(dialog, w, back);
    toolkit::WindowId c = first;
    for (int32_t n = WalkLimit(w); c && c != w && InGroupOf(c, w); --n) {
        if (n <= 0) {
            c = w;  // every tab stop lies in the group: one round is enough
            break;
        }
        c = toolkit::GetNextDlgTabItem(dialog, c, back);
    }
    toolkit::SetFocus(c == w ? first : c);
}

void Paint(toolkit::WindowId w) {
    PaintContext dc(w, true);
    toolkit::WinRect r = toolkit::InsetRect(toolkit::GetClientRect(w), 2);
    if (Word(w, kPatWordFocused)) FocusMarker(dc, w, true);
    // Two and one make an inset of 3, which leaves room for the frame and the focus band: a client
    // area from 0 to 20 gets a swatch from 3 to 17.
    r = toolkit::InsetRect(r, 1);
    const int16_t pattern = Word(w, kPatWordPattern);
    const uint32_t color = static_cast<uint32_t>(toolkit::GetWindowLong(w, kPatWordColor));
    if (pattern == kPatBitmap) {
        if (const toolkit::MonoBitmap* b = toolkit::BitmapOf(toolkit::GetWindowLong(w, kPatWordBitmap)))
            dc.Bitmap(*b, r, GetSysColor(COLOR_WINDOWTEXT), true);
    } else {
        Brush brush{Brush::Kind::Solid, color};
        if (pattern == kPatHollow) brush.kind = Brush::Kind::Hollow;
        // Codes from 0 up are hatch numbers; the negative ones are solid, hollow and bitmap. A
        // hatch draws white lines over the swatch's colour.
        if (pattern >= 0) brush = {Brush::Kind::Hatch, kWhite, pattern, color};
        dc.Rectangle(r, Pen{}, brush);
    }
    if (Word(w, kPatWordSelected)) Frame(dc, w, true);
}

// Ends a press that began on an unselected button. The other swatches are cleared only now, on a
// release inside, so a press dragged out and let go leaves the group's earlier selection in place.
void ButtonUp(toolkit::WindowId w, int32_t lParam) {
    if (!Word(w, kPatWordCaptured)) return;
    SetWord(w, kPatWordCaptured, 0);
    toolkit::ReleaseCapture();
    if (toolkit::PointInClient(w, lParam)) {
        DeselectOthers(w);
        Notify(w);
        return;
    }
    // Released outside without a move out first: the press's frame goes again.
    if (Word(w, kPatWordSelected)) {
        FrameNow(w, false);
        SetWord(w, kPatWordSelected, 0);
    }
}

}  // namespace

void PatButtonSetPattern(toolkit::WindowId w, int32_t code) {
    // A style word with bit 15 set may arrive sign-extended; the mask leaves its 16 bits. Code
    // 0x8065 then loads bitmap resource 0x65, or 101.
    code &= 0xFFFF;
    const int32_t old = toolkit::GetWindowLong(w, kPatWordBitmap);
    if (code & 0x8000) {
        const int32_t bitmap = toolkit::LoadBitmap(code & 0x7FFF);
        SetWord(w, kPatWordPattern, kPatBitmap);
        toolkit::DeleteBitmap(old);
        toolkit::SetWindowLong(w, kPatWordBitmap, bitmap);
        return;
    }
    toolkit::DeleteBitmap(old);
    toolkit::SetWindowLong(w, kPatWordBitmap, 0);
    static const int16_t kPatterns[8] = {kPatSolid, kPatHollow, 3, 2, 0, 1, 4, 5};
    if (code < 8) SetWord(w, kPatWordPattern, kPatterns[code]);
}

int32_t PATBUTTONWNDPROC(toolkit::WindowId w, uint16_t message, int32_t wParam, int32_t lParam) {
    switch (message) {
        case toolkit::WM_CREATE:
            toolkit::SetWindowLong(w, kPatWordColor, kPatInitialColor);
            for (int32_t o : {kPatWordCaptured, kPatWordSelected, kPatWordFocused, kPatWordPattern}) SetWord(w, o, 0);
            // The handle must be zero before PatButtonSetPattern runs, as that function deletes
            // whatever handle it finds there.
            toolkit::SetWindowLong(w, kPatWordBitmap, 0);
            PatButtonSetPattern(w, lParam);
            return 1;
        case toolkit::WM_DESTROY:
            toolkit::DeleteBitmap(toolkit::GetWindowLong(w, kPatWordBitmap));
            ForgetWindowPicture(w);
            return 1;
        case toolkit::WM_SETFOCUS: {
            SetWord(w, kPatWordFocused, 1);
            {
                // The inner block closes this paint context before FocusArrived, which may draw in
                // this window again or move the focus.
                PaintContext dc(w, false);
                FocusMarker(dc, w, true);
            }
            // During a mouse press the release decides the selection, so the group walk is left
            // out.
            if (!Word(w, kPatWordCaptured)) FocusArrived(w, wParam);
            return 1;
        }
        case toolkit::WM_KILLFOCUS: {
            SetWord(w, kPatWordFocused, 0);
            PaintContext dc(w, false);
            FocusMarker(dc, w, false);
            return 1;
        }
        case toolkit::WM_PAINT: Paint(w); return 1;
        case toolkit::WM_GETDLGCODE: return kPatDlgCode;
        case toolkit::WM_CHAR:
            if (wParam == 9) {
                TabPast(w);
                return 1;
            }
            if (wParam != 32) return 0;
            // Space on a selected button sends no second notification.
            if (!Word(w, kPatWordSelected)) Select(w);
            return 1;
        case toolkit::WM_MOUSEMOVE: {
            if (!Word(w, kPatWordCaptured)) return 1;
            const bool inside = toolkit::PointInClient(w, lParam);
            // Inside and selected agree until the pointer crosses the edge, so the frame is
            // redrawn only on a crossing. The dialog hears nothing before the release.
            if (inside == (Word(w, kPatWordSelected) != 0)) return 1;
            FrameNow(w, inside);
            SetWord(w, kPatWordSelected, inside ? 1 : 0);
            return 1;
        }
        case toolkit::WM_LBUTTONDOWN:
            // A press on a selected button takes no capture, and its release then returns early
            // without telling the dialog.
            if (!Word(w, kPatWordSelected)) {
                FrameNow(w, true);
                SetWord(w, kPatWordSelected, 1);
                toolkit::SetCapture(w);
                SetWord(w, kPatWordCaptured, 1);
            }
            // Must follow the captured word, because the WM_SETFOCUS this causes reads it.
            toolkit::SetFocus(w);
            return 1;
        case toolkit::WM_LBUTTONUP: ButtonUp(w, lParam); return 1;
        case toolkit::WM_USER: return Word(w, kPatWordSelected);
        // Selection by message doesn't notify the dialog, unlike a click or the space bar.
        case kPatSetSelected:
            FrameNow(w, wParam != 0);
            SetWord(w, kPatWordSelected, wParam != 0 ? 1 : 0);
            if (wParam != 0) DeselectOthers(w);
            return 1;
        case kPatSetColor:
            toolkit::SetWindowLong(w, kPatWordColor, lParam);
            toolkit::InvalidateWindow(w);
            return 1;
        case kPatSetPattern:
            PatButtonSetPattern(w, lParam);
            toolkit::InvalidateWindow(w);
            return 1;
        case kPatGetColor: return toolkit::GetWindowLong(w, kPatWordColor);
        // The cast drops the sign extension: solid, -1, is answered as 65535.
        case kPatGetPattern: return static_cast<uint16_t>(Word(w, kPatWordPattern));
        default: return 0;
    }
}

bool PatButtonRegister() {
    // A repeated call finds the class and succeeds without registering it twice.
    if (toolkit::FindWindowClass(kPatButtonClass)) return true;
    toolkit::WindowClass c;
    c.name = kPatButtonClass;
    c.style = toolkit::CS_HREDRAW | toolkit::CS_VREDRAW | toolkit::CS_DBLCLKS;
    // The 4-byte colour at offset 12 ends at 16, so a new window word needs a larger size here.
    c.extraBytes = kPatExtraBytes;
    c.procedure = &PATBUTTONWNDPROC;
    // Windows takes a system colour as a class background in the form index plus one.
    c.background = COLOR_WINDOW + 1;
    return toolkit::RegisterWindowClass(c);
}

// Exchanges the outer two colour bytes and clears the top one, so 0x123456 becomes 0x563412.
// Applying it twice gives the colour back, which is why setting and getting share it.
uint32_t SwapColorBytes(uint32_t color) {
    return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

void PatButtonSetColor(const Control& control, uint32_t color) {
    toolkit::SendMessage(control.Window(), kPatSetColor, 0, static_cast<int32_t>(SwapColorBytes(color)));
}

uint32_t PatButtonGetColor(const Control& control) {
    return SwapColorBytes(static_cast<uint32_t>(toolkit::SendMessage(control.Window(), kPatGetColor, 0, 0)));
}

void PatButtonSetStyle(const Control& control, int16_t choice) {
    // Entries 2 and 3 are the other way round from the table in PatButtonSetPattern: choice 2 is
    // hatch 2 here, while pattern code 2 is hatch 3. The two numberings can't be exchanged.
    static const int16_t kStyles[8] = {kPatSolid, kPatHollow, 2, 3, 0, 1, 4, 5};
    if (choice < 0 || choice > 7 || !toolkit::IsClassWindow(control.Window())) return;
    toolkit::SetWindowWord(control.Window(), kPatWordPattern, kStyles[choice]);
}

// Does the same as PatButtonSetColor for callers that have only the dialog's window and an item
// id.
void PatButtonSetColorItem(toolkit::WindowId dialog, int16_t id, uint32_t color) {
    toolkit::SendMessage(toolkit::GetDlgItem(dialog, id), kPatSetColor, 0, static_cast<int32_t>(SwapColorBytes(color)));
}

}  // namespace controls
