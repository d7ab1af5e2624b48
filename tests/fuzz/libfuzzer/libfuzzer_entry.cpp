// libFuzzer's entry: every input through the chart file reader.
#include <cstddef>
#include <cstdint>

#include "fuzz/chart_file_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ChartFileFuzzOne(data, size);
    return 0;
}
