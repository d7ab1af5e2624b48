// Metafile and clipboard copies of a view's chart, and its printed pages.
#include "host/chart_view_copies.h"

#include "host/chart_view.h"
#include "host/engine_state.h"
#include "host/window_binding.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/segments.h"
#include "scene/busy_guard.h"

namespace host {

namespace {

std::string ChartPathOf(const ChartView& view) { return view.DriverPath() + "/chart"; }

struct PrintContext {
    ChartView* view;
};

int16_t BuildPage(void* context, int16_t /*index*/, const PrintOptionsRec& options) {
    auto* c = static_cast<PrintContext*>(context);
    return MakePicture(*c->view, kPrinterIncludePath, options);
}

}  // namespace

MetafilePictRec ChartToMetafile(ChartView& view, int16_t noExtent) {
    scene::BusyGuard busy;
    view.ReloadIfPending();
    int32_t width = 0, height = 0;
    view.GetClientSize(&width, &height);
    return ChartTreeToMetafile(ChartPathOf(view), width, height, GetChartAspectRatio(), noExtent);
}

MetafilePictRec ChartCopyToClipboard(ChartView& view) {
    scene::BusyGuard busy;
    view.ReloadIfPending();
    int32_t width = 0, height = 0;
    view.GetClientSize(&width, &height);
    return ChartTreeToClipboard(view.GetXvtWindow(), ChartPathOf(view), width, height, GetChartAspectRatio());
}

int16_t PictureFromInclude(ChartView& view, const std::string& target, const PrintOptionsRec& options) {
    gfx::OpenSegment(kPrinterDriverPath);
    gfx::SetWindowFrame("off");
    gfx::CloseSegment();
    const std::string chart = ChartPathOf(view);
    if (!gfx::SegmentExists(chart)) return 0;
    // The copy takes the target's place (a copy onto a taken name is refused).
    gfx::DeleteSegment(target);
    if (gfx::CopySegment(chart, target) == 0) return 0;
    WinApplyScale(target, options.scale);
    PictureScaleMarkers(target, options.scale);
    PictureHideMarkers(target);
    return 1;
}

int16_t MakePicture(ChartView& view, const std::string& target, const PrintOptionsRec& options) {
    if (!view.GetChart()) return 0;
    if (options.kind == 0 || options.kind == 1) return PictureFromInclude(view, target, options);
    return 0;
}

int16_t PrintPending(ChartView& view, const char* documentName, int16_t copies, PrintOptionsRec* options) {
    view.LoadPendingKeepingDeferral();
    if (!view.GetChart()) return 0;
    PrintContext context{&view};
    PrintPageSeams seams;
    seams.context = &context;
    seams.buildPicture = &BuildPage;
    return ChartPrint(documentName, options, copies, 1, seams) > 0 ? 1 : 0;
}

}  // namespace host
