// A 3-D bar chart drawn straight into a window's chart segment.
#include "bar3d_render.h"

#include <algorithm>

#include "charts/threed/bar3d_engine.h"
#include "charts/threed/bar3d_view.h"
#include "charts/threed/plot3d_axis_draw.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/matrix4.h"
#include "platform/graphics/segments.h"
#include "render/chart_fonts.h"
#include "render/chart_segment.h"
#include "render/data_pass.h"
#include "render/style_apply.h"

namespace app {

namespace {

constexpr double kDefaultView[3] = {15, 135, 0};

// The rotation of the angles as the chart window composes it: R(0, y, 0) x R(x, 0, 0) x R(0, 0, z).
void RotationOfAngles(const double* a, float* out) {
    const gfx::Matrix4 m = gfx::ComputeMatrixProduct(
        gfx::ComputeMatrixProduct(gfx::ComputeRotationMatrix(0, a[1], 0), gfx::ComputeRotationMatrix(a[0], 0, 0)),
        gfx::ComputeRotationMatrix(0, 0, a[2]));
    for (int i = 0; i < 16; ++i) out[i] = static_cast<float>(m[size_t(i)]);
}

}  // namespace

bool IsBar3dType(int32_t type) { return type == charts::threed::kBar3dChartType; }

int32_t DrawBar3dChart(render::ChartContextRec& c, render::WindowId window, const std::string& driverPath,
                       float aspectRatio, float textScale, const double* turn, ChartSource& source) {
    double view[3];
    for (int i = 0; i < 3; ++i) view[i] = kDefaultView[i] + (turn ? turn[i] : 0);
    charts::threed::InstallThreedHooks();
    render::ChartContextClear(c);
    c.header->chartType = charts::threed::kBar3dChartType;
    std::copy(render::kDefaultColorTable, render::kDefaultColorTable + 16, c.options->colorTable);
    render::FontTableFindOrAddDefault(&c.options->fontTable);
    render::SegResetWindowView(window);
    render::SegSetChartCamera(window, aspectRatio);
    render::SegOpenChart(window);
    render::ColorMapWrite(driverPath + "/chart", c.options->colorTable);
    charts::threed::Plot3dBarCompute(c);
    // The host's titles and axis settings of the data set.
    if (c.header->errorCode == 0 && !source.fromFile()) render::ChartDataPass(c);
    if (c.header->errorCode == 0) ReadChartFileRecords(source, c);
    c.options->textSizeFactor = textScale;
    // The compute pass gave the options their defaults: the view is set after it.
    c.options->viewAngleX = static_cast<float>(view[0]);
    c.options->viewAngleY = static_cast<float>(view[1]);
    c.options->viewAngleZ = static_cast<float>(view[2]);
    RotationOfAngles(view, c.options->viewMatrix);
    if (c.header->errorCode == 0) charts::threed::Plot3dBarDraw(c);
    render::SegFinishChart(c);
    if (c.header->errorCode == 0 && render::SegOpenChart(window)) {
        {
            gfx::SegmentScope block("Plot/Block3d");
            gfx::SetHeuristics("Hidden surfaces=on");
            charts::threed::Plot3dBarApplyView(c, view[0], view[1], view[2], c.options->viewMatrix, 0);
        }
        render::SegCloseChart();
    }
    return c.header->errorCode;
}

}  // namespace app
