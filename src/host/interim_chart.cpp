// The interim chart class.
#include "host/interim_chart.h"

#include "render/chart_segment.h"

namespace host {

namespace {
// Runs a family's passes when the chart is built and releases their results when it is destroyed.
// The view set here is kept for the whole process, so it must be set before the build that reads
// it.
InterimView3d g_view3d;
}  // namespace

void SetInterimView3d(const InterimView3d& view) { g_view3d = view; }
const InterimView3d& GetInterimView3d() { return g_view3d; }

InterimChart::InterimChart(render::ChartContextRec* context, int32_t chartType, int32_t window, const char* name,
                           const InterimPasses& passes)
    : Chart(0, window, context, name), chartType_(chartType), passes_(passes) {
    if (context) context->header->chartType = chartType;
}

InterimChart::~InterimChart() {
    DestroyParts();
    delete extra_;
    // The context is still there: the base class's destructor runs after this body.
    if (GetContext() && passes_.release) passes_.release(*GetContext());
}

void InterimChart::Build() {
    render::ChartContextRec* c = GetContext();
    if (!c || !passes_.draw) return;
    const int32_t window = GetSegment();
    if (GetBuildMode() != 0) render::SegClearChart(window);
    delete extra_;
    // Cleared so that passes that set no extra object leave nothing to delete twice.
    extra_ = nullptr;
    c->header->chartType = chartType_;
    passes_.draw(*c, window, &extra_);
}

}  // namespace host
