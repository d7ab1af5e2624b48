// The engine state, the window table, the guards and the number helpers.
#include "host/engine_state.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/hostsvc/options.h"
#include "util/settings.h"
#include "platform/toolkit/mdi_manager.h"
#include "platform/toolkit/window_base.h"
#include "platform/win/system_metrics.h"
#include "util/number_locale.h"

namespace host {

namespace {

// Holds the single engine state of the process, built at first use, and the functions that work on
// it. In the window table a slot's in-use mark and the open count change together: registering a
// window raises the count, unregistering lowers it, and the closed window's object waits in its
// slot for the next owner. The remaining functions check free resources, place new windows, turn
// numbers into text and keep the production name.
EngineState& State() {
    static EngineState state;
    return state;
}

// Applies one percentage to both heaps. FreeResourcesAtLeast also answers 0 when the heap figures
// cannot be read, so that case shows the message and refuses as well.
int16_t Guard(uint16_t percent, int32_t messageId) {
    if (FreeResourcesAtLeast(percent, percent)) return 1;
    toolkit::ManagerMessageBox(messageId, 0, nullptr);
    return 0;
}

}  // namespace

EngineState& Engine() { return State(); }

void ResetEngineForTesting() {
    EngineState& s = State();
    // Destroyed and rebuilt in place, so references obtained from Engine() still refer to the
    // state, and the static object is alive for its destructor at exit.
    s.~EngineState();
    new (&s) EngineState;
}

int16_t WinTableRegister(toolkit::WindowBase* window) {
    EngineState& s = State();
    if (s.openCount >= kWindowTableSize) return 0;
    for (WindowTableSlotRec& slot : s.windowTable) {
        if (slot.inUse) continue;
        // A pointer to a closed window is good only until its slot is taken over here. A slot that
        // never had a window holds null, which delete ignores.
        delete slot.window;
        slot.window = window;
        slot.inUse = 1;
        ++s.openCount;
        return 1;
    }
    return 0;
}

void WinTableUnregister(toolkit::WindowBase* window) {
    EngineState& s = State();
    for (WindowTableSlotRec& slot : s.windowTable) {
        if (slot.window != window) continue;
        // The pointer stays in the slot, so a second call for the same window finds it again; the
        // in-use test keeps the count from falling twice.
        if (slot.inUse) --s.openCount;
        slot.inUse = 0;
        break;
    }
    if (s.carousel == window) s.carousel = nullptr;
}

void ReportGraphicsNotReady() { toolkit::ManagerMessageBox(7100, 0, nullptr); }

int16_t FreeResourcesAtLeast(uint16_t userPercent, uint16_t gdiPercent) {
    win::SysHeapInfo info;
    if (!win::SystemHeapInfo(&info)) return 0;
    return info.userFreePercent >= userPercent && info.gdiFreePercent >= gdiPercent ? 1 : 0;
}

int16_t CheckResourcesForWindow() { return Guard(25, 7132); }
int16_t CheckResourcesForPalette() { return Guard(15, 7180); }
int16_t CheckResourcesForPrint() { return Guard(15, 7218); }

void MdiChildDefaultRect(int16_t* left, int16_t* top, int16_t* right, int16_t* bottom) {
    const toolkit::WindowId client = toolkit::MdiClientWindow();
    const toolkit::WinRect r = toolkit::GetClientRect(client);
    // With a client area of (0, 0, 800, 600), frames of 4 and a caption of 20, the result is (4,
    // 24, 796, 596).
    if (client && !toolkit::IsIconic(client) && r.Width() > 50 && r.Height() > 50) {
        const int16_t frameX = win::GetSystemMetrics(win::SM_CXFRAME);
        const int16_t frameY = win::GetSystemMetrics(win::SM_CYFRAME);
        const int16_t caption = win::GetSystemMetrics(win::SM_CYCAPTION);
        *left = static_cast<int16_t>(r.left + frameX);
        *top = static_cast<int16_t>(r.top + frameY + caption);
        *right = static_cast<int16_t>(r.right - frameX);
        *bottom = static_cast<int16_t>(r.bottom - frameY);
        return;
    }
    *left = 10, *top = 10, *right = 510, *bottom = 310;
}

std::string FloatToLocaleText(float value) {
    const double v = value;
    char text[64];
    // NaN needs the isfinite test, since its comparison with 1e15 is false. Below that bound the
    // fixed form takes at most 25 characters: a sign, 15 digits, the point and 8 decimals.
    if (!std::isfinite(v) || std::fabs(v) >= 1e15) {
        std::snprintf(text, sizeof text, "%g", v);
    } else {
        std::snprintf(text, sizeof text, "%.8f", v);
        // Zeros are cut only when there is a point, so those of a whole number survive: 0.1 is
        // printed as "0.10000000" and becomes "0.1".
        if (std::strchr(text, '.')) {
            size_t n = std::strlen(text);
            while (n > 1 && text[n - 1] == '0') text[--n] = '\0';
            if (n > 1 && text[n - 1] == '.') text[--n] = '\0';
        }
    }
    // Comes after the trimming, which looks for a '.' and could miss the user's own decimal
    // character.
    util::NumberToLocale(text);
    return text;
}

void LoadChartAspectRatio() { State().aspectRatio = util::OptionChartAspectRatio(); }

float GetChartAspectRatio() { return State().aspectRatio; }

void SetNoDestroyOnCleanup() { State().noDestroyOnCleanup = 1; }

int16_t _ENABLEPRODMODE(const char* name) {
    EngineState& s = State();
    s.prodMode = 1;
    std::memset(s.prodName, 0, sizeof s.prodName);
    // Copies at most 99 characters into the cleared array, so a longer name is cut and the last
    // byte stays zero. A null name leaves it empty with the mode still on.
    if (name) std::strncpy(s.prodName, name, kProdNameSize - 1);
    return 0;
}

int16_t _INPRODMODE() { return State().prodMode; }

int16_t _GETPRODNAME(char* buffer) {
    if (buffer) std::memcpy(buffer, State().prodName, kProdNameSize);
    return 0;
}

}  // namespace host
