// A 3-D bar chart built and drawn by its chart class.
#include "bar3d_render.h"

#include <algorithm>
#include <utility>

#include "charts/threed/bar3d_chart.h"
#include "charts/threed/bar3d_engine.h"
#include "charts/threed/plot3d_axis_draw.h"
#include "platform/graphics/matrix4.h"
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

void Angles16(const double* a, int16_t* out) {
    for (int i = 0; i < 3; ++i) out[i] = static_cast<int16_t>(a[i]);
}

}  // namespace

bool IsBar3dType(int32_t type) { return type == charts::threed::kBar3dChartType; }

int32_t DrawBar3dChart(render::ChartContextRec& context, render::WindowId window, const std::string& driverPath,
                       ChartSource& source, const Bar3dDrawing& d, scene::Chart** out) {
    *out = nullptr;
    charts::threed::InstallThreedHooks();
    render::SegResetWindowView(window);
    render::SegSetChartCamera(window, d.aspectRatio);
    auto* chart = scene::MakeChart<charts::threed::Bar3dChart>(int16_t{0}, static_cast<int32_t>(window), "render");
    if (!chart) return charts::threed::kBar3dNoMemory;
    *out = chart;
    chart->Build();
    render::ChartContextRec& c = *chart->GetContext();
    if (c.header->errorCode == 0 && !chart->HasPendingValueA()) {
        std::copy(render::kDefaultColorTable, render::kDefaultColorTable + 16, c.options->colorTable);
        render::FontTableFindOrAddDefault(&c.options->fontTable);
        render::ColorMapWrite(driverPath + "/chart", c.options->colorTable);
        double view[3] = {kDefaultView[0], kDefaultView[1], kDefaultView[2]};
        if (source.fromFile()) {
            // The file's records, its view among them.
            ReadChartFileRecords(source, c);
            view[0] = c.options->viewAngleX, view[1] = c.options->viewAngleY, view[2] = c.options->viewAngleZ;
        } else {
            // The host's titles and axis settings of the data set.
            render::ChartDataPass(c);
        }
        // The compute gave the options their default view: the picture's view is set after it.
        c.options->viewAngleX = static_cast<float>(view[0]);
        c.options->viewAngleY = static_cast<float>(view[1]);
        c.options->viewAngleZ = static_cast<float>(view[2]);
        RotationOfAngles(view, c.options->viewMatrix);
        chart->Draw();
        if (c.header->errorCode == 0 && (d.turn || d.rotating)) {
            int16_t angles[3];
            float matrix[16];
            chart->BeginRotation();
            for (int k = 0; k < 3 && d.turn; ++k) {
                if (d.turn[k] == 0) continue;
                view[k] += d.turn[k];
                Angles16(view, angles);
                RotationOfAngles(view, matrix);
                chart->Rotate(angles, matrix);
            }
            Angles16(view, angles);
            RotationOfAngles(view, matrix);
            if (!d.rotating) chart->EndRotation(angles, matrix);
        }
    }
    // The drawn records go to the caller; both contexts stay over the chart's matrix.
    const int32_t matrix = c.dataMatrix;
    std::swap(context, c);
    context.dataMatrix = c.dataMatrix = matrix;
    return context.header->errorCode;
}

}  // namespace app
