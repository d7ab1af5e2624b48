// The interim classes of the scatterplot (14), the scatterplot matrix (22) and the histogram
// (11): the scatter engine's passes in one go.
#include "host/interim_chart.h"

#include "charts/scatter/hist_driver.h"
#include "charts/scatter/hist_records.h"
#include "charts/scatter/scatter_driver.h"
#include "charts/scatter/scatter_records.h"
#include "charts/scatter/smatrix_builder.h"
#include "host/chart_file_fill.h"
#include "model/current_matrix.h"
#include "model/data_matrix.h"
#include "render/chart_segment.h"

namespace host {

namespace {

// Draws three chart types by running the scatter engine's passes inside one picture. Each draw
// function opens the picture, runs its passes, finishes the chart segment and answers the header's
// error code. The matrix and the histogram free their records at the end of the draw and so have
// no release function, while the scatterplot's subgroups stay until the chart is destroyed.
constexpr int32_t kScatterplotType = 14, kScatterMatrixType = 22, kHistogramType = 11;
constexpr int32_t kColourCount = 16;  // the options word: colours of the style cycles

// Adapts the record reader to the hook of ScatterRunNewChart, which passes only the context.
void ReadRecordsAfterCompute(render::ChartContextRec& c) { ReadChartFileRecords(FactoryChartFile(), c); }

int32_t DrawScatter(render::ChartContextRec& c, int32_t window, scene::Chart** /*extra*/) {
    OpenInterimPicture(c, kScatterplotType, window);
    c.options->optionsTag = kColourCount;
    charts::scatter::ScatterRunNewChart(c, ReadRecordsAfterCompute);
    render::SegFinishChart(c);
    return c.header->errorCode;
}

void ReleaseScatter(render::ChartContextRec& c) {
    // A context without a type block has no subgroups to free.
    if (c.typeBlock) charts::scatter::ScatterFreeSubgroups(c.typeBlock->scatter);
}

// Every variable of the data but the control and name variables, on both axes.
void ScatterMatrixSelectVariables() {
    model::DataMatrix* m = model::DmGetCurrentMatrix();
    if (!m) return;
    const bool control = model::DmGetControlVariableStatus() == 2;
    const bool names = model::DmGetNameVariableStatus() == 2;
    // Columns count from 0, so -1 matches none and nothing is left out when the variable is not
    // set.
    const int32_t controlColumn = control ? model::DmGetControlVariable() : -1;
    const int32_t nameColumn = names ? model::DmGetNameVariable() : -1;
    // Emptied first, so that a second build does not add the same columns again.
    model::DmClearXList();
    model::DmClearYList();
    model::DmClearZList();
    for (int32_t col = 0; col < m->columns; ++col) {
        // With five columns, control in 0 and names in 4, columns 1, 2 and 3 go on both axes.
        if (col == controlColumn || col == nameColumn) continue;
        model::DmAddXVariable(col);
        model::DmAddYVariable(col);
    }
    model::DmResetRowColumnLayerCursors();
}

int32_t DrawMatrix(render::ChartContextRec& c, int32_t window, scene::Chart** /*extra*/) {
    // The variables must be chosen before the passes run.
    ScatterMatrixSelectVariables();
    OpenInterimPicture(c, kScatterMatrixType, window);
    charts::scatter::SmatrixRunNewChart(c);
    render::SegFinishChart(c);
    charts::scatter::SmatrixFree(c.typeBlock->smatrix);
    return c.header->errorCode;
}

int32_t DrawHistogram(render::ChartContextRec& c, int32_t window, scene::Chart** /*extra*/) {
    // Installed before the histogram's passes run.
    charts::scatter::HistInstallHooks();
    OpenInterimPicture(c, kHistogramType, window);
    charts::scatter::HistRunNewChart(c);
    render::SegFinishChart(c);
    charts::scatter::HistFreeArrays(c.typeBlock->hist);
    return c.header->errorCode;
}

}  // namespace

InterimPasses ScatterplotPasses() { return {&DrawScatter, &ReleaseScatter}; }
InterimPasses ScatterMatrixPasses() { return {&DrawMatrix, nullptr}; }
InterimPasses HistogramPasses() { return {&DrawHistogram, nullptr}; }

}  // namespace host
