// The records of a chart file read into the chart built for it.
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

}  // namespace host
