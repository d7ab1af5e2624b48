// The scatterplot matrix drawn straight into a chart window's picture.
#include "matrix_render.h"

#include "charts/scatter/smatrix_builder.h"
#include "model/current_matrix.h"
#include "model/data_matrix.h"
#include "render/chart_segment.h"
#include "scatter_render.h"

namespace app {

// Picks the columns to plot, then runs the matrix builder over a newly opened picture and answers
// the error code kept in the chart's header. The selection replaces the lists left by an earlier
// chart.
void ScatterMatrixSelectVariables() {
    model::DataMatrix* m = model::DmGetCurrentMatrix();
    if (!m) return;
    const bool control = model::DmGetControlVariableStatus() == 2;
    const bool names = model::DmGetNameVariableStatus() == 2;
    // A status other than 2 leaves -1, which matches no column because c starts at 0.
    const int32_t controlColumn = control ? model::DmGetControlVariable() : -1;
    const int32_t nameColumn = names ? model::DmGetNameVariable() : -1;
    model::DmClearXList();
    model::DmClearYList();
    model::DmClearZList();
    for (int32_t c = 0; c < m->columns; ++c) {
        if (c == controlColumn || c == nameColumn) continue;
        model::DmAddXVariable(c);
        model::DmAddYVariable(c);
    }
    model::DmResetRowColumnLayerCursors();
}

int32_t DrawMatrixChart(render::ChartContextRec& c, render::WindowId window, const std::string& driverPath,
                        float aspectRatio, float textScale, ChartSource& source) {
    ScatterMatrixSelectVariables();
    OpenChartPicture(c, kScatterMatrixType, window, driverPath, aspectRatio, textScale);
    // ReadSourceRecords is passed without a source, so the source is registered for the builder's
    // run and cleared afterwards, before the caller's object can go away.
    SetRecordSource(&source);
    charts::scatter::SmatrixRunNewChart(c, ReadSourceRecords);
    SetRecordSource(nullptr);
    render::SegFinishChart(c);
    return c.header->errorCode;
}

}  // namespace app
