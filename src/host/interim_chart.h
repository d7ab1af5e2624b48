// Interim chart classes: for a chart type whose own class does not yet draw the picture the
// commands draw (the 3-D scatterplot 27, whose picture shows spikes to the floor, no case labels
// and smaller texts, turned by the host's --turn and --rotating), a chart whose build runs the
// family's passes in one go into the chart segment of its window. It draws once, when it is
// built, and keeps its picture; its parts are the four every chart has.
#pragma once

#include <cstdint>

#include "render/chart_context.h"
#include "scene/chart.h"

namespace host {

// How the interim 3-D scatterplot shows its view: turned by these degrees about x, then y, then z
// from the chart window's default view (15, 135, 0), and left in its rotating state. Set by the
// host before the chart is made (the stand-in host's --turn and --rotating).
struct InterimView3d {
    bool turn = false;
    int32_t turnBy[3] = {0, 0, 0};
    bool rotating = false;
};
void SetInterimView3d(const InterimView3d& view);
const InterimView3d& GetInterimView3d();

// What one family's interim class runs.
struct InterimPasses {
    // Computes, reads the chart file's records (host::FactoryChartFile) and draws into the chart
    // segment of the window; answers the chart's error code. The chart's extra object, when the
    // family keeps one, goes to *extra.
    int32_t (*draw)(render::ChartContextRec& context, int32_t window, scene::Chart** extra) = nullptr;
    // Releases what the passes gave the records that the context does not free itself.
    void (*release)(render::ChartContextRec& context) = nullptr;
};

class InterimChart : public scene::Chart {
public:
    InterimChart(render::ChartContextRec* context, int32_t chartType, int32_t window, const char* name,
                 const InterimPasses& passes);
    ~InterimChart() override;
    void Build() override;
    // Nothing: the build drew the chart.
    void Draw() override {}

private:
    int32_t chartType_;
    InterimPasses passes_;
    scene::Chart* extra_ = nullptr;
};

// The passes of the interim 3-D scatterplot (interim_threed.cpp).
InterimPasses Scatter3dPasses();

}  // namespace host
