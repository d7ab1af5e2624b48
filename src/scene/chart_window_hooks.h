// Services of the chart windows and chart files that the scene model calls. Each hook has its own
// setter, so that the windows and the chart files install theirs without overwriting each other;
// unset, each call answers the default given with it. (The driver path and the messages of a
// window are render::WindowHooks.)
#pragma once

#include <cstdint>

namespace render {
struct ChartContextRec;
}

namespace scene {

class Chart;

// Updates the window's display inside a busy state and shows its pending message once. Unset:
// nothing.
using WinUpdateFn = void (*)(int32_t window);
void SetWinUpdateHook(WinUpdateFn fn);
void WinUpdate(int32_t window);

// The toolkit parent of a window: the chart window that holds a chart's view. Unset: 0 (none).
using ChartWindowParentFn = int32_t (*)(int32_t window);
void SetChartWindowParentHook(ChartWindowParentFn fn);
int32_t ChartWindowParent(int32_t window);

// Saves the chart of the context as a chart file (the old file kept as ".bak" until the save
// succeeded); 0 when saved. Unset: status 1 (not saved).
using ChartTemplateSaveFn = int32_t (*)(const char* fileName, render::ChartContextRec& context);
void SetChartTemplateSaveHook(ChartTemplateSaveFn fn);
int32_t ChartTemplateSave(const char* fileName, render::ChartContextRec& context);

// Builds a chart for the window from a host data set or chart file, with that colour table and
// build mode; its name goes into the buffer (101 bytes). Unset: null.
using ChartCreateFromSourceFn = Chart* (*)(int32_t window, const char* sourceFile, char* nameOut,
                                           const int32_t* colorTable, int16_t buildMode);
void SetChartCreateFromSourceHook(ChartCreateFromSourceFn fn);
Chart* ChartCreateFromSource(int32_t window, const char* sourceFile, char* nameOut, const int32_t* colorTable,
                             int16_t buildMode);

// Draws (flag 1) or removes (flag 0) the highlight box around a text of a 3-D plot. Installed by
// the 3-D charts; unset: nothing.
using Plot3dViewHighlightFn = void (*)(render::ChartContextRec* context, int32_t textKey, int16_t flag);
void SetPlot3dViewHighlightHook(Plot3dViewHighlightFn fn);
void Plot3dViewHighlight(render::ChartContextRec* context, int32_t textKey, int16_t flag);

}  // namespace scene
