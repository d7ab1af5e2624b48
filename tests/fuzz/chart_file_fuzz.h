// One damaged or sound chart file through the reader, as a chart window reads it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace fuzz {

// Opens the bytes as a chart file (through a scratch file of the process), reads the header and
// the data block, sets up a chart context of the header's chart type with the arrays a built
// chart of that type has (the population table of a category chart), reads the records by the
// file's version and frees everything. Answers the record status, or -1 when the file was not
// read that far (no header, a bad magic, unreadable data, a chart type outside 0..27).
int32_t ChartFileFuzzOne(const uint8_t* data, size_t size);

}  // namespace fuzz
