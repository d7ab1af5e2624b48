// The sample host data file that the demo writes. The tests chart the same data sets.
#pragma once

#include <string>
#include <vector>

#include "sample/host_data_writer.h"

namespace app {

// The titles of the sample's data sets, in file order.
const std::vector<std::string>& SampleDataSetTitles();
// The data sets: bars and lines over a table, a scatterplot and a histogram over points, areas,
// grouped tables of paired lines, range bars and I-beams, a pie (data set 15), a scatterplot
// matrix with subgroups (16), a histogram with its normal curve (17), a 3-D scatterplot (18) and
// 3-D bars (19).
std::vector<hdf::DataSet> SampleDataSets();
// The whole file: the data sets one after another, closed by the trailer.
hdf::Bytes SampleHostDataFile();

}  // namespace app
