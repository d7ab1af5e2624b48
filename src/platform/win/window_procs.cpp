// Window procedures by native window.
#include "platform/win/window_procs.h"

#include <map>

namespace win {

namespace {

// The map is a local static, so it is built on first use and exists even when another file's
// static initialiser installs a procedure.
std::map<int32_t, WindowProc>& Procs() {
    static std::map<int32_t, WindowProc> procs;
    return procs;
}

DefaultWindowProcLookup defaultLookup = nullptr;

WindowProc DefaultProc(int32_t nativeWindow) { return defaultLookup ? defaultLookup(nativeWindow) : nullptr; }

}  // namespace

WindowProc SubclassWindow(int32_t nativeWindow, WindowProc proc) {
    // Read before the map changes: afterwards the lookup would answer the new procedure, and the
    // caller would lose the one it has to call on.
    WindowProc old = GetWindowProc(nativeWindow);
    if (proc && proc != DefaultProc(nativeWindow)) {
        Procs()[nativeWindow] = proc;
    } else {
        // The default procedure is kept as a missing entry, so InstalledWindowProc answers null
        // again and a lookup set later still decides the default for this window.
        Procs().erase(nativeWindow);
    }
    return old;
}

WindowProc GetWindowProc(int32_t nativeWindow) {
    WindowProc installed = InstalledWindowProc(nativeWindow);
    return installed ? installed : DefaultProc(nativeWindow);
}

WindowProc InstalledWindowProc(int32_t nativeWindow) {
    if (Procs().empty()) return nullptr;
    auto it = Procs().find(nativeWindow);
    return it == Procs().end() ? nullptr : it->second;
}

void SetDefaultWindowProcLookup(DefaultWindowProcLookup lookup) { defaultLookup = lookup; }

int32_t CallWindowProc(WindowProc proc, int32_t nativeWindow, uint16_t message, uint16_t wParam, int32_t lParam) {
    return proc ? proc(nativeWindow, message, wParam, lParam) : 0;
}

int32_t SendMessage(int32_t nativeWindow, uint16_t message, uint16_t wParam, int32_t lParam) {
    return CallWindowProc(GetWindowProc(nativeWindow), nativeWindow, message, wParam, lParam);
}

void ClearWindowProcs() { Procs().clear(); }

}  // namespace win
