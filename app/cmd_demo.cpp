// `chartengine` with no command: writes the sample host data file "sample.hdf" into the
// current folder, lists its data sets and draws those of the category charts as PNG pictures
// beside it ("sample-N.png").
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "host/chart_render.h"
#include "command.h"
#include "data_set_list.h"
#include "host/host_data_files.h"
#include "platform/hostsvc/terminal_text.h"
#include "sample/sample_host_data.h"

namespace {

// Run goes in a fixed order: the sample file has to be on disk before it can be listed, and the
// length of that listing sets how many drawings are tried. Failing to write or list ends the run
// with 1, while a failed drawing only marks the status and the rest still go ahead. ProgramAsTyped
// serves just the closing hint.
constexpr const char* kSampleFile = "sample.hdf";

// How the user runs this program: "chartengine" when its folder is on the PATH, else its path.
std::string ProgramAsTyped() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "chartengine";
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "";
    // The bound is <= and the missing colon is clamped to the length so that the last folder is
    // handled too: "/a:/b" (length 5) gives colons at 2 and 5, then at becomes 6 and the loop
    // ends.
    for (size_t at = 0; at <= folders.size();) {
        const size_t colon = std::min(folders.find(':', at), folders.size());
        const std::filesystem::path folder = folders.substr(at, colon - at);
        // Compares the folders themselves, not their spelling, so a PATH entry that is a symbolic
        // link still matches. Passing error makes a missing folder count as no match instead of
        // throwing.
        if (!folder.empty() && std::filesystem::equivalent(folder, self.parent_path(), error)) return "chartengine";
        at = colon + 1;
    }
    return self.string();
}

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
        // The block ends this session before the drawing loop starts.
        host::HostDataSession session;
        model::DataSetEntryRec* head = nullptr;
        const bool listed = app::ListDataSets("demo", kSampleFile, &head);
        for (const model::DataSetEntryRec* e = head; e; e = e->next) ++count;
        // Freed before listed is tested, so the failure return leaks no entries.
        model::DataSetList::Free(head);
        if (!listed) return 1;
    }

    int status = 0;
    for (int32_t n = 1; n <= count; ++n) {
        host::RenderRequest request;
        request.file = kSampleFile;
        request.dataSet = n;
        request.output = "sample-" + std::to_string(n) + ".png";
        const host::RenderOutcome outcome = host::RenderDataSetTo(request, "demo", true);
        if (outcome == host::RenderOutcome::Written) std::printf("drew data set %d into %s\n", n, hostsvc::TerminalName(request.output).c_str());
        // Outcomes other than Written and Failed print nothing here and leave the exit status
        // alone.
        if (outcome == host::RenderOutcome::Failed) status = 1;
    }
    const std::string program = ProgramAsTyped();
    std::printf("draw one with: %s render %s N -o chart.png\n", program.c_str(), kSampleFile);
    std::printf("chart your own data: the host data file is described in %s\n", host::HostDataFormatPage().c_str());
    return status;
}

const bool registered = app::RegisterCommand(
    {"demo", "demo",
     "write sample.hdf into the current folder, list it and draw its charts as sample-N.png (run when no "
     "command is given)",
     &Run});

}  // namespace
