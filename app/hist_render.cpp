// The histogram drawn straight into a chart window's picture.
#include "hist_render.h"

#include "charts/scatter/hist_driver.h"
#include "render/chart_segment.h"
#include "scatter_render.h"

namespace app {

// Opens the chart's picture, runs the histogram engine on it, finishes the segment and answers the
// error code left in the header.
int32_t DrawHistogramChart(render::ChartContextRec& c, render::WindowId window, const std::string& driverPath,
                           float aspectRatio, float textScale, ChartSource& source) {
    OpenChartPicture(c, kHistogramType, window, driverPath, aspectRatio, textScale);
    c.fromFile = source.fromFile() ? 1 : 0;
    // Set before the run that receives ReadSourceRecords, and cleared after it so no pointer to
    // the caller's source remains.
    SetRecordSource(&source);
    charts::scatter::HistRunNewChart(c, ReadSourceRecords);
    SetRecordSource(nullptr);
    render::SegFinishChart(c);
    return c.header->errorCode;
}

}  // namespace app
