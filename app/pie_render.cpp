// A pie built and drawn by the pie chart class.
#include "pie_render.h"

#include <utility>

#include "charts/pie/pie_chart.h"
#include "render/chart_segment.h"
#include "render/style_apply.h"

namespace app {

bool IsPieType(int32_t type) { return type == charts::pie::kPieChartType; }

int32_t DrawPieChart(render::ChartContextRec& context, render::WindowId window, const std::string& driverPath,
                     float aspectRatio, ChartSource& source, scene::Chart** chart) {
    *chart = nullptr;
    charts::pie::PieChart* pie = charts::pie::MakePieChart(0, window, "");
    if (!pie) return charts::pie::kPieErrorNoMemory;
    *chart = pie;
    render::SegResetWindowView(window);
    render::SegSetChartCamera(window, aspectRatio);
    render::ColorMapWrite(driverPath + "/chart", render::kDefaultColorTable);
    pie->Build();
    ReadChartFileRecords(source, *pie->GetContext());
    pie->Draw();
    // The drawn records go to the caller; both contexts stay over the chart's matrix.
    render::ChartContextRec& own = *pie->GetContext();
    const int32_t matrix = own.dataMatrix;
    std::swap(context, own);
    context.dataMatrix = own.dataMatrix = matrix;
    // The chart's parts point into the drawn block: they go before the caller frees its arrays.
    const render::ChartHeaderRec& h = *context.header;
    if (h.errorCode != 0) return h.errorCode;
    return h.noticeCode == charts::pie::kPieWarningMixedSigns || h.noticeCode == charts::pie::kPieWarningNothingToDraw
               ? h.noticeCode
               : 0;
}

}  // namespace app
