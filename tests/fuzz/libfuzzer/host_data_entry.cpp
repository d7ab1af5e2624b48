// libFuzzer's entry: every input through the host data file reader, the loader and, once the
// engine runs, the chart window of each data set. The reader's files and the settings the engine
// writes at its start go into a private folder.
#include <stdlib.h>

#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <string>

#include "fuzz/host_data_fuzz.h"
#include "host/host_loop.h"
#include "platform/hostsvc/settings_folder.h"
#include "platform/hostsvc/workdir.h"

namespace {
bool g_engine = false;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static std::string work = "/tmp/host_data_libfuzzer_XXXXXX";
    if (::mkdtemp(work.data())) {
        hostsvc::SetWorkDir(work);
        hostsvc::SetSettingsFolder(work);
    }
    g_engine = host::HostSessionStart();
    // The engine's static objects are not torn down at the fuzzer's exit (the graphics system
    // would free its blocks into pools destroyed before it): this runs before their destructors.
    std::atexit([] { std::_Exit(0); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::HostDataFuzzOne(data, size, g_engine ? fuzz::ChartWindowRoad : nullptr);
    return 0;
}
