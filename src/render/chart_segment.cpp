// The chart segment and its camera.
#include "render/chart_segment.h"

#include <string>
#include <vector>

#include "platform/graphics/attributes.h"
#include "platform/graphics/searches.h"
#include "platform/graphics/segments.h"
#include "render/plot_assembly.h"
#include "render/plot_layout.h"

namespace render {

namespace {
// How many segments each SegOpenChart opened (0 or 2), innermost last.
std::vector<int> openedByChart;
}  // namespace

// An entry is pushed on both paths, 0 when nothing could be opened, so every call needs its own
// SegCloseChart even after false, and calls may be nested.
bool SegOpenChart(WindowId window) {
    const std::string driver = WinGetDriverPath(window);
    if (driver.empty()) {
        openedByChart.push_back(0);
        return false;
    }
    gfx::OpenSegment(driver);
    gfx::OpenSegment("chart");
    openedByChart.push_back(2);
    return true;
}

void SegCloseChart() {
    // A close without a matching open does nothing, so segments opened elsewhere stay open.
    if (openedByChart.empty()) return;
    for (int i = 0; i < openedByChart.back(); ++i) gfx::CloseSegment();
    openedByChart.pop_back();
}

void SegFinishChart(ChartContextRec& context) {
    // The assembly works in the open chart segment, so it has to come before the close.
    SegAssemblePlot(context);
    SegCloseChart();
}

void SegFinishCurrentChart() { SegFinishChart(CurrentChartContext()); }

void SegSetChartCamera(WindowId window, float aspectRatio) {
    // The shorter side keeps 10000 units: a ratio of 2 gives 20000 x 10000, a ratio of 0.5 gives
    // 10000 x 20000.
    const double r = EffectiveAspectRatio(aspectRatio);
    if (SegOpenChart(window)) {
        if (r > 1) {
            gfx::SetCameraByVolume("stretched", 0.0, kLayoutSpace * r, 0.0, kLayoutSpace);
        } else {
            gfx::SetCameraByVolume("stretched", 0.0, kLayoutSpace, 0.0, kLayoutSpace / r);
        }
        gfx::SetWindowFrame("off");
    }
    // Stands outside the test because a failed open has pushed a 0 that must be popped too.
    SegCloseChart();
}

void SegSetChartCameraDefault(WindowId window) { SegSetChartCamera(window, GetChartAspectRatio()); }

void SegResetWindowView(WindowId window) {
    const std::string driver = WinGetDriverPath(window);
    if (!driver.empty()) {
        gfx::SegmentScope open(driver);
        gfx::UnsetWindow();
        gfx::UnsetWindowPattern();
        gfx::SetWindowFrame("off");
    }
    SegSetChartCameraDefault(window);
}

void SegClearChart(WindowId window) {
    const std::string driver = WinGetDriverPath(window);
    if (driver.empty()) return;  // no chart segment: nothing of anyone else's is searched
    SegOpenChart(window);
    // The keys are gathered first and the children deleted only after the search has ended, so the
    // contents do not change while they are being searched.
    std::vector<gfx::Key> children;
    gfx::BeginContentsSearch(".", "segment, subsegment");
    std::string type;
    gfx::Key key = 0;
    while (gfx::FindContentsMatch(&type, &key)) children.push_back(key);
    gfx::EndContentsSearch();
    for (gfx::Key child : children) gfx::DeleteByKey(child);
    SegCloseChart();
    gfx::SetDriverOptionsOf(driver, "no double-buffering");
}

}  // namespace render
