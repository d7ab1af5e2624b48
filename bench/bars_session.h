// A benchmark's engine session on a data set of 3 series over 200 categories (bars), in a scratch
// folder of its own that goes with the session.
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "host/host_loop.h"
#include "model/host_data_file.h"
#include "model/host_data_set_list.h"
#include "platform/hostsvc/settings_folder.h"
#include "platform/hostsvc/workdir.h"
#include "support/host_data_writer.h"
#include "support/table_data_set.h"

namespace bench {

class BarsSession {
public:
    // Writes the data set, lists it and starts the engine; a failure skips the benchmark and
    // leaves Source() empty.
    BarsSession(benchmark::State& state, const std::string& folder)
        : work_(std::filesystem::temp_directory_path() / folder) {
        std::filesystem::create_directories(work_ / "settings");
        hostsvc::SetWorkDir(work_.string());
        hostsvc::SetSettingsFolder((work_ / "settings").string());
        const std::string file = (work_ / "bars.hdf").string();
        support::HostDataFile().AddDataSet(support::TableDataSet("bars", 2, 3, 200, 1)).Write(file);
        model::DataSetEntryRec* head = nullptr;
        if (model::DataSetList::Load(file.c_str(), &head) != model::kHdfGood || !head) {
            state.SkipWithError("the data set could not be listed");
            return;
        }
        const std::string source = head->name;
        model::DataSetList::Free(head);
        if (!host::HostSessionStart()) {
            state.SkipWithError("the engine did not start");
            return;
        }
        source_ = source;
    }
    ~BarsSession() {
        host::HostSessionEnd();
        model::HdfCleanUp();
        hostsvc::SetWorkDir("");
        hostsvc::SetSettingsFolder("");
        std::filesystem::remove_all(work_);
    }
    BarsSession(const BarsSession&) = delete;
    BarsSession& operator=(const BarsSession&) = delete;

    // The data set's chart source name.
    const std::string& Source() const { return source_; }
    const std::filesystem::path& Work() const { return work_; }

private:
    std::filesystem::path work_;
    std::string source_;
};

}  // namespace bench
