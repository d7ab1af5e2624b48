// Services of the chart windows and chart files that the scene model calls.
#include "scene/chart_window_hooks.h"

namespace scene {

namespace {
// These start as null before any code runs, so a call made before installation takes its unset
// default. Each setter replaces the previous function, and passing null restores the default.
WinUpdateFn g_winUpdate = nullptr;
ChartWindowParentFn g_windowParent = nullptr;
ChartTemplateSaveFn g_templateSave = nullptr;
ChartCreateFromSourceFn g_createFromSource = nullptr;
Plot3dViewHighlightFn g_plot3dHighlight = nullptr;
}  // namespace

void SetWinUpdateHook(WinUpdateFn fn) { g_winUpdate = fn; }
void WinUpdate(int32_t window) {
    if (g_winUpdate) g_winUpdate(window);
}

void SetChartWindowParentHook(ChartWindowParentFn fn) { g_windowParent = fn; }
// The 0 lets ChartElement::GetChartWindow fall back to the view window itself.
int32_t ChartWindowParent(int32_t window) { return g_windowParent ? g_windowParent(window) : 0; }

void SetChartTemplateSaveHook(ChartTemplateSaveFn fn) { g_templateSave = fn; }
int32_t ChartTemplateSave(const char* fileName, render::ChartContextRec& context) {
    // Zero would mean saved, so the unset answer is 1 and a caller cannot mistake a missing hook
    // for a written file.
    return g_templateSave ? g_templateSave(fileName, context) : 1;
}

void SetChartCreateFromSourceHook(ChartCreateFromSourceFn fn) { g_createFromSource = fn; }
Chart* ChartCreateFromSource(int32_t window, const char* sourceFile, char* nameOut, const int32_t* colorTable,
                             int16_t buildMode) {
    // With no hook the name buffer is left untouched, so callers should test the result before
    // reading it.
    return g_createFromSource ? g_createFromSource(window, sourceFile, nameOut, colorTable, buildMode) : nullptr;
}

void SetPlot3dViewHighlightHook(Plot3dViewHighlightFn fn) { g_plot3dHighlight = fn; }
void Plot3dViewHighlight(render::ChartContextRec* context, int32_t textKey, int16_t flag) {
    if (g_plot3dHighlight) g_plot3dHighlight(context, textKey, flag);
}

}  // namespace scene
