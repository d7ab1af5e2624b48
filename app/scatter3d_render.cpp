// The 3-D scatterplot drawn straight into a chart window's picture.
#include "scatter3d_render.h"

#include <algorithm>

#include "charts/scatter/scatter_records.h"
#include "charts/threed/scatter3d_chart.h"
#include "charts/threed/scatter3d_build.h"
#include "charts/threed/scatter3d_draw.h"
#include "platform/graphics/matrix4.h"
#include "platform/graphics/segments.h"
#include "render/chart_fonts.h"
#include "render/chart_segment.h"
#include "render/style_apply.h"

namespace app {

namespace {

charts::threed::Scatter3dChart* g_chart = nullptr;
// The box stands in a smaller part of the window than a flat plot, seen edge on: its texts are
// drawn at this share of the flat charts' size, so that the labels along its edges stay apart.
constexpr float kBoxTextShare = 0.6f;

void Store(const gfx::Matrix4& m, float* out) {
    for (int i = 0; i < 16; ++i) out[i] = static_cast<float>(m[static_cast<size_t>(i)]);
}

gfx::Matrix4 Load(const float* m) {
    gfx::Matrix4 r = gfx::IdentityMatrix();
    for (int i = 0; i < 16; ++i) r[static_cast<size_t>(i)] = m[i];
    return r;
}


// Runs `step` with the chart's plot segment open; nothing when the chart has none.


}  // namespace

View3d DefaultView3d() {
    View3d v;
    Store(gfx::ComputeMatrixProduct(gfx::ComputeRotationMatrix(0, 135, 0), gfx::ComputeRotationMatrix(15, 0, 0)),
          v.matrix);
    return v;
}

void TurnView3d(View3d& v, int32_t axis, int32_t degrees) {
    if (axis < 0 || axis > 2 || degrees == 0) return;
    const double step[3] = {axis == 0 ? double(degrees) : 0, axis == 1 ? double(degrees) : 0,
                            axis == 2 ? double(degrees) : 0};
    Store(gfx::ComputeMatrixProduct(Load(v.matrix), gfx::ComputeRotationMatrix(step[0], step[1], step[2])), v.matrix);
    v.angle[axis] = ((v.angle[axis] + degrees) % 360 + 360) % 360;
}

void ReleaseScatter3dChart() {
    delete g_chart;
    g_chart = nullptr;
}

int32_t DrawScatter3dChart(render::ChartContextRec& out, render::WindowId window, const std::string& driverPath,
                           const Scatter3dDrawing& d) {
    ReleaseScatter3dChart();
    render::SegResetWindowView(window);
    render::SegSetChartCamera(window, d.aspectRatio);
    g_chart = scene::MakeChart<charts::threed::Scatter3dChart>(static_cast<int32_t>(window), "render");
    if (!g_chart) return charts::threed::kScatter3dChartError;
    charts::threed::Scatter3dChart& chart = *g_chart;
    chart.Build();
    render::ChartContextRec& c = *chart.GetContext();
    if (c.header->errorCode != 0) return c.header->errorCode;
    std::copy(render::kDefaultColorTable, render::kDefaultColorTable + 16, c.options->colorTable);
    render::FontTableFindOrAddDefault(&c.options->fontTable);
    c.options->textSizeFactor = d.textScale * kBoxTextShare;
    render::SegOpenChart(window);
    render::ColorMapWrite(driverPath + "/chart", c.options->colorTable);
    render::SegCloseChart();
    // Spikes to the floor, the legend keeping to the groups drawn (the plot options would add the
    // whole population, which has no markers of its own here); sixty names over the points would
    // hide each other, so the picture leaves the case labels off.
    render::ScatterTypeBlockRec& b = c.typeBlock->scatter;
    b.spikeMode = charts::threed::kSpikesFloor;
    b.showSpikes = 1;
    b.linesState = render::kStateToDraw;
    chart.Plot()->ShowPointLabels(0);
    View3d view = DefaultView3d();
    chart.Rotate(view.angle16(), view.matrix);
    chart.Draw();
    out.header->noticeCode = c.header->noticeCode;
    if (c.header->errorCode != 0 || !(d.turn || d.rotating)) return c.header->errorCode;
    chart.BeginRotation();
    for (int32_t k = 0; k < 3; ++k) {
        TurnView3d(view, k, d.turnBy[k]);
        chart.Rotate(view.angle16(), view.matrix);
    }
    if (!d.rotating) chart.EndRotation(view.angle16(), view.matrix);
    return c.header->errorCode;
}

}  // namespace app
