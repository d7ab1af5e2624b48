// `chartengine` with no command: writes the sample host data file "sample.hdf" into the
// current folder and lists its data sets.
#include <cstdio>
#include <string>
#include <vector>

#include "command.h"
#include "data_sets.h"
#include "support/host_data_writer.h"
#include "support/sample_host_data.h"

namespace {

constexpr const char* kSampleFile = "sample.hdf";

int Run(const app::Options& /*options*/, const std::vector<std::string>& args) {
    if (!args.empty()) {
        std::fprintf(stderr, "usage: chartengine demo\n");
        return 2;
    }
    if (!support::WriteBytes(kSampleFile, support::SampleHostDataFile())) {
        std::fprintf(stderr, "chartengine: cannot write '%s' in the current folder\n", kSampleFile);
        return 1;
    }
    std::printf("wrote %s; its data sets:\n", kSampleFile);
    app::HostDataSession session;
    model::DataSetEntryRec* head = nullptr;
    bool listed = app::ListDataSets("demo", kSampleFile, &head);
    model::DataSetList::Free(head);
    if (listed) std::printf("load one with: chartengine load %s N\n", kSampleFile);
    return listed ? 0 : 1;
}

const bool registered = app::RegisterCommand(
    {"demo", "demo", "write the sample host data file sample.hdf and list it (the default)", &Run});

}  // namespace
