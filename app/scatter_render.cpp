// The scatterplot drawn straight into a chart window's picture.
#include "scatter_render.h"

#include <algorithm>

#include "charts/scatter/scatter_driver.h"
#include "render/chart_fonts.h"
#include "render/chart_segment.h"
#include "render/style_apply.h"

namespace app {

namespace {

constexpr int32_t kColourCount = 16;  // the options word: colours of the style cycles

int32_t RunPass(render::ChartContextRec& c, int32_t pass) {
    c.header->passCode = pass;
    return charts::scatter::ScatterRunPhase(c);
}

}  // namespace

int32_t DrawScatterChart(render::ChartContextRec& c, render::WindowId window, const std::string& driverPath,
                         float aspectRatio, float textScale) {
    c.header->chartType = kScatterplotType;
    std::copy(render::kDefaultColorTable, render::kDefaultColorTable + 16, c.options->colorTable);
    render::FontTableFindOrAddDefault(&c.options->fontTable);
    c.options->textSizeFactor = textScale;
    render::SegResetWindowView(window);
    render::SegSetChartCamera(window, aspectRatio);
    render::SegOpenChart(window);
    render::ColorMapWrite(driverPath + "/chart", c.options->colorTable);
    c.options->optionsTag = kColourCount;
    if (RunPass(c, render::kPassCompute) == 0) {
        // The styles of the compute pass stay: the options are not recomputed.
        c.options->frameState = render::kStateDrawn;
        if (RunPass(c, render::kPassPrepare) == 0) RunPass(c, render::kPassDraw);
    }
    render::SegFinishChart(c);
    charts::scatter::ScatterFreeSubgroups(c.typeBlock->scatter);
    return c.header->errorCode;
}

}  // namespace app
