// The demo's sample host data file in the tests' records.
#include "support/sample_host_data.h"

#include "sample/sample_host_data.h"

namespace support {

const std::vector<std::string>& SampleDataSetTitles() { return app::SampleDataSetTitles(); }

std::vector<DataSet> SampleDataSets() {
    std::vector<DataSet> sets;
    for (const app::hdf::DataSet& d : app::SampleDataSets()) {
        DataSet set{d.id, {}};
        for (const app::hdf::Record& r : d.records) set.records.push_back(Record{r.tag, r.payload, std::nullopt});
        sets.push_back(std::move(set));
    }
    return sets;
}

// Framed by the tests' own writer, so that the demo's file is checked against it.
Bytes SampleHostDataFile() {
    HostDataFile file;
    for (const DataSet& d : SampleDataSets()) file.AddDataSet(d);
    return file.Build();
}

}  // namespace support
