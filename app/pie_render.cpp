// A pie drawn straight into a window's chart segment.
#include "pie_render.h"

#include <algorithm>

#include "charts/pie/pie_builder.h"
#include "render/chart_fonts.h"
#include "render/chart_segment.h"
#include "render/style_apply.h"

namespace app {

bool IsPieType(int32_t type) { return type == charts::pie::kPieChartType; }

int32_t DrawPieChart(render::ChartContextRec& c, render::WindowId window, const std::string& driverPath,
                     float aspectRatio, float textScale) {
    render::ChartContextClear(c);
    c.header->chartType = charts::pie::kPieChartType;
    c.options->optionsTag = charts::pie::kPieColourMode;
    std::copy(render::kDefaultColorTable, render::kDefaultColorTable + 16, c.options->colorTable);
    render::FontTableFindOrAddDefault(&c.options->fontTable);
    render::SegResetWindowView(window);
    render::SegSetChartCamera(window, aspectRatio);
    render::SegOpenChart(window);
    render::ColorMapWrite(driverPath + "/chart", c.options->colorTable);
    c.header->passCode = render::kPassCompute;
    charts::pie::PieBuild(c);
    c.options->textSizeFactor = textScale;
    c.header->passCode = render::kPassPrepare;
    charts::pie::PieBuild(c);
    if (c.header->errorCode == 0) {
        c.header->passCode = render::kPassDraw;
        charts::pie::PieBuild(c);
    }
    render::SegCloseChart();
    charts::pie::PieTypeBlockRec& block = c.typeBlock->pie;
    charts::pie::PieFreeArrays(block, 0, nullptr, 0, nullptr);
    block = charts::pie::PieTypeBlockRec{};
    if (c.header->errorCode != 0) return c.header->errorCode;
    const int32_t notice = c.header->noticeCode;
    return notice == charts::pie::kPieWarningMixedSigns || notice == charts::pie::kPieWarningNothingToDraw ? notice : 0;
}

}  // namespace app
