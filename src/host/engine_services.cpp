// The engine's services installed into the hooks of the lower folders.
#include "host/engine_services_internal.h"

#include "charts/category/pass_driver.h"
#include "charts/scatter/hist_records.h"
#include "controls/active_window_events.h"
#include "charts/plot3d/plot3d_axis_draw.h"
#include "dialogs/engine_dialog_runner.h"
#include "files/chart_template_save.h"
#include "host/carousel_window.h"
#include "host/chart_factory_internal.h"
#include "host/chart_families_internal.h"
#include "host/chart_window.h"
#include "host/engine_lifecycle_internal.h"
#include "host/engine_state.h"
#include "host/palette_host_install_internal.h"
#include "host/picture_output.h"
#include "host/window_binding_internal.h"
#include "model/attr_hooks.h"
#include "model/matrix_handles.h"
#include "platform/graphics/font_families.h"
#include "platform/graphics/window_driver.h"
#include "platform/toolkit/string_prompt.h"
#include "platform/toolkit/window_base.h"
#include "render/render_hooks.h"
#include "render/window_hooks.h"
#include "scene/chart_window_hooks.h"
#include "util/error_frame.h"
#include "util/hooks.h"

namespace host {

namespace {

bool RunGuarded(void (*body)(void*), void* context) {
    return static_cast<bool>(util::RunInErrorFrame([&] { body(context); }));
}

// The chart window that holds the view of a window.
int32_t ChartWindowOf(int32_t window) {
    const toolkit::WindowState* w = toolkit::FindWindow(window);
    return w ? w->parent : 0;
}

int16_t TableRegister(toolkit::WindowBase* window) { return WinTableRegister(window); }
void TableUnregister(toolkit::WindowBase* window) { WinTableUnregister(window); }

void InstallWindowHooks() {
    render::WindowHooks w;
    w.getDriverPath = &WinGetDriverPath;
    w.getChartAspectRatio = &DrawingAspectRatio;
    w.showMessage = &WinShowMessage;
    w.setPendingMessage = &WinSetPendingMessage;
    w.getScale = &WinGetScale;
    render::SetWindowHooks(w);
    model::SetWinGetDriverPathHook(&WinGetDriverPath);
    model::SetStringPromptHook(&toolkit::GetStrResponse);
    util::SetGraphicsShutDownOnErrorHook(&GraphicsShutDownOnError);
    toolkit::SetWindowBaseHooks({&TableRegister, &TableUnregister, &RunGuarded});
    gfx::InstallToolkitFontMeasure();
}

}  // namespace

void InstallEngineServices() {
    render::InstallRenderHooks();
    charts::plot3d::InstallThreedHooks();
    // The scene's dialog requests run the engine's dialogs.
    dialogs::InstallDialogRunner();
    // A chart saves itself (and its template) as a chart file.
    scene::SetChartTemplateSaveHook(
        [](const char* name, render::ChartContextRec& context) { return files::ChartTemplateSave(name, context); });
    // The host's windows (the window hooks replace the render layer's driver path).
    InstallWindowHooks();
    // The histogram's interval placements in the layout and its axis release.
    charts::scatter::HistInstallHooks();
    scene::SetWinUpdateHook(&ViewWinUpdate);
    scene::SetChartWindowParentHook(&ChartWindowOf);
    InstallChartCreation();
    RegisterChartFamilies();
    gfx::InstallWinFontFamilies();
    InstallPaletteHostServices();
    // The palettes' events reach the active chart window.
    controls::SetActiveWindowEventReceiver(&ChartWindow::SendEventToActive);
    InstallCarouselWindow();
}

}  // namespace host
