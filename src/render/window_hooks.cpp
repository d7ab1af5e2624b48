// The window services' hook cells and their defaults.
#include "render/window_hooks.h"

namespace render {

namespace {
// Holds one set of window service pointers for the whole program; each forwarding call tests its
// own pointer every time, so a newly installed set counts from the next call.
WindowHooks hooks;
}  // namespace

// Replaces the whole set: a pointer left null in newHooks clears the one installed before.
void SetWindowHooks(const WindowHooks& newHooks) { hooks = newHooks; }

const WindowHooks& GetWindowHooks() { return hooks; }

std::string WinGetDriverPath(WindowId window) { return hooks.getDriverPath ? hooks.getDriverPath(window) : std::string(); }

float GetChartAspectRatio() { return hooks.getChartAspectRatio ? hooks.getChartAspectRatio() : 0.0f; }

void WinShowMessage(WindowId window, int32_t messageId) {
    if (hooks.showMessage) hooks.showMessage(window, messageId);
}

void WinSetPendingMessage(WindowId window, int32_t messageId) {
    if (hooks.setPendingMessage) hooks.setPendingMessage(window, messageId);
}

float WinGetScale(WindowId window) { return hooks.getScale ? hooks.getScale(window) : 1.0f; }

}  // namespace render
