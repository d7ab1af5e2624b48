// The 3-D scatterplot drawn straight into a chart window's picture.
#include "scatter3d_render.h"

#include <algorithm>

#include "charts/scatter/scatter_records.h"
#include "charts/threed/plot3d_view.h"
#include "charts/threed/scatter3d_build.h"
#include "charts/threed/scatter3d_draw.h"
#include "platform/graphics/matrix4.h"
#include "platform/graphics/segments.h"
#include "render/chart_fonts.h"
#include "render/chart_segment.h"
#include "render/style_apply.h"

namespace app {

namespace {

constexpr const char* kPlotSegment = "Plot/scat3d";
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

void RunPass(render::ChartContextRec& c, int32_t pass) {
    c.header->passCode = pass;
    charts::threed::Plot3dScatterBuild(c);
}

// Runs `step` with the chart's plot segment open; nothing when the chart has none.
template <class Step>
void WithPlotSegment(render::WindowId window, Step step) {
    if (render::SegOpenChart(window)) {
        if (gfx::SegmentExists(kPlotSegment)) {
            gfx::SegmentScope plot(kPlotSegment);
            step();
        }
    }
    render::SegCloseChart();
}

void KeepView(render::ChartOptionsRec& o, const View3d& v) {
    o.viewAngleX = static_cast<float>(v.angle[0]);
    o.viewAngleY = static_cast<float>(v.angle[1]);
    o.viewAngleZ = static_cast<float>(v.angle[2]);
    std::copy(v.matrix, v.matrix + 16, o.viewMatrix);
}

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

int32_t DrawScatter3dChart(render::ChartContextRec& c, render::WindowId window, const std::string& driverPath,
                           const Scatter3dDrawing& d) {
    c.header->chartType = kScatter3dChartType;
    std::copy(render::kDefaultColorTable, render::kDefaultColorTable + 16, c.options->colorTable);
    render::FontTableFindOrAddDefault(&c.options->fontTable);
    c.options->textSizeFactor = d.textScale * kBoxTextShare;
    render::SegResetWindowView(window);
    render::SegSetChartCamera(window, d.aspectRatio);
    render::SegOpenChart(window);
    render::ColorMapWrite(driverPath + "/chart", c.options->colorTable);
    c.options->optionsTag = 16;
    RunPass(c, render::kPassCompute);
    const int32_t error = c.header->errorCode;
    c.options->frameState = render::kStateDrawn;
    if (error == 0) {
        // Spikes to the floor, as the plot options set them.
        render::ScatterTypeBlockRec& b = c.typeBlock->scatter;
        b.spikeMode = charts::threed::kSpikesFloor;
        b.showSpikes = 1;
        b.linesState = render::kStateToDraw;
        // Sixty names over the points hide each other: the picture leaves the case labels off.
        b.showLabels = 0;
        View3d view = DefaultView3d();
        KeepView(*c.options, view);
        RunPass(c, render::kPassPrepare);
        if (c.header->errorCode == 0) RunPass(c, render::kPassDraw);
        render::SegFinishChart(c);
        if (c.header->errorCode == 0) {
            WithPlotSegment(window, [&] { charts::threed::Plot3dViewUpdate(c, view.matrix, 0); });
            if (d.turn || d.rotating) {
                const int32_t axisUpdate = c.options->axisUpdateFlag;
                c.options->axisUpdateFlag = 1;
                WithPlotSegment(window, [&] {
                    charts::threed::Plot3dViewEnterRotatingState();
                    charts::threed::Plot3dViewBeginRotation(c, view.matrix, 1);
                });
                for (int32_t k = 0; k < 3; ++k) {
                    TurnView3d(view, k, d.turnBy[k]);
                    KeepView(*c.options, view);
                    WithPlotSegment(window, [&] { charts::threed::Plot3dViewRotate(c, view.matrix, 1); });
                }
                if (!d.rotating) {
                    c.options->axisUpdateFlag = axisUpdate;
                    WithPlotSegment(window, [&] {
                        charts::threed::Plot3dViewLeaveRotatingState();
                        charts::threed::Plot3dViewEndRotation(c, view.matrix);
                    });
                }
            }
        }
    } else {
        render::SegFinishChart(c);
    }
    charts::scatter::ScatterFreeSubgroups(c.typeBlock->scatter);
    return error != 0 ? error : c.header->errorCode;
}

}  // namespace app
