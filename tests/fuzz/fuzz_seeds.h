// The seed inputs of the chart file fuzz loop, written by the chart file fixture writer: one
// file for each version with the records it knows, one for each block record, and one for each
// broken kind; and the mutations the loop applies to them.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "support/chart_file_fixture.h"

namespace fuzz {

using Bytes = support::chartfile::Bytes;

struct Seed {
    std::string name;
    Bytes bytes;
};

std::vector<Seed> ChartFileSeeds();

// The record frames of a chart file: the offset of each record from the section header on (a
// frame whose length does not fit ends the walk).
std::vector<size_t> RecordOffsets(const Bytes& file);

// One to three mutations of the input, chosen by the generator: bit flips, lengths and counts
// set to 0, -1, 7, 8, 65000, 65001 and 2^31-1, truncations, duplicated and swapped records, and
// splices with another input.
Bytes Mutate(const Bytes& input, const Bytes& other, std::mt19937& random);

// The chart type the file's header names (-1 when the header is cut short).
int32_t HeaderChartType(const Bytes& file);
// The file version the header names (-1 when the header is cut short).
int32_t HeaderVersion(const Bytes& file);
// The file with its chart type set to `type` in the header and in record 100, so that one chart
// of a family becomes a chart of each other type of that family (or of a type without a class).
Bytes Retyped(const Bytes& file, int32_t type);

}  // namespace fuzz
