// The interim class of the 3-D scatterplot (27): its own class built and drawn at the chart
// window's default view turned as the host asked, with the picture's spikes, labels and text
// size.
#include "host/interim_chart.h"

#include <algorithm>

#include "charts/threed/scatter3d_build.h"
#include "charts/threed/scatter3d_chart.h"
#include "charts/threed/scatter3d_draw.h"
#include "charts/scatter/scatter_records.h"
#include "platform/graphics/matrix4.h"
#include "render/chart_fonts.h"
#include "render/chart_segment.h"
#include "render/style_apply.h"
#include "render/window_hooks.h"

namespace host {

namespace {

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

// The view of a 3-D chart: three whole angles in degrees and the rotation matrix.
struct View3d {
    int32_t angle[3] = {15, 135, 0};
    float matrix[16] = {};
    int16_t angles16[3] = {};
    const int16_t* angle16() {
        for (int k = 0; k < 3; ++k) angles16[k] = static_cast<int16_t>(angle[k]);
        return angles16;
    }
};

View3d DefaultView3d() {
    View3d v;
    Store(gfx::ComputeMatrixProduct(gfx::ComputeRotationMatrix(0, 135, 0), gfx::ComputeRotationMatrix(15, 0, 0)),
          v.matrix);
    return v;
}

// One palette step about axis k (0 x, 1 y, 2 z): M := M x R(step), the angle (a + step) mod 360.
void TurnView3d(View3d& v, int32_t axis, int32_t degrees) {
    if (axis < 0 || axis > 2 || degrees == 0) return;
    const double step[3] = {axis == 0 ? double(degrees) : 0, axis == 1 ? double(degrees) : 0,
                            axis == 2 ? double(degrees) : 0};
    Store(gfx::ComputeMatrixProduct(Load(v.matrix), gfx::ComputeRotationMatrix(step[0], step[1], step[2])), v.matrix);
    v.angle[axis] = ((v.angle[axis] + degrees) % 360 + 360) % 360;
}

// The 3-D scatterplot's own class draws it; the interim chart keeps that chart as its extra
// object and takes its error and notice codes.
int32_t DrawScatter3d(render::ChartContextRec& out, int32_t window, scene::Chart** extra) {
    const InterimView3d& d = GetInterimView3d();
    auto* chart = scene::MakeChart<charts::threed::Scatter3dChart>(window, "render");
    if (!chart) return out.header->errorCode = charts::threed::kScatter3dChartError;
    *extra = chart;
    chart->Build();
    render::ChartContextRec& c = *chart->GetContext();
    const auto finish = [&] {
        out.header->errorCode = c.header->errorCode;
        out.header->noticeCode = c.header->noticeCode;
        return c.header->errorCode;
    };
    if (c.header->errorCode != 0) return finish();
    std::copy(render::kDefaultColorTable, render::kDefaultColorTable + 16, c.options->colorTable);
    render::FontTableFindOrAddDefault(&c.options->fontTable);
    c.options->textSizeFactor = render::WinGetScale(window) * kBoxTextShare;
    render::SegOpenChart(window);
    render::ColorMapWrite(render::WinGetDriverPath(window) + "/chart", c.options->colorTable);
    render::SegCloseChart();
    // Spikes to the floor, the legend keeping to the groups drawn (the plot options would add the
    // whole population, which has no markers of its own here); sixty names over the points would
    // hide each other, so the picture leaves the case labels off.
    render::ScatterTypeBlockRec& b = c.typeBlock->scatter;
    b.spikeMode = charts::threed::kSpikesFloor;
    b.showSpikes = 1;
    b.linesState = render::kStateToDraw;
    chart->Plot()->ShowPointLabels(0);
    View3d view = DefaultView3d();
    chart->Rotate(view.angle16(), view.matrix);
    chart->Draw();
    if (c.header->errorCode != 0 || !(d.turn || d.rotating)) return finish();
    chart->BeginRotation();
    for (int32_t k = 0; k < 3; ++k) {
        TurnView3d(view, k, d.turnBy[k]);
        chart->Rotate(view.angle16(), view.matrix);
    }
    if (!d.rotating) chart->EndRotation(view.angle16(), view.matrix);
    return finish();
}

}  // namespace

InterimPasses Scatter3dPasses() { return {&DrawScatter3d, nullptr}; }

}  // namespace host
