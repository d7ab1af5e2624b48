// The sample host data file of the stand-in host: a few data sets of table and point layout.
#pragma once

#include <string>
#include <vector>

#include "support/host_data_writer.h"

namespace support {

// The titles of the sample's data sets, in file order.
const std::vector<std::string>& SampleDataSetTitles();
// The data sets: bars and lines over a table, a scatterplot and a histogram over points, areas,
// grouped tables of paired lines, range bars and I-beams, a pie (data set 15), a scatterplot
// matrix with subgroups (16) and a histogram with its normal curve (17).
std::vector<DataSet> SampleDataSets();
// The whole file: the data sets one after another, closed by the trailer.
Bytes SampleHostDataFile();

}  // namespace support
