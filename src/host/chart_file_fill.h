// The records of a chart file read into the chart built for it, and the chart file that the
// factory is filling a chart from while the chart builds.
#pragma once

#include <cstdio>

#include "render/chart_context.h"

namespace host {

// Reads the chart file's records into the context and closes the file (the pointer becomes
// null); nothing when it is null. The records carry the chart's look; what belongs to the
// drawing in this window (the part states of the header and the frames, the text scale) stays
// as the new chart has it, so that the chart is drawn whole. The read status is not acted on:
// the chart opens with what was read, and the stand-in host's stderr says where reading stopped.
void ReadChartFileRecords(FILE*& chartFile, render::ChartContextRec& context);

// The chart file of the chart the factory is building, open between its data block and its
// records; null for a host data set. A chart whose build runs its passes in one go (the interim
// classes) reads the records itself at the right moment through ReadChartFileRecords.
FILE*& FactoryChartFile();

}  // namespace host
