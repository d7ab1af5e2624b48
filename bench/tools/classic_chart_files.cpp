// Writes the classic public data sets that the picture tests chart, to look at their pictures:
//   classic_chart_files DIR   writes DIR/classic.hdf (ClassicDataSets, numbered from 1) and
//                             DIR/more_classic.hdf (MoreClassicDataSets, numbered from 1)
#include <cstdio>
#include <string>

#include "support/classic_data_sets.h"
#include "support/host_data_writer.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: classic_chart_files DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    support::HostDataFile classic, more;
    for (const support::DataSet& d : support::ClassicDataSets()) classic.AddDataSet(d);
    for (const support::DataSet& d : support::MoreClassicDataSets()) more.AddDataSet(d);
    for (const auto& [file, name] : {std::pair{&classic, "classic"}, std::pair{&more, "more_classic"}}) {
        const std::string path = dir + "/" + name + ".hdf";
        if (!file->Write(path)) {
            std::fprintf(stderr, "classic_chart_files: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
