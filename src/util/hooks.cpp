// Upward calls of the foundation: the hook cells and their safe defaults.
#include "util/hooks.h"

namespace util {

namespace {
// All three cells start null and each setter overwrites its cell, so the last installed function
// wins and installing null brings the default back.
GraphicsShutDownOnErrorFn shutDownHook = nullptr;
ChartReportErrorFn reportHook = nullptr;
FontEntryResolveFaceFn resolveFaceHook = nullptr;
}  // namespace

void SetGraphicsShutDownOnErrorHook(GraphicsShutDownOnErrorFn fn) { shutDownHook = fn; }

void GraphicsShutDownOnError() {
    if (shutDownHook) shutDownHook();
}

void SetChartReportErrorHook(ChartReportErrorFn fn) { reportHook = fn; }

int32_t ChartReportError(int32_t code, int32_t detail, int32_t level) {
    // Detail and level reach only the hook; without one, code 5 simply comes back as 5.
    return reportHook ? reportHook(code, detail, level) : code;
}

void SetFontEntryResolveFaceHook(FontEntryResolveFaceFn fn) { resolveFaceHook = fn; }

void FontEntryResolveFace(FontEntryRec* entry) {
    // The null test lies here, so an installed function never receives a null entry.
    if (resolveFaceHook && entry) resolveFaceHook(entry);
}

}  // namespace util
