// The scatterplot drawn straight into a chart window's picture.
#include "scatter_render.h"

#include <algorithm>

#include "charts/scatter/scatter_driver.h"
#include "render/chart_fonts.h"
#include "render/chart_segment.h"
#include "render/style_apply.h"

namespace app {

namespace {

// Draws a scatterplot in two stages: the first puts defaults into the context and opens the chart
// segment, the second runs the scatter passes over that context and finishes the segment. The
// record source is shared state, set just for the duration of the passes.
constexpr int32_t kColourCount = 16;  // the options word: colours of the style cycles

}  // namespace

void OpenChartPicture(render::ChartContextRec& c, int32_t chartType, render::WindowId window,
                      const std::string& driverPath, float aspectRatio, float textScale) {
    c.header->chartType = chartType;
    // Has to precede ColorMapWrite below, which writes out this table.
    std::copy(render::kDefaultColorTable, render::kDefaultColorTable + 16, c.options->colorTable);
    render::FontTableFindOrAddDefault(&c.options->fontTable);
    c.options->textSizeFactor = textScale;
    render::SegResetWindowView(window);
    render::SegSetChartCamera(window, aspectRatio);
    render::SegOpenChart(window);
    render::ColorMapWrite(driverPath + "/chart", c.options->colorTable);
}

int32_t DrawScatterChart(render::ChartContextRec& c, render::WindowId window, const std::string& driverPath,
                         float aspectRatio, float textScale, ChartSource& source) {
    OpenChartPicture(c, kScatterplotType, window, driverPath, aspectRatio, textScale);
    c.options->optionsTag = kColourCount;
    SetRecordSource(&source);
    charts::scatter::ScatterRunNewChart(c, ReadSourceRecords);
    // Cleared so that no pointer to the caller's source stays behind after the call.
    SetRecordSource(nullptr);
    // Reached even when the passes set an error code, so the segment opened above is still
    // finished.
    render::SegFinishChart(c);
    return c.header->errorCode;
}

}  // namespace app
