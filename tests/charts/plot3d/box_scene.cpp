// The fixture's box: layout, axes, drawing and view.
#include "box_scene.h"

#include <algorithm>

#include "util/memory.h"

namespace charts::plot3d::testing {

// Builds the box that the tests draw, keeping all of its state in the current chart context.
// Starting clears the graphics tree and the context before it sets the layout and the view.
// Filling the axes must come before drawing, because the draw works on the ranges, titles and
// labels stored in the axis records. Ending frees those texts and resets the rest.
void BoxSceneStart() {
    gfx::ResetSystem();
    render::WindowHooks hooks;
    hooks.getDriverPath = [](render::WindowId w) { return w == kChartWindow ? std::string(kDriverPath) : std::string(); };
    render::SetWindowHooks(hooks);
    render::ChartContextRec& c = BoxContext();
    render::ChartContextClear(c);
    c.header->chartType = render::ChartType::Scatter3d;
    c.options->textSizeFactor = 0.5f;
    BoxLayOut(16666.667f, 10000);
    RotationOfAngles(15, 135, 0, c.options->viewMatrix);
    Plot3dBuilderStatus() = 0;
    render::SegSetChartCamera(kChartWindow, 5.0f / 3.0f);
}

void BoxSceneEnd() {
    for (int k = 0; k < 3; ++k) {
        render::ScaleAxisRec& a = BoxAxis(k);
        util::MemFree(a.ttltext);
        util::MemFree(a.labtext);
        a.ttltext = a.labtext = nullptr;
    }
    // A test may have pointed this at a block on its own stack, which is gone by now, so it is
    // detached before the context is cleared.
    BoxContext().typeBlock = nullptr;
    render::ChartContextClear(BoxContext());
    render::SetWindowHooks({});
    gfx::ResetSystem();
}

void BoxLayOut(float winW, float winH) {
    render::PlotLayoutRec& l = BoxLayout();
    l.winX0 = 0, l.winX1 = winW, l.winY0 = 0, l.winY1 = winH;
    l.plotFracX0 = 350 / winW, l.plotFracX1 = (winW - 350) / winW;
    l.plotFracY0 = 750 / winH, l.plotFracY1 = (winH - 2200) / winH;
    // The box takes the smaller of the two free extents. For 16666.667 x 10000 these are 15966.667
    // and 7050, so the side is 7050, x runs from about 4808 to 11858 and y from 750 to 7800. The
    // window must be wider than 700 and higher than 2950.
    const float side = std::min(winW - 700, winH - 2950);
    l.plotX0 = (winW - side) / 2, l.plotX1 = l.plotX0 + side;
    l.plotY0 = 750, l.plotY1 = 750 + side;
    l.plot3dLow = 0, l.plot3dHigh = side;
    l.dataX0 = 0, l.dataX1 = 10, l.dataY0 = 0, l.dataY1 = 100, l.data3dLow = 0, l.data3dHigh = 50;
}

void BoxFillAxes() {
    const char* titles[3] = {"Width", "Height", "Depth"};
    const float ranges[3][3] = {{0, 10, 2}, {0, 100, 20}, {0, 50, 10}};
    for (int k = 0; k < 3; ++k) {
        render::ScaleAxisRec& a = BoxAxis(k);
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
        // copy() writes no terminator, hence the extra byte allocated above; the stored length
        // leaves it out.
        a.ttltext[t.size()] = '\0';
        a.ttllen = static_cast<int32_t>(t.size());
        Plot3dAxisBuildLabels(a, *BoxContext().header);
    }
}

void BoxDraw(int32_t rotating) {
    {
        gfx::SegmentScope chart(kChartPath);
        for (int k = 0; k < 3; ++k) {
            int32_t status = 0;
            Plot3dAxisRefresh(BoxAxis(k), &status);
            Plot3dAxisDraw(BoxAxis(k));
        }
        render::SegAssemblePlot(BoxContext());
    }
    // Opened only after the chart scope has closed and the assembly has moved the parts to this
    // path.
    gfx::OpenSegment(kPlotPath);
    Plot3dViewUpdate(BoxContext(), BoxRotation(), rotating);
}

}  // namespace charts::plot3d::testing
