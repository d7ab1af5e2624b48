// `chartengine` with no command: writes the sample host data file "sample.hdf" into the
// current folder, lists its data sets and draws those of the category charts as PNG pictures
// beside it ("sample-N.png").
#include <cstdio>
#include <string>
#include <vector>

#include "host/chart_render.h"
#include "command.h"
#include "data_set_list.h"
#include "host/host_data_files.h"
#include "platform/hostsvc/terminal_text.h"
#include "sample/sample_host_data.h"

namespace {

constexpr const char* kSampleFile = "sample.hdf";

int Run(const app::Options& /*options*/, const std::vector<std::string>& args) {
    if (!args.empty()) {
        std::fprintf(stderr, "chartengine demo: %s: the demo takes no arguments\nusage: chartengine demo\n",
                     args[0].c_str());
        return 2;
    }
    if (!app::hdf::WriteFile(kSampleFile, app::SampleHostDataFile())) {
        std::fprintf(stderr, "chartengine: cannot write '%s' in the current folder\n", kSampleFile);
        return 1;
    }
    std::printf("wrote %s; its data sets:\n", kSampleFile);
    int32_t count = 0;
    {
        host::HostDataSession session;
        model::DataSetEntryRec* head = nullptr;
        const bool listed = app::ListDataSets("demo", kSampleFile, &head);
        for (const model::DataSetEntryRec* e = head; e; e = e->next) ++count;
        model::DataSetList::Free(head);
        if (!listed) return 1;
    }
    std::printf("load one with: chartengine load %s N\n", kSampleFile);
    int status = 0;
    for (int32_t n = 1; n <= count; ++n) {
        host::RenderRequest request;
        request.file = kSampleFile;
        request.dataSet = n;
        request.output = "sample-" + std::to_string(n) + ".png";
        const host::RenderOutcome outcome = host::RenderDataSetTo(request, "demo", true);
        if (outcome == host::RenderOutcome::Written) std::printf("drew data set %d into %s\n", n, hostsvc::TerminalName(request.output).c_str());
        if (outcome == host::RenderOutcome::Failed) status = 1;
    }
    std::printf("draw one with: chartengine render %s N -o chart.png\n", kSampleFile);
    return status;
}

const bool registered = app::RegisterCommand(
    {"demo", "demo", "write the sample host data file sample.hdf, list it and draw its charts (the default)", &Run});

}  // namespace
