// System metrics, screen capabilities, free resources and native window state.
#include "platform/win/system_metrics.h"

namespace win {

namespace {

// Answers metric, screen and free-resource queries from module variables that the setters replace,
// starting from a 1024 by 768 screen at 96 dpi. Window state is not kept here: those calls go to
// the installed hooks, and without a hook a window counts as not iconic and a restore does
// nothing.
struct Screen {
    int16_t width = 1024, height = 768, dpi = 96;
} screen;

uint16_t userFree = 90, gdiFree = 90;
NativeWindowHooks nativeHooks;

}  // namespace

int16_t GetSystemMetrics(int16_t index) {
    switch (index) {
        case SM_CXFRAME:
        case SM_CYFRAME: return 4;
        case SM_CYCAPTION: return 20;
        default: return 0;
    }
}

int16_t GetScreenDeviceCaps(int16_t index) {
    switch (index) {
        case HORZRES: return screen.width;
        case VERTRES: return screen.height;
        case LOGPIXELSX:
        case LOGPIXELSY: return screen.dpi;
        default: return 0;
    }
}

void SetScreenMetrics(int16_t width, int16_t height, int16_t dpi) { screen = {width, height, dpi}; }
void ResetScreenMetrics() { screen = Screen{}; }

int16_t SystemHeapInfo(SysHeapInfo* info) {
    // The caller must set size to 12 before the call; with another value the record is left
    // unwritten.
    if (!info || info->size != 12) return 0;
    info->userFreePercent = userFree;
    info->gdiFreePercent = gdiFree;
    return 1;
}

void SetFreeResources(uint16_t userPercent, uint16_t gdiPercent) {
    userFree = userPercent;
    gdiFree = gdiPercent;
}

// These figures repeat the starting values of the two variables, so change both places together.
void ResetFreeResources() { SetFreeResources(90, 90); }

void SetNativeWindowHooks(const NativeWindowHooks& hooks) { nativeHooks = hooks; }

int16_t IsIconic(int32_t nativeWindow) {
    return nativeHooks.isIconic && nativeHooks.isIconic(nativeWindow) ? 1 : 0;
}

void SendSysCommand(int32_t nativeWindow, int32_t command) {
    // A command other than SC_RESTORE is dropped without reaching a hook.
    if (command == SC_RESTORE && nativeHooks.restore) nativeHooks.restore(nativeWindow);
}

}  // namespace win
