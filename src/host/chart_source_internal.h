// The sources a chart is drawn from: a data set of a host data file, or a chart file, checked
// before a chart window opens them so that what is wrong with them is said in the host's words.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "render/chart_type.h"

namespace host {

struct ChartSource {
    render::ChartType chartType = render::ChartType::Line;
    FILE* chartFile = nullptr;   // the chart file, open between its data block and its records
    std::string name;            // the chart source the engine opens: the data set's file, or the chart file
    bool fromFile() const { return chartFile != nullptr; }
};

// Opens data set n of a host data file (its matrix current, the data template filled) or, when
// the host data reader refuses the file as not its own, the chart file: header and data-matrix
// block, the stored matrix current. With DATADMP set the matrix of a chart file is dumped to
// "datamtrx.dmp". False after saying why on stderr (prefixed with the command's name).
bool OpenChartSource(const std::string& file, int32_t dataSet, const std::string& command, ChartSource* source);

// Closes a chart file left open and releases what the opening made current (the matrix, the
// data template): the engine opens the source again by its name.
void CloseChartSource(ChartSource& source);

}  // namespace host
