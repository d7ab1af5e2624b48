// Services of the chart windows that the rendering core calls: the window's driver segment,
// its text scale, its messages, and the application's chart aspect ratio. The chart windows
// install them at start-up; without a hook each call answers a harmless default.
#pragma once

#include <cstdint>
#include <string>

namespace render {

using WindowId = int32_t;  // a chart window of the toolkit; 0 = none

struct WindowHooks {
    // The path of the window's graphics driver segment (binding one first when it has none);
    // "" when the window has no binding.
    std::string (*getDriverPath)(WindowId window) = nullptr;
    // The application's chart aspect ratio (width / height) as loaded at start-up.
    float (*getChartAspectRatio)() = nullptr;
    // Shows the host message of that id (caption: the title of the window's parent); nothing in
    // production mode.
    void (*showMessage)(WindowId window, int32_t messageId) = nullptr;
    // Keeps the id as the window's pending message, shown once at its next update.
    void (*setPendingMessage)(WindowId window, int32_t messageId) = nullptr;
    // The scale the window was given for its texts.
    float (*getScale)(WindowId window) = nullptr;
};

void SetWindowHooks(const WindowHooks& hooks);
const WindowHooks& GetWindowHooks();

// "" without a hook.
std::string WinGetDriverPath(WindowId window);
// 0 without a hook (which the layout and the camera read as 5/3).
float GetChartAspectRatio();
void WinShowMessage(WindowId window, int32_t messageId);
void WinSetPendingMessage(WindowId window, int32_t messageId);
// 1.0 without a hook.
float WinGetScale(WindowId window);

}  // namespace render
