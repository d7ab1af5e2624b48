// The exported calls through which the host opens chart windows and the carousel, brings a
// chart to the front, shows an output item and walks the carousel's charts in batch use.
#pragma once

#include <cstdint>

#include "platform/toolkit/window_model.h"

namespace host {

// The new chart window's toolkit window, or 0 (not ready: message 7100; short of resources:
// 7132; an error caught while it was made). The host's rectangle is not used. A null title makes
// an untitled window with the numbered default title. After SetNextPictureWindow the window is a
// hidden picture window of that size (chart_window.h).
toolkit::WindowId _BUILD_CHART_WINDOW(const char* name, const char* title, int16_t left, int16_t top, int16_t right,
                                      int16_t bottom);
toolkit::WindowId _BUILD_CAROUSEL_WINDOW(const char* name, int16_t left, int16_t top, int16_t right, int16_t bottom,
                                         int16_t hidden);
// Brings the chart window or carousel chart of the tag ("@12:Sales") to the front: 1 when found,
// else message 7130 with the tag and 0. An untagged window never matches.
int16_t _DISPLAYCHART(const char* tag);
// Shows the output item (one leading '@' skipped) in the output editor; its answer, 0 (after
// message 7161) when not shown.
int16_t _DISPLAYCHARTOUTPUT(const char* name);
void _ACTIVATECAROUSEL(int16_t restore);
int16_t _GETCHARTNAME(char* buffer);
int16_t _SAVECHARTAS(const char* fileName);
int16_t _DISCARDCHART();

}  // namespace host
