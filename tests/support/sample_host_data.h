// The sample host data file that the stand-in host's demo writes, in the tests' records: the
// demo's own data sets, placed in a file by the tests' writer.
#pragma once

#include <string>
#include <vector>

#include "support/host_data_writer.h"

namespace support {

// The titles of the sample's data sets, in file order.
const std::vector<std::string>& SampleDataSetTitles();
// The data sets, as the demo defines them (see app/sample_host_data.h).
std::vector<DataSet> SampleDataSets();
// The whole file: the data sets one after another, closed by the trailer.
Bytes SampleHostDataFile();

}  // namespace support
