// What the engine asks Windows about the screen and the system: system metrics, the screen's
// device capabilities, free-resource percentages, and minimised native windows.
#pragma once

#include <cstdint>

namespace win {

// System metrics by index.
inline constexpr int16_t SM_CYCAPTION = 4;
inline constexpr int16_t SM_CXFRAME = 32;
inline constexpr int16_t SM_CYFRAME = 33;
// A sizing frame is 4 pixels wide and high, a caption 20 pixels high; other indexes answer 0.
int16_t GetSystemMetrics(int16_t index);

// Device capabilities of the screen by index.
inline constexpr int16_t HORZRES = 8;
inline constexpr int16_t VERTRES = 10;
inline constexpr int16_t LOGPIXELSX = 88;
inline constexpr int16_t LOGPIXELSY = 90;
// The screen: 1024 x 768 pixels at 96 pixels an inch unless a test set another; other indexes 0.
int16_t GetScreenDeviceCaps(int16_t index);
// Test switch: the screen's size and resolution.
void SetScreenMetrics(int16_t width, int16_t height, int16_t dpi);
void ResetScreenMetrics();

// The system heap information the free-resource guards read.
struct SysHeapInfo {
    uint32_t size = 12;
    uint16_t userFreePercent = 0;
    uint16_t gdiFreePercent = 0;
    uint16_t userSegment = 0, gdiSegment = 0;
};
// Fills the free percentages of the USER and GDI heaps; answers 0 (and fills nothing) when the
// record's size is not 12. Plenty (90%) unless a test set other figures.
int16_t SystemHeapInfo(SysHeapInfo* info);
void SetFreeResources(uint16_t userPercent, uint16_t gdiPercent);
void ResetFreeResources();

// Native windows: the toolkit's windows as Windows sees them. The window layer above installs
// the hooks; without them no window is minimised and a restore does nothing.
struct NativeWindowHooks {
    bool (*isIconic)(int32_t nativeWindow) = nullptr;
    void (*restore)(int32_t nativeWindow) = nullptr;
};
void SetNativeWindowHooks(const NativeWindowHooks& hooks);
// 1 when the native window is minimised.
int16_t IsIconic(int32_t nativeWindow);
// The system command "restore": a minimised window gets its former size back; others are left.
inline constexpr int32_t SC_RESTORE = 0xF120;
void SendSysCommand(int32_t nativeWindow, int32_t command);

}  // namespace win
