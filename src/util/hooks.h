// Upward calls of the foundation: services of higher subsystems that they install at start-up.
#pragma once

#include <cstdint>

namespace util {

struct FontEntryRec;

// Shuts the graphics down after a fatal error (out of memory, an error thrown to a frame).
// Installed by the chart windows; without a hook the call does nothing.
using GraphicsShutDownOnErrorFn = void (*)();
void SetGraphicsShutDownOnErrorHook(GraphicsShutDownOnErrorFn fn);
void GraphicsShutDownOnError();

// The engine's report of a computation error: answers the code it was given, so that a caller
// returning its result fails. Installed by the rendering core; without a hook it answers the code.
using ChartReportErrorFn = int32_t (*)(int32_t code, int32_t detail, int32_t level);
void SetChartReportErrorHook(ChartReportErrorFn fn);
int32_t ChartReportError(int32_t code, int32_t detail = 0, int32_t level = 2);

// Fills a font entry's actual face with the face the display substitutes for its requested face.
// Installed by the rendering core's text layer; without a hook the actual face is left as it is.
using FontEntryResolveFaceFn = void (*)(FontEntryRec* entry);
void SetFontEntryResolveFaceHook(FontEntryResolveFaceFn fn);
void FontEntryResolveFace(FontEntryRec* entry);

}  // namespace util
