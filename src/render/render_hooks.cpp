// Installs the rendering core into the hooks that lower folders call upwards.
#include "render/render_hooks.h"

#include "model/attr_hooks.h"
#include "render/chart_errors.h"
#include "render/chart_fonts.h"
#include "render/style_apply.h"
#include "render/window_hooks.h"
#include "util/hooks.h"

namespace render {

void InstallRenderHooks() {
    util::SetChartReportErrorHook(&ChartReportError);
    util::SetFontEntryResolveFaceHook(&FontEntryResolveFace);
    model::SetColorMapWriteHook(&ColorMapWrite);
    model::SetWinGetDriverPathHook(&WinGetDriverPath);
}

}  // namespace render
