// One damaged or sound host data file through the reader, as the host hands one to the engine.
#pragma once

#include <cstddef>
#include <cstdint>

namespace fuzz {

// What one file gave.
struct HostDataOutcome {
    int16_t listStatus = 5;  // the listing's status: 6 listed, 5 refused
    int16_t listError = 0;   // the reader's error code after the listing
    int32_t listed = 0;      // data sets listed
    int32_t loaded = 0;      // listed data sets the loader loaded (6)
    int32_t built = 0;       // listed data sets the chart road made a chart of
};

// The chart road: makes the chart of the data set of that name (a spooled data set) as the host
// does, and answers whether a chart was made. Each road leaves nothing open behind it.
using ChartRoad = bool (*)(const char* dataSetName);

// Writes the bytes as a host data file (a scratch file of the process), lists its data sets
// (which spools them into the working directory), loads each listed data set with a fresh data
// template and, with a road, builds each through it; then releases the matrix and the template
// and cleans the reader up. Aborts, so that a fuzzer sees it, when the input file was changed or
// a temporary file of the reader outlives the clean-up.
HostDataOutcome HostDataFuzzOne(const uint8_t* data, size_t size, ChartRoad road = nullptr);

// The road of the host's windows: the data set opened by _BUILD_CHART_WINDOW in a hidden
// picture window (as the picture commands open one), the window's events drained, every window
// closed. Needs a started engine.
bool ChartWindowRoad(const char* dataSetName);

}  // namespace fuzz
