// The scatterplot matrix (chart type 22) drawn straight into a chart window's picture: the
// square data selection and the matrix builder's passes over a fresh chart context.
#pragma once

#include <cstdint>
#include <string>

#include "chart_source.h"
#include "render/chart_context.h"
#include "render/window_hooks.h"

namespace app {

inline constexpr int32_t kScatterMatrixType = 22;

// Selects every variable of the current matrix but its control and name variables, both as the
// rows and as the columns.
void ScatterMatrixSelectVariables();
// Builds the matrix of the current data set and draws it into the chart segment of the window's
// driver, reading the chart file's records after the compute pass when the source is one; the
// type block's arrays stay with the context (ReleaseChartArrays frees them). Answers the chart's
// error code.
int32_t DrawMatrixChart(render::ChartContextRec& context, render::WindowId window, const std::string& driverPath,
                        float aspectRatio, float textScale, ChartSource& source);

}  // namespace app
