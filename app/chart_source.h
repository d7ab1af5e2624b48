// The sources a chart is drawn from: a data set of a host data file, or a chart file whose
// header and data block are read before the chart is built and whose records are read into it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "render/chart_context.h"

namespace app {

struct ChartSource {
    int32_t chartType = -1;
    FILE* chartFile = nullptr;   // the chart file, open between its data block and its records
    bool fromFile() const { return chartFile != nullptr; }
};

// Opens data set n of a host data file (its matrix current, the data template filled) or, when
// the host data reader refuses the file as not its own, the chart file: header and data-matrix
// block, the stored matrix current. With DATADMP set the matrix of a chart file is dumped to
// "datamtrx.dmp". False after saying why on stderr (prefixed with the command's name).
bool OpenChartSource(const std::string& file, int32_t dataSet, const std::string& command, ChartSource* source);

// Reads the chart file's records into the chart built for it and closes the file. The records
// carry the chart's look; what belongs to the drawing of this window (the part states of the
// header and frames, the text scale of the window) stays as the new chart has it, so the chart
// is drawn whole.
void ReadChartFileRecords(ChartSource& source, render::ChartContextRec& context);

// The source whose records an engine's new-chart run reads after its compute pass: set it
// before the run and hand ReadSourceRecords to the run (nothing while no source is set).
void SetRecordSource(ChartSource* source);
void ReadSourceRecords(render::ChartContextRec& context);

// Closes a chart file left open; nothing for a host data set.
void CloseChartSource(ChartSource& source);

}  // namespace app
