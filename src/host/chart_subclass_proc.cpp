// The chart pictures' subclass procedure.
#include "host/chart_subclass_proc_internal.h"

#include "platform/win/cursors.h"
#include "platform/win/window_procs.h"

namespace host {

namespace {

// Puts one shared procedure in front of the picture windows' own and forwards each message to it.
// A single saved procedure serves all subclassed windows, so they must share the same original
// one. WinSubclassChart has to run before the first message arrives, since it records where
// messages go.
win::WindowProc g_pictureProc = nullptr;
int32_t g_waitCursor = 0;

}  // namespace

void WinSubclassChart(toolkit::WindowId window) {
    if (!toolkit::WindowExists(window)) return;
    const int32_t native = toolkit::NativeHandle(window);
    const win::WindowProc current = win::GetWindowProc(native);
    // Recording the subclass procedure itself would make it forward messages to itself without
    // end.
    if (!g_pictureProc && current != &CHARTWINSUBCLASSPROC) g_pictureProc = current;
    win::SubclassWindow(native, &CHARTWINSUBCLASSPROC);
}

int32_t CHARTWINSUBCLASSPROC(int32_t hwnd, uint16_t message, uint16_t wParam, int32_t lParam) {
    int32_t answer = 0;
    if (message == win::WM_PAINT) {
        // The wait cursor is loaded at the first paint and kept for later ones.
        if (!g_waitCursor) g_waitCursor = win::LoadCursor(0, win::IDC_WAIT);
        const int32_t previous = win::SetCursor(g_waitCursor);
        answer = win::CallWindowProc(g_pictureProc, hwnd, message, wParam, lParam);
        win::SetCursor(previous);
    } else {
        answer = win::CallWindowProc(g_pictureProc, hwnd, message, wParam, lParam);
    }
    // The toolkit or the graphics layer may have put a procedure of its own back meanwhile.
    if (toolkit::WindowExists(hwnd) && win::GetWindowProc(hwnd) != &CHARTWINSUBCLASSPROC)
        win::SubclassWindow(hwnd, &CHARTWINSUBCLASSPROC);
    return answer;
}

void ResetChartSubclassForTesting() {
    g_pictureProc = nullptr;
    g_waitCursor = 0;
}

}  // namespace host
