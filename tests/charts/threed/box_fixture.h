// A 3-D box laid out in a chart window: three axis records (positions 1, 2 and 3) with their
// 3-D defaults, a range and a title, drawn into the plot segment "Plot/scat3d" of the chart and
// seen through a view. The current chart's records carry the chart.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "charts/threed/plot3d_axis_draw.h"
#include "charts/threed/plot3d_axis_scale.h"
#include "charts/threed/plot3d_box.h"
#include "charts/threed/plot3d_view.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/drivers.h"
#include "platform/graphics/segments.h"
#include "platform/graphics/tree_dump.h"
#include "render/chart_context.h"
#include "render/chart_segment.h"
#include "render/plot_assembly.h"
#include "render/window_hooks.h"
#include "util/memory.h"

namespace charts::threed::testing {

inline constexpr render::WindowId kChartWindow = 5;
inline constexpr const char* kDriverPath = "/driver/image/chartwin";
inline constexpr const char* kChartPath = "/driver/image/chartwin/chart";
inline constexpr const char* kPlotPath = "/driver/image/chartwin/chart/Plot/scat3d";

// The rotation of the angles (x, y, z) as the chart window composes it: R(0, y, 0) x R(x, 0, 0).
inline void RotationOfAngles(double ax, double ay, double az, float* out) {
    const gfx::Matrix4 m = gfx::ComputeMatrixProduct(
        gfx::ComputeMatrixProduct(gfx::ComputeRotationMatrix(0, ay, 0), gfx::ComputeRotationMatrix(ax, 0, 0)),
        gfx::ComputeRotationMatrix(0, 0, az));
    for (int i = 0; i < 16; ++i) out[i] = m[size_t(i)];
}

class BoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        gfx::ResetSystem();
        render::WindowHooks hooks;
        hooks.getDriverPath = [](render::WindowId w) { return w == kChartWindow ? std::string(kDriverPath) : std::string(); };
        render::SetWindowHooks(hooks);
        render::ChartContextRec& c = context();
        render::ChartContextClear(c);
        c.header->chartType = 27;
        c.options->textSizeFactor = 0.5f;
        LayOut(16666.667f, 10000);
        RotationOfAngles(15, 135, 0, c.options->viewMatrix);
        Plot3dBuilderStatus() = 0;
        render::SegSetChartCamera(kChartWindow, 5.0f / 3.0f);
    }
    void TearDown() override {
        for (int k = 0; k < 3; ++k) {
            render::ScaleAxisRec& a = axis(k);
            util::MemFree(a.ttltext);
            util::MemFree(a.labtext);
            a.ttltext = a.labtext = nullptr;
        }
        render::ChartContextClear(context());
        render::SetWindowHooks({});
        gfx::ResetSystem();
    }

    static render::ChartContextRec& context() { return render::CurrentChartContext(); }
    static render::ScaleAxisRec& axis(int k) { return context().axes3d[k]; }
    static render::PlotLayoutRec& layout() { return *context().layout; }
    static float* rotation() { return context().options->viewMatrix; }

    // The plot area of the 3-D charts' margins (350 left and right, 750 below, 2200 above) and
    // a square box standing in the middle of it, as deep as it is wide.
    static void LayOut(float winW, float winH) {
        render::PlotLayoutRec& l = layout();
        l.winX0 = 0, l.winX1 = winW, l.winY0 = 0, l.winY1 = winH;
        l.plotFracX0 = 350 / winW, l.plotFracX1 = (winW - 350) / winW;
        l.plotFracY0 = 750 / winH, l.plotFracY1 = (winH - 2200) / winH;
        const float side = std::min(winW - 700, winH - 2950);
        l.plotX0 = (winW - side) / 2, l.plotX1 = l.plotX0 + side;
        l.plotY0 = 750, l.plotY1 = 750 + side;
        l.plot3dLow = 0, l.plot3dHigh = side;
        l.dataX0 = 0, l.dataX1 = 10, l.dataY0 = 0, l.dataY1 = 100, l.data3dLow = 0, l.data3dHigh = 50;
    }

    // Defaults, a range and a title for each axis, as the scatterplot's compute pass leaves them.
    static void FillAxes() {
        const char* titles[3] = {"Width", "Height", "Depth"};
        const float ranges[3][3] = {{0, 10, 2}, {0, 100, 20}, {0, 50, 10}};
        for (int k = 0; k < 3; ++k) {
            render::ScaleAxisRec& a = axis(k);
            Plot3dAxisReset(a);
            Plot3dAxisSetDefaults(a);
            a.axpos3d = k + 1;
            a.qaxline = 1;
            a.qgrid = 1;
            a.smin = ranges[k][0], a.smax = ranges[k][1], a.sinc = ranges[k][2], a.sminor = ranges[k][2] / 2;
            a.datamin = a.smin, a.datamax = a.smax;
            const std::string t = titles[k];
            a.ttltext = static_cast<char*>(util::MemAlloc(t.size() + 1));
            t.copy(a.ttltext, t.size());
            a.ttltext[t.size()] = '\0';
            a.ttllen = static_cast<int32_t>(t.size());
            Plot3dAxisBuildLabels(a, *context().header);
        }
    }

    // Refreshes and draws the three axes in the chart segment, assembles the plot as a chart of
    // type 27 (the parts move into "Plot/scat3d", hidden surfaces on there), then opens the plot
    // segment and applies the view; the plot segment stays open.
    static void DrawBox(int32_t rotating = 0) {
        {
            gfx::SegmentScope chart(kChartPath);
            for (int k = 0; k < 3; ++k) {
                int32_t status = 0;
                Plot3dAxisRefresh(axis(k), &status);
                Plot3dAxisDraw(axis(k));
            }
            render::SegAssemblePlot(context());
        }
        gfx::OpenSegment(kPlotPath);
        Plot3dViewUpdate(context(), rotation(), rotating);
    }

    // The whole fixture: axes filled, drawn and seen; the plot segment stays open.
    static void Build() {
        FillAxes();
        DrawBox();
    }

    static std::string Dump(const std::string& path) {
        gfx::DumpOptions options;
        options.keys = false;
        return gfx::DumpTree(path, options);
    }
    static int Count(const std::string& dump, const std::string& what) {
        int n = 0;
        for (size_t at = dump.find(what); at != std::string::npos; at = dump.find(what, at + 1)) ++n;
        return n;
    }
};

}  // namespace charts::threed::testing
